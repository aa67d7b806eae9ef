/*
 * Loads the clips the sound settings name into the platform's sound service and plays them by clip
 * name, with each effect's own volume.
 */
#include "game/gameplay/sound/sound_player.h"

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"

namespace Game::Services {

// The extension is appended to the name, so a clip "hit.low" gives sounds/hit.low.wav.
std::filesystem::path SoundPlayer::ClipFile(const std::filesystem::path& assetsFolder, const std::string& clip) {
    return assetsFolder / SoundsFolder / (clip + ClipExtension);
}

SoundPlayer::SoundPlayer(const Configs::SoundSettings& settings) {
    Platform::Engine* engine = Platform::Engine::Current();
    if (!Platform::HasCurrentAudio() || !engine) return;
    Platform::Audio& audio = Platform::CurrentAudio();
    // Effects may share a clip; the check keeps it from being loaded twice.
    for (const Configs::SoundEffect* effect : settings.Effects())
        if (!audio.HasClip(effect->Clip)) audio.LoadClip(effect->Clip, ClipFile(engine->AssetsFolder(), effect->Clip));
}

void SoundPlayer::Play(const Configs::SoundEffect& effect) const {
    if (Platform::HasCurrentAudio()) Platform::CurrentAudio().Play(effect.Clip, effect.Volume);
}

} // namespace Game::Services
