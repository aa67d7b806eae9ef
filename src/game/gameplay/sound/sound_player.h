#pragma once
// The game's sounds on the platform's sound service (Platform::CurrentAudio): when made, it
// loads every clip of the sound settings from the assets' sounds folder that the service does
// not hold yet; Play plays one effect. Without an installed sound service it is silent.

#include <filesystem>

#include "game/gameplay/sound/sound_settings.h"

namespace Game::Services {

class SoundPlayer {
public:
    static constexpr const char* SoundsFolder = "sounds";
    static constexpr const char* ClipExtension = ".wav";

    /// Loads the clips from the running engine's assets folder; throws Platform::AudioFileError
    /// naming a clip's file that cannot be read.
    explicit SoundPlayer(const Configs::SoundSettings& settings);

    void Play(const Configs::SoundEffect& effect) const;

    /// The file of `clip` in `assetsFolder`.
    static std::filesystem::path ClipFile(const std::filesystem::path& assetsFolder, const std::string& clip);
};

} // namespace Game::Services
