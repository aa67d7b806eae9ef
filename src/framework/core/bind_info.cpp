/*
 * Keeps the settings that bindings share and freezes them once the container is initialised: each
 * setter first asks RefuseChangeWhenLocked, and on true returns with the old value kept.
 */
#include "framework/core/bind_info.h"

#include "framework/core/di_container.h"
#include "platform/log.h"

namespace Tavix::Dependency {

BindInfoBase::BindInfoBase(const DIContainer& container, const TypeDescriptor& serviceType, bool isLazy)
    : _container(container), _serviceType(serviceType), _isLazy(isLazy) {}

bool BindInfoBase::RefuseChangeWhenLocked() const {
    if (!_container.IsInitialized()) return false;
    Platform::Log::Warning("You can't change any settings in BindInfo when DIContainer is locked.");
    return true;
}

// Publishing happens when the container initialises, so a later mark would claim a
// registration that never takes place.
void BindInfoBase::CrossContext() {
    if (RefuseChangeWhenLocked()) return;
    _isCrossContext = true;
}

void BindInfoBase::SetSingleton(bool value) {
    if (RefuseChangeWhenLocked()) return;
    _isSingleton = value;
}

void BindInfoBase::SetLazy(bool value) {
    if (RefuseChangeWhenLocked()) return;
    _isLazy = value;
}

void BindInfoBase::SetUnique(bool value) {
    if (RefuseChangeWhenLocked()) return;
    // Stored whatever the singleton flag is, because IsUnique combines the two on reading: after
    // SetUnique(true), SetSingleton(false) makes it false and SetSingleton(true) makes it true
    // again.
    _isUnique = value;
}

} // namespace Tavix::Dependency
