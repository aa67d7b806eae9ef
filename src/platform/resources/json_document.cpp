#include "platform/resources/json_document.h"

#include "platform/json_text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Platform {

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) throw std::runtime_error(file.string() + ": can't be opened for reading.");
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0);
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw std::runtime_error(file.string() + ": can't be read.");
    try {
        return ParseJsonText(text);
    } catch (const DuplicateJsonKey& duplicate) {
        throw std::runtime_error(file.string() + ": " + duplicate.what());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
}

void RegisterJsonDocumentLoader(Resources& resources) {
    resources.RegisterLoader<JsonDocument>("JSON document", {".json"}, [](const ResourceFile& file) {
        return JsonDocument{file.file, ReadJsonFile(file.file)};
    });
}

} // namespace Platform
