#include "framework/values/storage_util.h"

#include "platform/log.h"
#include "platform/storage/current_store.h"

namespace Game::Services {
namespace {

constexpr std::string_view NotATextReason = "the stored value is not a text";
constexpr std::string_view NotAnIntegerReason = "the stored value is not an integer";

void SaveLogged(Platform::KeyValueStore& store, std::string_view key) {
    try {
        store.Save();
    } catch (const Platform::StorageError& error) {
        Platform::Log::Error("Can't save the key-value store after changing key \"" +
                             std::string(key) + "\": " + error.what());
    }
}

} // namespace

void StorageUtil::SaveText(std::string_view key, const std::string& text) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.SetString(key, text);
    SaveLogged(store, key);
}

void StorageUtil::SaveInt(std::string_view key, std::int32_t value) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.SetInt(key, value);
    SaveLogged(store, key);
}

std::optional<std::int32_t> StorageUtil::LoadInt(std::string_view key) {
    const Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    std::optional<std::int32_t> value = store.FindInt(key);
    if (!value && store.HasKey(key)) WarnUnreadable(key, NotAnIntegerReason);
    return value;
}

std::optional<std::string> StorageUtil::LoadText(std::string_view key) {
    const Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    std::optional<std::string> text = store.FindString(key);
    if (!text) {
        if (store.HasKey(key)) WarnUnreadable(key, NotATextReason);
        return std::nullopt;
    }
    if (text->empty()) return std::nullopt;
    return text;
}

void StorageUtil::WarnUnreadable(std::string_view key, std::string_view reason) {
    Platform::Log::Warning("Can't load T from key \"" + std::string(key) + "\": " +
                           std::string(reason));
}

bool StorageUtil::HasData(std::string_view key) {
    return Platform::CurrentKeyValueStore().HasKey(key);
}

void StorageUtil::DeleteData(std::string_view key) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.DeleteKey(key);
    SaveLogged(store, key);
}

} // namespace Game::Services
