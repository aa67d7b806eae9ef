#pragma once
// Instance bindings: a ready object (a settings record, a scene component, a shared list),
// registered under the object's run-time type rather than the static type of the call.

#include <memory>

#include "framework/core/bind_info.h"

namespace Tavix::Dependency {

class BindInfoUntyped : public BindInfoBase {
public:
    /// `instance` points at the complete object, whose type `runtimeType` describes.
    BindInfoUntyped(const DIContainer& container, std::shared_ptr<void> instance,
                    const TypeDescriptor& runtimeType);

    std::shared_ptr<void> GetInstance() override { return _instance; }
    /// An instance is always one object: asking for one per request only warns.
    void SetSingleton(bool value) override;
    /// An instance always exists: asking for eager creation only warns.
    void SetLazy(bool value) override;

    void* CachedInstance() const override { return _instance.get(); }
    const void* InstanceIdentity() const override { return _instance.get(); }

private:
    std::shared_ptr<void> _instance;
};

/// The descriptor of `instance`'s run-time type. Declared bases are known only for the static
/// type, so an object bound through a base-class reference is described as its run-time type
/// alone.
template <class T>
TypeDescriptor RuntimeDescriptor(T& instance) {
    const std::type_index runtime = RuntimeType(instance);
    if (runtime == std::type_index(typeid(T))) return DescriptorOf<T>;
    return TypeDescriptor{&typeid(instance), nullptr, nullptr};
}

/// An instance binding made from a typed object; otherwise the same as BindInfoUntyped.
template <class T>
class BindInfoInstance final : public BindInfoUntyped {
    static_assert(!std::is_const_v<T>,
                  "Bind a mutable object: the container hands out mutable references.");

public:
    /// Binds an object owned elsewhere; it must outlive the binding.
    BindInfoInstance(const DIContainer& container, T& instance)
        : BindInfoUntyped(container, UnownedPointer(MostDerivedObject(&instance)),
                          RuntimeDescriptor(instance)) {}
    /// Binds an object and shares its ownership.
    BindInfoInstance(const DIContainer& container, const std::shared_ptr<T>& instance)
        : BindInfoUntyped(container, std::shared_ptr<void>(instance, MostDerivedObject(instance.get())),
                          RuntimeDescriptor(*instance)) {}
};

} // namespace Tavix::Dependency
