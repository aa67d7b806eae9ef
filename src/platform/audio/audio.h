#pragma once
// The sound service: named clips played through a backend, behind a master switch. Main thread
// only. Clips are resampled to AudioClip::DefaultSampleRate when added, so every backend plays
// one rate; for a backend that plays no samples (a headless run's) they keep none, and files are
// checked but not decoded.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_backend.h"

namespace Platform {

class Audio {
public:
    /// Sound through `backend`; a null backend is silent. Enabled at first.
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Adds (or replaces) the clip under its name.
    void AddClip(AudioClip clip);
    /// Reads a WAVE file and adds it under `name`; throws AudioFileError.
    void LoadClip(std::string name, const std::filesystem::path& file);
    bool HasClip(std::string_view name) const;

    /// Plays the clip `name` at `volume` (0 … 1); nothing while switched off. An unknown name is
    /// logged as a warning and nothing plays.
    void Play(std::string_view name, float volume = 1.0f);
    void StopAll();

    /// The master switch; switching off stops what plays.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

private:
    bool PlaysSamples() const;

    // Declared first, destroyed last: the backend may still read the clips until it is gone.
    std::map<std::string, AudioClip, std::less<>> _clips;
    std::unique_ptr<AudioBackend> _backend;
    bool _enabled = true;
};

/// The sound of the running application, installed at start-up; throws std::logic_error when
/// none is installed.
Audio& CurrentAudio();
bool HasCurrentAudio();

/// Installs `audio` as the current one while it lives; the one before comes back after.
class ScopedAudio {
public:
    explicit ScopedAudio(Audio& audio);
    ~ScopedAudio();
    ScopedAudio(const ScopedAudio&) = delete;
    ScopedAudio& operator=(const ScopedAudio&) = delete;

private:
    Audio* _previous;
};

} // namespace Platform
