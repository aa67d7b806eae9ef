/*
 * Checks which adverts provider OpenHostAds chooses for a host and its command line, and that an
 * advert still showing when the host ends gets its answer. Each case opens a real host with a
 * small window, so the assets folder named by RUNNER_ASSETS must be available. The provider comes
 * back as a reference and is used only while its host lives.
 */
#include "platform/host/host_ads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/overlay_ads_sdk.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_component.h"
#include "support/log_recorder.h"

namespace Platform {
namespace {

std::unique_ptr<Host> OpenHost(HostKind kind, DisplayMode display) {
    HostOptions options;
    options.kind = kind;
    options.display = display;
    options.assetsFolder = std::getenv("RUNNER_ASSETS");
    options.window.width = 108;
    options.window.height = 192;
    options.window.vsync = false;
    return std::make_unique<Host>(options);
}

/// The options of `arguments`, which must parse.
RunnerOptions Parsed(const std::vector<std::string_view>& arguments) {
    // std::get throws if the parser returned its other alternative, so a bad argument list ends
    // the test here.
    return std::get<RunnerOptions>(ParseRunnerOptions(arguments));
}

TEST(HostAdsTest, TheProviderFollowsTheHostAndTheCommandLine) {
    TestSupport::LogRecorder log;
    struct Case {
        const char* name;
        HostKind kind;
        DisplayMode display;
        std::vector<std::string_view> arguments;
        /// The scripted provider's answer; none for the overlay provider.
        std::optional<ScriptedAdsResult> scripted;
    };
    // Without --ads a headless host gets the scripted provider with Success, an editor host gets
    // Unavailable, and a host with a window gets the overlay. Giving --ads selects a scripted
    // answer even with a window. The host is opened from kind and display, not from the arguments,
    // so a row has to state both consistently.
    const std::vector<Case> cases{
        {"headless, default", HostKind::Device, DisplayMode::Headless, {"--headless"}, ScriptedAdsResult::Success},
        {"headless --ads fail", HostKind::Device, DisplayMode::Headless, {"--headless", "--ads", "fail"},
         ScriptedAdsResult::Fail},
        {"editor host", HostKind::Editor, DisplayMode::Headless, {"--host", "editor", "--headless"},
         ScriptedAdsResult::Unavailable},
        {"window, default", HostKind::Device, DisplayMode::Offscreen, {}, std::nullopt},
        {"window --ads=unavailable", HostKind::Device, DisplayMode::Offscreen, {"--ads=unavailable"},
         ScriptedAdsResult::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Host> host = OpenHost(c.kind, c.display);
        AdsSdk& sdk = OpenHostAds(*host, Parsed(c.arguments), c.arguments);
        Scene& persistent = host->engine().Scenes().persistentScene();
        if (c.scripted) {
            // The cast gives null for any other provider, so it checks the choice as well as
            // giving access to the scripted result.
            auto* scripted = dynamic_cast<ScriptedAdsSdk*>(&sdk);
            ASSERT_NE(scripted, nullptr);
            EXPECT_EQ(scripted->result(), *c.scripted);
        } else {
            EXPECT_NE(dynamic_cast<OverlayAdsSdk*>(&sdk), nullptr);
            // Stays null if no root has the overlay's name or if that root has no canvas; the
            // assertion below catches both.
            Ui::CanvasComponent* overlay = nullptr;
            for (GameObject* root : persistent.GetRootGameObjects())
                if (root->name() == AdsOverlayObjectName) overlay = root->GetComponent<Ui::CanvasComponent>();
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(overlay->canvas().sortOrder(), AdsOverlaySortOrder);
        }
    }
}

TEST(HostAdsTest, AnAdvertOnScreenWhenTheHostEndsIsAnsweredWithoutTouchingTheGoneCanvas) {
    TestSupport::LogRecorder log;
    std::unique_ptr<Host> host = OpenHost(HostKind::Device, DisplayMode::Offscreen);
    AdsSdk& sdk = OpenHostAds(*host, Parsed({}), {});
    std::vector<std::string> answers;
    // The callback writes to answers by reference. As answers is declared after host, it would be
    // destroyed first at the end of the test, so the host is reset explicitly while the vector
    // still exists.
    sdk.ShowRewardedVideo([&](std::string_view status, std::string_view, int) { answers.emplace_back(status); },
                          "GemsDoubled", 0);
    host->RunFrame(1.0 / 60.0);
    host.reset();
    // Exactly one entry: nobody closed the advert, and the caller is told of the failure once.
    EXPECT_EQ(answers, std::vector<std::string>{std::string(AdsStatus::Fail)});
}

} // namespace
} // namespace Platform
