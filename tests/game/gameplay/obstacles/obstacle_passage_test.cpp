// The obstacle measure: it agrees with the physics world on where a hero touches a part, it finds
// the moment a bar across the road leaves a big hero no way past, and an exhaustive search over
// the hero's lateral paths, at the game's own steps and steering rule, agrees with it: a bar
// 5.6 m long lets no hero of level 30 by, while a sweeper whose paddles reach 2.7 m lets him by
// at the road's edge. The shipped obstacles leave every hero room to steer.
#include "game/gameplay/obstacles/obstacle_passage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/foundation/models/game_model.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/character_views.h"
#include "game/gameplay/obstacles/obstacle_template_passage.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/gameplay/obstacles/view_fixture.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"

namespace {

using namespace Game::Views::Gameplay;

constexpr float RoadLimit = 3.5f;  // HeroSettings.MaxMoveOffsetX
constexpr HeroBody Body{0.3f, 1.1f};
constexpr float LargestScale = 3.0f;
constexpr float CycleLength = 9.0f;  // kind 0 from level 30 on
constexpr float HeroSpeed = 10.0f;
constexpr float Step = 1.0f / 60.0f;
// The hero controller's sideways move: a fifth of the way to his target per step, at most
// RunningSpeedX.
constexpr float LerpShare = 0.2f;
constexpr float SidewaysSpeed = 12.0f;

// A bar turning about its middle, as kind 0 turns it.
constexpr const char* LongBar = R"({
  "name": "LongBar",
  "components": [{"type": "ObstacleView_0", "fields": {"_tutorialArrow": null, "_buttonTrigger": null, "_obstacle": "Bar"}}],
  "children": [{"name": "Bar", "position": [0, 0.7, 0], "children": [
    {"name": "Beam", "scale": [5.6, 0.35, 0.35],
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "TriggerComponent"}]}]}]
})";

// A sweeper as kind 6 turns it: a low beam with a paddle at either end.
constexpr const char* WideSweeper = R"({
  "name": "WideSweeper",
  "components": [{"type": "ObstacleView_6", "fields": {"_tutorialArrow": null, "_buttonTrigger": null, "_obstacle": "Sweeper"}}],
  "children": [{"name": "Sweeper", "position": [0, 0.35, 0], "children": [
    {"name": "Beam", "scale": [5.4, 0.3, 0.3],
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "TriggerComponent"}]},
    {"name": "LeftPaddle", "position": [-2.5, 0.45, 0], "scale": [0.4, 1.2, 0.6],
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "TriggerComponent"}]},
    {"name": "RightPaddle", "position": [2.5, 0.45, 0], "scale": [0.4, 1.2, 0.6],
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "TriggerComponent"}]}]}]
})";

constexpr std::int32_t BarKind = 0;
constexpr std::int32_t SweeperKind = 1;

class ObstaclePassageTest : public TestSupport::ViewFixture {
protected:
    ObstaclePassageTest()
        : scaleSettings(Game::Configs::LoadSettings<Game::Configs::ScaleSettings>(TestSupport::AssetsFolder())),
          scales(scaleSettings, model) {
        model.Level = 40;  // a level of the rotation: the regular scale curve
        bar = &InstantiateTemplate("LongBar", LongBar).GetComponent<ObstacleView_0>()->gameObject();
        sweeper = &InstantiateTemplate("WideSweeper", WideSweeper).GetComponent<ObstacleView_6>()->gameObject();
        views = {bar->GetComponent<ObstacleView>(), sweeper->GetComponent<ObstacleView>()};
    }

    /// The measure with no room asked for: closed means no x at all is free.
    ObstaclePassage Exact() { return ObstaclePassage(views, Body, RoadLimit, LargestScale, 0.0f); }

    float ScaleOf(std::int32_t heroLevel) const { return scales.GetScale(heroLevel); }

