/*
 * Exercises the missions model on small hand-made catalogues. Init merges the stored progress with
 * the catalogue and chooses the active missions; points, claims and sequence steps then change
 * that progress, which the tests read back through the model. The helpers below build a catalogue
 * entry, the settings and a stored entry.
 */
#include "features/missions/missions_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Tavix::Hyper::Features::Missions::MissionsModel;
using namespace Tavix::Hyper::Features::Missions::Data;

// Each target belongs to one level, starting at level 0. The description is never empty, which
// lets a test tell that an ID was found in the catalogue.
MissionData Mission(std::string id, std::vector<std::int64_t> targets, bool endless = false, std::int64_t increment = 0) {
    MissionData mission;
    mission.Id = id;
    mission.Description = "Do " + id;
    mission.TargetPoints = std::move(targets);
    mission.IsEndless = endless;
    mission.EndlessIncrement = increment;
    return mission;
}

MissionsSettings Settings(std::vector<MissionData> missions, int active = 3) {
    MissionsSettings settings;
    settings.TotalActiveMissions = active;
    settings.MissionsData = std::move(missions);
    // The first sequence takes 3 steps and the second 8. Easy missions pay 10 at their first level
    // and 20 at their second.
    settings.SequencesData = {{3, 100, Tavix::Hyper::Game::Data::RewardType::Cash},
                              {8, 200, Tavix::Hyper::Game::Data::RewardType::Cash}};
    settings.RewardsData = {{Tavix::Hyper::Features::Missions::Constants::MissionDifficulty::Easy, {10, 20}}};
    return settings;
}

// Claims come before Start, so an entry asked to be active ends up active whatever its level.
MissionProgressData Stored(std::string id, bool active, std::int32_t claims = 0) {
    MissionProgressData entry(std::move(id));
    for (std::int32_t i = 0; i < claims; ++i) entry.Claim();
    if (active) entry.Start();
    return entry;
}

// All four missions get an entry, but the limit of three leaves d inactive.
TEST(MissionsModelTest, AFirstStartMakesEntriesInCatalogueOrderAndActivatesTheFirstOnes) {
    const MissionsSettings settings = Settings({Mission("a", {5}), Mission("b", {5}), Mission("c", {5}), Mission("d", {5})});
    MissionsModel model;
    model.Init(settings, {});
    std::vector<std::string> ids;
    for (const MissionProgressData& entry : model.UserProgress().MissionsProgress()) ids.push_back(entry.MissionId());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(model.ActiveMissions(), (std::vector<std::string>{"a", "b", "c"}));
}

