/*
 * Drives the preloader with a scripted scene load and checks its bar and fades frame by frame. The
 * fixture puts the preloader in a scene of its own and hands it the load; a test then sets the
 * load's progress or done flag and advances in steps of 0.1 s. The bar follows the load slowly up
 * to 90 %, fills in half a second and disappears, after which the whole preloader fades and its
 * scene is unloaded.
 */
#include "game/foundation/preloader.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_component.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

using Game::Components::PreloaderComponent;

/// A scene load whose progress the test sets.
class ScriptedLoad : public Platform::AsyncOperation {
public:
    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    // Independent of progress, so a test can finish the load while its progress still reads 0, or
    // report 90 % without finishing.
    bool done = false;
    float progress = 0.0f;
};

class PreloaderTest : public TestSupport::EngineFixture {
protected:
    static constexpr double Frame = 0.1;
    // Bounds the wait for the unload to 40 frames, 4 s of game time, so a preloader that does not
    // finish fails the test instead of hanging it.
    static constexpr int FrameLimit = 40;

    PreloaderTest() {
        PreloaderComponent::Register(engine.Components());
        Platform::Ui::RegisterCanvasComponent(engine.Components());
        Platform::Scene& own = engine.Scenes().CreateScene("Preloader");
        Platform::GameObject& holder = own.CreateGameObject("Preloader");
        preloader = &Platform::Instantiate(engine.Templates().Get("Preloader"), &holder.transform())
                         .GetComponent<PreloaderComponent>()[0];
        // Has to be set before the first frame, because the sequence begins in Start. The lambda
        // hands out the shared load, so later changes by a test reach the preloader.
        preloader->SetLoadStarter([this] { return load; });
        AdvanceFrame(Frame);  // Start: the sequence begins
    }

    float Bar() const { return preloader->Progress(); }
    Platform::Ui::Node& Root() const { return *preloader->Canvas()->root().Find("Preloader"); }
    // An empty path means the preloader's root node. Any other path must name an existing node
    // that has a CanvasGroup, since neither lookup is checked.
    float Alpha(const char* path) const {
        Platform::Ui::Node* node = *path ? Root().Find(path) : &Root();
        return node->GetWidget<Platform::Ui::CanvasGroup>()->alpha();
    }
    // The other helpers read objects that live in this scene, so they may be called only while
    // this returns true.
    bool OwnSceneLoaded() {
        const Platform::Scene* own = engine.Scenes().GetSceneByName("Preloader");
        return own && own->isLoaded();
    }

    std::shared_ptr<ScriptedLoad> load = std::make_shared<ScriptedLoad>();
    PreloaderComponent* preloader = nullptr;
};

TEST_F(PreloaderTest, ASlowLoadKeepsTheBarLowUntilNinetyPercentThenItFillsInHalfASecond) {
    struct Step {
        float progress;
        float bar;
    };
    // Below 90 % the bar shows 0.3 of the load's progress: 0.5 gives 0.15 and 0.89 gives 0.267.
    for (const Step& step : {Step{0.0f, 0.0f}, Step{0.5f, 0.15f}, Step{0.89f, 0.267f}}) {
        load->progress = step.progress;
        AdvanceFrame(Frame);
        EXPECT_NEAR(Bar(), step.bar, 1e-6f) << "at progress " << step.progress;
    }
    load->progress = PreloaderComponent::MaxProgress;
    AdvanceFrame(Frame);  // the loop sees 90 %: the fill starts from 0.267
    const float start = 0.89f * PreloaderComponent::VisualProgressFactor;
    // The first frame covers a fifth of what is left: 0.267 + 0.733 * 0.2 = 0.4136.
    EXPECT_NEAR(Bar(), start + (1.0f - start) * 0.2f, 1e-5f) << "one frame of 0.1 s of the 0.5 s fill";
    // Three more frames bring the fill to 0.4 s, still short of full; the one after them completes
    // the 0.5 s.
    for (int frame = 0; frame < 3; ++frame) AdvanceFrame(Frame);
    EXPECT_LT(Bar(), 1.0f);
    AdvanceFrame(Frame);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(PreloaderTest, AfterTheFillTheBarGoesThenThePreloaderFadesAndItsSceneIsUnloaded) {
    load->done = true;
    struct Snapshot {
        float bar;
        bool barShown;
        float barAlpha;
        float preloaderAlpha;
    };
    std::vector<Snapshot> shown;
    for (int frame = 0; frame < FrameLimit && OwnSceneLoaded(); ++frame) {
        AdvanceFrame(Frame);
        // The frame just run may have unloaded the scene, so this is asked again before its nodes
        // are read.
        if (OwnSceneLoaded())
            shown.push_back({Bar(), Root().Find("ProgressBar")->activeSelf(), Alpha("ProgressBar"), Alpha("")});
    }
    ASSERT_FALSE(OwnSceneLoaded());

    // The first frame without the bar splits the recording: before it the preloader stays opaque,
    // and from it on the alpha drops by 0.2 a frame, a fade of 0.5 s.
    const auto hidden = std::find_if(shown.begin(), shown.end(), [](const Snapshot& s) { return !s.barShown; });
    ASSERT_NE(hidden, shown.end());
    EXPECT_FLOAT_EQ(hidden->bar, 1.0f);
    EXPECT_FLOAT_EQ(hidden->barAlpha, 0.0f) << "the bar fades in 0.1 s, one frame";
    std::vector<float> preloaderAlpha;
    for (auto it = hidden; it != shown.end(); ++it) preloaderAlpha.push_back(it->preloaderAlpha);
    const std::vector<float> expected{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    ASSERT_GE(preloaderAlpha.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(preloaderAlpha[i], expected[i], 1e-5f) << i;
    for (auto it = shown.begin(); it != hidden; ++it) EXPECT_FLOAT_EQ(it->preloaderAlpha, 1.0f);
}

} // namespace
