/*
 * Checks how LevelsData picks levels and roads once it is initialised. Several tests share the
 * content of MakeRotation, whose levels hold different numbers of roads, and identify a level
 * through Marker. Level numbers past the authored levels run through a fixed shuffle, while roads
 * are drawn from a bundle per road type, whose Index moves on with a draw or is set from a level
 * number. The later tests cover editing, a second Initialize and failed lookups.
 */
#include "game/level/data/levels_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "levels_content.h"

namespace {

using namespace LevelsTest;
using Game::Configs::LevelsData;

constexpr std::int32_t RegularLevels = 10;
constexpr std::int32_t UnknownRoad = 0;
constexpr std::int32_t LeftRoad = 10;
constexpr std::int32_t CenterRoad = 40;
constexpr std::int32_t GemRushRoad = 50;
constexpr std::int32_t BonusRoad = 21;

// Regular level i is marked by a Fork segment of value i and has i + 1 Left roads, one Center
// and one Unknown road; gem-rush level g is marked by value 100 + g.
LevelsData MakeRotation() {
    std::vector<Level> levels;
    for (std::int32_t i = 0; i < RegularLevels; ++i) {
        // The Fork segment goes first because Marker reads the front segment; it does not count as
        // a road.
        Level level{LevelType::Regular, {{LevelSegmentType::Fork, i}}};
        for (std::int32_t n = 0; n <= i; ++n)
            level.segments.push_back({LevelSegmentType::Road, LeftRoad});
        level.segments.push_back({LevelSegmentType::Road, CenterRoad});
        level.segments.push_back({LevelSegmentType::Road, UnknownRoad});
        levels.push_back(level);
    }
    levels.push_back({LevelType::GemRush,
                      {{LevelSegmentType::Fork, 100}, {LevelSegmentType::Road, GemRushRoad}}});
    levels.push_back({LevelType::GemRush,
                      {{LevelSegmentType::Fork, 101},
                       {LevelSegmentType::Road, GemRushRoad},
                       {LevelSegmentType::Road, BonusRoad}}});
    levels.push_back({LevelType::GemRush, {{LevelSegmentType::Fork, 102}}});
    return MakeLevels(levels, {{UnknownRoad},
                               {LeftRoad, RoadType::Left},
                               {BonusRoad, RoadType::Bonus},
                               {CenterRoad, RoadType::Center},
                               {GemRushRoad, RoadType::GemRush}});
}

// Needs a level with at least one segment, since front() on an empty vector is undefined. A null
// level gives -1, which no marker uses.
std::int32_t Marker(const Game::DataTypes::LevelData* level) {
    return level == nullptr ? -1 : level->Segments.front().Value();
}

// The fixed shuffle of regular levels 3 ... 9 with seed 1.
const std::vector<std::int32_t> Rotation = {9, 8, 6, 7, 3, 4, 5};

TEST(LevelsDataTest, AuthoredLevelsComeFirstThenTheFixedRotationLoops) {
    const LevelsData data = MakeRotation();
    std::vector<std::int32_t> rotation;
    for (const auto* level : data.ShuffledRegularLevels()) rotation.push_back(Marker(level));
    EXPECT_EQ(rotation, Rotation);

    std::vector<std::int32_t> played;
    for (std::int32_t number = 0; number <= 20; ++number)
        played.push_back(Marker(data.GetLevelData(number, LevelType::Regular)));
    // 10 plays the rotation's position 3, 16 its position 2: the position is number mod 7.
    EXPECT_EQ(played, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, //
                                                 7, 3, 4, 5, 9, 8, 6, 7, 3, 4, 5}));

    // The iteration is 0 for the authored levels and number / 7 after them: 10 and 13 give 1, 14
    // and 20 give 2, 21 gives 3. It steps at multiples of 7, not 7 levels after the first looped
    // one.
    std::vector<std::int32_t> iterations;
    for (std::int32_t number : {0, 9, 10, 13, 14, 20, 21})
        iterations.push_back(data.GetRegularLevelIteration(number));
    EXPECT_EQ(iterations, (std::vector<std::int32_t>{0, 0, 1, 1, 2, 2, 3}));
}

