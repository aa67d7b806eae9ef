/*
 * Checks when the restart button appears, what takes it away and what a press dispatches. The
 * tests start the HUD on a chosen host, dispatch StartRunning and wait one ShowTime for the fade
 * before reading the button. The parameterised suite covers the host and creative mode
 * combinations; the plain tests begin with the button already shown.
 */
#include "game/hud/restart_button/restart_button_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/configs/debug_settings.h"
#include "game/hud/canvas/hud_document_fixture.h"
#include "game/hud/restart_button/restart_button_view.h"

namespace {

using Game::DataTypes::Host;
using Game::Views::Canvas::RestartButtonView;
using Heard = std::vector<std::string>;

class RestartButtonTest : public TestSupport::HudDocumentFixture {
protected:
    RestartButtonView& View() { return Get<RestartButtonView>(); }
    // Reads the node's active flag, not its opacity, so a fade out has to finish before this turns
    // false.
    bool Shown() { return View().Hidable()->node().activeSelf(); }
    /// The run has started in a development build and the button has faded in.
    void StartRunningInDevelopment() {
        StartHud(Host::Editor);
        Dispatch(Events::StartRunning);
        RunFor(View().Hidable()->ShowTime());
        ASSERT_TRUE(Shown());
    }
};

struct VisibilityCase {
    const char* name;
    Host host;
    bool creativeMode;
    bool shown;
};

class RestartButtonVisibilityTest : public RestartButtonTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(RestartButtonVisibilityTest, ShowsWhenTheRunStartsOnlyInADevelopmentBuildOutsideCreativeMode) {
    StartHud(GetParam().host);
    EXPECT_FALSE(Shown()) << "hidden at start";
    SetCreativeMode(GetParam().creativeMode);
    Dispatch(Events::StartRunning);
    RunFor(View().Hidable()->ShowTime());
    EXPECT_EQ(Shown(), GetParam().shown);
}

// Device stands for a release build and Editor for a development one. The second case requests
// creative mode on Device and still expects no button, so leaving creative mode off is not what
// hides it there.
INSTANTIATE_TEST_SUITE_P(Builds, RestartButtonVisibilityTest,
                         ::testing::Values(VisibilityCase{"Release", Host::Device, false, false},
                                           VisibilityCase{"ReleaseAskingForCreativeMode", Host::Device, true, false},
                                           VisibilityCase{"Development", Host::Editor, false, true},
                                           VisibilityCase{"CreativeMode", Host::Editor, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestartButtonTest, FadesOutWhenTheRunIsInterrupted) {
    StartRunningInDevelopment();
    // WallSmash carries a float, so it goes through the context's DispatchEvent with a value.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"BossReached", [this] { Dispatch(Events::BossReached); }},
        {"LevelRestart", [this] { Dispatch(Events::LevelRestart); }},
        {"LevelFailed", [this] { Dispatch(Events::LevelFailed); }},
        {"WallSmash", [this] { scenes->Context()->DispatchEvent(Events::WallSmash, 2.5f); }}};
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // The previous interruption hid the button. Without showing it again, later rounds would
        // pass with nothing left to fade out.
        Dispatch(Events::StartRunning);
        RunFor(View().Hidable()->ShowTime());
        interrupt();
        RunFor(View().Hidable()->ShowTime());
        EXPECT_FALSE(Shown());
    }
}

TEST_F(RestartButtonTest, APressDispatchesButtonClickedThenLevelRestartAndTheButtonGoes) {
    StartRunningInDevelopment();
    Press(View().Hidable()->node());
    // The whole list is compared, so a swapped order or an extra recorded event fails too.
    EXPECT_EQ(heard, (Heard{"ButtonClicked", "LevelRestart"}));
    RunFor(View().Hidable()->ShowTime());
    EXPECT_FALSE(Shown());
}

} // namespace
