// The shipped level content (assets/levels/LevelsData.json) against the game's tuning: every
// level winnable, and everything the game offers used somewhere.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/values/enum_extensions.h"
#include "game/components/trigger_component.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/gameplay/characters/character_views.h"
#include "game/gameplay/obstacles/obstacle_template_passage.h"
#include "game/gameplay/obstacles/obstacle_views.h"
#include "game/level/data/level_content_check.h"
#include "game/level/path/road_profile_library.h"
#include "platform/render/components/render_components.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::LevelContentRules;
using Game::Configs::LevelsData;
using Game::Constants::LevelObjectType;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;
using Game::Constants::RoadProfileType;
using Game::Constants::RoadType;

/// The half width the content is laid out for, when the settings do not say.
constexpr float DefaultRoadHalfWidth = 4.0f;

/// A field of a settings asset, when the asset and the field exist.
std::optional<nlohmann::json> SettingsField(std::string_view asset, std::string_view field) {
    const std::filesystem::path file = TestSupport::AssetsFolder() / "settings" / (std::string(asset) + ".json");
    std::ifstream stream(file);
    if (!stream) return std::nullopt;
    // A missing file or field gives nothing, but a file that is not valid JSON throws here and
    // fails the test.
    const nlohmann::json json = nlohmann::json::parse(stream);
    if (!json.contains(field)) return std::nullopt;
    return json.at(field);
}

template <typename T>
void Override(T& value, std::string_view asset, std::string_view field) {
    // With nothing stored, the value keeps what it had, so each call's default is whatever stands
    // in the variable beforehand.
    if (const auto stored = SettingsField(asset, field)) value = stored->get<T>();
}

/// The rules of the shipped tuning: the game's settings assets where they exist, the road's
/// surface from the road profile meshes.
LevelContentRules ShippedRules() {
    LevelContentRules rules;
    float gridCellsX = static_cast<float>(rules.GridCellsX);
    Override(gridCellsX, "BuildLevelSettings", "GridCellsX");
    rules.GridCellsX = static_cast<std::int32_t>(gridCellsX);
    Override(rules.GridSizeX, "BuildLevelSettings", "GridSizeX");
    Override(rules.GridSizeZ, "BuildLevelSettings", "GridSizeZ");
    Override(rules.SpeedScale, "HeroSettings", "SpeedScale");
    Override(rules.MaxMoveOffsetX, "HeroSettings", "MaxMoveOffsetX");
    Override(rules.HeroLevelInGemRush, "GemRushSettings", "HeroLevelInGemRush");

    float roadHalfWidth = DefaultRoadHalfWidth;
    Override(roadHalfWidth, "BuildLevelSettings", "RoadHalfWidth");
    // The library is built from the half width and the hero's reach, so both overrides have to
    // come before it.
    const Game::Views::Gameplay::RoadProfileLibrary library(
        {.HalfWidth = roadHalfWidth, .MaxOffsetX = rules.MaxMoveOffsetX});
    rules.RoadHalfWidth = roadHalfWidth;
    // Relies on the profile types being numbered from 0 without gaps and RightThird being the
    // last; a type added after it would not be measured.
    for (int type = 0; type <= static_cast<int>(RoadProfileType::RightThird); ++type) {
        const auto& bounds = library.Get(static_cast<RoadProfileType>(type)).ColliderMesh->bounds();
        // Keeps the narrowest surface over these profiles and both sides. If the setting says 4
        // and one mesh runs from -3.8 to 4, the result is 3.8, so the check uses edges that hold
        // on each of them.
        rules.RoadHalfWidth = std::min({rules.RoadHalfWidth, bounds.max().x, -bounds.min().x});
    }
    return rules;
}

