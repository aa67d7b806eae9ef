/*
 * Plays the end of a won fight in the whole game: the fixture builds a level, the test sets model
 * fields as a fight would leave them, dispatches the two fatality events and steps frames until
 * the flight has ended. The listeners go on the root controller before those events, because the
 * order in which they are heard is the result under test. A restart then has to undo what the
 * flight left in the model and on the track.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/finish_track/finish_track_controller.h"
#include "game/foundation/constants/events.h"
#include "game/level/flow/level_controller.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Gameplay::FinishTrackController;
using Game::Controllers::Gameplay::LevelController;

class FinishTrackInGameTest : public TestSupport::GameStartFixture {
protected:
    FinishTrackController* Track() {
        LevelController* flow = FindController<LevelController>();
        if (!flow) return nullptr;
        // Casting the child's address makes a child of another type give null, so the search goes
        // on; a cast of the reference would throw instead.
        for (std::size_t i = 0; i < flow->ChildCount(); ++i)
            if (auto* track = dynamic_cast<FinishTrackController*>(&flow->ChildAt(i))) return track;
        return nullptr;
    }
};

// The level flow makes the track as a boss-level controller; on a built level the fight's end
// (its events and the model fields the fight sets) kicks the boss down it to LevelCompleted.
TEST_F(FinishTrackInGameTest, OnABuiltLevelTheFinishingBlowKicksTheBossDownTheTrackToLevelCompleted) {
    StartAndLoad();
    FinishTrackController* track = Track();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsActive());
    EXPECT_EQ(track->Segments().size(), 14u);
    ASSERT_NE(track->Container(), nullptr);
    EXPECT_EQ(track->Container()->parent()->gameObject().name(), "Level");

    Game::Models::GameModel& model = Model();
    model.HeroLevel = model.HeroMaxLevel;
    model.HeroPower = 0.7f;
    std::vector<std::string> heard;
    auto& root = *scenes->Context()->RootController();
    root.AddListener(Events::BossCompleteFlying, [&] { heard.push_back("BossCompleteFlying"); });
    root.AddListener(Events::LevelCompleted, [&] { heard.push_back("LevelCompleted"); });
    scenes->Context()->DispatchEvent(Events::HeroFatality);
    scenes->Context()->DispatchEvent(Events::HeroFatalityCompleted);
    auto& boss = scenes->Context()->Container().GetInstance<Game::Views::Gameplay::BossView>();
    // Stops as soon as both events are heard; the limit of 600 frames turns a flight that never
    // ends into a failed comparison below instead of a hang.
    for (int frame = 0; frame < 600 && heard.size() < 2; ++frame) AdvanceFrame(Frame);
    EXPECT_EQ(heard, (std::vector<std::string>{"BossCompleteFlying", "LevelCompleted"}));
    EXPECT_GT(model.ActiveMultiplier, 1.0f);
    // Compares the view with the model's BossPosition, so the body has to end more than 10 units
    // ahead of the position the model holds.
    EXPECT_GT(boss.PlevisPosition().z, model.BossPosition.z + 10.0f) << "the boss flew down the track";
    EXPECT_EQ(scenes->Failure(), std::nullopt);

    scenes->Context()->DispatchEvent(Events::LevelRestart);
    EXPECT_FLOAT_EQ(model.ActiveMultiplier, 1.0f);
    for (auto* segment : track->Segments()) EXPECT_FALSE(segment->IsVisible());
}

} // namespace
