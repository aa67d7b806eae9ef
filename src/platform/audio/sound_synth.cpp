/*
 * Turns a JSON book of effects into sound clips and stores them as WAVE files, or checks that the
 * stored files still match the book. ReadSynthBook validates each field and names the faulty one
 * by its path, Synthesize adds up an effect's layers sample by sample, and RunSoundSynthTool joins
 * the two for the command line. The check works because synthesis depends only on the parameters:
 * each layer starts its noise from its own seed, and no state lasts between calls.
 */
#include "platform/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

constexpr double TwoPi = 6.283185307179586;
// Storing as 16 bits moves a sample by up to half a step of 1/32767; one more whole step is
// allowed before two samples count as different.
constexpr float SampleTolerance = 1.5f / 32767.0f;
constexpr const char* SoundsFolder = "sounds";
constexpr const char* BookFile = "Effects.json";
constexpr int MinSampleRate = 8000;
// The noise is a linear congruential generator (Numerical Recipes' constants): the same seed gives
// the same noise everywhere.
constexpr std::uint32_t NoiseMultiplier = 1664525u;
constexpr std::uint32_t NoiseIncrement = 1013904223u;
// Dropping 8 of 32 bits leaves 24, which a float holds exactly.
constexpr int NoiseDropBits = 8;

// Carries the file name through the parsing, so each fault reads as file, field path and fault.
struct Reader {
    std::string file;

    [[noreturn]] void Fail(const std::string& field, const std::string& fault) const {
        throw SynthError(file + ": " + field + " " + fault);
    }

    // The fallback stands in only for an absent key; a present value of the wrong type is a fault
    // even when the field is optional.
    float Number(const nlohmann::json& object, const std::string& key, const std::string& at, float fallback,
                 bool required) const {
        auto found = object.find(key);
        if (found == object.end()) {
            if (required) Fail(at + key, "is missing");
            return fallback;
        }
        if (!found->is_number()) Fail(at + key, "must be a number");
        const auto value = found->get<float>();
        if (!std::isfinite(value)) Fail(at + key, "must be finite");
        return value;
    }

    // Optional fields fall back silently, so a misspelt key would otherwise go unnoticed and leave
    // its default in force.
    void OnlyKnown(const nlohmann::json& object, std::initializer_list<const char*> known, const std::string& at) const {
        for (const auto& [key, value] : object.items())
            if (std::none_of(known.begin(), known.end(), [&key](const char* name) { return key == name; }))
                Fail(at + key, "is not a field");
    }
};

SynthWave WaveOf(const std::string& name, const Reader& reader, const std::string& at) {
    if (name == "sine") return SynthWave::Sine;
    if (name == "square") return SynthWave::Square;
    if (name == "triangle") return SynthWave::Triangle;
    if (name == "saw") return SynthWave::Saw;
    if (name == "noise") return SynthWave::Noise;
    reader.Fail(at, "must be sine, square, triangle, saw or noise, not '" + name + "'");
}

SynthLayer ReadLayer(const nlohmann::json& json, const Reader& reader, const std::string& at) {
    if (!json.is_object()) reader.Fail(at, "must be an object");
    reader.OnlyKnown(json, {"wave", "from", "to", "start", "duration", "attack", "decay", "volume", "seed"}, at + ".");
    SynthLayer layer;
    auto wave = json.find("wave");
    // The type is tested before get, so a wave that is not a string is reported with its field
    // path and not as a JSON library error.
    if (wave == json.end() || !wave->is_string()) reader.Fail(at + ".wave", "must name a wave");
    layer.wave = WaveOf(wave->get<std::string>(), reader, at + ".wave");
    const std::string prefix = at + ".";
    // Noise has no pitch, so only the other waves must give one.
    layer.from = reader.Number(json, "from", prefix, 0.0f, layer.wave != SynthWave::Noise);
    // Without a "to" the pitch stays at "from" for the whole layer.
    layer.to = reader.Number(json, "to", prefix, layer.from, false);
    layer.start = reader.Number(json, "start", prefix, 0.0f, false);
    layer.duration = reader.Number(json, "duration", prefix, 0.0f, true);
    layer.attack = reader.Number(json, "attack", prefix, 0.0f, false);
    layer.decay = reader.Number(json, "decay", prefix, 1.0f, false);
    layer.volume = reader.Number(json, "volume", prefix, 1.0f, false);
    layer.seed = static_cast<unsigned>(reader.Number(json, "seed", prefix, 1.0f, false));
    // The glide raises to / from to a power, which needs both above 0. Fail joins field and fault
    // with a space, so the message reads "...from and to must be > 0 Hz".
    if (layer.wave != SynthWave::Noise && !(layer.from > 0.0f && layer.to > 0.0f))
        reader.Fail(prefix + "from", "and to must be > 0 Hz");
    // Synthesize divides by the duration.
    if (!(layer.duration > 0.0f)) reader.Fail(prefix + "duration", "must be > 0");
    if (layer.start < 0.0f || layer.attack < 0.0f || layer.decay < 0.0f)
        reader.Fail(prefix + "start", "attack and decay must be >= 0");
    if (layer.volume < 0.0f || layer.volume > 1.0f) reader.Fail(prefix + "volume", "must lie in 0 ... 1");
    return layer;
}

