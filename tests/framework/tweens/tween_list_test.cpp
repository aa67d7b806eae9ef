/*
 * Runs pooled probe tweens through a TweenList and reads what happened from a shared log of names.
 * Update walks from last to first, drops finished and stale entries and puts a finished tween's
 * successor in the list, while SendMessage walks from first to last. Tweens still listed at the
 * end of a test go back to the pool in TearDown; those outside the list are disposed by the test
 * itself.
 */
#include "framework/tweens/tween_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_tween.h"

namespace {

using namespace Plugins::Engine::Tweens;
using TweenTests::ProbeTween;

class TweenListTest : public ::testing::Test {
protected:
    ProbeTween& Make(const char* name, float time = 1.0f) {
        ProbeTween& tween = Tween::Create<ProbeTween>();
        tween.name = name;
        tween.updateLog = &updateLog;
        tween.SetTime(time);
        return tween;
    }
    // Disposal clears the probes' pointer to updateLog, which must happen before the log is
    // destroyed with the fixture.
    void TearDown() override { list.DisposeAndClear(); }

    TweenList list;
    std::vector<std::string> updateLog;
};

TEST_F(TweenListTest, UpdatesFromLastToFirst) {
    list.Add(Make("a"));
    list.Add(Make("b"));
    list.Add(Make("c"));
    list.Update(0.1f);
    EXPECT_EQ(updateLog, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(TweenListTest, CompletedTweenGoesBackToItsPoolAndItsNextStartsNextUpdate) {
    ProbeTween& first = Make("first", 0.5f);
    ProbeTween& second = Make("second");
    ProbeTween& other = Make("other");
    first.Then(second);
    list.Add(other);
    list.Add(first);

    list.Update(0.5f);
    EXPECT_TRUE(first.isDisposed());
    EXPECT_FALSE(list.Contains(first));
    EXPECT_TRUE(list.Contains(second));
    EXPECT_TRUE(second.ratios.empty()) << "the next tween first runs in the next update";

    // second has now run 0.25 s of its 1 s, a ratio of 0.25; the 0.5 s that finished first is not
    // carried over.
    list.Update(0.25f);
    EXPECT_EQ(second.ratios, std::vector<float>{0.25f});
    EXPECT_EQ(list.Count(), 2u);

    // The pooled tween is handed out again, reset.
    ProbeTween& reused = Tween::Create<ProbeTween>();
    EXPECT_EQ(&reused, &first);
    EXPECT_FALSE(reused.isCompleted);
    reused.Dispose();
}

TEST_F(TweenListTest, TweenDisposedOrReusedElsewhereIsDroppedWithoutUpdating) {
    ProbeTween& disposed = Make("disposed");
    ProbeTween& kept = Make("kept");
    list.Add(disposed);
    list.Add(kept);
    disposed.Dispose();
    list.Update(0.1f);
    EXPECT_EQ(updateLog, std::vector<std::string>{"kept"});
    EXPECT_EQ(list.Count(), 1u);

    // Disposed and handed out again for another use: this list's entry is stale.
    kept.Dispose();
    ProbeTween& reused = Tween::Create<ProbeTween>();
    ASSERT_EQ(&reused, &kept);
    // The object is in use again at the same address, so the list has to tell its earlier use from
    // the present one and leave the new user's tween alone.
    list.Update(0.1f);
    EXPECT_TRUE(reused.ratios.empty());
    EXPECT_EQ(list.Count(), 0u);
    reused.Dispose();
}

TEST_F(TweenListTest, CallbacksMayChangeTheListWhileItUpdates) {
    ProbeTween& removed = Make("removed");
    ProbeTween& added = Make("added");
    ProbeTween& finishing = Make("finishing", 0.1f);
    // removed sits at index 0 and finishing at index 1, so this callback runs before the walk
    // reaches removed, which must then be skipped; added has to wait for the next update.
    finishing.OnComplete([&] {
        list.Remove(removed);
        list.Add(added);
    });
    list.Add(removed);
    list.Add(finishing);
    list.Update(0.1f);
    EXPECT_EQ(updateLog, std::vector<std::string>{"finishing"});
    EXPECT_FALSE(list.Contains(removed));
    EXPECT_EQ(list.Count(), 1u);
    list.Update(0.1f);
    EXPECT_EQ(added.ratios.size(), 1u);
    // No longer in the list, so TearDown would not return it to the pool.
    removed.Dispose();
}

TEST_F(TweenListTest, SendMessageReachesEveryTweenFirstToLast) {
    list.Add(Make("a"));
    list.Add(Make("b"));
    list.SendMessage("pause");
    EXPECT_EQ(updateLog, (std::vector<std::string>{"a:pause", "b:pause"}));
}

TEST_F(TweenListTest, DisposeAndClearReturnsChainedTweensToo) {
    ProbeTween& head = Make("head");
    ProbeTween& tail = Make("tail");
    head.Then(tail);
    list.Add(head);
    list.DisposeAndClear();
    EXPECT_TRUE(head.isDisposed());
    EXPECT_TRUE(tail.isDisposed());
    EXPECT_EQ(list.Count(), 0u);
}

} // namespace
