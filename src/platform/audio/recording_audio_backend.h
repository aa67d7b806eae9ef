#pragma once
// The silent backend of headless runs and tests: nothing is heard; every played sound is listed.

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace Platform {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Played {
        std::string clip;
        float volume = 0.0f;
    };

    void Play(const AudioClip& clip, float volume) override { _played.push_back({clip.name, volume}); }
    void StopAll() override { ++_stops; }

    /// Every sound played so far, in order.
    const std::vector<Played>& PlayedSounds() const { return _played; }
    /// The clip names of PlayedSounds(), in order.
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const Played& played : _played) clips.push_back(played.clip);
        return clips;
    }
    void Clear() { _played.clear(); }
    int StopCount() const { return _stops; }

private:
    std::vector<Played> _played;
    int _stops = 0;
};

} // namespace Platform
