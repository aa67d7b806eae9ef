/*
 * Drives the environment controller with game events and frames, then reads the outcome from the
 * scenery's materials and transforms. The fixture binds the view, the game model and the shipped
 * settings into one context; tests change the model, dispatch an event and compare the colours
 * with an expected scheme. They cover the choice of scheme by level, gem-rush levels, the rage
 * mode overlay and its blend back, the scenery following the camera pointer, and the reset on
 * quitting.
 */
#include "game/gameplay/environment/environment_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/settings/settings_loader.h"
#include "platform/render/shader_property.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"

namespace {

using Game::Configs::EnvironmentSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::EnvironmentController;
using Game::DataTypes::EnvironmentPreset;
using Game::Views::Gameplay::EnvironmentView;
using Platform::Color;
namespace P = Platform::ShaderProperty;

// Surface is a child of Water with its own z of 50, so the sailing test can tell the two apart:
// Water moves to 150 while the surface's local z stays 50.
constexpr const char* SceneryTemplate = R"({
  "name": "Environment",
  "components": [{"type": "EnvironmentView", "fields": {"_skyTransform": "Sky", "_waterTransform": "Water",
                  "_skyRenderer": "Sky", "_waterRenderer": "Water/Surface"}}],
  "children": [
    {"name": "Sky", "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                                   {"type": "MeshRenderer", "fields": {"material": "Sky"}}]},
    {"name": "Water", "children": [{"name": "Surface", "position": [0, -2, 50],
        "components": [{"type": "MeshFilter", "fields": {"mesh": "Plane"}}, {"type": "MeshRenderer", "fields": {"shader": "Water"}}]}]}
  ]
})";

class EnvironmentControllerTest : public TestSupport::ControllerFixture {
protected:
    // The order matters: the view type is registered before the template that names it is
    // instantiated, and the view must exist before the context binds it. StartContext then runs
    // one fixed step, in which the context is to create its controllers.
    EnvironmentControllerTest() {
        settings = Game::Configs::LoadSettings<EnvironmentSettings>(TestSupport::AssetsFolder());
        EnvironmentView::Register(engine.Components());
        view = InstantiateTemplate("Environment", SceneryTemplate).GetComponent<EnvironmentView>();
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(*view);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindController<EnvironmentController>();
        });
    }
    // The event carries no level, so the model has to be filled in before the dispatch.
    void LoadLevel(std::int32_t level, bool gemRush = false) {
        model.Level = level;
        model.IsGemRushMode = gemRush;
        Dispatch(Events::LevelLoaded);
    }
    Color Water() const { return view->WaterMaterial().GetColor(P::Color); }
    Color Ripple() const { return view->WaterMaterial().GetColor(P::RippleColor); }
    float Hue() const { return view->SkyMaterial().GetFloat(P::Hue); }
    Color Floor() const { return view->SharedMaterial(settings.FloorMaterial).GetColor(P::Color); }
    Color Fog(const std::string& material) const { return view->SharedMaterial(material).GetColor(P::FogColor); }

    /// The scheme's three presets are what the scenery shows.
    void ExpectShows(const EnvironmentPreset& scheme, const char* what) const {
        EXPECT_EQ(Water(), scheme.WaterPreset.FirstColor) << what;
        EXPECT_EQ(Ripple(), scheme.WaterPreset.SecondColor) << what;
        EXPECT_FLOAT_EQ(Hue(), scheme.SkyPreset.Hue) << what;
        // The water also takes the sky preset's fog colour. It is checked through the view's own
        // water material, apart from the materials listed by name in the settings.
        EXPECT_EQ(view->WaterMaterial().GetColor(P::FogColor), scheme.SkyPreset.FogColor) << what;
        for (const std::string& material : settings.MaterialsWithFog)
            EXPECT_EQ(Fog(material), scheme.SkyPreset.FogColor) << what << ": " << material;
        EXPECT_EQ(Floor(), scheme.PathPreset.FloorColor) << what;
        // The transparent floor shares the colour of the solid one; there is no separate preset
        // value for it.
        EXPECT_EQ(view->SharedMaterial(settings.TransparentFloorMaterial).GetColor(P::Color), scheme.PathPreset.FloorColor)
            << what;
        EXPECT_EQ(view->SharedMaterial(settings.BordersMaterial).GetColor(P::Color), scheme.PathPreset.BordersColor) << what;
    }
    // The braces fill the scheme in the order water, sky, path.
    EnvironmentPreset GemRush() const {
        return {settings.GemRushWaterPreset, settings.GemRushSkyPreset, settings.GemRushPathPreset};
    }

    EnvironmentSettings settings;
    // Tests change this after the context has started and expect the controller to see the new
    // values.
    Game::Models::GameModel model;
    EnvironmentView* view = nullptr;
};

