#pragma once
// One feeding call of the input (what the window's events and scripted sources call), kept so a
// run's input can be written down and fed again in a later run (a replay).

#include <cstdint>

#include "platform/input/key.h"
#include "platform/math/vector2.h"

namespace Platform {

class Input;
struct TouchSource;

struct InputCall {
    enum class Kind : std::uint8_t {
        ScreenSize, FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseButtonDown, MouseButtonUp,
        MouseWheel, KeyDown, KeyUp, ReleaseAll
    };
    /// The last kind, for readers that check a stored value.
    static constexpr Kind LastKind = Kind::ReleaseAll;

    Kind kind = Kind::MouseMove;
    std::int64_t device = 0;
    std::int64_t finger = 0;
    /// A position, a screen size or wheel steps, by kind.
    Vector2 value;
    MouseButton button = MouseButton::Left;
    Key key = Key::Unknown;

    bool operator==(const InputCall&) const = default;
};

/// Makes the call on `input`.
void Apply(Input& input, const InputCall& call);

} // namespace Platform
