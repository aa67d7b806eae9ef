#pragma once
// A finger the steering bot moves: what the bot decides in a frame is queued here and fed into
// the input in the next input phase through Input's own feeding calls (FingerDown, FingerMove,
// FingerUp), the path a real finger's events take, so the touch controller, the UI's pointer
// routing and the hero's steering see it as they see a player's finger.
//
// Main thread only. The queue has a fixed capacity; nothing is allocated.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/input/input.h"
#include "platform/math/vector2.h"

namespace Game::Autoplay {

class ScriptedFinger {
public:
    /// The touch device the bot's finger comes from (no SDL device or the mouse uses it).
    static constexpr std::int64_t TouchDevice = -0x424f54;
    /// Actions one frame can queue: lift, press again, move.
    static constexpr std::size_t Capacity = 4;

    /// Queues a press at `position` (pixels from the bottom left). Ignored while down, and when
    /// the queue is full.
    void Press(Platform::Vector2 position);
    /// Queues a move to `position`; moves in a row fold into one. Ignored while up.
    void MoveTo(Platform::Vector2 position);
    /// Queues lifting the finger where it is. Ignored while up, and when the queue is full.
    void Lift();

    /// Whether the finger is down, counting what is queued.
    bool IsDown() const { return _down; }
    /// Where the finger is, counting what is queued.
    Platform::Vector2 Position() const { return _position; }

    /// Feeds the queued actions into `input`, in order, and empties the queue. Called in the
    /// input phase, after Input::BeginFrame.
    void Feed(Platform::Input& input);

private:
    enum class Kind : std::uint8_t { Down, Move, Up };
    struct Action {
        Kind kind = Kind::Down;
        Platform::Vector2 position;
    };

    bool Queue(Kind kind, Platform::Vector2 position);

    std::array<Action, Capacity> _queue{};
    std::size_t _queued = 0;
    bool _down = false;
    Platform::Vector2 _position;
};

} // namespace Game::Autoplay
