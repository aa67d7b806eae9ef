/*
 * Checks how the screenshot service finds its surroundings: the folder comes from the current
 * key-value store and the picture from the current screen capture, neither of which is passed in.
 * One test follows a successful save from request to log line, and the table covers the two
 * refusals with their error texts. The store and the capture must be in place before
 * ForRunningApplication is called.
 */
#include "game/input/screenshot_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/input/input_fixture.h"
#include "platform/storage/current_store.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using Game::Services::ScreenshotService;

TEST(ScreenshotServiceTest, TheRunningApplicationsPicturesGoToTheFolderOfItsStore) {
    TestSupport::LogRecorder log;
    const TestSupport::TemporaryFolder data("screenshot-test");
    Platform::KeyValueStore store = Platform::KeyValueStore::InFolder(data.Path());
    // Makes the store the current one for the rest of the test. It is declared after the store and
    // the folder, so it is destroyed before them.
    const Platform::ScopedKeyValueStore useStore(store);
    // Constructing the recorder is enough for the service to use it; the headless case below
    // differs by not having one.
    TestSupport::RecordingScreenCapture capture;

    ScreenshotService screenshots = ScreenshotService::ForRunningApplication();
    EXPECT_EQ(screenshots.Folder(), data.Path());
    EXPECT_EQ(screenshots.PixelSize(), capture.size);
    screenshots.Save("shot.png");
    EXPECT_EQ(capture.paths, std::vector<std::filesystem::path>{data / "shot.png"});
    capture.CompleteFrame();
    EXPECT_EQ(log.MessagesAt(Platform::LogLevel::Info), std::vector<std::string>{"shot.png saved."});
    EXPECT_TRUE(log.Errors().empty());
}

// One way of being unable to take a picture. Each row removes a single piece and keeps the other,
// so the logged reason can come from that piece alone.
struct MissingPiece {
    const char* name;
    bool hasCapture;
    bool storeInMemory;
    const char* error;
};

class ScreenshotRefusalTest : public ::testing::TestWithParam<MissingPiece> {};

TEST_P(ScreenshotRefusalTest, SaysWhyNoPictureWasTaken) {
    TestSupport::LogRecorder log;
    const TestSupport::TemporaryFolder data("screenshot-test");
    Platform::KeyValueStore store = GetParam().storeInMemory
                                        ? Platform::KeyValueStore(std::filesystem::path(Platform::KeyValueStore::InMemory))
                                        : Platform::KeyValueStore::InFolder(data.Path());
    const Platform::ScopedKeyValueStore useStore(store);
    // Optional because a run without a capture must not construct one at all, not even an unused
    // one.
    std::optional<TestSupport::RecordingScreenCapture> capture;
    if (GetParam().hasCapture) capture.emplace();

    ScreenshotService::ForRunningApplication().Save("shot.png");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{GetParam().error});
    if (capture) {
        // The refusal has to come before the request: with no folder, the capture must not be
        // asked for a picture.
        EXPECT_TRUE(capture->paths.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ScreenshotRefusalTest,
    ::testing::Values(
        MissingPiece{"Headless", false, false,
                     "Screenshot shot.png not taken: nothing is drawn in this run (headless), so there is no screen "
                     "to capture."},
        MissingPiece{"NoDataFolder", true, true,
                     "Screenshot shot.png not taken: there is no data folder to write it to (the key-value store is "
                     "kept in memory or not open)."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
