#pragma once
// Records as JSON text in the application's key-value store (Platform::CurrentKeyValueStore).
//
// A record type declares its stored fields once, named as they are stored, with nlohmann's
// macros: NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, Field, ...) for public fields,
// NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT inside the class for private ones (`_missionId`).
// The WITH_DEFAULT forms let a stored record that lacks a field keep the field's default.
//
// Stored text that does not parse, or does not have the record's shape, is never an error for
// the caller: LoadData logs the warning "Can't load T from key "<key>": <reason>" (a literal T)
// and gives none, and the text stays in the store until the next SaveData under that key.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/values/json_text_writer.h"

namespace Game::Services {

class StorageUtil {
public:
    /// Stores `data` as JSON text under `key` and saves the store at once. A failed save is
    /// logged as an error; the record stays staged and goes with the next successful save.
    /// A record that JsonTextWriter writes (TAVIX_JSON_RECORD) is written into a text kept for
    /// the next save, so saving it again allocates nothing; others go through nlohmann's document.
    template <typename T>
    static void SaveData(const T& data, std::string_view key) {
        if constexpr (JsonWritable<T>) {
            std::string& text = RecordText();
            JsonTextWriter writer(text);
            writer.Write(data);
            SaveText(key, text);
        } else {
            const nlohmann::json json = data;
            SaveText(key, json.dump(NoIndent, ' ', false, nlohmann::json::error_handler_t::replace));
        }
    }

    /// Stores `text`, a JSON text the caller wrote, under `key` and saves the store at once
    /// (failures as SaveData).
    static void SaveText(std::string_view key, std::string_view text);

    /// The record under `key`: none when the key is absent or its text is empty; none and a
    /// warning naming the key when the text is not a T.
    template <typename T>
    static std::optional<T> LoadData(std::string_view key) {
        std::optional<std::string> text = LoadText(key);
        if (!text) return std::nullopt;
        try {
            return nlohmann::json::parse(*text).template get<T>();
        } catch (const std::exception& error) {
            WarnUnreadable(key, error.what());
            return std::nullopt;
        }
    }

    /// Stores the integer `value` under `key` and saves the store at once (failures as SaveData).
    static void SaveInt(std::string_view key, std::int32_t value);

    /// The integer under `key`: none when the key is absent; none and a warning naming the key
    /// when it holds a text.
    static std::optional<std::int32_t> LoadInt(std::string_view key);

    /// The members of the JSON object stored under `key` that can be read: none when nothing is
    /// stored; all of them from a whole object; from text that breaks off (a torn or cut record)
    /// the members complete before the break, after a warning naming the key. Text that is no
    /// object at all gives none after the same warning. A member given twice keeps its last value.
    static std::optional<nlohmann::ordered_json> LoadObject(std::string_view key);

    /// Stores `object` as JSON text under `key` and saves the store at once (failures as SaveData).
    static void SaveObject(const nlohmann::ordered_json& object, std::string_view key);

    /// True when something is stored under `key`.
    static bool HasData(std::string_view key);

    /// Removes what is stored under `key` and saves the store at once (failures as SaveData).
    static void DeleteData(std::string_view key);

private:
    static constexpr int NoIndent = -1;

    /// The text SaveData writes records into, kept between saves with room for any record.
    static std::string& RecordText();
    // The text under `key`; none (after a warning when the key holds something else, or the
    // store cannot be read) otherwise.
    static std::optional<std::string> LoadText(std::string_view key);
    static void WarnUnreadable(std::string_view key, std::string_view reason);
};

} // namespace Game::Services
