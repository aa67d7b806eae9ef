#pragma once
// Sound through SDL's audio output: up to MaxVoices clips mixed at once in SDL's audio thread.
// A new sound over a full set of voices takes the place of the one nearest its end. Play and
// StopAll take SDL's device lock; the mixing allocates nothing.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/audio_backend.h"

namespace Platform {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t MaxVoices = 16;

    /// Opens the default output device; null (and a logged notice) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(const AudioClip& clip, float volume) override;
    void StopAll() override;

private:
    struct Voice {
        const float* samples = nullptr;
        std::size_t length = 0;
        std::size_t position = 0;
        float volume = 0.0f;
    };

    SdlAudioBackend() = default;
    static void Mix(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t _device = 0;
    std::array<Voice, MaxVoices> _voices{};
};

/// The audio output of this machine: SDL's device, or silent (null) when none opens.
std::unique_ptr<AudioBackend> OpenPlatformAudioBackend();

} // namespace Platform
