// A level edited and saved by the editor into a designer data folder, played by the game started
// on that folder: the game builds the saved level, and shows its lava pool where its lava
// volumes are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "editor/app/editor_startup.h"
#include "editor/constants/editor_events.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/data/editor_model.h"
#include "editor/views/editor_panel_view.h"
#include "editor/views/editor_popup_views.h"
#include "game/composition/startup.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "game/foundation/player_state_controller.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/lava/lava_view.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"
#include "platform/loop/manual_clock.h"
#include "platform/physics/components/collider.h"
#include "platform/storage/current_store.h"
#include "support/engine_fixture.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

using LevelEditor::Constants::EditorEvents;
using LevelEditor::Constants::EditorTool;
using Game::Constants::LevelType;

constexpr double Frame = 1.0 / 60.0;
// At 1/60 s a frame this allows 4 simulated seconds.
constexpr int FrameLimit = 240;
/// The level edited, as the game numbers it (Level 6).
constexpr std::int32_t EditedLevel = 5;
/// Positions computed in floats along different paths agree to this.
constexpr float Tolerance = 1e-3f;

// Tests the condition before each frame, so nothing advances if it already holds. A failed ASSERT
// leaves this function alone; the caller carries on.
template <class Done>
void RunUntil(Platform::ManualClock& clock, Done done) {
    for (int frame = 0; frame < FrameLimit && !done(); ++frame) clock.AdvanceFrame(Frame);
    ASSERT_TRUE(done()) << "not reached within " << FrameLimit << " frames";
}

// Looks through the root controller's direct children and returns the first of type T. The context
// must already have its root controller.
template <class T>
T& Root(Tavix::Essence::ContextBase& context) {
    auto& root = *context.RootController();
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (auto* found = dynamic_cast<T*>(&root.ChildAt(i))) return *found;
    throw std::logic_error("no such controller");
}

class EditedLevelInGameTest : public ::testing::Test {
protected:
    // Works on a copy, so saving leaves the source assets untouched. The meshes are removed so
    // that a mesh found later must have been written by the save.
    EditedLevelInGameTest() {
        std::filesystem::copy(TestSupport::AssetsFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(folder / "meshes");
    }
    // These flags are static and outlive the fixture, so they are put back for tests that run
    // later in the same process.
    ~EditedLevelInGameTest() override {
        Game::DataTypes::GameFlags::IsEditorMode = false;
        Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
        Game::DataTypes::GameFlags::Initialize(nullptr);
    }

    /// In the editor started on the copy: the level's first road cleared, lava painted in two
    /// lanes of two rows with a mob beside, saved.
    void EditAndSave() {
        // Local to this method, so the editor is gone before the test starts the game on the same
        // folder.
        Platform::Engine engine({folder.Path()});
        Platform::ManualClock clock(engine.Loop());
        auto scene = LevelEditor::RegisterEditorScene(engine, {folder / "levels" / "LevelsData.json"});
        LevelEditor::StartEditor(engine);
        // An initialized context is not enough: the wait goes on until the model has segment
        // positions as well.
        auto opened = [&] {
            return scene->Context() && scene->Context()->IsInitialized() &&
                   !scene->Context()
                        ->Container()
                        .GetInstance<LevelEditor::DataTypes::EditorModel>()
                        .SegmentPositions.empty();
        };
        RunUntil(clock, opened);
        auto& context = *scene->Context();
        context.DispatchEvent(EditorEvents::LoadLevel,
                              LevelEditor::DataTypes::EditorLevelData(EditedLevel, LevelType::Regular));
        auto& dialog = context.Container().GetInstance<LevelEditor::Views::EditorDialogPopupView>();
        // Loading may or may not raise the dialog, so it is confirmed only when shown.
        if (dialog.IsShown()) dialog.OkButton().Click();

        auto& level = Root<LevelEditor::Controllers::EditorLevelController>(context);
        // Takes the first road controller among the level's children; the clearing, the painting
        // and the id below all concern this road.
        LevelEditor::Controllers::EditorRoadController* road = nullptr;
        for (std::size_t i = 0; i < level.ChildCount() && !road; ++i)
            road = dynamic_cast<LevelEditor::Controllers::EditorRoadController*>(&level.ChildAt(i));
        ASSERT_NE(road, nullptr);
        road->CanvasView().ClearButton().Click();
        dialog.OkButton().Click();
        auto& panel = context.Container().GetInstance<LevelEditor::Views::EditorPanelView>();
        // Picks the tool, holds the left button and then presses the cell, in the order a user
        // would.
        const auto paint = [&](EditorTool tool, int x, int z) {
            panel.ToolButton(static_cast<int>(tool)).Click();
            input.MouseButtonDown(Platform::MouseButton::Left);
            road->Cells().GetCell(x, 0, z).Button->PointerDown();
        };
        // Three lava cells: two at x = 0 with z = 0 and 4, and one at x = 8 with z = 4. The test
        // later expects three volumes from them; the mob at (4, 0) adds none.
        for (const auto& [x, z] : {std::pair{0, 0}, {0, 4}, {8, 4}}) paint(EditorTool::Lava, x, z);
        paint(EditorTool::Mob, 4, 0);
        // Stays -1 unless the save succeeds. A failed ASSERT in here merely returns to the test,
        // whose check on roadId then stops it.
        roadId = -1;
        context.DispatchEvent(EditorEvents::SaveLevel);
        // Runs one frame before the save's status is read.
        clock.AdvanceFrame(Frame);
        ASSERT_FALSE(scene->LevelFile().StatusIsError()) << scene->LevelFile().Status();
        roadId = road->RoadId();
    }

    // Kept in memory and declared before the scope that makes it current, so it is destroyed after
    // that scope. The same holds for the input below, and both serve the editor and the game.
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    Platform::Input input;
    Platform::ScopedInput useInput{input};
    TestSupport::LogRecorder log;
    TestSupport::TemporaryFolder folder{"runner-edited-assets"};
    std::int32_t roadId = -1;
};

TEST_F(EditedLevelInGameTest, TheGameBuildsTheSavedLevelWithItsLavaPoolOverItsLavaVolumes) {
    EditAndSave();
    ASSERT_GE(roadId, 0);
    ASSERT_TRUE(std::filesystem::exists(folder / "meshes" / ("lava_mesh_" + std::to_string(roadId) + ".mesh")));

    Platform::Engine engine({folder.Path()});
    Platform::ManualClock clock(engine.Loop());
    Platform::ScriptedAdsSdk ads(engine.Loop(), Platform::ScriptedAdsResult::Success);
    // The start option counts levels from 1 and the model from 0: 6 here is Level 5 in the check
    // below.
    Game::StartupOptions options{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(EditedLevel + 1, false)};
    auto scenes = Game::RegisterGameScenes(engine, options);
    Game::StartGame(engine);
    // The context and its root controller may still be null in the first frames, so both are
    // tested before the search for the player state.
    RunUntil(clock, [&] {
        auto* context = scenes->Context();
        if (!context || !context->RootController()) return false;
        auto& root = *context->RootController();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* state = dynamic_cast<Game::Controllers::Gameplay::PlayerStateController*>(&root.ChildAt(i)))
                return state->IsPlayerStateLoaded();
        return false;
    });
    ASSERT_EQ(scenes->Failure(), std::nullopt);
    auto& container = scenes->Context()->Container();
    EXPECT_EQ(container.GetInstance<Game::Models::GameModel>().Level, EditedLevel);

