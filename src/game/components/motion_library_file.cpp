/*
 * Adds or replaces one named clip in a JSON library, leaving the library file alone until the
 * whole new text has been accepted. WriteMotion loads the library or starts an empty one, merges
 * the clip in memory, parses the resulting text back and only then hands it to the file
 * replacement. Failures of the reading, the read-back and the replacement leave as
 * MotionFileError.
 */
#include "game/components/motion_library_file.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/components/authoring_file_name.h"
#include "platform/animation/animation_data_error.h"
#include "platform/animation/clip_json_writer.h"
#include "platform/animation/json_cursor.h"
#include "platform/storage/file_replace.h"

namespace Game::Components {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* AnimationsFolder = "animations";
constexpr const char* MotionsFolder = "motions";
constexpr std::string_view LibraryExtension = ".json";
constexpr std::string_view BackupExtension = ".bak";

/// The library as it stands, or a new one of `rig` when the file does not exist.
Json ReadLibrary(const fs::path& file, const Platform::Rig& rig) {
    std::error_code error;
    if (!fs::exists(file, error)) return Json{{"rig", rig.Name()}, {"clips", Json::array()}};
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    if (!stream) throw MotionFileError(file.string() + ": can't be read; the motion was not written.");
    // Json is the ordered kind, so keys are held in the file's order instead of being sorted.
    Json library;
    try {
        library = Json::parse(text.str());
    } catch (const nlohmann::json::exception& fault) {
        throw MotionFileError(file.string() + ": is not JSON (" + fault.what() + "); mend or move it, the motion was "
                                              "not written.");
    }
    // The shape is checked before anything else: value() below throws on a non-object, and
    // WriteMotion uses "clips" as an array without asking again.
    if (!library.is_object() || !library.contains("clips") || !library["clips"].is_array())
        throw MotionFileError(file.string() + ": is not a motion library ({\"rig\", \"clips\": [...]}); the motion "
                                              "was not written.");
    // A library without a "rig" reads as an empty name, so it is refused for a named rig.
    if (library.value("rig", std::string()) != rig.Name())
        throw MotionFileError(file.string() + ": holds motions of the rig '" + library.value("rig", std::string()) +
                              "', not of '" + rig.Name() + "'; name another library.");
    return library;
}

// Appends instead of replacing the extension: "run.json" becomes "run.json.bak", not "run.bak".
std::string WithExtension(const fs::path& file, std::string_view extension) {
    return file.string() + std::string(extension);
}

} // namespace

fs::path MotionLibraryFile(const fs::path& assetsFolder, std::string_view library) {
    return FileInFolder(assetsFolder / AnimationsFolder / MotionsFolder, library, LibraryExtension, "The motion library");
}

void WriteMotion(const fs::path& file, const std::shared_ptr<const Platform::Rig>& rig,
                 const Platform::AnimationClip& motion) {
    Json library = ReadLibrary(file, *rig);
    Json clip = Platform::ClipToJson(motion, *rig);
    // A reference into the library, so the edits below change the text made from it.
    Json& clips = library["clips"];
    bool replaced = false;
    // The loop runs on after a match, so the clip is copied here and moved only when appended.
    // Assigning in place keeps the order: a new B in A, B, C stays second.
    for (Json& existing : clips)
        if (existing.is_object() && existing.value("name", std::string()) == motion.name) {
            existing = clip;
            replaced = true;
        }
    if (!replaced) clips.push_back(std::move(clip));
    const std::string text = Platform::ClipLibraryText(library);
    // Read back as the engine will at start-up: a library it refuses would stop the game.
    try {
        const nlohmann::json parsed = Platform::JsonCursor::Parse(text, file.string());
        // The library's name is the file's stem: "run.json" is read as "run".
        Platform::ClipLibrary::FromJson(Platform::JsonCursor(parsed, file.string()), file.stem().string(), rig);
    } catch (const Platform::AnimationDataError& fault) {
        throw MotionFileError(std::string(fault.what()) + "; the motion was not written.");
    }
    try {
        Platform::ReplaceFile(file, text, fs::path(WithExtension(file, BackupExtension)));
    } catch (const Platform::FileReplaceError& fault) {
        throw MotionFileError(fault.what());
    }
}

} // namespace Game::Components
