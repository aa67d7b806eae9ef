#include "platform/audio/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using Platform::AudioClip;

std::vector<float> ReadFloats(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<float> samples;
    float sample = 0.0f;
    while (stream.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

// SDL's "disk" driver writes the mixed output to a file instead of a device, so the mixing of
// the real backend can be heard by reading it back.
TEST(SdlAudioBackendTest, OverlappingSoundsAreMixedAtTheirVolumesIntoTheOutput) {
    TestSupport::LogRecorder log;
    TestSupport::TemporaryFolder folder;
    const std::filesystem::path output = folder / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    const AudioClip first{"First", AudioClip::DefaultSampleRate, std::vector<float>(4000, 0.5f)};
    const AudioClip second{"Second", AudioClip::DefaultSampleRate, std::vector<float>(2000, 0.25f)};
    {
        auto backend = Platform::SdlAudioBackend::Open();
        ASSERT_NE(backend, nullptr) << "SDL's disk audio driver did not open";
        backend->Play(first, 1.0f);
        backend->Play(second, 0.8f);
        // The driver writes a buffer every 5 ms; wait for the clips' length and a buffer more.
        for (int wait = 0; wait < 200 && std::filesystem::file_size(output) < 8000 * sizeof(float); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    const std::vector<float> mixed = ReadFloats(output);
    ASSERT_GE(mixed.size(), 8000u);
    // The second clip starts at most a buffer (1024 frames) after the first, so it lies wholly
    // inside it: 2000 frames of both, 2000 of the first alone, silence around.
    std::size_t both = 0, firstAlone = 0, other = 0, sounding = 0;
    for (float sample : mixed) {
        if (sample == 0.0f) continue;
        ++sounding;
        if (sample == 0.5f + 0.25f * 0.8f) ++both;
        else if (sample == 0.5f) ++firstAlone;
        else ++other;
    }
    EXPECT_EQ(both, 2000u);
    EXPECT_EQ(firstAlone, 2000u);
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(sounding, 4000u);
}

} // namespace
