/*
 * Checks the two pure parts of camera blending: the weight a blend definition gives for a progress
 * value, and the choice of a definition by the names of the outgoing and incoming cameras. Neither
 * needs a scene or a running brain.
 */
#include "platform/camera/camera_blend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Platform::AnimationCurve;
using Platform::CameraBlendDefinition;
using Platform::CameraBlendRule;
using Platform::CameraBlendStyle;

TEST(CameraBlendTest, WeightsFollowTheStyle) {
    // Rises to 2 at half way and falls back to 1, so it overshoots and exercises the upper limit
    // of the weight.
    auto backAndForth = std::make_shared<const AnimationCurve>(
        std::vector<Platform::CurveKey>{{0, 0, 0, 0, Platform::CurveInterpolation::Linear},
                                        {0.5f, 2, 0, 0, Platform::CurveInterpolation::Linear},
                                        {1, 1, 0, 0, Platform::CurveInterpolation::Linear}});
    struct Case {
        CameraBlendDefinition blend;
        float progress;
        float weight;
    };
    // Ease in and out follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Progress past
    // the end gives weight 1, and a custom style without a curve behaves as linear.
    const Case cases[] = {
        {{CameraBlendStyle::Cut, 1, {}}, 0.0f, 1.0f},
        {{CameraBlendStyle::Linear, 1, {}}, 0.25f, 0.25f},
        {{CameraBlendStyle::Linear, 1, {}}, 1.5f, 1.0f},
        {{CameraBlendStyle::EaseInOut, 1, {}}, 0.25f, 0.15625f},
        {{CameraBlendStyle::EaseInOut, 1, {}}, 0.5f, 0.5f},
        {{CameraBlendStyle::Custom, 1, backAndForth}, 0.25f, 1.0f},
        {{CameraBlendStyle::Custom, 1, backAndForth}, 0.5f, 1.0f}, // clamped to the whole picture
        {{CameraBlendStyle::Custom, 1, {}}, 0.25f, 0.25f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(test.blend.style) << " at " << test.progress);
        EXPECT_FLOAT_EQ(test.blend.Weight(test.progress), test.weight);
    }
    // A duration of zero makes any style a cut, here shown with linear.
    EXPECT_TRUE((CameraBlendDefinition{CameraBlendStyle::Linear, 0, {}}.IsCut()));
}

TEST(CameraBlendTest, RulesPreferTheExactPairThenTheIncomingCamera) {
    auto rule = [](const char* from, const char* to, float duration) {
        return CameraBlendRule{from, to, {CameraBlendStyle::Linear, duration, {}}};
    };
    // The catch-all stands first and the exact pair last, so taking the first match would fail.
    // Running to Wall fits all four rules and must yield 3; Idle to Wall fits two and must yield
    // 2.
    const std::vector<CameraBlendRule> rules = {rule("*", "*", 9), rule("Running", "*", 1), rule("*", "Wall", 2),
                                                rule("Running", "Wall", 3)};
    const CameraBlendDefinition fallback{CameraBlendStyle::Cut, 0, {}};
    struct Case {
        const char* from;
        const char* to;
        float duration;
    };
    const Case cases[] = {
        {"Running", "Wall", 3}, {"Idle", "Wall", 2}, {"Running", "Idle", 1}, {"Idle", "Fighting", 9}, {"", "Wall", 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.from << " -> " << test.to);
        EXPECT_EQ(Platform::FindCameraBlend(rules, test.from, test.to, fallback).duration, test.duration);
    }
    // Compares addresses: with no matching rule the caller gets a reference to its own fallback,
    // which must outlive the use of the result.
    EXPECT_EQ(&Platform::FindCameraBlend({}, "Running", "Wall", fallback), &fallback);
}

} // namespace
