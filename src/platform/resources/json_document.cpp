/*
 * Reads JSON files into documents and plugs that reading into Resources, with failures to open or
 * parse reported under the file's path.
 */
#include "platform/resources/json_document.h"

#include "platform/file_text.h"
#include "platform/json_text.h"

#include <stdexcept>

namespace Platform {

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFileText(file);
    if (!text) throw std::runtime_error(file.string() + ": can't be opened for reading.");
    // The parser gets only the text, so the path is added here. A duplicate key keeps its own
    // wording, without "not valid JSON".
    try {
        return ParseJsonText(*text);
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