// A designer removing a mission, or a record holding an ID twice, must not stop the next start.
TEST(MissionsModelTest, SelectionAndTheActiveSetSkipStaleAndDuplicateIds) {
    struct Case {
        const char* name;
        std::vector<MissionData> catalogue;
        std::vector<MissionProgressData> stored;
        std::vector<std::string> active;
        // Every stored entry counts, stale or duplicate, plus one for each catalogue ID not yet
        // stored. In the first case that is gone and b, then a and c, making 4.
        std::size_t storedEntries;
    };
    // In the first case b was stored active and keeps its place ahead of a and c, while gone is
    // passed over. In the second the first entry for a decides: it is inactive with one claim, so
    // a comes after the unclaimed b and c, and the second entry's active flag has no effect. A
    // repeated catalogue ID gives one entry. The last case fills just one of three places, as only
    // a can be chosen.
    const std::vector<Case> cases = {
        {"a stored active mission that left the catalogue", {Mission("a", {5}), Mission("b", {5}), Mission("c", {5})},
         {Stored("gone", true), Stored("b", true)}, {"b", "a", "c"}, 4},
        {"a stored ID twice, the second active", {Mission("a", {5}, true, 1), Mission("b", {5}), Mission("c", {5})},
         {Stored("a", false, 1), Stored("a", true)}, {"b", "c", "a"}, 4},
        {"a catalogue ID twice", {Mission("a", {5}), Mission("a", {9}), Mission("b", {5})}, {}, {"a", "b"}, 2},
        {"only stale stored entries", {Mission("a", {5})}, {Stored("x", true), Stored("y", true)}, {"a"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MissionsSettings settings = Settings(c.catalogue);
        MissionsUserProgress progress;
        progress.missionsProgress = c.stored;
        MissionsModel model;
        model.Init(settings, progress);
        EXPECT_EQ(model.ActiveMissions(), c.active);
        EXPECT_EQ(model.UserProgress().MissionsProgress().size(), c.storedEntries) << "stored entries are kept";
        model.ResetProgressByStartLevel();
        // Looks up each active ID in the catalogue again after the reset, where a stale one would
        // have no description.
        for (const std::string& id : model.ActiveMissions()) EXPECT_FALSE(model.GetMissionDescription(id).empty());
    }
}

TEST(MissionsModelTest, ProgressIsClampedAndNeverNaN) {
    struct Case {
        std::int64_t target;
        std::int64_t points;
        float progress;
        bool completed;
    };
    // A target of 0 would divide by zero: without points it counts as no progress, and with any
    // points as complete. 15 of 10 is held at 1 and -4 at 0. The last case needs more than 32
    // bits.
    for (const Case& c : {Case{10, 5, 0.5f, false}, Case{10, 15, 1.0f, true}, Case{10, -4, 0.0f, false},
                          Case{0, 0, 0.0f, false}, Case{0, 3, 1.0f, true}, Case{3'000'000'000, 3'000'000'000, 1.0f, true}}) {
        SCOPED_TRACE("target " + std::to_string(c.target) + ", points " + std::to_string(c.points));
        const MissionsSettings settings = Settings({Mission("a", {c.target})});
        MissionsModel model;
        model.Init(settings, {});
        model.AddMissionPoints("a", c.points);
        const float progress = model.GetMissionProgress("a");
        EXPECT_FALSE(std::isnan(progress));
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(model.IsMissionCompleted("a"), c.completed);
    }
}

// Past the table each level adds the increment to the last target: level 2 gives 20 + 5 = 25 and
// level 3 gives 30. A level below 0 uses the first target. Without the endless flag the last
// target simply repeats.
TEST(MissionsModelTest, EndlessTargetsGrowByTheIncrementPastTheTable) {
    const MissionData endless = Mission("a", {10, 20}, true, 5);
    EXPECT_EQ(endless.MaxLevel(), MissionData::EndlessMaxLevel);
    for (auto [level, target] : std::vector<std::pair<int, std::int64_t>>{{-1, 10}, {0, 10}, {1, 20}, {2, 25}, {3, 30}})
        EXPECT_EQ(endless.GetTargetPoints(level), target) << "level " << level;
    EXPECT_EQ(Mission("b", {10, 20}).GetTargetPoints(5), 20);
}

TEST(MissionsModelTest, ClaimingLevelsUpAndAClaimedLastLevelIsNotOfferedAgain) {
    const MissionsSettings settings = Settings({Mission("a", {5, 10}), Mission("b", {5})}, 3);
    MissionsModel model;
    model.Init(settings, {});
    model.AddMissionPoints("b", 5);
    EXPECT_EQ(model.GetMissionReward("b"), 10);
    model.ClaimMission("b");
    EXPECT_EQ(model.UserProgress().CompletedSteps, 1);
    // Mission a is not offered either, as it is still active from Init.
    EXPECT_FALSE(model.GetNextActiveMission()) << "b was claimed at its last level";
    model.AddMissionPoints("a", 5);
    model.ClaimMission("a");
    // Unlike b, a has a second level left, so claiming the first makes it available again.
    EXPECT_EQ(model.GetNextActiveMission(), "a");
    EXPECT_EQ(model.GetMissionReward("a"), 20);
    // The points start over with the new level. Had the 5 been kept, progress towards the target
    // of 10 would be 0.5.
    EXPECT_EQ(model.GetMissionProgress("a"), 0.0f);
}

// Four missions compete for three places, so the selection has a real choice. Each run uses a new
// model, so only the settings and stored progress can make the results agree; which missions win
// is left open.
TEST(MissionsModelTest, RandomisedSelectionIsTheSameForTheSameStoredState) {
    MissionsSettings settings = Settings({Mission("a", {5}), Mission("b", {5}), Mission("c", {5}), Mission("d", {5})}, 3);
    settings.RandomizeMissions = true;
    MissionsUserProgress stored;
    stored.missionsProgress = {Stored("a", true), Stored("b", true), Stored("c", false), Stored("d", false)};
    std::vector<std::string> first;
    for (int run = 0; run < 3; ++run) {
        MissionsModel model;
        model.Init(settings, stored);
        if (run == 0) first = model.ActiveMissions();
        EXPECT_EQ(model.ActiveMissions(), first);
    }
    EXPECT_EQ(first.size(), 3u);
}

TEST(MissionsModelTest, SequencesUseTheLastOnePastTheEndAndItsRewardIsTakenOnce) {
    const MissionsSettings settings = Settings({Mission("a", {1}, true, 1)});
    MissionsUserProgress stored;
    // Only indexes 0 and 1 exist, so 5 falls back to the last sequence and its 8 steps. Those
    // count as completed, but with the index past the table there is no reward left to claim.
    stored.CurrentSequence = 5;
    stored.CompletedSteps = 8;
    MissionsModel model;
    model.Init(settings, stored);
    EXPECT_EQ(model.TotalSequenceSteps(), 8);
    EXPECT_TRUE(model.IsSequenceCompleted());
    EXPECT_FALSE(model.CanClaimSequenceReward()) << "every sequence's reward was taken";

    // Index 1 is the last real sequence, and with 8 of 8 steps done its reward can be claimed.
    // Init on the same model replaces the earlier state. Starting the next sequence moves past the
    // table, which ends the claim.
    stored.CurrentSequence = 1;
    model.Init(settings, stored);
    EXPECT_TRUE(model.CanClaimSequenceReward());
    model.StartNextSequence();
    EXPECT_FALSE(model.CanClaimSequenceReward());
}

} // namespace
