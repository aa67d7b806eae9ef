/*
 * Keeps one process-wide pointer to the current store. Each scoped installer remembers the pointer
 * it replaces and puts it back when destroyed, so nested installers must end in the reverse order
 * of their creation.
 */
#include "platform/storage/current_store.h"

#include <stdexcept>

namespace Platform {
namespace {

KeyValueStore*& Installed() {
    static KeyValueStore* installed = nullptr;
    return installed;
}

} // namespace

KeyValueStore& CurrentKeyValueStore() {
    if (Installed() == nullptr)
        throw std::logic_error("No key-value store is installed: open one at start-up and "
                               "install it with ScopedKeyValueStore before storing records.");
    return *Installed();
}

bool HasCurrentKeyValueStore() { return Installed() != nullptr; }

ScopedKeyValueStore::ScopedKeyValueStore(KeyValueStore& store) : _previous(Installed()) {
    Installed() = &store;
}

ScopedKeyValueStore::~ScopedKeyValueStore() { Installed() = _previous; }

} // namespace Platform
