#pragma once
// One binding of a dependency container: how the object of one service type is obtained, and
// the settings that govern it (single or per request, lazy or eager, unique holder,
// cross-context).

#include <memory>
#include <type_traits>
#include <typeindex>

#include "framework/core/type_descriptor.h"

namespace Tavix::Dependency {

class DIContainer;

class IBindInfo {
public:
    virtual ~IBindInfo() = default;

    /// The object: the bound or cached one, or a new one per request when not a singleton.
    /// Points at the service-type object and shares its ownership; an object owned elsewhere
    /// (a scene component, say) comes without an owner.
    virtual std::shared_ptr<void> GetInstance() = 0;
    /// One shared object (true) or a new object per request (false).
    virtual void SetSingleton(bool value) = 0;
    /// Created on first request (true) or when the container initialises (false).
    virtual void SetLazy(bool value) = 0;
    /// Whether the object may have only one holder at a time.
    virtual void SetUnique(bool value) = 0;
    /// Publishes the binding in the process-wide registry when its container initialises.
    virtual void CrossContext() = 0;

    /// The key the binding is registered under.
    virtual std::type_index ServiceType() const = 0;
    virtual bool IsSingleton() const = 0;
    /// True only for a unique singleton.
    virtual bool IsUnique() const = 0;
    virtual bool IsLazy() const = 0;
    virtual bool IsCrossContext() const = 0;

    /// The service type with the chain of bases it declares.
    virtual const TypeDescriptor& ServiceDescriptor() const = 0;
    /// The bound or cached object without creating one; null when GetInstance would make it.
    virtual void* CachedInstance() const = 0;
    /// The complete-object address of the bound or cached object, null when there is none:
    /// the identity by which a holder hands the object back.
    virtual const void* InstanceIdentity() const = 0;
};

/// The settings every binding shares; settings freeze once the owning container is locked.
class BindInfoBase : public IBindInfo {
public:
    void CrossContext() override;
    std::type_index ServiceType() const override { return _serviceType.Index(); }
    bool IsSingleton() const override { return _isSingleton; }
    bool IsUnique() const override { return _isUnique && _isSingleton; }
    bool IsLazy() const override { return _isLazy; }
    bool IsCrossContext() const override { return _isCrossContext; }
    std::shared_ptr<void> GetInstance() override = 0;
    void SetSingleton(bool value) override;
    void SetLazy(bool value) override;
    void SetUnique(bool value) override;

    const TypeDescriptor& ServiceDescriptor() const override { return _serviceType; }

protected:
    BindInfoBase(const DIContainer& container, const TypeDescriptor& serviceType, bool isLazy);

    /// Logs the lock warning and answers true when the owning container is initialised.
    bool RefuseChangeWhenLocked() const;

    const DIContainer& _container;

private:
    TypeDescriptor _serviceType;
    bool _isSingleton = true;
    bool _isLazy;
    bool _isCrossContext = false;
    bool _isUnique = false;
};

namespace Detail {
template <class P>
inline constexpr bool IsSmartPointer = false;
template <class U>
inline constexpr bool IsSmartPointer<std::shared_ptr<U>> = true;
template <class U, class D>
inline constexpr bool IsSmartPointer<std::unique_ptr<U, D>> = true;
} // namespace Detail

/// A std::shared_ptr or std::unique_ptr: an owner of the object to bind, not the object.
template <class P>
concept SmartPointer = Detail::IsSmartPointer<std::remove_cv_t<P>>;

/// A pointer that does not own its object (the object's owner lives elsewhere).
template <class T>
std::shared_ptr<T> UnownedPointer(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}

/// Whether `object` shares ownership of what it points at.
template <class T>
bool IsOwning(const std::shared_ptr<T>& object) {
    return object.use_count() > 0;
}

} // namespace Tavix::Dependency
