#pragma once
// The one key-value store of the running application: start-up opens it in the data folder and
// installs it here for the whole run; every stored record goes through it. Tests install an
// in-memory store the same way.

#include "platform/storage/key_value_store.h"

namespace Platform {

/// The installed store. Throws std::logic_error when none is installed.
KeyValueStore& CurrentKeyValueStore();

/// True while a store is installed.
bool HasCurrentKeyValueStore();

/// Installs `store` as the current store while it lives; the one installed before comes back
/// when it ends. The store must outlive this object.
class ScopedKeyValueStore {
public:
    explicit ScopedKeyValueStore(KeyValueStore& store);
    ~ScopedKeyValueStore();
    ScopedKeyValueStore(const ScopedKeyValueStore&) = delete;
    ScopedKeyValueStore& operator=(const ScopedKeyValueStore&) = delete;

private:
    KeyValueStore* _previous;
};

} // namespace Platform
