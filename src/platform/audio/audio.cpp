/*
 * Holds clips by name at one common sample rate and passes them to a backend, which may go on
 * reading a clip's samples after Play returns. That sharing sets the order of work here: sounds
 * stop before a clip is replaced. The installed service is one file-wide pointer, which
 * ScopedAudio swaps and puts back.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"

namespace Platform {

namespace {

Audio* current = nullptr;

std::vector<float> Resampled(const std::vector<float>& samples, int from, int to) {
    if (from == to || samples.empty()) return samples;
    const double step = static_cast<double>(from) / to;
    // The last output position must not pass the last input sample: 5 samples from 22050 to 44100
    // give a step of 0.5 and floor(4 / 0.5) + 1 = 9 samples.
    const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(samples.size() - 1) / step)) + 1;
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto left = static_cast<std::size_t>(at);
        // On the last sample there is no right neighbour, so it is blended with itself.
        const std::size_t right = std::min(left + 1, samples.size() - 1);
        const auto t = static_cast<float>(at - static_cast<double>(left));
        out[i] = samples[left] + (samples[right] - samples[left]) * t;
    }
    return out;
}

} // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

Audio::~Audio() {
    if (current == this) current = nullptr;
    _backend.reset();
}

void Audio::AddClip(AudioClip clip) {
    // Replacing a clip frees its old samples, which a voice may still be reading.
    if (_backend) _backend->StopAll();
    if (!PlaysSamples()) clip.samples.clear();
    else if (clip.sampleRate != AudioClip::DefaultSampleRate)
        clip.samples = Resampled(clip.samples, clip.sampleRate, AudioClip::DefaultSampleRate);
    clip.sampleRate = AudioClip::DefaultSampleRate;
    // The key is copied out first because the clip, name included, is moved in the same call.
    std::string name = clip.name;
    _clips.insert_or_assign(std::move(name), std::move(clip));
}

void Audio::LoadClip(std::string name, const std::filesystem::path& file) {
    AudioClip clip;
    if (PlaysSamples()) {
        clip = ReadWav(file);
    } else {
        CheckWav(file); // the same faults as a read
    }
    clip.name = std::move(name);
    AddClip(std::move(clip));
}

bool Audio::PlaysSamples() const { return _backend && _backend->PlaysSamples(); }

bool Audio::HasClip(std::string_view name) const { return _clips.find(name) != _clips.end(); }

void Audio::Play(std::string_view name, float volume) {
    if (!_enabled || !_backend) return;
    auto found = _clips.find(name);
    if (found == _clips.end()) {
        Log::Warning("Sound: no clip named \"" + std::string(name) + "\" is loaded; nothing plays.");
        return;
    }
    _backend->Play(found->second, std::clamp(volume, 0.0f, 1.0f));
}

void Audio::StopAll() {
    if (_backend) _backend->StopAll();
}

void Audio::SetEnabled(bool enabled) {
    if (_enabled && !enabled) StopAll();
    _enabled = enabled;
}

Audio& CurrentAudio() {
    if (!current) throw std::logic_error("CurrentAudio: no sound service is installed (start-up installs one).");
    return *current;
}

bool HasCurrentAudio() { return current != nullptr; }

// Nested scopes must end in reverse order, since each one puts back the pointer it found.
ScopedAudio::ScopedAudio(Audio& audio) : _previous(current) { current = &audio; }

ScopedAudio::~ScopedAudio() { current = _previous; }

} // namespace Platform
