#pragma once
// The motion library files that authoring tools write recorded motions into:
// <assets>/animations/motions/<library>.json, read by the engine's animation assets at start-up.
// A motion goes in under its name, in place of a motion of the same name, after the others when
// it is new; the library's other motions stay as they were. The new text is read back as the
// engine reads it before it replaces the file, the previous file is kept as <file>.bak, and the
// file is replaced atomically (platform/storage/file_replace.h).

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/animation/animation_clip.h"
#include "platform/animation/rig.h"

namespace Game::Components {

class MotionFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file of the motion library `library` under `assetsFolder`; throws std::invalid_argument
/// for a name that is not a plain file name (no '/', '\\' or "..").
std::filesystem::path MotionLibraryFile(const std::filesystem::path& assetsFolder, std::string_view library);

/// Puts `motion` (a clip of `rig`) into the library `file`, making the file when there is none.
/// Throws MotionFileError naming the file when it cannot be read as a motion library of that rig
/// or cannot be written; the file is then as it was.
void WriteMotion(const std::filesystem::path& file, const std::shared_ptr<const Platform::Rig>& rig,
                 const Platform::AnimationClip& motion);

} // namespace Game::Components
