#pragma once
// JSON designer documents as resources ("Particles/Hit" -> particles/Hit.json, once mapped).

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/resources/resources.h"

namespace Platform {

struct JsonDocument {
    std::filesystem::path file; // where it was read from, for messages that name it
    nlohmann::json value;
};

/// Reads and parses `file`; throws std::runtime_error naming the file when it can't be read
/// or is not JSON (with the parser's position).
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

/// Registers the loader of JsonDocument (kind "JSON document", extension ".json").
void RegisterJsonDocumentLoader(Resources& resources);

} // namespace Platform