// Gives one sample for a phase counted in whole cycles, of which only the fraction matters. The
// noise state is passed by reference and moves on one step per noise sample; the other waves leave
// it alone.
float Oscillator(SynthWave wave, double phase, std::uint32_t& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case SynthWave::Sine: return static_cast<float>(std::sin(TwoPi * cycle));
    case SynthWave::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 at 0 to 1 at 0.5 and falls back: 0.25 and 0.75 both give 0.
    case SynthWave::Triangle: return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case SynthWave::Saw: return static_cast<float>(2.0 * cycle - 1.0);
    case SynthWave::Noise:
        // The unsigned product wraps at 32 bits, which is the generator's modulus.
        noise = noise * NoiseMultiplier + NoiseIncrement;
        // The 24 bits left are divided by 2^23, giving 0 up to just under 2, then shifted to -1 up
        // to just under 1.
        return static_cast<float>(noise >> NoiseDropBits) / static_cast<float>(1u << (31 - NoiseDropBits)) - 1.0f;
    }
    return 0.0f;
}

} // namespace

// Stops at the first fault by throwing, so a returned book has at least one effect and each effect
// at least one layer.
SynthBook ReadSynthBook(const std::filesystem::path& file) {
    const Reader reader{file.generic_string()};
    std::ifstream stream(file);
    if (!stream) throw SynthError(reader.file + ": cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(stream);
    } catch (const std::exception& fault) {
        throw SynthError(reader.file + ": invalid JSON: " + fault.what());
    }
    if (!json.is_object()) throw SynthError(reader.file + ": must hold one JSON object");
    reader.OnlyKnown(json, {"sampleRate", "effects"}, "");
    SynthBook book;
    book.sampleRate = static_cast<int>(reader.Number(json, "sampleRate", "", AudioClip::DefaultSampleRate, false));
    if (book.sampleRate < MinSampleRate) reader.Fail("sampleRate", "must be at least " + std::to_string(MinSampleRate));
    auto effects = json.find("effects");
    if (effects == json.end() || !effects->is_object() || effects->empty()) reader.Fail("effects", "must list effects");
    for (const auto& [name, effect] : effects->items()) {
        const std::string at = "effects." + name;
        if (!effect.is_object()) reader.Fail(at, "must be an object");
        reader.OnlyKnown(effect, {"gain", "layers"}, at + ".");
        SynthEffect parsed;
        parsed.gain = reader.Number(effect, "gain", at + ".", 1.0f, false);
        auto layers = effect.find("layers");
        if (layers == effect.end() || !layers->is_array() || layers->empty()) reader.Fail(at + ".layers", "must list layers");
        // The index goes into the path, so a fault in the third layer of "jump" is reported under
        // effects.jump.layers[2].
        for (std::size_t i = 0; i < layers->size(); ++i)
            parsed.layers.push_back(ReadLayer((*layers)[i], reader, at + ".layers[" + std::to_string(i) + "]"));
        book.effects.emplace(name, std::move(parsed));
    }
    return book;
}