TEST(LevelsDataTest, GemRushLevelsLoopAndOtherTypesGiveNone) {
    LevelsData data = MakeRotation();
    std::vector<std::int32_t> played;
    // Gem-rush levels are not shuffled: the level is number mod 3, so 3 gives 100 again and 5
    // gives 102.
    for (std::int32_t number = 0; number <= 6; ++number)
        played.push_back(Marker(data.GetLevelData(number, LevelType::GemRush)));
    EXPECT_EQ(played, (std::vector<std::int32_t>{100, 101, 102, 100, 101, 102, 100}));

    EXPECT_EQ(data.GetTotalLevels(LevelType::Regular), RegularLevels);
    EXPECT_EQ(data.GetTotalLevels(LevelType::GemRush), 3);
    // A value that is neither regular nor gem-rush. Lookups give 0 or null and CreateNewLevel adds
    // nothing, so the 10 + 3 levels stay 13 and the last Id is 12.
    const auto other = static_cast<LevelType>(7);
    EXPECT_EQ(data.GetTotalLevels(other), 0);
    EXPECT_EQ(data.GetLevelsList(other), nullptr);
    EXPECT_EQ(data.GetLevelData(0, other), nullptr);
    data.CreateNewLevel(other);
    EXPECT_EQ(data.Levels().size(), 13u);
    EXPECT_EQ(data.Levels()[12]->Id, 12);
}

TEST(LevelsDataTest, RoadCountersCountFromTheFirstRotationLevel) {
    struct Case {
        std::int32_t levelNumber;
        std::int32_t left, center, unknown, right;
    };
    // Rotation levels 9 and 8 hold 10 and 9 Left roads, and one Center and Unknown road each.
    const std::vector<Case> cases = {
        {10, 0, 0, 0, 0},
        {12, 19, 2, 2, 0},
        {17, 1, 1, 1, 1},
        {25, 12, 3, 3, 2},
    };
    // The distance from level 10 splits into full loops of 7 and a remainder. Level 17 is one loop
    // on, so all counters restart at 1. Level 25 is 15 on, which is 2 loops and 1 level: Left is 2
    // + 10 = 12, Center and Unknown are 2 + 1 = 3, and Right, which has no roads, is just 2.
    LevelsData data = MakeRotation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        // Sets the counters and does not add to them, so the cases can share one data object: Left
        // drops from 19 to 1 between the second and third. Index is not reduced to the bundle's
        // size, as 19 exceeds the single Left road.
        data.UpdateRoadIndices(c.levelNumber);
        EXPECT_EQ(data.GetRoadsBundle(RoadType::Left).Index, c.left);
        EXPECT_EQ(data.GetRoadsBundle(RoadType::Center).Index, c.center);
        EXPECT_EQ(data.GetRoadsBundle(RoadType::Unknown).Index, c.unknown);
        EXPECT_EQ(data.GetRoadsBundle(RoadType::Right).Index, c.right);
    }
}

TEST(LevelsDataTest, GemRushCounterCountsEveryRoadSegmentOfTheEarlierGemRushLevels) {
    LevelsData data = MakeRotation();
    data.UpdateGemRushRoadIndices(5); // plays gem-rush level 2 after levels 0 and 1
    EXPECT_EQ(Marker(data.GetLevelData(5, LevelType::GemRush)), 102);
    EXPECT_EQ(data.GetRoadsBundle(RoadType::GemRush).Index, 3); // the Bonus road counts too
    // 3 mod 3 is 0, so the count starts again at 0, with nothing added for the finished loop as
    // the regular counters do.
    data.UpdateGemRushRoadIndices(3);
    EXPECT_EQ(data.GetRoadsBundle(RoadType::GemRush).Index, 0);
}

