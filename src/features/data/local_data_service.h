#pragma once
// The feature modules' typed local store: one record per record type in the application's
// key-value store, under the type's full name ("Tavix.Hyper.Features.Missions.Data.
// MissionsUserProgress"), as the JSON text of the record's stored fields. T is the record type
// named at the call, so a record always goes under the key of its declared type.
//
// Every load reads the store (no cache). A key that is absent or empty gives a default T and
// writes nothing; stored text that is not a T is a warning naming the key, and a default T,
// never a failure of the module's start: the text stays until the next save replaces it.
// Every save is committed to storage at once, so a record survives a crash right after it.

#include <string>

#include "framework/core/type_name.h"
#include "framework/values/storage_util.h"

namespace Tavix::Hyper::Game::Services {

class LocalDataService {
public:
    template <class T>
    T LoadData() const {
        return ::Game::Services::StorageUtil::LoadData<T>(GetKey<T>()).value_or(T{});
    }

    template <class T>
    void SaveData(const T& data) {
        ::Game::Services::StorageUtil::SaveData(data, GetKey<T>());
    }

    /// Deletes every entry of the key-value store, the game's own records included, and saves.
    void ClearCache();

    /// Computed once per type: saving a record builds no name.
    template <class T>
    static const std::string& GetKey() {
        static const std::string key = Tavix::QualifiedTypeName<T>();
        return key;
    }
};

} // namespace Tavix::Hyper::Game::Services
