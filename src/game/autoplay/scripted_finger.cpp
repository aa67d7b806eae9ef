#include "game/autoplay/scripted_finger.h"

namespace Game::Autoplay {

namespace {

constexpr Platform::TouchSource Source{ScriptedFinger::TouchDevice, 0};

} // namespace

// Moves in a row fold into the last one; a press or lift that finds the queue full (nothing has
// fed it for frames) is refused, so IsDown never claims what the input will not see.
bool ScriptedFinger::Queue(Kind kind, Platform::Vector2 position) {
    if (kind == Kind::Move && _queued > 0 && _queue[_queued - 1].kind == Kind::Move) {
        _queue[_queued - 1].position = position;
        return true;
    }
    if (_queued == Capacity) return false;
    _queue[_queued++] = {kind, position};
    return true;
}

void ScriptedFinger::Press(Platform::Vector2 position) {
    if (_down || !Queue(Kind::Down, position)) return;
    _down = true;
    _position = position;
}

void ScriptedFinger::MoveTo(Platform::Vector2 position) {
    if (_down && Queue(Kind::Move, position)) _position = position;
}

void ScriptedFinger::Lift() {
    if (_down && Queue(Kind::Up, _position)) _down = false;
}

void ScriptedFinger::Feed(Platform::Input& input) {
    for (std::size_t i = 0; i < _queued; ++i) {
        const Action& action = _queue[i];
        switch (action.kind) {
        case Kind::Down: input.FingerDown(Source, action.position); break;
        case Kind::Move: input.FingerMove(Source, action.position); break;
        case Kind::Up: input.FingerUp(Source, action.position); break;
        }
    }
    _queued = 0;
}

} // namespace Game::Autoplay
