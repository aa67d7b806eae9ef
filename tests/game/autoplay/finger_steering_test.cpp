#include "game/autoplay/finger_steering.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/math/quaternion.h"

namespace Game::Autoplay {
namespace {

constexpr Platform::Vector2 Screen{1080.0f, 1920.0f};
constexpr float MaxOffsetX = 3.5f;
constexpr float Depth = 8.0f;
constexpr int FramesPerMove = 30;

// The camera stands Depth behind z 0, so without pitch a point at z 0 is exactly Depth in front of
// it.
Platform::CameraState CameraWith(float fieldOfView, float pitch) {
    Platform::CameraState state;
    state.position = {0.0f, 6.0f, -Depth};
    state.rotation = Platform::Quaternion::Euler(pitch, 0.0f, 0.0f);
    state.lens.fieldOfView = fieldOfView;
    return state;
}

// The hero's side of a touch: his target follows 90 % of the first finger's sideways world
// movement at his depth, and stays where he is when the finger lifts.
struct HeroSteering {
    const Platform::CameraProjection& camera;
    float target = 0.0f;
    float heroX = 0.0f;
    std::optional<float> previous;
    int lifts = 0;

    float WorldX(Platform::Vector2 pixel) const {
        // The third component is the distance from the camera at which the pixel is turned into a
        // world point; the same pixel step means more world movement at a greater depth.
        return camera.ScreenToWorldPoint(Platform::Vector3(pixel.x, pixel.y, Depth)).x;
    }

