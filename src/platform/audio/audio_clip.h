#pragma once
// A sound effect in memory (mono samples in -1 … 1 at a sample rate) and its file form, 16-bit
// PCM WAVE. Reading accepts mono or stereo 16-bit PCM (stereo is mixed down).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

struct AudioClip {
    static constexpr int DefaultSampleRate = 44100;

    std::string name;
    int sampleRate = DefaultSampleRate;
    std::vector<float> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

/// A sound file that cannot be read or written; the message names the file and the fault.
class AudioFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a WAVE file; the clip is named after the file's stem.
AudioClip ReadWav(const std::filesystem::path& file);
/// Checks a WAVE file as ReadWav reads it (the same faults), without decoding its samples.
void CheckWav(const std::filesystem::path& file);
/// Writes `clip` as 16-bit mono PCM WAVE (samples clamped to -1 … 1), replacing the file.
void WriteWav(const AudioClip& clip, const std::filesystem::path& file);

} // namespace Platform
