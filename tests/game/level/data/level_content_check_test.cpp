/*
 * Builds a small set of levels as JSON, parses it and compares what CheckLevelContent returns with
 * hand-counted numbers and fault texts. Content makes a set without faults; the tests change parts
 * of it and run the check under the tuning of Walls and Rules. A changed set still has to get
 * through parsing, because an error there would end the test before the check runs. The expected
 * numbers rest on the rows of mobs in Content and on both tunings, so a change to either moves
 * them.
 */
#include "game/level/data/level_content_check.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "levels_content.h"
#include "support/engine_fixture.h"

namespace {

using namespace LevelsTest;
using Game::Configs::CheckLevelContent;
using Game::Configs::LevelContentReport;
using Game::Configs::LevelContentRules;
using Game::Configs::LevelsData;
using Game::Configs::WallSettings;
using Json = nlohmann::json;

// These values decide the expected wall numbers: with 0.5 a wall of level 10 needs hero level 5 to
// break, and 0.25 is the factor behind its damage of 2.
WallSettings Walls() {
    WallSettings walls;
    walls.WallMaxLevelDelta = 2;
    walls.WallBreakMinPercent = 0.5f;
    walls.WallAffectPercent = 0.25f;
    return walls;
}

LevelContentRules Rules() {
    LevelContentRules rules;
    rules.GridSizeX = 1.0f; // columns 0 ... 8 at x -4 ... 4, the hero reaches ±3.5
    return rules;
}

// The position is a grid cell: x is the column and z the row. The row comes before the height, so
// Object(MobA, 3, 2) is column 3, row 2, height 0.
Json Object(int type, float x, float z, float y = 0) {
    return {{"_type", type}, {"_gridPosition", {{"x", x}, {"y", y}, {"z", z}}}};
}

constexpr int MobA = 1, MobB = 2, Gem = 5, Lava = 6;

// Four regular levels: road 1, a rotating circle, a wall, a painter, road 2; a gem-rush level of
// road 3. Road 1 holds two mobs of the hero's colour in each of 8 rows, road 2 one in 4 rows.
Json Content() {
    // One layout serves all four regular levels. Four is the fewest that loading accepts, and
    // since the first three stay out of the rotation, exactly one level is left to rotate.
    const Level regular{LevelType::Regular,
                        {{LevelSegmentType::Road, 1},
                         {LevelSegmentType::RotatingCircle, 0},
                         {LevelSegmentType::Wall, 0},
                         {LevelSegmentType::Painter, 0},
                         {LevelSegmentType::Road, 2}}};
    Json json = StoredLevels({regular, regular, regular, regular, {LevelType::GemRush, {{LevelSegmentType::Road, 3}}}},
                             {{1, RoadType::Center}, {2, RoadType::Center}, {3, RoadType::GemRush}});
    // Columns 3 and 5 lie at x -1 and 1, both within the hero's reach, yet the pair adds only one
    // level to the budget.
    for (int row = 0; row < 16; row += 2) {
        json["_roads"][0]["_objects"].push_back(Object(MobA, 3, row));
        json["_roads"][0]["_objects"].push_back(Object(MobA, 5, row));
    }
    // Four mobs at x 0 take _objects[0] to _objects[3], so the first object a case appends to this
    // road is _objects[4] in the fault text.
    for (int row = 0; row < 8; row += 2) json["_roads"][1]["_objects"].push_back(Object(MobA, 4, row));
    json["_roads"][2]["_objects"].push_back(Object(Gem, 4, 0));
    return json;
}

LevelContentReport Check(const Json& json) {
    auto levels = Game::Configs::ParseSettings<LevelsData>(json.dump(), "LevelsData.json");
    levels.Initialize();
    return CheckLevelContent(levels, Rules(), Walls());
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

// The walks come in an order that the indexes below rely on: first the authored regular levels,
// then from index 4 the turns of the rotation, then from index 6 the gem-rush walks.
TEST(LevelContentCheckTest, WalksEachLevelWithTheBudgetOfConstruction) {
    const LevelContentReport report = Check(Content());
    EXPECT_TRUE(report.Faults.empty()) << Joined(report.Faults);
    // Four authored regular levels and two turns of their one-level rotation; one gem-rush
    // level and two turns of it.
    ASSERT_EQ(report.Walks.size(), 4u + 2u + 1u + 2u);

    const Game::Configs::LevelWalk& first = report.Walks[0];
    ASSERT_EQ(first.Walls.size(), 1u);
    // 8 rows (two mobs each count once) + 2 for the circle; damage round(0.25 x (10 - 2)) = 2.
    EXPECT_EQ(first.Walls[0].WallLevel, 10);
    EXPECT_EQ(first.Walls[0].Damage, 2);
    EXPECT_EQ(first.Walls[0].ReachableLevel, 10);
    // The wall takes 2 from 10, and the four rows of road 2 bring the remaining 8 to 12.
    EXPECT_EQ(first.FinalBudget, 12);
    EXPECT_EQ(first.ReachableLevel, 12);
    EXPECT_EQ(first.BossLevel, 10); // the difficulty row's delta is 2
    EXPECT_TRUE(report.Walks[4].IsVaried);
    EXPECT_EQ(report.Walks[6].Type, LevelType::GemRush);
    EXPECT_EQ(report.Walks[6].FinalBudget, Rules().HeroLevelInGemRush);
}

// The expected texts are looked up as substrings, so further faults caused by the same change do
// not fail a case. The empty level shows a lower limit: with nothing to collect, the boss is still
// expected at level 1, which the hero's 0 cannot beat.
TEST(LevelContentCheckTest, ReportsWhatAPlayerWhoSteersWellCannotWin) {
    // The return type is spelled out so that the cases get a reference into the JSON; without it
    // the lambda would return a copy and the changes would be lost.
    const auto road1 = [](Json& j) -> Json& { return j["_roads"][0]; };
    const auto road2 = [](Json& j) -> Json& { return j["_roads"][1]; };
    const struct {
        const char* name;
        std::function<void(Json&)> change;
        std::vector<std::string> faults; // each is found in some reported fault
    } cases[] = {
        {"the hero's mobs beyond his reach",
         [&](Json& j) {
             // Column 0 lies at x -4, just past the reach of -3.5. The wall and boss are still
             // built for the full budget, while the player has only 2 from the circle at the wall;
             // 2 less the damage of 2 plus 4 from road 2 gives the 4 he brings to the boss.
             for (Json& object : road1(j)["_objects"]) object["_gridPosition"]["x"] = 0;
         },
         {"road 1 (_roads[0]): the mobs of the hero's colour in rows 0, 2, 4, 6, 8, 10, 12, 14 are out of his reach "
          "(he keeps to x in [-3.5, 3.5])",
          "regular level number 0 (_levels[0]) Segments[2]: the wall has level 10 and needs hero level 5 to break; "
          "a player who steers well arrives with 2",
          "regular level number 0 (_levels[0]): the boss has level 10; a player who steers well arrives with 4"}},
        {"the hero's mobs on both parts of a split road",
         [&](Json& j) {
             road1(j)["_profileType"] = static_cast<int>(RoadProfileType::LeftHalf);
             // Rows 0 to 6 move to column 7, at x 3 on the other part, and rows 8 to 14 to column
             // 1, at x -3, which he can reach; so only the first four rows are reported.
             for (Json& object : road1(j)["_objects"])
                 object["_gridPosition"]["x"] = object["_gridPosition"]["z"].get<float>() < 8 ? 7 : 1;
         },
         {"road 1 (_roads[0]): the mobs of the hero's colour in rows 0, 2, 4, 6 are out of his reach (he keeps to "
          "x in [-3.5, -0.7] on this split road)"}},
        {"an empty level",
         [](Json& j) { j["_levels"][0]["Segments"] = Json::array(); },
         {"regular level number 0 (_levels[0]): the boss has level 1; a player who steers well arrives with 0"}},
        {"mobs of other colours across the road",
         [&](Json& j) {
             // Row 2 also has one of the hero's own mobs in column 4, but the mob of another
             // colour added to that cell still counts as blocking it.
             for (int column = 0; column <= 8; ++column) road2(j)["_objects"].push_back(Object(MobB, column, 2));
         },
         {"road 2 (_roads[1]): row 2 holds mobs of other colours in every column the hero can run through"}},
        {"lava across the road",
         [&](Json& j) {
             road2(j)["HasLava"] = true;
             // Lava sits on a coarser grid than mobs: three cells, in columns 0, 4 and 8, are
             // enough to cover the whole width.
             for (int column : {0, 4, 8}) road2(j)["_objects"].push_back(Object(Lava, column, 4));
         },
         {"road 2 (_roads[1]): row 4 is lava across the whole road"}},
        {"lava cells the game would not show",
         [&](Json& j) { road2(j)["_objects"].push_back(Object(Lava, 4, 4)); },
         {"road 2 (_roads[1]): has lava cells but HasLava is false"}},
        {"lava off the lava grid, and a lava flag without lava",
         [&](Json& j) {
             road2(j)["HasLava"] = true;
             road2(j)["_objects"].push_back(Object(Lava, 2, 4));
             j["_roads"][2]["HasLava"] = true;
         },
         {"road 2 (_roads[1]) _objects[4]: lava at (2, 0, 4) is off the lava grid",
          "road 3 (_roads[2]): HasLava is true but no cell is lava"}},
        {"objects off the road and beyond its rows",
         [&](Json& j) {
             road2(j)["_objects"].push_back(Object(Gem, 10, 2));
             road2(j)["_objects"].push_back(Object(Gem, 4, 17));
         },
         {"road 2 (_roads[1]) _objects[4]: column 10 lies at x 6, off the road (its edges are at ±4)",
          "road 2 (_roads[1]) _objects[5]: row 17 lies beyond the road's last row 16 (Steps 5)"}},
        {"a gem-rush level naming a road of another kind",
         [](Json& j) { j["_levels"][4]["Segments"][0]["_value"] = 2; },
         {"gem-rush level number 0 (_levels[4]) Segments[0]: road 2 is not a GemRush road"}},
    };
    for (const auto& test : cases) {
        Json json = Content();
        test.change(json);
        const std::string faults = Joined(Check(json).Faults);
        for (const std::string& expected : test.faults)
            EXPECT_NE(faults.find(expected), std::string::npos) << test.name << ": expected\n  " << expected
                                                                << "\namong\n" << faults;
    }
}

} // namespace

namespace {

// Beside each fault stands what it is about, so a tool can list a level's own faults.
TEST(LevelContentCheckTest, EachFaultNamesTheLevelOrTheRoadItIsAbout) {
    Json json = Content();
    // This yields both sorts of fault: about road 1 itself, and about the regular levels that can
    // no longer be won.
    for (Json& object : json["_roads"][0]["_objects"]) object["_gridPosition"]["x"] = 0;
    const LevelContentReport report = Check(json);
    ASSERT_EQ(report.FaultPlaces.size(), report.Faults.size());
    ASSERT_FALSE(report.Faults.empty());
    for (std::size_t i = 0; i < report.Faults.size(); ++i) {
        const auto& place = report.FaultPlaces[i];
        if (report.Faults[i].starts_with("road 1 ")) {
            EXPECT_EQ(place.RoadId, 1) << report.Faults[i];
            EXPECT_EQ(place.LevelIndex, -1);
        } else {
            EXPECT_TRUE(report.Faults[i].starts_with("regular level number")) << report.Faults[i];
            EXPECT_GE(place.LevelIndex, 0);
            EXPECT_NE(report.Faults[i].find("(_levels[" + std::to_string(place.LevelIndex) + "]"), std::string::npos)
                << report.Faults[i];
        }
    }
}

} // namespace

namespace {

// An obstacle that leaves a hero of the level's budget no room is reported with where it stands,
// how big a hero it closes to, and what to change; one that lets him by is not.
TEST(LevelContentCheckTest, ReportsAnObstacleThatLeavesTheHeroNoRoom) {
    Json json = Content();
    // Level number 1: road 1 (8 rows of his mobs) and the rotating circle make the budget 10.
    json["_levels"][1]["Segments"].insert(json["_levels"][1]["Segments"].begin() + 2,
                                          Json{{"_type", static_cast<int>(LevelSegmentType::Obstacle)}, {"_value", 3}});
    auto levels = Game::Configs::ParseSettings<LevelsData>(json.dump(), "LevelsData.json");
    levels.Initialize();
    const auto obstacles = Game::Configs::LoadSettings<Game::Configs::ObstaclesSettings>(TestSupport::AssetsFolder());
    const auto scale = Game::Configs::LoadSettings<Game::Configs::ScaleSettings>(TestSupport::AssetsFolder());
    Game::Models::GameModel model;
    model.Level = 1;
    const Game::Services::CharacterScaleUtil scales(scale, model);
    // The two scales stand on either side of the limit: an obstacle closing to the size of level
    // 10 leaves the level-10 hero no room, since equal size already counts as blocked, while one
    // closing to the size of level 11 lets him by.
    for (const float closesAt : {scales.GetScale(10), scales.GetScale(11)}) {
        LevelContentRules rules = Rules();
        std::vector<std::pair<std::int32_t, float>> asked;
        rules.Obstacles = {&obstacles, &scale,
                           [&](std::int32_t kind, float cycleLength) {
                               asked.emplace_back(kind, cycleLength);
                               return closesAt;
                           },
                           3};
        const LevelContentReport report = CheckLevelContent(levels, rules, Walls());
        const Game::Configs::LevelWalk& walk = report.Walks[1];
        ASSERT_EQ(walk.Obstacles.size(), 1u);
        EXPECT_EQ(walk.Obstacles[0].Kind, 3);
        EXPECT_EQ(walk.Obstacles[0].HeroLevel, 10);
        EXPECT_FLOAT_EQ(walk.Obstacles[0].CycleLength, obstacles.GetCycleLength(3, 1));
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0], std::make_pair(3, obstacles.GetCycleLength(3, 1)));
        const std::string faults = Joined(report.Faults);
        // to_string writes six decimals and substr cuts rather than rounds, so 1.456 is searched
        // for as 1.45.
        const std::string expected =
            "regular level number 1 (_levels[1]) Segments[2]: obstacle kind 3 leaves a hero of scale " +
            std::to_string(closesAt).substr(0, 4);
        if (closesAt > scales.GetScale(10)) {
            EXPECT_EQ(faults.find("obstacle kind"), std::string::npos) << faults;
            continue;
        }
        EXPECT_NE(faults.find(expected), std::string::npos) << faults;
        EXPECT_NE(faults.find("(level 10 and up) no room to steer past it, and the hero the level is built for "
                              "arrives with level 10"),
                  std::string::npos)
            << faults;
        EXPECT_NE(faults.find("(the ObstacleView_3 template), or build other kinds for big heroes "
                              "(ObstaclesSettings.GoodForBigSizeTypes)"),
                  std::string::npos)
            << faults;
    }
}

} // namespace
