/*
 * Covers sound from file to playback: wave files written and read back, the player in front of a
 * recording backend, and effects synthesised from parameters. The recording backend lets the tests
 * see plays and stops without a sound device. The shipped effect files are compared with a fresh
 * synthesis, so changing the parameters without making the sounds again fails here.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_synth.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using Platform::Audio;
using Platform::AudioClip;
using Platform::RecordingAudioBackend;

// The samples form a ramp that repeats every ten: index 0 gives -0.5, index 9 gives 0.4 and index
// 10 is back at -0.5. They stay well inside -1 to 1, so storing them does not clip.
AudioClip Tone(std::string name, int rate, std::size_t count) {
    AudioClip clip{std::move(name), rate, {}};
    for (std::size_t i = 0; i < count; ++i) clip.samples.push_back(static_cast<float>(i % 10) / 10.0f - 0.5f);
    return clip;
}

TEST(AudioClipTest, AWaveFileReadsBackWhatWasWrittenAndBadFilesNameTheFault) {
    TestSupport::TemporaryFolder folder;
    const AudioClip written = Tone("Beep", 22050, 441);
    Platform::WriteWav(written, folder / "Beep.wav");
    const AudioClip read = Platform::ReadWav(folder / "Beep.wav");
    EXPECT_EQ(read.name, "Beep");
    EXPECT_EQ(read.sampleRate, 22050);
    ASSERT_EQ(read.samples.size(), written.samples.size());
    // The tolerance is one step of a 16-bit sample, the precision lost by writing floats to the
    // file.
    for (std::size_t i = 0; i < read.samples.size(); ++i) EXPECT_NEAR(read.samples[i], written.samples[i], 1.0f / 32767);

    folder.Write("Text.wav", "not a sound");
    const struct {
        std::string file, fault;
    } cases[] = {{"Missing.wav", "cannot be opened"}, {"Text.wav", "is not a RIFF WAVE file"}};
    for (const auto& test : cases) {
        try {
            Platform::ReadWav(folder / test.file);
            ADD_FAILURE() << test.file;
        } catch (const Platform::AudioFileError& error) {
            // The path is compared with forward slashes, which generic_string gives on each
            // platform.
            EXPECT_EQ(std::string(error.what()), (folder / test.file).generic_string() + ": " + test.fault);
        }
    }
}

TEST(AudioTest, PlaysNamedClipsAtOneRateBehindTheSwitch) {
    TestSupport::LogRecorder log;
    auto owned = std::make_unique<RecordingAudioBackend>();
    // Taken before the pointer is moved into the player. The move hands over ownership but leaves
    // the backend where it is, so the reference stays valid as long as audio lives.
    RecordingAudioBackend& backend = *owned;
    Audio audio(std::move(owned));
    audio.AddClip(Tone("Half", AudioClip::DefaultSampleRate / 2, 100));
    EXPECT_TRUE(audio.HasClip("Half"));

    audio.Play("Half", 2.0f);
    audio.Play("Unknown");
    audio.SetEnabled(false);
    audio.Play("Half");
    // One stop comes from AddClip and one from SetEnabled(false).
    EXPECT_EQ(backend.StopCount(), 2) << "adding a clip and switching off stop what plays";
    audio.SetEnabled(true);
    audio.Play("Half", 0.25f);

    // Four calls to Play leave two sounds: the unknown clip is dropped with a warning, and the
    // play while switched off is dropped without one, as the single warning below shows.
    ASSERT_EQ(backend.PlayedSounds().size(), 2u);
    EXPECT_FLOAT_EQ(backend.PlayedSounds()[0].volume, 1.0f) << "volumes are clamped";
    EXPECT_FLOAT_EQ(backend.PlayedSounds()[1].volume, 0.25f);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("no clip named \"Unknown\""), std::string::npos);

    // A player without a backend is allowed and has to accept the same calls quietly.
    Audio silent(nullptr);
    silent.AddClip(Tone("Any", AudioClip::DefaultSampleRate, 10));
    EXPECT_NO_THROW(silent.Play("Any"));
}

// A long headless run keeps the last plays only, and playing allocates nothing.
TEST(AudioTest, TheRecordingBackendKeepsTheLastPlaysWithoutAllocating) {
    RecordingAudioBackend backend;
    AudioClip first = Tone("First", AudioClip::DefaultSampleRate, 10);
    // The long name does not fit the buffer inside a std::string, so a backend that made a fresh
    // copy of it on each play would show up in the allocation count.
    AudioClip later = Tone("A clip whose name is longer than a short string", AudioClip::DefaultSampleRate, 10);
    backend.Play(first, 1.0f);
    // Counting starts only here, after the clips and the backend have been set up.
    const TestSupport::AllocationScope allocations;
    for (std::size_t i = 0; i < RecordingAudioBackend::Capacity + 3; ++i) backend.Play(later, 0.5f);
    EXPECT_EQ(allocations.Count(), 0u);
    // The one play before the loop and the Capacity + 3 within it make Capacity + 4. The count
    // goes on rising while the list of kept plays stays at Capacity.
    EXPECT_EQ(backend.PlayCount(), RecordingAudioBackend::Capacity + 4);
    // Returns a vector, which may allocate, so it is called after the allocation check.
    const std::vector<RecordingAudioBackend::Played> kept = backend.PlayedSounds();
    ASSERT_EQ(kept.size(), RecordingAudioBackend::Capacity);
    EXPECT_EQ(kept.front().clip, later.name) << "the first play is forgotten";
}

TEST(SoundSynthTest, TheShippedEffectsAreUpToDateWithTheirParameters) {
    const auto folder = TestSupport::AssetsFolder() / "sounds";
    const Platform::SynthBook book = Platform::ReadSynthBook(folder / "Effects.json");
    ASSERT_FALSE(book.effects.empty());
    for (const auto& [name, effect] : book.effects) {
        const AudioClip made = Platform::Synthesize(name, effect, book.sampleRate);
        const AudioClip again = Platform::Synthesize(name, effect, book.sampleRate);
        // Exact equality is meant: noise layers too must give the same samples each time, or
        // comparing with the shipped files would be pointless.
        EXPECT_EQ(made.samples, again.samples) << name << ": the synthesis repeats";
        const AudioClip shipped = Platform::ReadWav(folder / (name + ".wav"));
        // Asserted before the loop, which uses one index for both sample lists.
        ASSERT_EQ(shipped.samples.size(), made.samples.size()) << name << ": run runner-sounds";
        float worst = 0.0f;
        for (std::size_t i = 0; i < made.samples.size(); ++i)
            worst = std::max(worst, std::abs(made.samples[i] - shipped.samples[i]));
        // Only the largest difference is checked, which gives one failure per effect and not one
        // per sample. The limit is one and a half steps of a 16-bit sample, enough for rounding in
        // the file but not for a changed parameter that can be heard.
        EXPECT_LE(worst, 1.5f / 32767) << name << ": run runner-sounds";
    }
}

TEST(SoundSynthTest, ParametersTheSynthesisCannotUseNameTheField) {
    TestSupport::TemporaryFolder folder;
    const struct {
        std::string json, fault;
    } cases[] = {
        {R"({"effects": {}})", "effects must list effects"},
        {R"({"effects": {"A": {"layers": [{"wave": "hum", "from": 1, "duration": 1}]}}})",
         "effects.A.layers[0].wave must be sine, square, triangle, saw or noise, not 'hum'"},
        {R"({"effects": {"A": {"layers": [{"wave": "sine", "from": 440, "duration": 0}]}}})",
         "effects.A.layers[0].duration must be > 0"},
        {R"({"effects": {"A": {"layers": [{"wave": "sine", "duration": 1}]}}})", "effects.A.layers[0].from is missing"},
        {R"({"effects": {"A": {"layers": [{"wave": "sine", "from": 440, "duration": 1, "pitch": 2}]}}})",
         "effects.A.layers[0].pitch is not a field"},
    };
    for (const auto& test : cases) {
        // Each case overwrites the same file, so the expected messages differ only in the fault
        // after the path.
        folder.Write("Effects.json", test.json);
        try {
            Platform::ReadSynthBook(folder / "Effects.json");
            ADD_FAILURE() << test.fault;
        } catch (const Platform::SynthError& error) {
            EXPECT_EQ(std::string(error.what()), (folder / "Effects.json").generic_string() + ": " + test.fault);
        }
    }
}

} // namespace