TEST(LevelsDataTest, RoadsAreReplacedByTheNextEligibleRoadOfTheirKind) {
    const std::int32_t shortLeft = 13, lavaBonus = 20, shortRight = 30;
    const std::int32_t shortSteps = LevelsData::MinStepsForRandomizer - 1;
    LevelsData data = MakeLevels(
        FewestLevels(), {{UnknownRoad},
                         {LeftRoad, RoadType::Left},
                         {11, RoadType::Left},
                         {12, RoadType::Left},
                         {shortLeft, RoadType::Left, shortSteps},
                         {lavaBonus, RoadType::Bonus, LevelsData::MinStepsForRandomizer, true},
                         {BonusRoad, RoadType::Bonus},
                         {shortRight, RoadType::Right, shortSteps}});

    std::vector<std::int32_t> leftBundle;
    for (const auto* road : data.GetRoadsBundle(RoadType::Left).Roads())
        leftBundle.push_back(road->Id());
    EXPECT_EQ(leftBundle, (std::vector<std::int32_t>{12, 10, 11})); // seeded shuffle, no short road

    struct Pick {
        std::int32_t road;
        std::int32_t built;
    };
    // The order matters, as each Left pick moves the Left counter on: requests for 13, 10, 11 and
    // 10 take bundle positions 0, 1, 2 and 3 mod 3 = 0, which hold 12, 10, 11 and 12. The
    // requested id only selects the kind.
    const std::vector<Pick> picks = {
        {UnknownRoad, UnknownRoad}, // never replaced
        {shortLeft, 12},            // too short to be picked, but itself replaced
        {LeftRoad, 10},
        {11, 11},
        {LeftRoad, 12},         // the bundle loops
        {lavaBonus, BonusRoad}, // lava keeps a bonus road out of its bundle only
        {BonusRoad, BonusRoad},
        {shortRight, shortRight}, // an empty bundle builds the road itself
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.road);
        EXPECT_EQ(data.GetRandomRoadData(pick.road).Id(), pick.built);
    }
    EXPECT_EQ(data.GetRoadsBundle(RoadType::Unknown).Index, 0);
    // A request by type has no road to fall back on, so an empty bundle gives null here, where a
    // request by id gave the road itself.
    EXPECT_EQ(data.GetRandomRoadData(RoadType::Right), nullptr);
    // Both overloads share one counter: this is the fifth Left pick, at position 4 mod 3 = 1.
    EXPECT_EQ(data.GetRandomRoadData(RoadType::Left)->Id(), 10);
}

TEST(LevelsDataTest, EditorCreatesRoadsUnderFreshIdsAndLevelsThatJoinTheRotationOnInitialize) {
    // The ids are out of order to show that a new id follows the highest one, not the last one or
    // the count.
    LevelsData data = MakeLevels(FewestLevels(), {{41}, {7}});
    Game::DataTypes::RoadData& created = data.CreateRoadData();
    EXPECT_EQ(created.Id(), 42);
    EXPECT_EQ(data.CreateRoadData().Id(), 43);
    EXPECT_TRUE(data.HasRoadData(42));
    created.SetType(RoadType::Center);
    EXPECT_EQ(data.GetRoadData(42).Type(), RoadType::Center);
    // The second CreateRoadData call did not move the first road, so references to roads stay
    // valid while more are added.
    EXPECT_EQ(data.Roads()[2].get(), &created);

    data.CreateNewLevel(LevelType::Regular);
    EXPECT_EQ(data.GetTotalLevels(LevelType::Regular), 5);
    // The index counts levels of one type: the new level is regular level 4, though it stands at 5
    // in the full list, behind the gem-rush level.
    Game::DataTypes::LevelData& added = data.GetEditorLevelData(4, LevelType::Regular);
    EXPECT_EQ(added.Id, 0);
    EXPECT_TRUE(added.Segments.empty());
    EXPECT_EQ(data.GetLevelData(4, LevelType::Regular), &added);
    EXPECT_EQ(data.ShuffledRegularLevels().size(), 1u);

    // Initialize can run again on edited data. It numbers the full list anew, which gives the
    // added level 5, and rebuilds the rotation with 5 - 3 = 2 levels; until then the level could
    // be played by number but was not in the rotation.
    data.Initialize();
    EXPECT_EQ(added.Id, 5);
    EXPECT_EQ(data.ShuffledRegularLevels().size(), 2u);
    EXPECT_EQ(data.CreateRoadData().Id(), 44);
}

TEST(LevelsDataTest, LookupsOutsideTheDataAreErrors) {
    LevelsData data = MakeRotation();
    // The editor lookup does not loop: index 3 of three gem-rush levels throws, where GetLevelData
    // would start again at the first.
    EXPECT_THROW(data.GetEditorLevelData(3, LevelType::GemRush), std::out_of_range);
    EXPECT_THROW(data.GetEditorLevelData(-1, LevelType::Regular), std::out_of_range);
    EXPECT_THROW(data.GetRoadData(99), std::out_of_range);
    EXPECT_THROW(data.GetRandomRoadData(99), std::out_of_range);
    EXPECT_THROW(data.GetLevelData(-1, LevelType::Regular), std::out_of_range);
    EXPECT_EQ(data.GetRoadProfile(RoadProfileType::LeftThird).Mesh(), "Meshes/road_4");

    LevelsData uninitialised;
    EXPECT_THROW(uninitialised.GetLevelData(0, LevelType::Regular), std::logic_error);
    EXPECT_THROW(uninitialised.CreateRoadData(), std::logic_error);
}

} // namespace
