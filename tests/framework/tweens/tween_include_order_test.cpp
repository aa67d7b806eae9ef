// The tween header after a header that opens Plugins::Tavix: inside Plugins::Engine::Tweens an
// unqualified Tavix:: would then name Plugins::Tavix, so this file stops compiling if the tween
// header loses its fully qualified names.
#include "framework/values/float_value.h"

#include "framework/tweens/tween.h"

#include <gtest/gtest.h>

#include "probe_tween.h"

namespace {

TEST(TweenIncludeOrderTest, APooledTweenWorksAfterTheFloatValueHeader) {
    Plugins::Tavix::DataTypes::FloatValue value(1.0f);
    auto& tween = Plugins::Engine::Tweens::Tween::Create<TweenTests::ProbeTween>();
    EXPECT_FALSE(tween.isDisposed());
    tween.Dispose();
    EXPECT_TRUE(tween.isDisposed());
    EXPECT_EQ(value.Value, 1.0f);
}

} // namespace