    Game::Models::GameModel model;
    Game::Configs::ScaleSettings scaleSettings;
    Game::Services::CharacterScaleUtil scales;
    Platform::GameObject* bar = nullptr;
    Platform::GameObject* sweeper = nullptr;
    std::array<ObstacleView*, 2> views{};
};

bool Holds(std::span<const Span> spans, float x) {
    return std::any_of(spans.begin(), spans.end(), [x](const Span& span) { return x > span.Min && x < span.Max; });
}

// Whether any steering takes a hero past the obstacle: the x he can be at after each fixed step,
// kept as cells CellWidth wide, from every x before the obstacle's reach to past it. Each step he
// moves towards a target anywhere within the limits as the hero controller moves him, and must
// not touch a part in the pose the obstacle had one step before (obstacles are posed in the
// frame's update, after the steps moved him). `phase` (0-1) shifts his steps along his way.
bool AnyPathPasses(ObstaclePassage& passage, std::int32_t kind, bool inverted, float scale, float phase) {
    constexpr float CellWidth = 0.005f;
    const auto cells = static_cast<std::size_t>(std::round(2.0f * RoadLimit / CellWidth)) + 1;
    auto xOf = [](std::size_t cell) { return -RoadLimit + CellWidth * static_cast<float>(cell); };
    std::vector<char> reachable(cells, 1);
    std::vector<int> marks(cells + 1);
    const float run = HeroSpeed * Step;
    for (float distance = ObstaclePassage::Reach + run * phase; distance > -ObstaclePassage::Reach;
         distance -= run) {
        std::fill(marks.begin(), marks.end(), 0);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (!reachable[cell]) continue;
            const float x = xOf(cell);
            const float left = x - std::min(LerpShare * (x + RoadLimit), SidewaysSpeed * Step);
            const float right = x + std::min(LerpShare * (RoadLimit - x), SidewaysSpeed * Step);
            const auto from = static_cast<std::size_t>(std::ceil((left + RoadLimit) / CellWidth - 1e-3f));
            const auto to = std::min(cells - 1, static_cast<std::size_t>(std::floor((right + RoadLimit) / CellWidth + 1e-3f)));
            ++marks[from];
            --marks[to + 1];
        }
        const std::span<const Span> touching = passage.TouchingAt(kind, CycleLength, inverted, distance - run, scale, distance);
        bool any = false;
        int open = 0;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            open += marks[cell];
            reachable[cell] = open > 0 && !Holds(touching, xOf(cell));
            any = any || reachable[cell];
        }
        if (!any) return false;
    }
    return true;
}

// Points on the bar's row and near its tip: the measure says touch exactly where a hero's
// capsule, put there in the physics world, enters the bar's volume.
TEST_F(ObstaclePassageTest, AgreesWithThePhysicsWorldOnWhereTheHeroTouches) {
    ObstaclePassage passage = Exact();
    struct Case {
        float distance;
        float x;
        float scale;
    };
    const Case cases[] = {{0.0f, 3.45f, 2.4f}, {0.0f, 3.45f, 2.0f}, {0.0f, 0.0f, 1.0f},   {0.6f, 3.3f, 2.4f},
                          {0.6f, 1.5f, 1.4f},  {-0.5f, -3.4f, 2.4f}, {1.5f, 0.4f, 1.8f}, {1.5f, 2.5f, 1.8f}};
    int touches = 0;
    for (const Case& c : cases) {
        const bool measured = Holds(passage.TouchingAt(BarKind, CycleLength, false, c.distance, c.scale), c.x);
        Platform::GameObject& hero = Create("Hero");
        hero.SetTag("Hero");
        hero.transform().SetPosition(Away);
        auto& capsule = hero.AddComponent<Platform::CapsuleCollider>(Body.Radius * c.scale, Body.Height * c.scale);
        capsule.SetCenter({0.0f, Body.Height * c.scale * 0.5f, 0.0f});
        auto& body = hero.AddComponent<Platform::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetDetectsTriggers(true);
        bool touched = false;
        ObstacleView& view = *views[BarKind];
        const Tavix::Signals::Callback<ObstacleView*> listener =
            view.LooseTrigger.AddListener([&touched](ObstacleView* const&) { touched = true; });
        MoveTo(hero, {c.x, 0.0f, -c.distance});
        view.LooseTrigger.RemoveListener(listener);
        Platform::DestroyImmediate(hero);
        EXPECT_EQ(measured, touched) << "x " << c.x << " at " << c.distance << " in front, scale " << c.scale;
        touches += touched ? 1 : 0;
    }
    EXPECT_GT(touches, 0);
    EXPECT_LT(touches, static_cast<int>(std::size(cases)));
}