// The scheme is the level divided by the step, rounded down, then wrapped at four: level 19 gives
// 3, level 20 gives 4 and wraps to 0, level 25 gives 5 and wraps to 1. The table takes the first
// and last level of each block.
TEST_F(EnvironmentControllerTest, EveryFiveLevelsTakeTheNextOfTheFourSchemesAndThenLoop) {
    // The table below is worked out for a step of 5, so another value in the asset stops the test
    // here.
    ASSERT_EQ(settings.ChangePresetLevelStep, 5);
    const auto schemes = settings.GetEnvironmentPresets();
    const struct {
        std::int32_t level;
        std::size_t scheme;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {19, 3}, {20, 0}, {24, 0}, {25, 1}};
    for (const auto& test : cases) {
        // Checks the arithmetic alone first; the lines after it check the same level through the
        // event and the materials.
        EXPECT_EQ(EnvironmentController::SchemeIndexOf(test.level, 5), test.scheme) << "level " << test.level;
        LoadLevel(test.level);
        ExpectShows(schemes[test.scheme], ("level " + std::to_string(test.level)).c_str());
    }
    // The schemes differ from each other, so the table above is seen on screen.
    EXPECT_NE(schemes[0].WaterPreset, schemes[1].WaterPreset);
    EXPECT_NE(schemes[2].SkyPreset, schemes[3].SkyPreset);
}

TEST_F(EnvironmentControllerTest, AGemRushLevelShowsTheGemRushColoursAndRageModeLeavesThemAlone) {
    // Level 7 would show scheme 1 in regular play, so the gem-rush flag has to win over the level.
    LoadLevel(7, true);
    ExpectShows(GemRush(), "gem rush");
    Dispatch(Events::RageModeEnter);
    Dispatch(Events::RageModeExit);
    // Twice the blend time, so that a blend wrongly started by leaving rage mode would have run
    // its course and shown up.
    RunFor(2 * settings.ColorChangeTime);
    ExpectShows(GemRush(), "after rage mode");

    // The debug panel's scheme is remembered for the next regular level, not shown now.
    const EnvironmentPreset chosen = settings.GetEnvironmentPresets()[3];
    Dispatch(Events::EnvironmentChanged, chosen);
    ExpectShows(GemRush(), "scheme changed on a gem-rush level");
    // The controller already reports the chosen sky while the scenery still shows the gem-rush
    // one.
    EXPECT_EQ(Find<EnvironmentController>().CurrentSkyPreset(), chosen.SkyPreset);
    // The level is still 7, whose own scheme is 1; seeing scheme 3 after the restart proves that
    // the choice was remembered.
    model.IsGemRushMode = false;
    Dispatch(Events::LevelRestart);
    ExpectShows(chosen, "the remembered scheme");
}