// Gives each test its own shipped levels, obstacle and scale settings, loaded as the fixture is
// constructed and made ready in SetUp. Only the winnability test sets up the obstacle measuring,
// through RulesWithObstacles, as the other tests just read the data.
class ShippedLevelsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override { levels.Initialize(); }

    /// The shipped rules with the obstacles measured on the shipped obstacle templates.
    LevelContentRules RulesWithObstacles() {
        Platform::RegisterRenderComponents(engine.Components(), TestSupport::AssetsFolder());
        Game::Components::TriggerComponent::Register(engine.Components());
        Game::Views::Gameplay::RegisterObstacleViews(engine.Components());
        Game::Views::Gameplay::RegisterCharacterViews(engine.Components(), engine.AnimationData());
        LevelContentRules rules = ShippedRules();
        // Kept in a member because the function stored in the rules calls it after this method has
        // returned.
        passage = std::make_unique<Game::Views::Gameplay::ObstacleTemplatePassage>(
            Load<Game::Configs::PrefabsSettings>(), engine.Templates(), rules.MaxMoveOffsetX, scale.MaxScale);
        // The rules hold pointers to members and a lambda that captures this, so they must not be
        // used after the fixture is gone.
        rules.Obstacles = {&obstacles, &scale,
                           [this](std::int32_t kind, float cycle) { return passage->ClosingScale(kind, cycle); },
                           Load<Game::Configs::GemRushSettings>().LevelsBetweenGemRush};
        return rules;
    }

    template <class Settings>
    static Settings Load() {
        return Game::Configs::LoadSettings<Settings>(TestSupport::AssetsFolder());
    }

    const LevelsData::LevelList& Regular() const { return *levels.GetLevelsList(LevelType::Regular); }
    const LevelsData::LevelList& GemRush() const { return *levels.GetLevelsList(LevelType::GemRush); }

    LevelsData levels = Load<LevelsData>();
    Game::Configs::ObstaclesSettings obstacles = Load<Game::Configs::ObstaclesSettings>();
    Game::Configs::ScaleSettings scale = Load<Game::Configs::ScaleSettings>();
    std::unique_ptr<Game::Views::Gameplay::ObstacleTemplatePassage> passage;
};

// As far into the rotation as the bot's long play-test goes (`runner --headless --autoplay
// --level 17 --levels 600`: 450 regular levels beyond the authored ones, and more).
constexpr std::size_t RotationLevelsChecked = 600;

TEST_F(ShippedLevelsTest, EveryLevelCanBeWonByAPlayerWhoSteersWell) {
    const auto walls = Game::Configs::LoadSettings<Game::Configs::WallSettings>(TestSupport::AssetsFolder());
    const std::size_t rotation = levels.ShuffledRegularLevels().size();
    // An empty rotation would make the next line divide by zero.
    ASSERT_GT(rotation, 0u);
    // Rounds up to whole turns so that at least 600 rotation levels are walked: with 35 levels in
    // the rotation, (600 + 34) / 35 gives 18 turns, which is 630 levels.
    const auto turns = static_cast<std::int32_t>((RotationLevelsChecked + rotation - 1) / rotation);
    const auto report = Game::Configs::CheckLevelContent(levels, RulesWithObstacles(), walls, turns);
    std::string faults;
    for (const std::string& fault : report.Faults) faults += fault + "\n";
    EXPECT_TRUE(report.Faults.empty()) << faults;
}

TEST_F(ShippedLevelsTest, TheThreeTutorialLevelsComeFirstAndTeachOneThingEach) {
    // Stops here if there are too few levels, since the loop below indexes the first three
    // directly.
    ASSERT_GE(Regular().size(), 15u);
    ASSERT_GE(GemRush().size(), 3u);
    // The position in the array is the level number. The sets are compared for equality, so a
    // tutorial level must use every type listed for it and no other.
    const std::set<LevelSegmentType> allowed[] = {
        {LevelSegmentType::Road},                           // steer and collect
        {LevelSegmentType::Road, LevelSegmentType::Painter}, // change colour
        {LevelSegmentType::Road, LevelSegmentType::Wall},    // break a wall
    };
    for (std::size_t i = 0; i < std::size(allowed); ++i) {
        std::set<LevelSegmentType> used;
        for (const auto& segment : Regular()[i]->Segments) {
            used.insert(segment.Type());
            if (segment.Type() == LevelSegmentType::Road) {
                EXPECT_EQ(levels.GetRoadData(segment.Value()).Type(), RoadType::Tutorial) << "tutorial level " << i;
            }
        }
        EXPECT_EQ(used, allowed[i]) << "tutorial level " << i;
    }
    // Starts where the tutorials end: no later regular level may reuse a tutorial road.
    for (std::size_t i = std::size(allowed); i < Regular().size(); ++i) {
        for (const auto& segment : Regular()[i]->Segments) {
            if (segment.Type() == LevelSegmentType::Road) {
                EXPECT_NE(levels.GetRoadData(segment.Value()).Type(), RoadType::Tutorial) << "regular level " << i;
            }
        }
    }
}

