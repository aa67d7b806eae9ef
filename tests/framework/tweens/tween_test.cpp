/*
 * Steps single tweens by hand and compares the ratios and deltas that a probe records, then checks
 * TransformData on its own. A tween first uses up its delay, then turns elapsed time into a ratio
 * shaped by its type, and calls back once on completion. Tweens come from a pool, so the tests
 * dispose what they make and check that a reused one carries nothing over.
 */
#include "framework/tweens/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "probe_tween.h"

namespace {

using namespace Plugins::Engine::Tweens;
using TweenTests::ProbeTween;

// Plain storage for a position and a scale, so a test can see exactly what was written.
struct Node : ITransformNode {
    Node(Platform::Vector3 position_ = {}, Platform::Vector3 scale_ = {1, 1, 1}) : position(position_), scale(scale_) {}
    Platform::Vector3 position;
    Platform::Vector3 scale;
    Platform::Vector3 localPosition() const override { return position; }
    void SetLocalPosition(Platform::Vector3 value) override { position = value; }
    Platform::Vector3 localScale() const override { return scale; }
    void SetLocalScale(Platform::Vector3 value) override { scale = value; }
};

class TweenTest : public ::testing::Test {
protected:
    ProbeTween& Make(TweenType shape = TweenType::Linear) {
        ProbeTween& tween = Tween::Create<ProbeTween>();
        // The shape must be set before Init, since the probe copies it to its type in
        // OnInitialized.
        tween.shape = shape;
        tween.Init(placement);
        return tween;
    }
    Node outer;
    Node inner;
    TransformData placement{outer, inner};
};

TEST_F(TweenTest, DelaySwallowsWholeUpdatesThenTimeCounts) {
    ProbeTween& tween = Make();
    int completions = 0;
    tween.WithDelay(0.5f).SetTime(0.75f).OnComplete([&] { ++completions; });
    // The first two updates use up the 0.5 s delay; the next two give 0.25 / 0.75 and 0.5 / 0.75.
    for (int update = 1; update <= 4; ++update) tween.Update(0.25f);
    EXPECT_EQ(tween.ratios, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f}));
    EXPECT_FALSE(tween.isCompleted);
    tween.Update(0.25f);
    EXPECT_TRUE(tween.isCompleted);
    EXPECT_EQ(tween.Ratio(), 1.0f);
    EXPECT_EQ(completions, 1);
    tween.Update(0.25f);
    EXPECT_EQ(completions, 1) << "the completion callback runs once";
    tween.Dispose();
}

TEST_F(TweenTest, TypeShapesTheRatioAndDeltaFollowsIt) {
    struct Case {
        TweenType type;
        float half;
        float end;
    };
    // half and end are the ratios at 0.5 s and 1 s of a 1 s tween; QuadOut gives 0.5² = 0.25 at
    // half. The end of Sin is computed rather than written as 0, because the sine of a float π is
    // not exactly zero.
    const Case cases[] = {
        {TweenType::Linear, 0.5f, 1.0f},
        {TweenType::QuadOut, 0.25f, 1.0f},
        {TweenType::Sin, 1.0f, std::sin(3.1415927f)},
        {TweenType::FadingSin, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        ProbeTween& tween = Make(c.type);
        tween.SetTime(1.0f);
        tween.Update(0.5f);
        tween.Update(0.5f);
        EXPECT_EQ(tween.ratios, (std::vector<float>{c.half, c.end})) << static_cast<int>(c.type);
        // The first delta counts from 0, the second from the ratio before it: for QuadOut 0.25,
        // then 0.75.
        EXPECT_EQ(tween.deltas, (std::vector<float>{c.half, c.end - c.half})) << static_cast<int>(c.type);
        tween.Dispose();
    }
}

TEST_F(TweenTest, NoDurationCompletesOnTheFirstUpdateWithTheEndRatio) {
    for (float time : {0.0f, -1.0f}) {
        ProbeTween& tween = Make();
        tween.SetTime(time);
        // A step of zero with no duration must not come out as 0 / 0; the ratio goes straight to
        // 1.
        tween.Update(0.0f);
        EXPECT_TRUE(tween.isCompleted) << time;
        EXPECT_EQ(tween.ratios, std::vector<float>{1.0f}) << time;
        tween.Dispose();
    }
}

TEST_F(TweenTest, DisposedTweenComesBackReset) {
    ProbeTween& first = Make(TweenType::QuadOut);
    ProbeTween& next = Make();
    int completions = 0;
    EXPECT_EQ(&first.SetTime(2.0f).WithDelay(1.0f).OnComplete([&] { ++completions; }).Then(next), &next);
    EXPECT_EQ(first.nextTween, &next);
    // The first update is taken by the 1 s delay and the second runs past the 2 s duration, so the
    // callback fires once before disposal.
    first.Update(1.0f);
    first.Update(5.0f);
    first.Dispose();

    ProbeTween& reused = Tween::Create<ProbeTween>();
    ASSERT_EQ(&reused, &first);
    EXPECT_FALSE(reused.isCompleted);
    EXPECT_EQ(reused.nextTween, nullptr);
    EXPECT_EQ(reused.Placement(), nullptr);
    reused.Update(0.15f);  // the default 0.3 s, linear, no delay
    EXPECT_EQ(reused.ratios, std::vector<float>{0.5f});
    reused.Update(0.15f);
    EXPECT_TRUE(reused.isCompleted);
    EXPECT_EQ(completions, 1) << "the old callback is gone";
    reused.Dispose();
    next.Dispose();
}

TEST_F(TweenTest, CompletionCallbackMayDisposeItsTween) {
    ProbeTween& tween = Make();
    bool done = false;
    // A capture too large to sit inside the callback object, so a freed callback shows.
    tween.SetTime(0.1f).OnComplete([&tween, &done, note = std::string(64, 'x')] {
        tween.Dispose();
        done = note.size() == 64;
    });
    tween.Update(0.1f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(tween.isDisposed());
}

TEST(TransformDataTest, ReadsTheOuterNodeAndWritesBothKeepingDepth) {
    Node outer({1, 2, 3}, {4, 5, 6});
    Node inner({1, 2, 3}, {4, 5, 6});
    TransformData data(outer, inner);
    EXPECT_EQ(data.scaleX, 1.0f);
    data.Init();
    EXPECT_EQ(data.scaleY, 5.0f);
    EXPECT_EQ(data.x, 1.0f);
    EXPECT_EQ(data.position().y, 2.0f);

    data.x = 7;
    data.localY = 8;
    data.localScaleX = 0.5f;
    data.Apply();
    EXPECT_EQ(outer.position.x, 7.0f);
    EXPECT_EQ(outer.position.z, 3.0f);
    EXPECT_EQ(inner.position.y, 8.0f);
    EXPECT_EQ(inner.position.z, 3.0f);
    EXPECT_EQ(inner.scale.x, 0.5f);
    // The local scale starts at 1 and is not read from the inner node, so Apply replaces its 5.
    EXPECT_EQ(inner.scale.y, 1.0f);
    EXPECT_EQ(inner.scale.z, 6.0f) << "a zero depth scale would flatten the node";

    data.Reset();
    EXPECT_EQ(data.x, 0.0f);
    EXPECT_EQ(data.scaleY, 1.0f);
}

} // namespace
