#pragma once
// Loads a settings asset: the file `assets/settings/<ShortTypeName>.json` (or the record's own
// `static constexpr std::string_view AssetPath`, relative to the assets folder), read into the
// record and checked. Every fault is one SettingsError naming the file and, where there is one,
// the field.

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/type_name.h"
#include "game/foundation/settings/record_fields.h"
#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_file.h"
#include "game/foundation/settings/settings_reader.h"

namespace Game::Configs {

inline constexpr std::string_view SettingsFolderName = "settings";
inline constexpr std::string_view SettingsFileExtension = ".json";

/// Where T's asset lies, relative to the assets folder.
template <SettingsRecord T>
std::filesystem::path SettingsAssetPath() {
    if constexpr (requires { std::string_view(T::AssetPath); }) {
        return std::filesystem::path(std::string_view(T::AssetPath));
    } else {
        return std::filesystem::path(SettingsFolderName) /
               (Tavix::ShortTypeName<T>() + std::string(SettingsFileExtension));
    }
}

/// Reads `text`, which came from `file`, into `record`.
template <SettingsRecord T>
void ParseSettings(std::string_view text, const std::string& file, T& record) {
    const nlohmann::json json = ParseSettingsJson(text, file);
    try {
        ReadSettings(json, record);
    } catch (const FieldError& error) {
        throw SettingsError(file, error.Field(), error.what());
    }
}

/// A new record read from `text`, which came from `file`.
template <SettingsRecord T>
T ParseSettings(std::string_view text, const std::string& file) {
    T record{};
    ParseSettings(text, file, record);
    return record;
}

/// Reads the file `file` into `record`.
template <SettingsRecord T>
void LoadSettingsFile(const std::filesystem::path& file, T& record) {
    ParseSettings(ReadSettingsText(file), file.string(), record);
}

/// A new record read from T's asset in `assetsFolder`.
template <SettingsRecord T>
T LoadSettings(const std::filesystem::path& assetsFolder) {
    T record{};
    LoadSettingsFile(assetsFolder / SettingsAssetPath<T>(), record);
    return record;
}

} // namespace Game::Configs
