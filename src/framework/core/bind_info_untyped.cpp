/*
 * Binds an object that already exists. Neither setter override stores its argument, so the binding
 * stays a singleton and not lazy, as constructed.
 */
#include "framework/core/bind_info_untyped.h"

#include "framework/core/type_name.h"
#include "platform/log.h"

namespace Tavix::Dependency {

BindInfoUntyped::BindInfoUntyped(const DIContainer& container, std::shared_ptr<void> instance,
                                 const TypeDescriptor& runtimeType)
    : BindInfoBase(container, runtimeType, false), _instance(std::move(instance)) {}

void BindInfoUntyped::SetSingleton(bool value) {
    // The lock check runs first, so on an initialised container even true logs the lock warning;
    // before that, true passes silently.
    if (RefuseChangeWhenLocked() || value) return;
    Platform::Log::Warning("You can't use multiply instances for service type " +
                           QualifiedTypeName(ServiceType()) + ".");
}

void BindInfoUntyped::SetLazy(bool value) {
    if (RefuseChangeWhenLocked() || value) return;
    Platform::Log::Warning("Service with type " + QualifiedTypeName(ServiceType()) +
                           " is always initialized.");
}

} // namespace Tavix::Dependency
