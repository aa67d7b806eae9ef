/*
 * Advances one animation and turns its elapsed time into a shaped ratio. Init hands over the
 * placement, the setters can be chained, and Update then runs the delay, the clock, the shape,
 * OnUpdated and the callback in that order. Disposal puts the fields back to their starting values
 * for the next use.
 */
#include "framework/tweens/tween.h"

#include <cmath>
#include <utility>

namespace Plugins::Engine::Tweens {

Tween& Tween::Init(TransformData& transform) {
    _transform = &transform;
    OnInitialized();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onCompleted = std::move(callback);
    return *this;
}

Tween& Tween::WithDelay(float delay) {
    _delay = delay;
    return *this;
}

Tween& Tween::SetTime(float time) {
    _totalTime = time;
    return *this;
}

Tween& Tween::Then(Tween& next) {
    nextTween = &next;
    return next;
}

void Tween::Update(float deltaTime) {
    // Time left over when the delay ends is not carried on: a delay of 0.1 with steps of 0.06 goes
    // to 0.04, then -0.02, and the third update is the first to count.
    if (_delay > 0.0f) {
        _delay -= deltaTime;
        return;
    }
    const bool wasCompleted = isCompleted;
    _time += deltaTime;
    // A duration of 0 or less (or NaN) is over at once rather than dividing by it.
    const bool hasDuration = _totalTime > 0.0f;
    if (!hasDuration || _time >= _totalTime) {
        isCompleted = true;
        // Landing exactly on the duration makes the linear share 1, so an overlong last step does
        // not overshoot the shape.
        _time = _totalTime;
    }
    const float r = ShapedRatio();
    // The change since the last update, so the deltas add up to the current ratio.
    _delta = r - _ratio;
    _ratio = r;
    OnUpdated();
    if (isCompleted && !wasCompleted && _onCompleted) {
        // Taken out first: the callback may dispose this tween, which clears the field.
        const std::function<void()> onCompleted = std::move(_onCompleted);
        _onCompleted = nullptr;
        onCompleted();
    }
}

float Tween::ShapedRatio() const {
    const float linear = _totalTime > 0.0f ? _time / _totalTime : 1.0f;
    switch (_type) {
    case TweenType::Linear: return linear;
    case TweenType::QuadOut: return linear * linear;
    case TweenType::Sin: return std::sin(linear * _pi);
    case TweenType::FadingSin: return (1.0f - linear) * std::sin(linear * _pi);
    }
    return linear;
}

void Tween::ReceiveMessage(std::string_view) {}
void Tween::OnInitialized() {}
void Tween::OnUpdated() {}

void Tween::OnDisposed() {
    PoolItem::OnDisposed();
    _onCompleted = nullptr;
    _type = TweenType::Linear;
    _pi = Pi;
    _time = 0.0f;
    _delay = 0.0f;
    _delta = 0.0f;
    _ratio = 0.0f;
    _totalTime = DefaultTotalTime;
    _transform = nullptr;
    isCompleted = false;
    nextTween = nullptr;
}

} // namespace Plugins::Engine::Tweens