// When the hero is level with the bar's middle it lies across the road: a hero wider than the
// room between its end and the road's limit touches it from every x, in either mirror.
TEST_F(ObstaclePassageTest, ABarAcrossTheRoadClosesItToAHeroWiderThanTheRoomAtItsEnds) {
    ObstaclePassage passage = Exact();
    const float closing = (RoadLimit - 2.8f) / Body.Radius;
    EXPECT_NEAR(passage.ClosingScale(BarKind, CycleLength), closing, 0.01f);
    for (const bool inverted : {false, true}) {
        EXPECT_TRUE(passage.IsClosedAt(BarKind, CycleLength, inverted, 0.0f, closing + 0.01f)) << inverted;
        EXPECT_FALSE(passage.IsClosedAt(BarKind, CycleLength, inverted, 0.0f, closing - 0.01f)) << inverted;
    }
    // Asked for room to steer, it closes to smaller heroes already.
    ObstaclePassage steering(views, Body, RoadLimit, LargestScale);
    EXPECT_NEAR(steering.ClosingScale(BarKind, CycleLength),
                (RoadLimit - 2.8f - ObstaclePassage::SteeringRoom) / Body.Radius, 0.01f);
}

TEST_F(ObstaclePassageTest, NoSteeringTakesAHeroPastAnObstacleThatClosesAtHisSize) {
    ObstaclePassage passage = Exact();
    struct Case {
        const char* name;
        std::int32_t kind;
        std::int32_t heroLevel;
        bool passes;
    };
    const Case cases[] = {{"the long bar, level 30", BarKind, 30, false},
                          {"the long bar, level 20", BarKind, 20, true},
                          {"the wide sweeper, level 30", SweeperKind, 30, true}};
    constexpr int Phases = 4;
    for (const Case& c : cases) {
        const float scale = ScaleOf(c.heroLevel);
        EXPECT_EQ(scale < passage.ClosingScale(c.kind, CycleLength), c.passes) << c.name;
        for (const bool inverted : {false, true})
            for (int phase = 0; phase < Phases; ++phase)
                EXPECT_EQ(AnyPathPasses(passage, c.kind, inverted, scale, static_cast<float>(phase) / Phases), c.passes)
                    << c.name << (inverted ? ", mirrored" : "") << ", phase " << phase;
    }
}

TEST_F(ObstaclePassageTest, TheShippedObstaclesLeaveEveryHeroRoomToSteer) {
    RegisterCharacterViews(engine.Components(), engine.AnimationData());
    const auto prefabs = Game::Configs::LoadSettings<Game::Configs::PrefabsSettings>(TestSupport::AssetsFolder());
    const auto obstacles = Game::Configs::LoadSettings<Game::Configs::ObstaclesSettings>(TestSupport::AssetsFolder());
    ObstacleTemplatePassage passage(prefabs, engine.Templates(), RoadLimit, scaleSettings.MaxScale);
    for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(Game::Configs::ObstaclesSettings::TotalObstacles); ++kind)
        for (const std::int32_t level : {obstacles.LevelsRange.Min, obstacles.LevelsRange.Max}) {
            EXPECT_EQ(passage.ClosingScale(kind, obstacles.GetCycleLength(kind, level)), ObstaclePassage::Never)
                << "kind " << kind << " on level " << level;
        }
}

} // namespace
