/*
 * Tests a pool that keeps one shared instance per item type, creates items on demand and takes
 * them back through the item's own Dispose. A new item gets the next id, and a parked one is
 * reused with its old id. As the counts and ids are compared exactly, a test that uses the pool
 * needs a Tag no other test uses.
 */
#include "framework/pooling/pool.h"

#include <gtest/gtest.h>

#include "framework/pooling/pool_item.h"

namespace {

using Tavix::Pooling::Pool;
using Tavix::Pooling::PoolItem;

// Pools are per type and live for the whole run, so each test pools its own item type.
template <int Tag>
class Item : public PoolItem {
public:
    int value = 0;
    int resets = 0;

protected:
    // Runs as part of Dispose. The resets count shows whether a repeated Dispose runs it again.
    void OnDisposed() override {
        value = 0;
        ++resets;
    }
};

TEST(PoolTest, NewItemsGetIdsCountingFromZero) {
    using Numbered = Item<1>;
    const float first = Pool<Numbered>::Create().instanceID();
    const float second = Pool<Numbered>::Create().instanceID();
    const float third = Pool<Numbered>::Create().instanceID();
    EXPECT_EQ(first, 0.0f);
    EXPECT_EQ(second, 1.0f);
    EXPECT_EQ(third, 2.0f);
    // The pool's id is the next one to be given out, so it is 3 after ids 0, 1 and 2.
    EXPECT_EQ(Pool<Numbered>::Instance().id(), 3.0f);
}

TEST(PoolTest, DisposedItemIsResetAndReusedLastParkedFirst) {
    using Reused = Item<2>;
    Reused& a = Pool<Reused>::Create();
    Reused& b = Pool<Reused>::Create();
    a.value = 7;
    a.Dispose();
    b.Dispose();
    EXPECT_TRUE(a.isDisposed());
    EXPECT_EQ(a.value, 0);

    Reused& again = Pool<Reused>::Create();
    EXPECT_EQ(&again, &b);
    EXPECT_EQ(&Pool<Reused>::Create(), &a);
    EXPECT_FALSE(a.isDisposed());
    EXPECT_EQ(a.instanceID(), 0.0f);  // a reused item keeps its id
    // Still 2, because reusing an item does not use up an id.
    EXPECT_EQ(Pool<Reused>::Instance().id(), 2.0f);
}

TEST(PoolTest, DisposingTwiceParksOnceAndCountsOnce) {
    using Twice = Item<3>;
    Twice& item = Pool<Twice>::Create();
    item.Dispose();
    item.Dispose();
    EXPECT_EQ(item.disposeCounter(), 1.0f);
    EXPECT_EQ(item.resets, 1);
    EXPECT_EQ(Pool<Twice>::Instance().ParkedCount(), 1u);

    Twice& first = Pool<Twice>::Create();
    Twice& second = Pool<Twice>::Create();
    EXPECT_EQ(&first, &item);
    // Had the item been parked twice, the second Create would have returned it again.
    EXPECT_NE(&second, &item);

    // Create cleared the disposed state, so this Dispose counts again and takes the counter from 1
    // to 2.
    first.Dispose();
    EXPECT_EQ(item.disposeCounter(), 2.0f);
}

TEST(PoolTest, FillTopsTheParkedItemsUpToTheAmount) {
    using Filled = Item<4>;
    Pool<Filled>& pool = Pool<Filled>::Instance();
    Pool<Filled>::Fill(3);
    Pool<Filled>::Fill(3);
    EXPECT_EQ(pool.ParkedCount(), 3u);
    EXPECT_EQ(pool.id(), 3.0f);

    Filled& taken = Pool<Filled>::Create();
    EXPECT_FALSE(taken.isDisposed());
    // Two items are still parked after the Create, so this adds nothing. The Fill(3) after it
    // makes exactly one, which moves the id from 3 to 4.
    Pool<Filled>::Fill(2);
    EXPECT_EQ(pool.ParkedCount(), 2u);
    Pool<Filled>::Fill(3);
    EXPECT_EQ(pool.ParkedCount(), 3u);
    EXPECT_EQ(pool.id(), 4.0f);

    // Parked items count as disposed, so disposing the one handed out parks it exactly once.
    taken.Dispose();
    taken.Dispose();
    EXPECT_EQ(pool.ParkedCount(), 4u);
}

TEST(PoolTest, ItemMadeOutsideAPoolIsOnlyReset) {
    // A local object that Create did not make. Parking it would leave the pool holding an item
    // that dies with this test.
    Item<5> loose;
    loose.value = 3;
    loose.Dispose();
    EXPECT_TRUE(loose.isDisposed());
    EXPECT_EQ(loose.value, 0);
    EXPECT_EQ(Pool<Item<5>>::Instance().ParkedCount(), 0u);
}

} // namespace
