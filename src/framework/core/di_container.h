#pragma once
// The dependency container: per service type, how to obtain its object — a ready instance, or a
// recipe that makes it by constructor injection. Filled once, then locked by Initialize.
//
// Ownership: the container keeps every singleton it makes, and every object bound by
// std::shared_ptr, until Dispose. An object bound by reference is owned elsewhere and must
// outlive the container's use of it. A per-request (AsMultiply) object is owned by whoever asked
// for it: the object it was injected into, the caller of GetSharedInstance, or, when it was
// asked for by reference through GetInstance<T>(), the container until Dispose.

#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/bind_info.h"
#include "framework/core/bind_info_factory.h"
#include "framework/core/bind_info_untyped.h"
#include "framework/core/binder.h"
#include "framework/core/constructor_injection.h"
#include "framework/core/instance_handle.h"
#include "framework/core/tavix_exception.h"
#include "framework/core/type_descriptor.h"
#include "framework/core/type_name.h"

namespace Tavix::Dependency {

class DIContainer {
public:
    DIContainer();
    virtual ~DIContainer();
    DIContainer(const DIContainer&) = delete;
    DIContainer& operator=(const DIContainer&) = delete;

    /// Recipe binding under T that makes a TImpl (T itself by default) by constructor injection.
    template <class T, class TImpl = T>
    IBinder& Bind();

    /// Recipe binding under T whose recipe is `factory`, a callable taking nothing and returning
    /// a std::shared_ptr, std::unique_ptr, pointer, lvalue reference or value of T or of a class
    /// derived from it (a pointer or reference stays owned elsewhere).
    template <class T, class Factory>
        requires std::invocable<Factory&>
    IBinder& Bind(Factory factory);

    /// Instance binding of an object owned elsewhere, under its run-time type.
    template <class T>
        requires(!SmartPointer<T>)
    IInstanceBinder& BindInstance(T& instance);
    /// Instance binding that shares ownership of `instance`, under its run-time type.
    template <class T>
    IInstanceBinder& BindInstance(const std::shared_ptr<T>& instance);
    /// As BindInstance, without a binder.
    template <class T>
        requires(!SmartPointer<T>)
    void BindUntypedInstance(T& instance);
    /// As BindInstance with shared ownership, without a binder.
    template <class T>
    void BindUntypedInstance(const std::shared_ptr<T>& instance);

    /// The object bound under T. A cached singleton costs one or two hash lookups and no
    /// allocation.
    template <class T>
    T& GetInstance();
    /// The object bound under T, sharing its ownership; an object owned elsewhere comes without
    /// an owner (see the ownership note above).
    template <class T>
    std::shared_ptr<T> GetSharedInstance();
    /// The object bound under `type`, viewable as its declared bases.
    InstanceHandle GetInstance(std::type_index type);

    /// Hands a unique object back, found by its identity (its complete object) whatever view of
    /// it the caller holds; the next request gets the same object again. Does nothing for an
    /// object that is not held.
    template <class T>
    void ReleaseInstance(const T& instance) {
        ReleaseObject(MostDerivedAddress(&instance));
    }
    /// ReleaseInstance for the complete object at `identity`.
    void ReleaseObject(const void* identity);

    /// Whether a request for T would find a binding.
    template <class T>
    bool HasBinding() const {
        return HasBinding(std::type_index(typeid(T)));
    }
    /// Whether a request for `type` would find a binding.
    virtual bool HasBinding(std::type_index type) const;
    /// The binding a request for `type` uses; throws when there is none.
    virtual IBindInfo& GetBindInfo(std::type_index type);

    /// Own bindings, in registration order, whose service type declares T as its direct base or
    /// as its base's base.
    template <class T>
    std::vector<std::reference_wrapper<IBindInfo>> GetBindingsOfBase() const {
        return GetBindingsOfBase(std::type_index(typeid(T)));
    }
    /// GetBindingsOfBase<T>() for the base type `base`.
    std::vector<std::reference_wrapper<IBindInfo>> GetBindingsOfBase(std::type_index base) const;
    /// Own service types, in registration order, that declare T as their direct base.
    template <class T>
    std::vector<std::type_index> GetTypesOfBase() const {
        return GetTypesOfBase(std::type_index(typeid(T)));
    }
    /// GetTypesOfBase<T>() for the base type `base`.
    std::vector<std::type_index> GetTypesOfBase(std::type_index base) const;

