/*
 * Walks the settings menu from the gear to the popup and its switches in a headless game. Presses
 * go through the event system to nodes of the view's document, and the outcome is read from the
 * model, the icons, the events heard and the stored player state. Gear and popup are animated, so
 * tests run frames for ShowTime before relying on their final state.
 */
#include "game/hud/settings_menu/settings_menu_controller.h"

#include <gtest/gtest.h>

#include "game/foundation/data/player_state_storage.h"
#include "game/hud/canvas/hud_document_fixture.h"
#include "game/hud/settings_menu/privacy_choices.h"
#include "game/hud/settings_menu/settings_menu_view.h"

namespace {

using Game::DataTypes::PlayerStateData;
using Game::Views::Canvas::SettingsMenuView;
using Heard = std::vector<std::string>;

class SettingsMenuTest : public TestSupport::HudDocumentFixture {
protected:
    SettingsMenuView& View() { return Get<SettingsMenuView>(); }
    Platform::Ui::Node& Gear() { return Part(View(), "SettingsButton"); }
    bool GearShown() { return Gear().activeSelf(); }
    bool Shows(std::string_view icon) { return Part(View(), icon).activeSelf(); }

    /// The level is on screen and the popup open and ready for presses.
    void OpenPopup() {
        Dispatch(Events::LevelLoaded);
        RunFor(View().ShowTime());
        Press(Gear());
        // The popup's group is not interactable while it opens, so a press made before this wait
        // would not reach the switches.
        RunFor(View().ShowTime());
        // Drops the gear's own ButtonClicked, leaving tests to compare only the events of their
        // own presses.
        heard.clear();
    }

    // Loads into a separate object, so the result shows what has been saved and not what the
    // running model holds.
    static PlayerStateData Stored() {
        PlayerStateData stored;
        Game::Services::LoadPlayerState(stored);
        return stored;
    }