// Level 12 gives scheme 2. Rage mode borrows the gem-rush water and sky but not its path, so the
// floor is compared with the regular scheme.
TEST_F(EnvironmentControllerTest, RageModeOverlaysSkyAndWaterAndBlendsBackInRealTime) {
    LoadLevel(12);
    const EnvironmentPreset scheme = settings.GetEnvironmentPresets()[2];
    Dispatch(Events::RageModeEnter);
    EXPECT_EQ(Water(), settings.GemRushWaterPreset.FirstColor);
    EXPECT_FLOAT_EQ(Hue(), settings.GemRushSkyPreset.Hue);
    EXPECT_EQ(Floor(), scheme.PathPreset.FloorColor) << "the path keeps its colours";

    // The blend follows real time: a stopped game clock does not hold it.
    Platform::Time::SetTimeScale(0.0f);
    Dispatch(Events::RageModeExit);
    const float half = settings.ColorChangeTime / 2;
    for (int frame = 0; frame < 6; ++frame) AdvanceFrame(half / 6);
    // Half the time and the one frame's share the blend takes when it starts.
    const float done = 0.5f + static_cast<float>(OneFrame) / settings.ColorChangeTime;
    Game::DataTypes::SkyPreset partway;
    // With a ColorChangeTime of 1.0, done is 0.5 + 1/60, about 0.517, so the expected hue lies
    // just past the middle between gem rush and scheme.
    partway.LerpPresets(settings.GemRushSkyPreset, scheme.SkyPreset, done);
    EXPECT_NEAR(Hue(), partway.Hue, 1e-3);
    // Together with the six frames before, this makes 13/12 of the blend time, enough to be past
    // the end.
    for (int frame = 0; frame < 7; ++frame) AdvanceFrame(half / 6);
    ExpectShows(scheme, "after the blend");

    // A restart in the middle of a blend puts the scheme back at once.
    Dispatch(Events::RageModeEnter);
    Dispatch(Events::RageModeExit);
    AdvanceFrame(half / 6);
    Dispatch(Events::LevelRestart);
    ExpectShows(scheme, "restart during the blend");
    // Half the blend time is long enough for a blend that survived the restart to change the
    // colours visibly.
    AdvanceFrame(half);
    ExpectShows(scheme, "the stopped blend writes nothing more");
}

TEST_F(EnvironmentControllerTest, TheScenerySailsWithTheCameraPointer) {
    LoadLevel(0);
    model.CameraPointerPosition = {1.5f, 2.0f, 150.0f};
    NextFrame();
    EXPECT_FLOAT_EQ(view->WaterMaterial().GetFloat(P::Offset), 150.0f / EnvironmentView::WaterOffsetDistance);
    const Platform::Transform& root = view->transform();
    EXPECT_FLOAT_EQ(root.Find("Sky")->localPosition().z, 150.0f);
    EXPECT_FLOAT_EQ(root.Find("Water")->localPosition().z, 150.0f);
    EXPECT_FLOAT_EQ(root.Find("Water/Surface")->localPosition().z, 50.0f) << "the surface keeps its place on the water";

    // Steady frames, and the frames of a running blend, allocate nothing.
    NextFrame();
    Dispatch(Events::RageModeEnter);
    Dispatch(Events::RageModeExit);
    // Lets the blend start before counting, so that what its start allocates is left out of the
    // measurement.
    NextFrame();
    const TestSupport::AllocationScope allocations;
    // Ten frames last about 0.17 s, so a blend of 1.0 s is still running at the end. The pointer
    // moves in each frame to keep the scenery following it.
    for (int frame = 0; frame < 10; ++frame) {
        model.CameraPointerPosition.z += 1.0f;
        NextFrame();
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

// Level 17 puts scheme 3 on the materials first, so there is something to undo. The checks read
// through the view after Quit, which therefore has to leave the view and its materials alive.
TEST_F(EnvironmentControllerTest, QuittingPutsTheDefaultColoursBackOnTheSharedMaterials) {
    LoadLevel(17);
    engine.Loop().Quit();
    EXPECT_EQ(Floor(), settings.DefaultPathPreset.FloorColor);
    EXPECT_EQ(Fog(settings.MaterialsWithFog.front()), settings.DefaultSkyPreset.FogColor);
}

} // namespace