    /// Makes every non-lazy object, in registration order, then locks the container. Does
    /// nothing the second time.
    virtual void Initialize();
    /// Drops every binding and what the container owns, newest first.
    virtual void Dispose();
    /// Whether the container is locked against new bindings and setting changes.
    bool IsInitialized() const { return _isInitialized; }

protected:
    /// This container's own bindings, in registration order.
    std::span<const std::unique_ptr<IBindInfo>> Bindings() const { return _registrationOrder; }

private:
    DIBinder& Register(std::unique_ptr<IBindInfo> info);
    void* ResolveAddress(std::type_index type);
    void* MakeKeptObject(IBindInfo& info);
    void DropEverything();

    std::unordered_map<std::type_index, IBindInfo*> _bindings;
    std::vector<std::unique_ptr<IBindInfo>> _registrationOrder;
    std::vector<std::unique_ptr<DIBinder>> _binders;
    /// Unique bindings whose object currently has a holder.
    std::unordered_set<const IBindInfo*> _lockedBindings;
    /// Per-request objects handed out by reference, kept until Dispose.
    std::vector<std::shared_ptr<void>> _handedOutByReference;
    bool _isInitialized = false;
};

template <class T, class TImpl>
IBinder& DIContainer::Bind() {
    static_assert(std::is_object_v<TImpl> && !std::is_const_v<TImpl> && !std::is_const_v<T>,
                  "Bind<T, TImpl>: bind plain, mutable object types.");
    static_assert(std::is_convertible_v<TImpl*, T*>,
                  "Bind<T, TImpl>: TImpl must be T or derive publicly from it.");
    static_cast<void>(DescriptorOf<TImpl>);
    return Register(std::make_unique<BindInfoFactory<T>>(
        *this, [this] { return ConstructInjected<T, TImpl>(*this); }));
}

template <class T, class Factory>
    requires std::invocable<Factory&>
IBinder& DIContainer::Bind(Factory factory) {
    static_assert(std::is_object_v<T> && !std::is_const_v<T>,
                  "Bind<T>(factory): bind a plain, mutable object type.");
    return Register(std::make_unique<BindInfoFactory<T>>(
        *this, [factory = std::move(factory)]() mutable { return ToProduct<T>(factory()); }));
}

template <class T>
    requires(!SmartPointer<T>)
IInstanceBinder& DIContainer::BindInstance(T& instance) {
    return Register(std::make_unique<BindInfoInstance<T>>(*this, instance));
}

template <class T>
IInstanceBinder& DIContainer::BindInstance(const std::shared_ptr<T>& instance) {
    if (!instance)
        throw TavixException("Can't bind an empty pointer as an instance of " + QualifiedTypeName<T>() + ".");
    return Register(std::make_unique<BindInfoInstance<T>>(*this, instance));
}

template <class T>
    requires(!SmartPointer<T>)
void DIContainer::BindUntypedInstance(T& instance) {
    BindInstance(instance);
}

template <class T>
void DIContainer::BindUntypedInstance(const std::shared_ptr<T>& instance) {
    BindInstance(instance);
}

template <class T>
T& DIContainer::GetInstance() {
    static_assert(std::is_object_v<T>, "GetInstance<T>: ask for an object type, not a reference.");
    return *static_cast<T*>(ResolveAddress(std::type_index(typeid(T))));
}

template <class T>
std::shared_ptr<T> DIContainer::GetSharedInstance() {
    static_assert(std::is_object_v<T>, "GetSharedInstance<T>: ask for an object type, not a reference.");
    return std::static_pointer_cast<T>(GetInstance(std::type_index(typeid(T))).Object());
}

} // namespace Tavix::Dependency
