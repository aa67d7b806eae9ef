/*
 * Queues two captures on the current ScreenCapture, one to a writable path and one to a folder
 * that does not exist, then ends the frame and checks what each callback was told. No callback
 * runs before EndFrame, so the outcomes and the image can be read only after it.
 */
#include "platform/render/screen_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/offscreen_renderer.h"
#include "support/temporary_folder.h"

namespace Platform {
namespace {

class ScreenCaptureTest : public TestSupport::OffscreenRendererTest {};

TEST_F(ScreenCaptureTest, TheRendererCapturesCompleteFramesAndReportsEachOutcome) {
    ASSERT_EQ(ScreenCapture::Current(), renderer.get());
    EXPECT_EQ(ScreenCapture::Current()->PixelSize(), (Extent{Width, Height}));

    const TestSupport::TemporaryFolder folder("screen-capture-test");
    std::vector<std::optional<std::string>> outcomes;
    // Both captures share this callback, so `outcomes` holds one entry per request in request
    // order: nullopt for success, a message for failure.
    auto hear = [&outcomes](const std::optional<std::string>& error) { outcomes.push_back(error); };
    ScreenCapture::Current()->CaptureFrame(folder / "frame.png", hear);
    ScreenCapture::Current()->CaptureFrame("/no/such/folder/frame.png", hear);
    EXPECT_TRUE(outcomes.empty()) << "written when the frame ends";

    renderer->EndFrame();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], std::nullopt);
    EXPECT_EQ(ReadImage(folder / "frame.png").width(), Width);
    ASSERT_TRUE(outcomes[1].has_value());
    EXPECT_NE(outcomes[1]->find("/no/such/folder/frame.png"), std::string::npos) << *outcomes[1];
    EXPECT_TRUE(log.Errors().empty()) << "the failure went to its capture, not to the log";

    // Destroying the renderer must also clear Current(), or it would point at a dead object.
    renderer.reset();
    EXPECT_EQ(ScreenCapture::Current(), nullptr);
}

} // namespace
} // namespace Platform
