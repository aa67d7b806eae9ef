/*
 * Checks which haptic calls reach the backend when TapticController hears game events. The fixture
 * puts a recording backend behind Platform::Haptics, then starts a context with the controller and
 * a GameModel bound in it. The tests dispatch events and compare what the backend's growing call
 * log gained with the expected kinds and pulses. The model's IsVibroDisabled flag is flipped on
 * the live context to show that it silences every route to the backend.
 */
#include "game/gameplay/haptics/taptic_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "platform/haptics/haptic_pattern.h"
#include "platform/haptics/haptics.h"
#include "platform/haptics/recording_haptic_backend.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Gameplay::TapticController;
using Platform::HapticKind;
using Kinds = std::vector<HapticKind>;
using Feedback = TapticController::FeedbackType;

class TapticControllerTest : public TestSupport::ControllerFixture {
protected:
    // Members are initialised before this body runs, so the recording backend is already installed
    // and the model exists when the context starts.
    TapticControllerTest() {
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(model);
            c.BindController<TapticController>();
        });
    }
    /// The backend calls one dispatch of `event` made.
    std::vector<Platform::RecordingHapticBackend::Call> Felt(const Tavix::Essence::TavixEvent<>& event) {
        // The log is never cleared between dispatches, so its length beforehand marks where the
        // new calls begin.
        const std::size_t before = backend->Calls().size();
        Dispatch(event);
        return {backend->Calls().begin() + static_cast<std::ptrdiff_t>(before), backend->Calls().end()};
    }

    // Must stay declared above haptics: the lambda there assigns this pointer, and a later
    // declaration would reset it to null afterwards.
    Platform::RecordingHapticBackend* backend = nullptr;
    Platform::Haptics haptics{[this] {
        auto recording = std::make_unique<Platform::RecordingHapticBackend>();
        // The raw pointer is taken before the return hands over ownership; it only observes the
        // backend.
        backend = recording.get();
        return recording;
    }()};
    // Declared after haptics, so it is built once haptics exists and destroyed before it.
    Platform::ScopedHaptics installed{haptics};
    Game::Models::GameModel model;
};

TEST_F(TapticControllerTest, EveryEventOfTheTablePlaysItsPattern) {
    using Pulses = std::vector<Platform::HapticPulse>;
    namespace Patterns = Platform::HapticPatterns;
    const Pulses shortDouble(Patterns::ShortDouble.begin(), Patterns::ShortDouble.end());
    const Pulses triple(Patterns::Triple.begin(), Patterns::Triple.end());
    // kinds lists the calls in order, while patterns holds pulses for the Pattern calls alone.
    // WallFeedback therefore has two kinds, Heavy then Pattern, but one pulse list.
    const struct {
        const Tavix::Essence::TavixEvent<>* event;
        Kinds kinds;
        std::vector<Pulses> patterns;
    } table[] = {
        {&Events::BalanceCounting, {HapticKind::Medium}, {}},
        {&Events::GemCollected, {HapticKind::Medium}, {}},
        {&Events::HeroPunch, {HapticKind::Heavy}, {}},
        {&Events::BossPunch, {HapticKind::Heavy}, {}},
        {&Events::BossFall, {HapticKind::Heavy}, {}},
        {&Events::LavaFeedback, {HapticKind::Heavy}, {}},
        {&Events::FinishWallReached, {HapticKind::Heavy}, {}},
        {&Events::BossCompleteFlying, {HapticKind::Pattern}, {shortDouble}},
        {&Events::HeroFall, {HapticKind::Pattern}, {shortDouble}},
        {&Events::ButtonClicked, {HapticKind::Pattern}, {shortDouble}},
        {&Events::Upgrade, {HapticKind::Pattern}, {shortDouble}},
        {&Events::GemRushCompleted, {HapticKind::Pattern}, {shortDouble}},
        {&Events::ColorChanged, {HapticKind::Pattern}, {triple}},
        {&Events::ObstacleClosed, {HapticKind::Pattern}, {triple}},
        {&Events::BossFatalityCompleted, {HapticKind::Heavy, HapticKind::Pattern}, {triple}},
        {&Events::HeroFatalityCompleted, {HapticKind::Heavy, HapticKind::Pattern}, {triple}},
        {&Events::HeroKickCompleted, {HapticKind::Heavy, HapticKind::Pattern}, {triple}},
        {&Events::WallFeedback, {HapticKind::Heavy, HapticKind::Pattern}, {triple}},
    };
    // An assertion rather than an expectation, because the loop indexes the dictionary by table
    // row. It also fails when a dictionary entry is added without a row here.
    ASSERT_EQ(std::size(table), TapticController::Dictionary().size());
    for (std::size_t i = 0; i < std::size(table); ++i) {
        // Compares event addresses, so the rows must keep the dictionary's order.
        EXPECT_EQ(TapticController::Dictionary()[i].first, table[i].event) << "entry " << i;
        const auto calls = Felt(*table[i].event);
        Kinds kinds;
        std::vector<Pulses> patterns;
        for (const auto& call : calls) {
            kinds.push_back(call.kind);
            if (call.kind == HapticKind::Pattern) patterns.push_back(call.pulses);
        }
        EXPECT_EQ(kinds, table[i].kinds) << "entry " << i;
        EXPECT_EQ(patterns, table[i].patterns) << "entry " << i;
    }
}

// MobCollected carries a colour, so it cannot go through Felt, which takes events without a value.
TEST_F(TapticControllerTest, ACollectedMobIsOnePulseWhateverItsColour) {
    for (auto color : {Game::Constants::ColorType::First, Game::Constants::ColorType::Third}) {
        const std::size_t before = backend->Calls().size();
        Dispatch(Events::MobCollected, color);
        EXPECT_EQ(backend->Kinds().size() - before, 1u);
        EXPECT_EQ(backend->Kinds().back(), HapticKind::Medium);
    }
}

TEST_F(TapticControllerTest, NothingIsFeltWhileVibrationIsSwitchedOff) {
    model.IsVibroDisabled = true;
    Dispatch(Events::MobCollected, Game::Constants::ColorType::Second);
    // Together with the coloured event above and the direct PlayFeedback calls below, this covers
    // both event forms and the path that needs no event.
    for (const auto& [event, type] : TapticController::Dictionary()) Dispatch(*event);
    for (auto type : {Feedback::Normal, Feedback::Medium, Feedback::HeavyTripple})
        Find<TapticController>().PlayFeedback(type);
    EXPECT_TRUE(backend->Calls().empty());

    model.IsVibroDisabled = false;
    // Checked with vibration on again, since silence while it is off would say nothing about
    // Normal itself.
    Find<TapticController>().PlayFeedback(Feedback::Normal);
    EXPECT_TRUE(backend->Calls().empty()) << "Normal plays nothing";
    Dispatch(Events::HeroPunch);
    EXPECT_EQ(backend->Kinds(), Kinds{HapticKind::Heavy}) << "the switch is read at each event";
}

} // namespace
