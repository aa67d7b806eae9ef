/*
 * Mixes playing clips into SDL's output buffer. Play and StopAll change the voice table on the
 * caller's thread while Mix reads and advances it on SDL's audio thread, so both hold the device
 * lock when they touch it. Voices point into the clips' own samples, so a clip must stay unchanged
 * until its voice ends or StopAll returns.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace Platform {

namespace {

// About 23 ms of sound per callback at 44100 Hz.
constexpr Uint16 BufferFrames = 1024;

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Sound: no audio output (") + SDL_GetError() + "); the game plays silent.");
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::DefaultSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioBackend::Mix;
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // SDL keeps this raw pointer for Mix, so the object must stay at its address until the device
    // is closed.
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts the mono 44.1 kHz floats for the device. It starts paused.
    SDL_AudioSpec obtained{};
    backend->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (backend->_device == 0) {
        Log::Info(std::string("Sound: the audio device cannot be opened (") + SDL_GetError() +
                  "); the game plays silent.");
        // The destructor does nothing while _device is 0, so the subsystem is released here
        // instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Log::Info("Sound: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "audio") +
              " output at " + std::to_string(obtained.freq) + " Hz.");
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device == 0) return;
    // Closing the device ends the callbacks, so Mix cannot run on a voice table that is being
    // destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(const AudioClip& clip, float volume) {
    if (clip.samples.empty() || volume <= 0.0f) return;
    SDL_LockAudioDevice(_device);
    // A free slot ends the search; otherwise the voice with the fewest samples left gives way:
    // with 300, 120 and 900 left, the second is replaced.
    Voice* slot = &_voices[0];
    for (Voice& voice : _voices) {
        if (voice.samples == nullptr) {
            slot = &voice;
            break;
        }
        if (voice.length - voice.position < slot->length - slot->position) slot = &voice;
    }
    *slot = Voice{clip.samples.data(), clip.samples.size(), 0, std::min(volume, 1.0f)};
    SDL_UnlockAudioDevice(_device);
    // The device opens paused, so the first sound has to start it; later calls change nothing.
    SDL_PauseAudioDevice(_device, 0);
}

void SdlAudioBackend::StopAll() {
    SDL_LockAudioDevice(_device);
    _voices.fill({});
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioBackend::Mix(void* self, std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float);
    // Voices are added onto the buffer, so it must start from silence.
    std::fill(out, out + frames, 0.0f);
    if (!self) return;
    for (Voice& voice : static_cast<SdlAudioBackend*>(self)->_voices) {
        if (!voice.samples) continue;
        const std::size_t count = std::min(frames, voice.length - voice.position);
        for (std::size_t i = 0; i < count; ++i) out[i] += voice.samples[voice.position + i] * voice.volume;
        voice.position += count;
        // Clearing the voice frees its slot and drops its pointer into the clip.
        if (voice.position >= voice.length) voice = {};
    }
    // Overlapping voices can add up past full scale: three at 0.5 make 1.5, which is cut to 1.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::unique_ptr<AudioBackend> OpenPlatformAudioBackend() { return SdlAudioBackend::Open(); }

} // namespace Platform
