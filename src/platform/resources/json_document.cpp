/*
 * Reads JSON files and turns a failed open or a parse error into a std::runtime_error naming the
 * file; the loader registered here pairs the parsed value with its path, so later messages can
 * name the source too.
 */
#include "platform/resources/json_document.h"

#include <fstream>
#include <stdexcept>

namespace Platform {

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": can't be opened for reading.");
    try {
        return nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
}

void RegisterJsonDocumentLoader(Resources& resources) {
    resources.RegisterLoader<JsonDocument>("JSON document", {".json"}, [](const ResourceFile& file) {
        return JsonDocument{file.file, ReadJsonFile(file.file)};
    });
}

} // namespace Platform