    /// Quits the running game and starts it again on the same store.
    void RestartGame() {
        // Kept only to compare addresses: the wait below must not end on the context that was
        // already loaded before the restart.
        Game::GameplayContext* old = scenes->Context();
        Game::StartGame(engine);
        RunUntil([&] { return scenes->Context() && scenes->Context() != old && PlayerStateLoaded(); });
        // The old event system still routes to the previous canvas, so it is replaced before
        // AttachToContext adds the new one. That call also puts the recording listeners on the new
        // root controller.
        events = {};
        heard.clear();
        AttachToContext();
    }
};

// One switch of the popup: its button, the model field it inverts and the icon for each state. The
// fields mean "disabled", so true goes with offIcon and false with onIcon.
struct SwitchCase {
    const char* name;
    const char* button;
    bool PlayerStateData::*field;
    const char* onIcon;
    const char* offIcon;
    // Whether a listener of ButtonClicked already finds the new value in the model.
    bool changedBeforeButtonClicked;
};

class SettingsSwitchTest : public SettingsMenuTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitchTest, APressInvertsTheFieldAroundButtonClickedAndShowsTheIcon) {
    const SwitchCase& sw = GetParam();
    StartHud();
    OpenPopup();
    Game::Models::GameModel& model = Model();
    // Samples the field at the moment ButtonClicked is dispatched; after the press the model holds
    // the new value in either order, so a later check could not tell them apart.
    struct Watch {
        const bool* field;
        bool valueWhenClicked = false;
    } watch{&(model.*sw.field)};
    scenes->Context()->RootController()->AddListener(Events::ButtonClicked,
                                                     [&watch] { watch.valueWhenClicked = *watch.field; });
    // Two presses cover both directions, starting from false. On the first, expected is true: the
    // haptics listener must have seen true already, while the sound listener must still have seen
    // false.
    for (bool expected : {true, false}) {
        Press(Part(View(), sw.button));
        EXPECT_EQ(heard, Heard{"ButtonClicked"});
        EXPECT_EQ(model.*sw.field, expected);
        EXPECT_EQ(watch.valueWhenClicked, sw.changedBeforeButtonClicked ? expected : !expected);
        EXPECT_EQ(Shows(sw.offIcon), expected);
        EXPECT_EQ(Shows(sw.onIcon), !expected);
        heard.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitchTest,
    ::testing::Values(
        // The haptics switch changes first, so the press's own feedback follows the new setting.
        SwitchCase{"Haptics", "Content/Popup/Haptics", &PlayerStateData::IsVibroDisabled, "Content/Popup/Haptics/On",
                   "Content/Popup/Haptics/Off", true},
        SwitchCase{"Sound", "Content/Popup/Sound", &PlayerStateData::IsSoundDisabled, "Content/Popup/Sound/On",
                   "Content/Popup/Sound/Off", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsMenuTest, TheSwitchesReachStorageWithTheNextSaveAndSurviveARestartOfTheGame) {
    StartHud();
    EXPECT_TRUE(Shows("Content/Popup/Sound/On"));
    EXPECT_TRUE(Shows("Content/Popup/Haptics/On"));
    OpenPopup();
    Press(Part(View(), "Content/Popup/Sound"));
    Press(Part(View(), "Content/Popup/Haptics"));
    // The second press undoes the first, so haptics must be stored as enabled, while sound,
    // pressed once, must be stored as disabled.
    Press(Part(View(), "Content/Popup/Haptics"));
    EXPECT_FALSE(Stored().IsSoundDisabled) << "not saved on their own";
    EXPECT_FALSE(Stored().IsVibroDisabled);

    // Loading a level triggers the save that carries the switches to storage.
    Dispatch(Events::LevelLoaded);
    EXPECT_TRUE(Stored().IsSoundDisabled);
    EXPECT_FALSE(Stored().IsVibroDisabled) << "switched off and on again";

    RestartGame();
    EXPECT_TRUE(Model().IsSoundDisabled);
    EXPECT_FALSE(Model().IsVibroDisabled);
    // No switch has been pressed since the restart, so the icons must follow from the loaded
    // record alone.
    EXPECT_TRUE(Shows("Content/Popup/Sound/Off"));
    EXPECT_FALSE(Shows("Content/Popup/Sound/On"));
    EXPECT_TRUE(Shows("Content/Popup/Haptics/On"));
}

TEST_F(SettingsMenuTest, TheGearIsThereFromEachLoadOrRestartUntilTheRunStarts) {
    StartHud();
    RunFor(View().ShowTime());
    EXPECT_TRUE(GearShown()) << "shown by the first level's load";
    // Each step starts where the previous one ended. The gear is visible beforehand and the
    // expected values alternate, so every check needs a real change.
    const std::pair<const Event*, bool> steps[] = {{&Events::StartRunning, false}, {&Events::LevelLoaded, true},
                                                   {&Events::StartRunning, false}, {&Events::LevelRestart, true}};
    for (auto [event, shown] : steps) {
        Dispatch(*event);
        RunFor(View().ShowTime());
        EXPECT_EQ(GearShown(), shown);
    }
}

TEST_F(SettingsMenuTest, TheOpenPopupKeepsTapsFromTheStartButtonUntilItCloses) {
    StartHud();
    Dispatch(Events::LevelLoaded);
    RunFor(View().ShowTime());
    Press(Gear());
    EXPECT_EQ(heard, Heard{"ButtonClicked"});
    // The popup counts as shown right after the press, before any frame has run; its content
    // accepts presses only once the animation is over.
    EXPECT_TRUE(View().IsPopupShown());
    Platform::Ui::Node& popup = Part(View(), "Content/Popup");
    auto& blackout = *Part(View(), "Content/Blackout").GetWidget<Platform::Ui::Image>();
    auto& group = *Part(View(), "Content").GetWidget<Platform::Ui::CanvasGroup>();
    EXPECT_FALSE(group.interactable()) << "while it opens";

    RunFor(View().ShowTime());
    EXPECT_EQ(popup.localScale(), Platform::Vector2::one());
    EXPECT_FLOAT_EQ(blackout.color().a, View().BlackoutAlpha());
    EXPECT_GT(View().BlackoutAlpha(), 0.0f);
    EXPECT_TRUE(group.interactable());
    heard.clear();
    // A tenth of the screen on both axes, for example (108, 192) on 1080 by 1920. It must lie
    // outside the popup but on the blackout. The same point is pressed again after closing, so
    // only the popup's state differs between the two results.
    const Platform::Vector2 besideThePopup = Get<Game::Views::Canvas::CanvasView>().Canvas()->screenSize() * 0.1f;
    PressAt(besideThePopup);
    EXPECT_EQ(heard, Heard{}) << "the blackout takes the tap, the run does not start";

    Press(Part(View(), "Content/Popup/Close"));
    EXPECT_EQ(heard, Heard{"ButtonClicked"});
    // Interaction ends with the press on Close itself, before the closing animation has run a
    // frame.
    EXPECT_FALSE(group.interactable());
    RunFor(View().ShowTime());
    EXPECT_FALSE(View().IsPopupShown());
    EXPECT_NEAR(popup.localScale().x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(blackout.color().a, 0.0f);
    heard.clear();
    PressAt(besideThePopup);
    EXPECT_EQ(heard, Heard{"ScreenClicked"});
}

TEST_F(SettingsMenuTest, ThePrivacyButtonOpensTheConsentEditorAfterButtonClicked) {
    StartHud();
    OpenPopup();
    {
        // The editor is in place only until the end of this block, so the press after it finds
        // none. Its callback writes to the same heard list as the event listeners, which makes the
        // order comparable.
        Game::Services::ScopedPrivacyChoices editor([this] { heard.push_back("PrivacyChoices"); });
        Press(Part(View(), "Content/Popup/Privacy"));
        EXPECT_EQ(heard, (Heard{"ButtonClicked", "PrivacyChoices"}));
    }
    // Leaves the log empty, so the comparison below sees only what the press without an editor
    // writes.
    log.entries.clear();
    Press(Part(View(), "Content/Popup/Privacy"));
    EXPECT_EQ(log.MessagesAt(Platform::LogLevel::Info), std::vector<std::string>{
                                                            Game::Services::PrivacyChoices::NoEditorMessage});
}

} // namespace