// Each layer is added into one shared buffer at its own start; gain and clamping follow once all
// layers are in, so a loud moment in one layer can still be offset by another.
AudioClip Synthesize(const std::string& name, const SynthEffect& effect, int sampleRate) {
    float length = 0.0f;
    // The clip lasts until the latest layer end: layers ending at 0.2 s and at 0.25 + 0.25 s give
    // 0.5 s, or 22050 samples at 44100 Hz.
    for (const SynthLayer& layer : effect.layers) length = std::max(length, layer.start + layer.duration);
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    clip.samples.assign(static_cast<std::size_t>(std::ceil(length * static_cast<float>(sampleRate))), 0.0f);
    for (const SynthLayer& layer : effect.layers) {
        const auto first = static_cast<std::size_t>(std::lround(layer.start * static_cast<float>(sampleRate)));
        const auto count = static_cast<std::size_t>(std::lround(layer.duration * static_cast<float>(sampleRate)));
        std::uint32_t noise = layer.seed;
        double phase = 0.0;
        // Start and duration are rounded separately and can overshoot together: 10.5 and 20.5
        // samples round to 11 and 21, one past a clip of 31, so the buffer's end is tested too.
        for (std::size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double progress = t / layer.duration;
            // The pitch glides by equal ratios, not equal steps: from 200 to 800 Hz it is 400 Hz
            // halfway.
            const double frequency = layer.from * std::pow(static_cast<double>(layer.to) / layer.from, progress);
            // Attack is a time in seconds: with 0.01, the sample at 0.005 s has half its level. At
            // 0 the layer starts at full level.
            const double attack = layer.attack > 0.0f ? std::min(1.0, t / layer.attack) : 1.0;
            // Decay is an exponent on the part still to play: halfway through, 1 gives 0.5, 2
            // gives 0.25 and 0 no fade. Rounding the count up can take progress just past 1, and
            // the max keeps the base from going negative.
            const double fade = std::pow(std::max(0.0, 1.0 - progress), static_cast<double>(layer.decay));
            clip.samples[first + i] +=
                static_cast<float>(attack * fade) * layer.volume * Oscillator(layer.wave, phase, noise);
            // Summing the phase step by step keeps the wave continuous while the frequency
            // changes; it is added after use, so a layer begins at phase 0.
            phase += frequency / sampleRate;
        }
    }
    for (float& sample : clip.samples) sample = std::clamp(sample * effect.gain, -1.0f, 1.0f);
    return clip;
}

// Returns 0 when all is written or up to date, 1 when a file differs or an error ends the run, and
// 2 for a bad argument.
int RunSoundSynthTool(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets) {
    std::filesystem::path assets = defaultAssets;
    bool check = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--check") check = true;
        else if (arguments[i] == "--assets" && i + 1 < arguments.size()) assets = arguments[++i];
        else {
            std::fprintf(stderr, "runner-sounds: unknown argument '%s' (use [--assets DIR] [--check])\n", arguments[i].c_str());
            return 2;
        }
    }
    const std::filesystem::path folder = assets / SoundsFolder;
    int failures = 0;
    try {
        const SynthBook book = ReadSynthBook(folder / BookFile);
        for (const auto& [name, effect] : book.effects) {
            const AudioClip clip = Synthesize(name, effect, book.sampleRate);
            const std::filesystem::path file = folder / (name + ".wav");
            if (!check) {
                WriteWav(clip, file);
                std::printf("%s: %.2f s written\n", file.generic_string().c_str(), clip.Seconds());
                continue;
            }
            std::string fault;
            // A stored file that cannot be read counts as one failure and the check goes on to the
            // next effect; when writing, an error reaches the outer catch and ends the run,
            // leaving later effects unwritten.
            try {
                const AudioClip stored = ReadWav(file);
                // The sizes are compared first because std::equal is given no end for the second
                // range.
                const bool same = stored.samples.size() == clip.samples.size() &&
                                  std::equal(stored.samples.begin(), stored.samples.end(), clip.samples.begin(),
                                             [](float a, float b) { return std::abs(a - b) <= SampleTolerance; });
                if (!same) fault = "differs from its parameters; run runner-sounds to write it again";
            } catch (const AudioFileError& error) {
                fault = error.what();
            }
            if (!fault.empty()) ++failures;
            std::printf("%s: %s\n", file.generic_string().c_str(), fault.empty() ? "up to date" : fault.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "runner-sounds: %s\n", error.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace Platform
