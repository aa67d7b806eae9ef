// Replays: the input's feeding calls written down, read back and fed again give the same input;
// files that are not this build's complete replays are refused, naming the file.
#include "platform/host/replay_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "support/temporary_folder.h"

namespace {

using Platform::InputCall;

// The whole file is read through the stream buffer, so line breaks and spaces survive. A file that
// can't be opened gives an empty string, not an error.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream is destroyed at the end of this statement, which flushes and closes the
// file before a test reads it. An existing file is overwritten.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A drag with the mouse standing for a finger, and a key: only the outer calls are recorded.
std::vector<std::vector<InputCall>> RecordSomePlay() {
    Platform::Input input;
    input.SetMouseActsAsTouch(true);
    std::vector<std::vector<InputCall>> frames(3);
    std::size_t frame = 0;
    // The observer reads frame anew at each call, so raising frame is what moves later calls into
    // the next list. It must be raised before the calls of that frame are made, and must stay
    // below 3.
    input.SetFeedObserver([&](const InputCall& call) { frames[frame].push_back(call); });
    input.MouseMove({100, 200});
    input.MouseButtonDown(Platform::MouseButton::Left);
    frame = 1;
    input.BeginFrame();
    input.MouseMove({140, 210});
    input.KeyDown(Platform::Key::R);
    frame = 2;
    input.BeginFrame();
    input.MouseButtonUp(Platform::MouseButton::Left);
    input.KeyUp(Platform::Key::R);
    return frames;
}

TEST(ReplayFileTest, RecordedCallsReadBackAndFedAgainGiveTheSameInput) {
    const auto frames = RecordSomePlay();
    ASSERT_EQ(frames[0].size(), 2u) << "the mouse's finger is not recorded a second time";
    TestSupport::TemporaryFolder folder;
    Platform::Replay replay;
    replay.seed = 7;
    replay.level = 3;
    for (const auto& calls : frames) replay.frames.push_back({1.0 / 60.0, calls});
    Platform::WriteReplay(replay, folder / "run.replay");

    const Platform::Replay read = Platform::ReadReplay(folder / "run.replay");
    EXPECT_EQ(read.seed, 7u);
    EXPECT_EQ(read.level, 3);
    ASSERT_EQ(read.frames.size(), 3u);
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(read.frames[i].calls, frames[i]) << "frame " << i;

    // The recording started after SetMouseActsAsTouch, so the setting is not among the recorded
    // calls. Both inputs need it set here, or feeding the mouse calls would make no finger to
    // compare.
    Platform::Input original, replayed;
    original.SetMouseActsAsTouch(true);
    replayed.SetMouseActsAsTouch(true);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The recorded play began its first frame without BeginFrame and called it before the
        // second and third, so the feeding does the same.
        if (i > 0) {
            original.BeginFrame();
            replayed.BeginFrame();
        }
        for (const InputCall& call : frames[i]) Platform::Apply(original, call);
        for (const InputCall& call : read.frames[i].calls) Platform::Apply(replayed, call);
        // This must stop the test on a difference: the loop below asks both inputs for every touch
        // up to the original's count.
        ASSERT_EQ(replayed.touchCount(), original.touchCount());
        for (int t = 0; t < original.touchCount(); ++t) {
            EXPECT_EQ(replayed.GetTouch(t).position, original.GetTouch(t).position);
            EXPECT_EQ(replayed.GetTouch(t).phase, original.GetTouch(t).phase);
        }
        EXPECT_EQ(replayed.GetKey(Platform::Key::R), original.GetKey(Platform::Key::R));
    }
}

TEST(ReplayFileTest, TruncatedForeignAndOtherVersionsAreRefusedNamingTheFile) {
    TestSupport::TemporaryFolder folder;
    Platform::Replay replay;
    for (const auto& calls : RecordSomePlay()) replay.frames.push_back({1.0 / 60.0, calls});
    Platform::WriteReplay(replay, folder / "good.replay");
    const std::string good = Text(folder / "good.replay");

    std::string fewer = good;
    // The searched text is 14 characters long and relies on the recorded play having three frames
    // and on the writer putting no space after the colon. If it is not found, replace throws
    // std::out_of_range and the test fails here.
    fewer.replace(fewer.find("\"frameCount\":3"), 14, "\"frameCount\":4");
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // Each text fails for its own reason: cut.replay loses its second half, while fewer.replay is
    // whole but announces 4 frames and holds 3.
    const Case cases[] = {
        {"cut.replay", good.substr(0, good.size() / 2), "truncated"},
        {"fewer.replay", fewer, "holds 3 of its 4 frames"},
        {"foreign.replay", "{\"format\": \"something else\"}", "not a replay"},
        {"binary.replay", "\x89PNG\r\n", "not a replay"},
        {"old.replay", "{\"format\": \"runner-replay\", \"version\": \"runner 0.1\"}", "recorded by runner 0.1"},
    };
    for (const Case& c : cases) {
        Write(folder / c.name, c.text);
        try {
            Platform::ReadReplay(folder / c.name);
            // Reached only when ReadReplay returned. An exception of another type is not caught
            // below and fails the test.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const Platform::ReplayError& refused) {
            const std::string message = refused.what();
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
    EXPECT_THROW(Platform::ReadReplay(folder / "missing.replay"), Platform::ReplayError);
}

} // namespace
