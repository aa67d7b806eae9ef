#pragma once
// An object resolved by a type known only at run time (DIContainer::GetInstance(type)).

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "framework/core/type_descriptor.h"

namespace Tavix::Dependency {

class InstanceHandle {
public:
    InstanceHandle(std::shared_ptr<void> object, const TypeDescriptor& serviceType)
        : _object(std::move(object)), _serviceType(serviceType) {}

    /// The service type the object was resolved as.
    std::type_index ServiceType() const { return _serviceType.Index(); }

    /// The object as its service type. Shares ownership where the container or the request owns
    /// it; an object owned elsewhere comes without an owner.
    const std::shared_ptr<void>& Object() const { return _object; }

    /// The object as B when the service type is B or declares B among its bases; null otherwise.
    template <class B>
    B* As() const {
        const std::type_info& wanted = typeid(B);
        void* address = _object.get();
        for (const TypeDescriptor* type = &_serviceType; type != nullptr; type = type->Base) {
            if (*type->Type == wanted) return static_cast<B*>(address);
            if (type->Base != nullptr) address = type->ToBase(address);
        }
        return nullptr;
    }

    /// As As<B>(), sharing ownership of the object.
    template <class B>
    std::shared_ptr<B> AsShared() const {
        B* object = As<B>();
        return object == nullptr ? nullptr : std::shared_ptr<B>(_object, object);
    }

private:
    std::shared_ptr<void> _object;
    TypeDescriptor _serviceType;
};

} // namespace Tavix::Dependency
