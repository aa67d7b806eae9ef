#pragma once
// Where played sounds go: the device's audio output, or a silent list for headless runs and tests.

#include "platform/audio/audio_clip.h"

namespace Platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts `clip` at `volume` (0 … 1) over whatever plays. The clip outlives its playing.
    virtual void Play(const AudioClip& clip, float volume) = 0;
    virtual void StopAll() = 0;
    /// False for a backend that only notes what plays: the clips it is given need no samples.
    virtual bool PlaysSamples() const { return true; }
};

} // namespace Platform
