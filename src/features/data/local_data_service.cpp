/*
 * Empties the current key-value store and commits that at once; a StorageError from the commit is
 * logged and goes no further, so the caller gets no sign of it.
 */
#include "features/data/local_data_service.h"

#include "platform/log.h"
#include "platform/storage/current_store.h"

namespace Tavix::Hyper::Game::Services {

void LocalDataService::ClearCache() {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.DeleteAll();
    try {
        store.Save();
    } catch (const Platform::StorageError& error) {
        Platform::Log::Error(std::string("Can't save the key-value store after clearing it: ") + error.what());
    }
}

} // namespace Tavix::Hyper::Game::Services
