/*
 * Converts between 16-bit PCM WAVE files and mono float clips. Reading takes the whole file into
 * memory, has ReadLayout walk its chunks and check them, and only then decodes samples from the
 * range it found; CheckWav stops after the walk, so both report the same faults. Writing builds
 * the complete file in a buffer before the target is opened. Faults are thrown as AudioFileError
 * through Fail.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>

#include "platform/file_text.h"

namespace Platform {

namespace {

constexpr std::int16_t PcmFormat = 1;
constexpr std::int16_t BitsPerSample = 16;
// Writing multiplies by this and reading divides by it, so a stored sample comes back within half
// a 16-bit step.
constexpr float SampleScale = 32767.0f;
constexpr std::size_t HeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t FormatBytes = 16;

// Built from single bytes, lowest first, so neither the host's byte order nor the pointer's
// alignment matters.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& fault) {
    throw AudioFileError(file.generic_string() + ": " + fault);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

namespace {

/// Where a 16-bit PCM WAV file keeps its samples; the faults ReadWav reports, checked.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;
};

// Steps from chunk to chunk, skipping unknown ones, until the first data chunk; whatever follows
// that is not examined.
WavLayout ReadLayout(const std::filesystem::path& file, std::span<const unsigned char> bytes) {
    if (bytes.size() < HeaderBytes || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        Fail(file, "is not a RIFF WAVE file");
    WavLayout layout;
    bool haveFormat = false;
    std::size_t at = HeaderBytes;
    while (at + ChunkHeaderBytes <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t size = U32(chunk + 4);
        const std::size_t body = at + ChunkHeaderBytes;
        // Checked before the chunk's content is touched, so the format fields and the returned
        // data range lie inside the buffer.
        if (body + size > bytes.size()) Fail(file, "a chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 (two bytes at offset 14).
            if (size < FormatBytes) Fail(file, "the format chunk is too short");
            const unsigned char* format = bytes.data() + body;
            layout.channels = U16(format + 2);
            layout.sampleRate = static_cast<int>(U32(format + 4));
            if (U16(format) != PcmFormat || U16(format + 14) != BitsPerSample)
                Fail(file, "only 16-bit PCM sound is read");
            if (layout.channels < 1 || layout.channels > 2) Fail(file, "only mono or stereo sound is read");
            // Resampled divides by a step made from this rate, so 0 must not get through.
            if (layout.sampleRate <= 0) Fail(file, "the sample rate must be above 0");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The data can only be split into frames once the channel count is known.
            if (!haveFormat) Fail(file, "the data chunk comes before the format chunk");
            layout.dataOffset = body;
            layout.dataBytes = size;
            return layout;
        }
        // RIFF pads odd chunks to an even length: a body at 20 with size 5 puts the next chunk at
        // 26.
        at = body + size + (size & 1u);
    }
    Fail(file, haveFormat ? "has no data chunk" : "has no format chunk");
}

std::string ReadWavBytes(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) Fail(file, "cannot be opened");
    return std::move(*text);
}

// The span only borrows the string's bytes, so callers keep the string in a local for as long as
// they read.
std::span<const unsigned char> BytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

} // namespace

AudioClip ReadWav(const std::filesystem::path& file) {
    const std::string text = ReadWavBytes(file);
    const std::span<const unsigned char> bytes = BytesOf(text);
    const WavLayout layout = ReadLayout(file, bytes);
    AudioClip clip;
    clip.name = file.stem().string();
    clip.sampleRate = layout.sampleRate;
    const int channels = layout.channels;
    // The division drops an incomplete last frame: 10 bytes of stereo make 2 frames, and the 2
    // bytes left over are ignored.
    const std::size_t frames = layout.dataBytes / (2u * static_cast<std::size_t>(channels));
    clip.samples.reserve(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) {
            // The cast brings back the sign: 65535 becomes -1.
            const auto raw = static_cast<std::int16_t>(U16(bytes.data() + layout.dataOffset + (frame * channels + c) * 2));
            sum += static_cast<float>(raw) / SampleScale;
        }
        // Averaging keeps the mix in the range of its channels: 0.5 and -0.1 give 0.2.
        clip.samples.push_back(sum / static_cast<float>(channels));
    }
    return clip;
}

void CheckWav(const std::filesystem::path& file) {
    const std::string text = ReadWavBytes(file);
    ReadLayout(file, BytesOf(text));
}

void WriteWav(const AudioClip& clip, const std::filesystem::path& file) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(HeaderBytes + 2 * ChunkHeaderBytes + FormatBytes + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own field: 36 bytes of headers plus the data, so
    // 100 samples give 236 in a file of 244 bytes.
    Put32(out, static_cast<std::uint32_t>(4 + ChunkHeaderBytes + FormatBytes + ChunkHeaderBytes) + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, FormatBytes);
    Put16(out, PcmFormat);
    Put16(out, 1);
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second, then bytes per frame: one channel of 2 bytes, so 44100 Hz gives 88200.
    Put32(out, static_cast<std::uint32_t>(clip.sampleRate) * 2);
    Put16(out, 2);
    Put16(out, BitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Clamping comes before the narrowing, as a sample above 1 would not fit 16 bits; 0.5 is
    // stored as 16384.
    for (float sample : clip.samples)
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * SampleScale))));
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) Fail(file, "cannot be written");
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!stream) Fail(file, "could not be written completely");
}

} // namespace Platform
