#pragma once
// Fluent refinement of a binding right after it is made: container.Bind<T>().AsSingle().NonLazy().

#include "framework/core/bind_info.h"

namespace Tavix::Dependency {

/// The refinements an instance binding accepts.
class IInstanceBinder {
public:
    virtual ~IInstanceBinder() = default;
    /// Publishes the binding to every context when its container initialises; fails for a
    /// unique binding.
    virtual IInstanceBinder& CrossContext() = 0;
};

/// The refinements a recipe binding accepts.
class IBinder : public IInstanceBinder {
public:
    IBinder& CrossContext() override = 0;
    /// One shared object, cached.
    virtual IBinder& AsSingle() = 0;
    /// A new object per request, never cached.
    virtual IBinder& AsMultiply() = 0;
    /// Made on first request.
    virtual IBinder& Lazy() = 0;
    /// Made when the container initialises.
    virtual IBinder& NonLazy() = 0;
    /// Any number of holders at a time.
    virtual IBinder& ForAnyHolders() = 0;
    /// One holder at a time, until it releases the object; fails for a cross-context binding.
    virtual IBinder& ForUniqueHolder() = 0;
};

class DIBinder final : public IBinder {
public:
    explicit DIBinder(IBindInfo& bindInfo) : _bindInfo(bindInfo) {}

    DIBinder& CrossContext() override;
    DIBinder& AsSingle() override;
    DIBinder& AsMultiply() override;
    DIBinder& Lazy() override;
    DIBinder& NonLazy() override;
    DIBinder& ForAnyHolders() override;
    DIBinder& ForUniqueHolder() override;

private:
    IBindInfo& _bindInfo;
};

} // namespace Tavix::Dependency
