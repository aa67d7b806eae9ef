/*
 * Publishes a container's cross-context bindings in one static map of raw pointers that lookups
 * consult before the container's own bindings. The pointers do not own the bindings, so an entry
 * must leave the map before its binding is destroyed. That is why Dispose and the destructor both
 * withdraw first.
 */
#include "framework/core/mvc_container.h"

#include "framework/core/tavix_exception.h"
#include "framework/core/type_name.h"

namespace Tavix::Essence {

std::unordered_map<std::type_index, Dependency::IBindInfo*> MvcContainer::_crossContextBindings;

MvcContainer::~MvcContainer() { WithdrawCrossContextBindings(); }

void MvcContainer::Initialize() {
    if (IsInitialized()) return;
    DIContainer::Initialize();
    for (const auto& info : Bindings()) {
        if (!info->IsCrossContext()) continue;
        // An existing entry is left untouched, so the first publisher keeps the type.
        const auto [entry, added] = _crossContextBindings.try_emplace(info->ServiceType(), info.get());
        if (!added)
            throw TavixException("Type " + ShortTypeName(info->ServiceType()) +
                                 " already added to cross-context.");
    }
}

void MvcContainer::Dispose() {
    WithdrawCrossContextBindings();
    DIContainer::Dispose();
}

// Only entries that are this container's own bindings: another container may hold the same type.
void MvcContainer::WithdrawCrossContextBindings() {
    for (const auto& info : Bindings()) {
        const auto entry = _crossContextBindings.find(info->ServiceType());
        // Comparing the pointer as well as the type keeps a container whose publishing failed on a
        // duplicate from erasing the first publisher's entry.
        const bool isOwn = entry != _crossContextBindings.end() && entry->second == info.get();
        if (isOwn) _crossContextBindings.erase(entry);
    }
}

bool MvcContainer::HasBinding(std::type_index type) const {
    return _crossContextBindings.contains(type) || DIContainer::HasBinding(type);
}

Dependency::IBindInfo& MvcContainer::GetBindInfo(std::type_index type) {
    if (!_crossContextBindings.empty()) {
        const auto entry = _crossContextBindings.find(type);
        if (entry != _crossContextBindings.end()) return *entry->second;
    }
    return DIContainer::GetBindInfo(type);
}

} // namespace Tavix::Essence
