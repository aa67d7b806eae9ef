/*
 * Follows a lazily found or created singleton through its life. The first Instance call looks for
 * a component already in the scene and otherwise creates one on a persistent object; later calls
 * return the same one. Destroying it during play allows a new one, while destroying it after quit
 * makes Instance return null from then on. The log is compared as a whole list, so an extra
 * message fails a test too.
 */
#include "framework/values/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/async/async_fixture.h"
#include "platform/scene/scene.h"

// Each test uses its own singleton type: the "destroyed on quit" mark lasts for the whole run.
namespace SingletonTests {

template <int Tag>
class Audio final : public Platform::Cloneable<Audio<Tag>, Singleton<Audio<Tag>>> {};

} // namespace SingletonTests

namespace {

using SingletonTests::Audio;

class SingletonTest : public AsyncTests::SceneLoopFixture {
protected:
    std::vector<std::string> Infos() const { return log.MessagesAt(Platform::LogLevel::Info); }
};

TEST_F(SingletonTest, TheFirstInstanceIsMadeOnAPersistentObjectAndKept) {
    using Made = Audio<1>;
    Made* first = Made::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "~SingletonTests.Audio<1>");
    EXPECT_EQ(&first->gameObject().scene(), &scenes.persistentScene());
    // Loading another scene shows that the instance outlives the scene that was active when it was
    // made.
    scenes.RegisterScene("Main", 1, [](Platform::Scene&) {});
    scenes.LoadSceneAsync("Main");
    clock.AdvanceFrame(Frame);

    EXPECT_EQ(Made::Instance(), first);
    EXPECT_EQ(Infos(), std::vector<std::string>{"[Singleton] An instance of SingletonTests.Audio<1> is needed in the "
                                                "scene, so '~SingletonTests.Audio<1>' was created with "
                                                "DontDestroyOnLoad."});
}

TEST_F(SingletonTest, OneInASceneIsTakenAndSeveralAreAnError) {
    using Found = Audio<2>;
    // The component sits on a child object, and the log must name that child, Player, and not its
    // parent Music.
    Found& placed = level.CreateGameObject("Music").CreateChild("Player").AddComponent<Found>();
    EXPECT_EQ(Found::Instance(), &placed);
    EXPECT_EQ(Infos(), std::vector<std::string>{"[Singleton] Using instance already created: Player"});

    using Doubled = Audio<3>;
    Doubled& one = level.CreateGameObject("One").AddComponent<Doubled>();
    level.CreateGameObject("Two").AddComponent<Doubled>();
    // Two instances log an error, but the caller still gets a usable one, here the one placed
    // first.
    EXPECT_EQ(Doubled::Instance(), &one);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be "
                                                     "more than 1 singleton! Reopenning the scene might fix it."});
}

TEST_F(SingletonTest, DestroyedOnQuitItIsNeverMadeAgainDestroyedOtherwiseItIsReplaced) {
    using Replaced = Audio<4>;
    // Immediate destruction matters: the object must be gone before the next Instance call, which
    // would otherwise find it.
    Platform::DestroyImmediate(Replaced::Instance()->gameObject());
    Replaced* second = Replaced::Instance();
    ASSERT_NE(second, nullptr) << "a singleton destroyed during play is made again";

    // Quit has to come before the destruction, because the same destruction during play, as above,
    // leads to a new instance.
    loop.Quit();
    Platform::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Replaced::Instance(), nullptr);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"[Singleton] Instance 'SingletonTests.Audio<4>' already "
                                                       "destroyed on application quit. Won't create again - returning "
                                                       "null."});
}

} // namespace
