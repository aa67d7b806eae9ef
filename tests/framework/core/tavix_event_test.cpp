/*
 * Checks that an event is an identity and not a value: each object has its own hash, cannot be
 * copied, and hands over hash and cross-context mark when moved. The events under test are static
 * constants, the way a catalogue of events is declared.
 */
#include "framework/core/tavix_event.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "framework/core/spatial_events.h"
#include "framework/core/typed_events.h"

using Tavix::Essence::TavixEvent;

namespace {

struct Catalogue {
    inline static const TavixEvent<> Loaded;
    inline static const Game::Constants::IntEvent Score;
    // The mark is set on the temporary, before the constant is initialised from it, because a
    // const event can no longer be marked.
    inline static const Game::Constants::FloatEvent Shake = Game::Constants::FloatEvent().CrossContext();
    inline static const Game::Constants::VectorEvent Touch;
};

} // namespace

TEST(TavixEvent, EachEventIsItsOwnIdentity) {
    // A set drops duplicates, so four entries mean four different hashes.
    const std::set<std::int32_t> hashes = {Catalogue::Loaded.Hash(), Catalogue::Score.Hash(),
                                           Catalogue::Shake.Hash(), Catalogue::Touch.Hash()};
    EXPECT_EQ(hashes.size(), 4u);
    EXPECT_NE(Catalogue::Loaded, Catalogue::Touch);
    EXPECT_EQ(Catalogue::Score, Catalogue::Score);
    static_assert(!std::is_copy_constructible_v<TavixEvent<int>> && !std::is_copy_assignable_v<TavixEvent<int>>,
                  "events are identities: a copy would be a second object with the same identity");
}

TEST(TavixEvent, CrossContextMarksTheEventItself) {
    EXPECT_TRUE(Catalogue::Shake.IsCrossContext());
    EXPECT_FALSE(Catalogue::Score.IsCrossContext());

    TavixEvent<> local;
    // Saved before the move, since local should not be consulted afterwards.
    const std::int32_t hash = local.Hash();
    TavixEvent<>& marked = local.CrossContext();
    EXPECT_EQ(&marked, &local);
    EXPECT_TRUE(local.IsCrossContext());

    TavixEvent<> moved = std::move(local);
    EXPECT_EQ(moved.Hash(), hash) << "moving carries the identity";
    EXPECT_TRUE(moved.IsCrossContext());
}
