/*
 * Checks the readable type names: namespaces are joined with dots, and the short form drops only
 * the outer type's namespace, leaving template arguments qualified.
 */
#include "framework/core/type_name.h"

#include <gtest/gtest.h>

namespace Game::Models {
struct GameModel {};
template <typename T>
struct Box {};
} // namespace Game::Models

namespace {
struct Hidden {};
} // namespace

TEST(TypeName, QualifiedAndShortNames) {
    using Game::Models::Box;
    using Game::Models::GameModel;
    EXPECT_EQ(Tavix::QualifiedTypeName<GameModel>(), "Game.Models.GameModel");
    EXPECT_EQ(Tavix::ShortTypeName<GameModel>(), "GameModel");
    EXPECT_EQ(Tavix::QualifiedTypeName<Box<GameModel>>(), "Game.Models.Box<Game.Models.GameModel>");
    EXPECT_EQ(Tavix::ShortTypeName<Box<GameModel>>(), "Box<Game.Models.GameModel>");
    // The unnamed namespace adds no segment, so even the qualified name is bare.
    EXPECT_EQ(Tavix::QualifiedTypeName<Hidden>(), "Hidden");
    EXPECT_EQ(Tavix::QualifiedTypeName<int>(), "int");
}