    const auto& pools = container.GetInstance<std::vector<Game::Views::Gameplay::LavaView*>>();
    const auto& volumes = container.GetInstance<std::vector<Game::Views::Gameplay::LavaColliderView*>>();
    ASSERT_EQ(volumes.size(), 3u) << "one volume per lava cell";
    // The pool of the edited road: the one whose floor quads lie over its volumes.
    std::vector<Platform::Vector3> floorCenters;
    for (const auto* pool : pools) {
        const Platform::Mesh& mesh = *pool->Mesh();
        const auto& floor = mesh.GetTriangles(0);
        // A quad is two triangles of three indices, so three volumes need 3 * 2 * 3 = 18 floor
        // indices. Pools with another count belong to other roads and are skipped.
        if (floor.size() != 3 * 2 * volumes.size()) continue;
        for (std::size_t quad = 0; quad < floor.size(); quad += 6) {
            // Indices 0, 1, 2 and 5 of a quad are taken as its four different corners, the sixth
            // being the one the first triangle lacks. Corners (0, 0), (0, 1), (1, 1) and (1, 0)
            // average to (0.5, 0.5).
            const auto& v = mesh.vertices();
            const Platform::Vector3 center = (v[floor[quad]] + v[floor[quad + 1]] + v[floor[quad + 2]] +
                                              v[floor[quad + 5]]) * 0.25f;
            // Mesh vertices are local to the pool, while the volumes are compared by world
            // position.
            floorCenters.push_back(pool->transform().TransformPoint(center));
        }
    }
    // Holds when exactly one pool has the matching floor: none leaves 0 centres, and two would
    // give 6.
    ASSERT_EQ(floorCenters.size(), volumes.size()) << "the edited road's pool is built with its saved mesh";
    for (const auto* volume : volumes) {
        const Platform::Vector3 at = volume->transform().position();
        // Height is left out of the comparison, since the surface and its volume need only line up
        // in x and z.
        const bool under = std::any_of(floorCenters.begin(), floorCenters.end(), [&](const Platform::Vector3& c) {
            return std::abs(c.x - at.x) < Tolerance && std::abs(c.z - at.z) < Tolerance;
        });
        // EXPECT rather than ASSERT, so that one run reports each uncovered volume.
        EXPECT_TRUE(under) << "the lava volume at (" << at.x << ", " << at.z << ") has no lava drawn over it";
    }
}

} // namespace