    void Read(const Platform::Input& input) {
        if (input.touchCount() == 0) return;
        const Platform::Touch& touch = input.GetTouch(0);
        EXPECT_GE(touch.position.x, 0.0f);
        EXPECT_LE(touch.position.x, Screen.x);
        switch (touch.phase) {
        // A press sets just the reference point. Moving the target here would make it jump
        // whenever the finger comes down somewhere new.
        case Platform::TouchPhase::Began: previous = WorldX(touch.position); break;
        case Platform::TouchPhase::Moved:
        case Platform::TouchPhase::Stationary: {
            const float x = WorldX(touch.position);
            // Only the change since the last frame counts, so the target keeps what it gained
            // earlier. Reading previous needs a Began phase before it.
            target += (x - *previous) * FingerSteering::DragShare;
            previous = x;
            break;
        }
        case Platform::TouchPhase::Ended:
        case Platform::TouchPhase::Canceled:
            // Lifting gives up whatever part of the target the hero has not reached yet, which the
            // steering's estimate has to follow.
            target = heroX;
            previous.reset();
            ++lifts;
            break;
        }
    }
};

// One frame: the steering decides, the next input phase feeds it, the hero reads it.
void Frame(FingerSteering& steering, ScriptedFinger& finger, Platform::Input& input, HeroSteering& hero,
           float wanted, const Platform::CameraProjection& camera) {
    // The order matters: the steering sees the hero's x from the frame before, and BeginFrame must
    // precede Feed so that the hero reads this frame's phase.
    steering.Steer(wanted, {camera, Screen, hero.heroX, Depth, MaxOffsetX});
    input.BeginFrame();
    finger.Feed(input);
    hero.Read(input);
}

TEST(FingerSteeringTest, DragsTheHerosTargetToTheWantedX) {
    struct Case {
        float fieldOfView;
        float pitch;
    };
    for (const Case c : {Case{60.0f, 0.0f}, Case{40.0f, 25.0f}}) {
        const Platform::CameraProjection camera(CameraWith(c.fieldOfView, c.pitch), Screen);
        ScriptedFinger finger;
        FingerSteering steering(finger);
        Platform::Input input;
        input.SetScreenSize(Screen);
        HeroSteering hero{camera, 0.0f, 0.0f, std::nullopt, 0};
        // The last two lie beyond the road, so the target must settle at 3.5 and -3.5.
        for (const float wanted : {1.5f, -2.0f, 0.25f, 9.0f, -9.0f}) {
            // Far moves take the finger to the side of the screen and back to the middle.
            for (int frame = 0; frame < FramesPerMove; ++frame) {
                Frame(steering, finger, input, hero, wanted, camera);
                hero.heroX = hero.target; // a hero who keeps up
            }
            EXPECT_NEAR(hero.target, std::clamp(wanted, -MaxOffsetX, MaxOffsetX), 1e-3f)
                << "fov " << c.fieldOfView << " pitch " << c.pitch << " wanted " << wanted;
            EXPECT_NEAR(steering.TargetEstimate(), hero.target, 1e-3f);
        }
    }
}

TEST(FingerSteeringTest, PressesAgainAtTheMiddleWhenTheScreenEndsOrTheHeroIsHeldBack) {
    struct Case {
        const char* name;
        float fieldOfView;
        // The hero does not follow his target (a road's limit holds him).
        bool heldBack;
    };
    // At 10 degrees the view at depth 8 is at most 2 * 8 * tan(5°), about 1.4 across, so a target
    // of 3.0 cannot be reached in one press.
    for (const Case c : {Case{"screen edge", 10.0f, false}, Case{"held back", 60.0f, true}}) {
        const Platform::CameraProjection camera(CameraWith(c.fieldOfView, 0.0f), Screen);
        ScriptedFinger finger;
        FingerSteering steering(finger);
        Platform::Input input;
        input.SetScreenSize(Screen);
        HeroSteering hero{camera, 0.0f, 0.0f, std::nullopt, 0};
        for (int frame = 0; frame < 90; ++frame) {
            Frame(steering, finger, input, hero, 3.0f, camera);
            // When held back, the hero's x stays 0 and each lift returns his target there, so that
            // case checks the estimate but not arrival at 3.0.
            if (!c.heldBack) hero.heroX = hero.target;
        }
        EXPECT_GT(hero.lifts, 0) << c.name;
        EXPECT_NEAR(steering.TargetEstimate(), hero.target, 1e-3f) << c.name;
        if (!c.heldBack) {
            EXPECT_NEAR(hero.target, 3.0f, 1e-3f) << c.name;
        }
    }
}

// Wanted x values a little apart frame by frame (less than half a pixel of finger each): the
// finger stays down; a lifted finger would leave the hero not steering at all for frames.
TEST(FingerSteeringTest, KeepsTheFingerDownForMovesOfLessThanAPixel) {
    const Platform::CameraProjection camera(CameraWith(60.0f, 0.0f), Screen);
    ScriptedFinger finger;
    FingerSteering steering(finger);
    Platform::Input input;
    input.SetScreenSize(Screen);
    HeroSteering hero{camera, 0.0f, 0.0f, std::nullopt, 0};
    const float worldPerPixel = hero.WorldX({Screen.x * 0.5f + 1.0f, 0.0f}) - hero.WorldX({Screen.x * 0.5f, 0.0f});
    float wanted = 1.0f;
    for (int frame = 0; frame < FramesPerMove; ++frame) {
        Frame(steering, finger, input, hero, wanted, camera);
        hero.heroX = hero.target;
    }
    const int liftsBefore = hero.lifts;
    for (int frame = 0; frame < 2 * FramesPerMove; ++frame) {
        wanted += 0.3f * worldPerPixel * FingerSteering::DragShare;
        Frame(steering, finger, input, hero, wanted, camera);
        hero.heroX = hero.target;
    }
    EXPECT_EQ(hero.lifts, liftsBefore);
    EXPECT_NEAR(hero.target, wanted, worldPerPixel);
}

TEST(FingerSteeringTest, ATapIsAPressAndAReleaseInTheNextFrame) {
    ScriptedFinger finger;
    FingerSteering steering(finger);
    Platform::Input input;
    // Tap only queues the press: the finger is not down until Feed runs. The third frame below
    // proves that nothing follows the release.
    steering.Tap({540.0f, 960.0f});
    EXPECT_FALSE(finger.IsDown());
    std::vector<Platform::TouchPhase> phases;
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        finger.Feed(input);
        if (input.touchCount() > 0) phases.push_back(input.GetTouch(0).phase);
    }
    EXPECT_EQ(phases, (std::vector{Platform::TouchPhase::Began, Platform::TouchPhase::Ended}));
}

} // namespace
} // namespace Game::Autoplay
