/*
 * Checks that a binding marked CrossContext can be resolved from other containers once its owner
 * has been initialized, and is withdrawn when that owner is disposed or destroyed. The tests
 * compare the addresses of resolved instances, so equal addresses mean one shared object.
 * Published entries are state shared between containers, which is why a test has to let its own go
 * before another can publish the same type.
 */
#include "framework/core/mvc_container.h"

#include <gtest/gtest.h>

#include <memory>

#include "container_fixtures.h"

namespace MvcContainerTestLocal {

using Tavix::Essence::MvcContainer;
using namespace Fixtures;

namespace Game::Models {
struct GameModel {
    int level = 1;
};
} // namespace Game::Models

using Game::Models::GameModel;

TEST(MvcContainer, CrossContextBindingIsFoundFromEveryContainerBeforeALocalOne) {
    MvcContainer first;
    first.Bind<GameModel>().CrossContext();
    first.Initialize();

    MvcContainer second;
    EXPECT_TRUE(second.HasBinding<GameModel>());
    EXPECT_EQ(&second.GetInstance<GameModel>(), &first.GetInstance<GameModel>());

    second.Bind<GameModel>();
    second.Initialize();
    EXPECT_EQ(&second.GetInstance<GameModel>(), &first.GetInstance<GameModel>());
    // Kept for its address alone: it is compared after first has been disposed, but not
    // dereferenced.
    const auto* shared = &second.GetBindInfo(typeid(GameModel));

    first.Dispose();
    EXPECT_FALSE(first.HasBinding<GameModel>());
    EXPECT_NE(&second.GetBindInfo(typeid(GameModel)), shared)
        << "the local binding answers once the shared one is gone";
    EXPECT_EQ(second.GetInstance<GameModel>().level, 1);
}

TEST(MvcContainer, SecondPublisherOfATypeFailsUntilTheFirstIsDisposed) {
    MvcContainer first;
    first.Bind<GameModel>().CrossContext();
    first.Initialize();
    GameModel& published = first.GetInstance<GameModel>();

    auto rival = std::make_unique<MvcContainer>();
    rival->Bind<GameModel>().CrossContext();
    EXPECT_EQ(ErrorOf([&] { rival->Initialize(); }), "Type GameModel already added to cross-context.");

    // The rival failed to publish, so neither this Dispose nor its destructor at the reset below
    // may remove the entry that first owns.
    rival->Dispose();
    MvcContainer observer;
    EXPECT_EQ(&observer.GetInstance<GameModel>(), &published)
        << "the rival must not withdraw another container's entry";
    rival.reset();
    EXPECT_EQ(&observer.GetInstance<GameModel>(), &published);

    first.Dispose();
    MvcContainer successor;
    successor.Bind<GameModel>().CrossContext();
    EXPECT_NO_THROW(successor.Initialize());
    // The observer resolved the first container's object earlier, so this also shows that it does
    // not hold on to an old result.
    EXPECT_EQ(&observer.GetInstance<GameModel>(), &successor.GetInstance<GameModel>());
}

TEST(MvcContainer, SecondInitializeDoesNotCollideWithItsOwnEntries) {
    MvcContainer container;
    container.Bind<GameModel>().CrossContext();
    container.Initialize();
    EXPECT_NO_THROW(container.Initialize());
}

TEST(MvcContainer, DestructionWithoutDisposeWithdrawsItsEntries) {
    {
        MvcContainer shortLived;
        shortLived.Bind<Alpha>().CrossContext();
        shortLived.Initialize();
    }
    MvcContainer observer;
    EXPECT_FALSE(observer.HasBinding<Alpha>());
    EXPECT_EQ(ErrorOf([&] { observer.GetInstance<Alpha>(); }), "No bindings for Fixtures.Alpha");
}

} // namespace MvcContainerTestLocal
