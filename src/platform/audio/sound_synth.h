#pragma once
// Sound effects made from parameters, not recordings: the designers' file
// assets/sounds/Effects.json describes each effect as layers of simple tones and noise, and the
// tool `runner-sounds` writes one WAVE file per effect beside it (assets/sounds/<Name>.wav),
// which the game loads. The synthesis is deterministic: the same file gives the same samples.
//
//     {"sampleRate": 44100,
//      "effects": {"Collect": {"gain"?: 1, "layers": [
//          {"wave": "sine" | "square" | "triangle" | "saw" | "noise",
//           "from": Hz, "to"?: Hz (an exponential glide over the layer; default from),
//           "start"?: s, "duration": s, "attack"?: s, "decay"?: exponent of the fade to silence
//           (default 1, linear), "volume"?: 0 … 1 (default 1), "seed"?: noise seed}]}}}

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Platform {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    float from = 440.0f;
    float to = 440.0f;
    float start = 0.0f;
    float duration = 0.1f;
    float attack = 0.0f;
    float decay = 1.0f;
    float volume = 1.0f;
    unsigned seed = 1;
};

struct SynthEffect {
    float gain = 1.0f;
    std::vector<SynthLayer> layers;
};

struct SynthBook {
    int sampleRate = AudioClip::DefaultSampleRate;
    std::map<std::string, SynthEffect> effects;
};

/// A parameter file that cannot be used; the message names the file and the field.
class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the parameter file; throws SynthError.
SynthBook ReadSynthBook(const std::filesystem::path& file);
/// The samples of one effect.
AudioClip Synthesize(const std::string& name, const SynthEffect& effect, int sampleRate);

/// `runner-sounds [--assets DIR] [--check]`: writes every effect of <DIR>/sounds/Effects.json as
/// <DIR>/sounds/<Name>.wav, or with --check only compares the files with the synthesis. Prints
/// one line per effect; returns 0, or 1 when a file is missing, differs or cannot be written.
int RunSoundSynthTool(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets);

} // namespace Platform
