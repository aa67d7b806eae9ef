#pragma once
// The fault a shipped settings asset stops on once one of its top-level fields is changed: for
// tables of values that must be refused at load with the file and the field named.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"

namespace TestSupport {

/// The message of T's shipped asset with `field` set to `value` (JSON), or "" when it loads.
template <class T>
std::string ShippedAssetFault(const std::string& field, const std::string& value) {
    const std::filesystem::path file = AssetsFolder() / Game::Configs::SettingsAssetPath<T>();
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str());
    json[field] = nlohmann::json::parse(value);
    try {
        Game::Configs::ParseSettings<T>(json.dump(), Game::Configs::SettingsAssetPath<T>().generic_string());
        return "";
    } catch (const Game::Configs::SettingsError& error) {
        return error.what();
    }
}

} // namespace TestSupport
