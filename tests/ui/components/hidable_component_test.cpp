/*
 * Drives a fading panel through show, hide and their interruptions on a manual clock. The outcome
 * is read from the node's active flag and from the canvas group's alpha and interactable flag. The
 * panel starts out shown, and tests that need it hidden call StartHidden first. Short frames let a
 * test stop in mid-fade or run past its end.
 */
#include "ui/components/hidable_component.h"

#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace {

using Game::Components::HidableComponent;

constexpr double Frame = 0.05;
constexpr float ShowTime = 0.2f;
// Four frames of 0.05 s just cover the 0.2 s fade; two more keep rounding from deciding the
// result.
constexpr int FramesPastTheFade = 6; // 0.3 s

class HidableComponentTest : public UiTest::UiFixture {
protected:
    HidableComponentTest() {
        parent = &canvas.root().CreateChild("Parent");
        panel = &parent->CreateChild("Panel");
        group = &panel->AddWidget<Platform::Ui::CanvasGroup>();
        hidable = &panel->AddWidget<HidableComponent>(HidableComponent::Fields{group, ShowTime});
    }
    // The time scale is global, so a test that stops it must not leave it at zero for the next
    // one.
    ~HidableComponentTest() override { Platform::Time::SetTimeScale(1.0f); }

    void StartHidden() {
        hidable->Hide(true);
        // Set by hand so that a following Show has the whole way from 0 to go, whatever alpha
        // Hide(true) leaves.
        group->SetAlpha(0.0f);
    }

    Platform::Ui::Node* parent = nullptr;
    Platform::Ui::Node* panel = nullptr;
    Platform::Ui::CanvasGroup* group = nullptr;
    HidableComponent* hidable = nullptr;
};

TEST_F(HidableComponentTest, ShowFadesInOnRealTimeAndOnlyThenTurnsInteractive) {
    StartHidden();
    Platform::Time::SetTimeScale(0.0f); // slow motion at its deepest must not hold the fade

    hidable->Show();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(group->interactable());
    clock.AdvanceFrames(2, Frame);
    // Two frames are 0.1 s, half of the fade, so alpha must lie strictly between its ends.
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_FALSE(group->interactable());

    clock.AdvanceFrames(FramesPastTheFade, Frame);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_FALSE(hidable->IsFading());
}

TEST_F(HidableComponentTest, HideFadesOutFromTheCurrentAlphaThenDeactivates) {
    // Starting at half tells a fade from the current alpha apart from one that restarts at 1,
    // which would still be above 0.5 after a quarter of the time.
    group->SetAlpha(0.5f);
    hidable->Hide();
    EXPECT_FALSE(group->interactable());
    clock.AdvanceFrame(Frame);
    EXPECT_LT(group->alpha(), 0.5f);
    EXPECT_TRUE(panel->activeSelf());

    clock.AdvanceFrames(FramesPastTheFade, Frame);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HidableComponentTest, ShowDuringTheFadeOutWinsAndFadesBackIn) {
    hidable->Hide();
    clock.AdvanceFrames(2, Frame);
    ASSERT_TRUE(hidable->IsFadingOut());
    const float halfway = group->alpha();

    // Show has to cancel the fade-out, or the frames below would end with the panel deactivated.
    hidable->Show();
    EXPECT_FALSE(hidable->IsFadingOut());
    clock.AdvanceFrame(Frame);
    EXPECT_GT(group->alpha(), halfway) << "fades in from where the fade-out left it";
    clock.AdvanceFrames(FramesPastTheFade, Frame);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
}

TEST_F(HidableComponentTest, ShowOnAShownPanelChangesNothing) {
    // 0.3 serves as a marker: a fade or a jump to the final alpha would overwrite it.
    group->SetAlpha(0.3f);
    hidable->Show();
    EXPECT_FALSE(hidable->IsFading());
    clock.AdvanceFrames(FramesPastTheFade, Frame);
    EXPECT_EQ(group->alpha(), 0.3f);
    EXPECT_TRUE(group->interactable());
}

TEST_F(HidableComponentTest, ShowAndHideUnderAnInactiveParent) {
    StartHidden();
    parent->SetActive(false);
    hidable->Show();
    EXPECT_FALSE(panel->activeSelf()) << "a panel that cannot be seen stays off";
    EXPECT_FALSE(hidable->IsFading());

    panel->SetActive(true);
    hidable->Hide();
    EXPECT_TRUE(panel->activeSelf()) << "Hide(false) leaves a panel alone that is not in the hierarchy";
    EXPECT_FALSE(hidable->IsFading());
    hidable->Hide(true);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HidableComponentTest, AZeroShowTimeShowsAndHidesAtOnce) {
    // This component sits on its own node but drives the fixture's group on Panel, so the active
    // flag is read from Instant and the alpha from group. No frame runs, so each change must
    // happen inside the call.
    hidable = &canvas.root().CreateChild("Instant").AddWidget<HidableComponent>(HidableComponent::Fields{group, 0.0f});
    hidable->Hide();
    EXPECT_FALSE(hidable->node().activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
    hidable->Show();
    EXPECT_TRUE(hidable->node().activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
}

TEST(HidableComponentFields, ACanvasGroupIsRequired) {
    EXPECT_THROW(HidableComponent(HidableComponent::Fields{}), std::invalid_argument);
}

} // namespace
