#pragma once
// The silent backend of headless runs and tests: nothing is heard; the sounds played are listed.
//
// It keeps the most recent Capacity plays in slots reserved up front, so a long headless run
// neither grows its memory nor allocates as it plays (a clip name up to NameCapacity characters
// is copied into its slot's own storage).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace Platform {

class RecordingAudioBackend final : public AudioBackend {
public:
    /// Plays kept; older ones are forgotten.
    static constexpr std::size_t Capacity = 256;
    /// Clip name characters a slot holds without allocating.
    static constexpr std::size_t NameCapacity = 64;

    struct Played {
        std::string clip;
        float volume = 0.0f;
    };

    RecordingAudioBackend() {
        for (Played& slot : _slots) slot.clip.reserve(NameCapacity);
    }

    void Play(const AudioClip& clip, float volume) override {
        Played& slot = _slots[_total % Capacity];
        slot.clip.assign(clip.name);
        slot.volume = volume;
        ++_total;
    }
    void StopAll() override { ++_stops; }
    bool PlaysSamples() const override { return false; }

    /// The sounds played, oldest first: every one, or the last Capacity of them.
    std::vector<Played> PlayedSounds() const {
        std::vector<Played> played;
        const std::size_t kept = _total < Capacity ? _total : Capacity;
        for (std::size_t i = _total - kept; i < _total; ++i) played.push_back(_slots[i % Capacity]);
        return played;
    }
    /// The clip names of PlayedSounds(), in order.
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const Played& played : PlayedSounds()) clips.push_back(played.clip);
        return clips;
    }
    /// Sounds played since the start or the last Clear, counting the forgotten ones.
    std::size_t PlayCount() const { return _total; }
    void Clear() { _total = 0; }
    int StopCount() const { return _stops; }

private:
    std::array<Played, Capacity> _slots;
    std::size_t _total = 0;
    int _stops = 0;
};

} // namespace Platform