// Walks every segment of both level lists once, collecting what is used, and afterwards compares
// the collections with what the game offers. The road types are checked during the walk, because
// Classify needs the number and type of the level that uses the road; a road shared by several
// levels is therefore checked for each of them.
TEST_F(ShippedLevelsTest, EveryKindOfContentIsUsedAndRoadsAreClassifiedAsTheEditorWould) {
    std::set<std::int32_t> obstacleKinds, usedRoads;
    std::set<LevelSegmentType> segmentTypes;
    std::set<RoadType> roadTypes;
    std::set<RoadProfileType> profiles;
    std::set<LevelObjectType> objectTypes;
    bool bonusRoadOnARegularLevel = false;
    for (LevelType type : {LevelType::Regular, LevelType::GemRush}) {
        const auto& list = *levels.GetLevelsList(type);
        for (std::size_t number = 0; number < list.size(); ++number) {
            for (const auto& segment : list[number]->Segments) {
                segmentTypes.insert(segment.Type());
                if (segment.Type() == LevelSegmentType::Obstacle) obstacleKinds.insert(segment.Value());
                if (segment.Type() != LevelSegmentType::Road) continue;
                const auto& road = levels.GetRoadData(segment.Value());
                usedRoads.insert(road.Id());
                roadTypes.insert(road.Type());
                profiles.insert(road.ProfileType());
                for (const auto& object : road.Objects()) objectTypes.insert(object.Type());
                bonusRoadOnARegularLevel |= type == LevelType::Regular && road.Type() == RoadType::Bonus;
                // Tutorial roads skip the comparison with Classify; the tutorial test above
                // already ties them to the first three levels.
                if (type == LevelType::GemRush) {
                    EXPECT_EQ(road.Type(), RoadType::GemRush) << "road " << road.Id();
                } else if (road.Type() != RoadType::Tutorial) {
                    EXPECT_EQ(road.Type(), Game::DataTypes::RoadTypeRule::Classify(road.Objects(),
                                                                                   static_cast<std::int32_t>(number), type))
                        << "road " << road.Id();
                }
            }
        }
    }
    // Compared as a whole set, so a kind outside 0 to 7 fails as much as a missing one, and a new
    // kind has to be added here.
    EXPECT_EQ(obstacleKinds, (std::set<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (auto type : Plugins::Tavix::Extensions::EnumExtensions::GetEnumList<LevelSegmentType>()) {
        // These two are exempt: the shipped levels are not required to use them.
        if (type != LevelSegmentType::Unknown && type != LevelSegmentType::Fork) {
            EXPECT_TRUE(segmentTypes.contains(type)) << "segment type " << static_cast<int>(type);
        }
    }
    for (auto type : Plugins::Tavix::Extensions::EnumExtensions::GetEnumList<RoadType>())
        EXPECT_TRUE(roadTypes.contains(type)) << "road type " << static_cast<int>(type);
    for (auto type : Plugins::Tavix::Extensions::EnumExtensions::GetEnumList<RoadProfileType>())
        EXPECT_TRUE(profiles.contains(type)) << "profile " << static_cast<int>(type);
    for (auto type : {LevelObjectType::MobA, LevelObjectType::MobB, LevelObjectType::MobC, LevelObjectType::Gem,
                      LevelObjectType::Lava})
        EXPECT_TRUE(objectTypes.contains(type)) << "object type " << static_cast<int>(type);
    EXPECT_TRUE(bonusRoadOnARegularLevel);
    // The reverse direction: a stored road that no level names fails as well.
    for (const auto& road : levels.Roads()) EXPECT_TRUE(usedRoads.contains(road->Id())) << "road " << road->Id() << " unused";
}

TEST_F(ShippedLevelsTest, DifficultyRisesAndTheRotationVariesItsRoads) {
    const auto& rows = levels.DifficultyData();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.front().MinLevel(), 1);
    // Neighbouring rows may be equal, but speed may not fall and the boss delta may not rise. A
    // smaller delta means a stronger boss, because the delta is what the boss lacks against the
    // hero's budget: 12 with a delta of 2 gives level 10.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].HeroSpeed(), rows[i - 1].HeroSpeed()) << i;
        EXPECT_LE(rows[i].BossLevelDelta(), rows[i - 1].BossLevelDelta()) << i;
    }
    // Equal neighbours alone would allow a flat table, so the ends must differ.
    EXPECT_GT(rows.back().HeroSpeed(), rows.front().HeroSpeed());
    EXPECT_LT(rows.back().BossLevelDelta(), rows.front().BossLevelDelta());
    // With a single road of a type, the rotation would have no other road of that type to swap in.
    for (RoadType type : {RoadType::Left, RoadType::Center, RoadType::Right, RoadType::Bonus, RoadType::GemRush})
        EXPECT_GE(levels.GetRoadsBundle(type).Roads().size(), 2u) << "road type " << static_cast<int>(type);
}

} // namespace
