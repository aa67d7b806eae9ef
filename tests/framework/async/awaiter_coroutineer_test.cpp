/*
 * Follows the one object that carries the waits of awaiting code: it appears with the first await,
 * sits in the persistent scene and serves later awaits across scene loads. The tests find it by
 * name in the scenes and compare it with AwaiterCoroutineer::Instance(). Creating it requires a
 * SceneHost, and destroying it ends its waits but not the methods that were waiting.
 */
#include "framework/async/awaiter_coroutineer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "async_fixture.h"
#include "framework/async/async_task.h"
#include "framework/core/tavix_exception.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

using namespace Tavix::Async;

class AwaiterCoroutineerTest : public AsyncTests::SceneLoopFixture {
protected:
    /// The objects named "AwaiterCoroutineer" in every scene, the persistent one included.
    std::vector<Platform::GameObject*> RunnerObjects() const {
        std::vector<Platform::GameObject*> found;
        // The persistent scene is added by hand because the indexed scenes do not include it.
        std::vector<Platform::Scene*> all{&scenes.persistentScene()};
        for (int i = 0; i < scenes.sceneCount(); ++i) all.push_back(&scenes.GetSceneAt(i));
        for (Platform::Scene* scene : all)
            for (Platform::GameObject* root : scene->GetRootGameObjects())
                if (root->name() == AwaiterCoroutineer::ObjectName) found.push_back(root);
        return found;
    }

    Platform::SequenceRunner owner{"LevelFlowController"};
};

AsyncTask<> NextFrames(int count, int& resumes) {
    for (int i = 0; i < count; ++i) {
        co_await WaitForNextFrame{};
        ++resumes;
    }
}

TEST_F(AwaiterCoroutineerTest, TheFirstAwaitMakesThePersistentRunnerAndLaterAwaitsReuseIt) {
    EXPECT_TRUE(RunnerObjects().empty());
    int resumes = 0;
    Start(owner, NextFrames(1, resumes));
    const std::vector<Platform::GameObject*> made = RunnerObjects();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(&made[0]->scene(), &scenes.persistentScene());
    EXPECT_EQ(made[0]->GetComponent<AwaiterCoroutineer>(), &AwaiterCoroutineer::Instance());

    scenes.RegisterScene("Main", 1, [](Platform::Scene&) {});
    // The second method starts while this load is pending, so its waits span the change of scene.
    // Its two resumes and the first method's one make the 3 expected below.
    scenes.LoadSceneAsync("Main");  // a single load unloads "Level"
    Start(owner, NextFrames(2, resumes));
    clock.AdvanceFrames(3, Frame);

    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(RunnerObjects(), made);
}

TEST(AwaiterCoroutineerWithoutHost, TheRunnerCannotBeMadeAndTheErrorSaysWhatToDo) {
    // A main loop alone is not enough; the error has to name the object that is still needed.
    Platform::MainLoop loop;
    try {
        AwaiterCoroutineer::Install();
        FAIL() << "made a runner without a SceneHost";
    } catch (const Tavix::TavixException& error) {
        EXPECT_NE(std::string(error.what()).find("create a Tavix::Async::SceneHost"), std::string::npos);
    }
}

// The waits and the method have different owners. Losing the runner leaves the method suspended
// for good, and its handle reports an end only once the owner's StopAll has run.
TEST_F(AwaiterCoroutineerTest, DestroyingTheRunnerEndsItsWaitsAndTheirAwaitersNeverResume) {
    int resumes = 0;
    const AsyncHandle<> handle = Start(owner, NextFrames(3, resumes));
    clock.AdvanceFrame(Frame);
    ASSERT_EQ(resumes, 1);

    Platform::DestroyImmediate(AwaiterCoroutineer::Instance().gameObject());
    clock.AdvanceFrames(3, Frame);

    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(handle.HasEnded()) << "the method stays with its owner, which frees it";
    owner.StopAll();
    EXPECT_TRUE(handle.HasEnded());
}

} // namespace
