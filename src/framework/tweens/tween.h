#pragma once
// A pooled tween: a short animation object taken from its type's pool, driven by the owner's
// Update(deltaTime) calls (usually through a TweenList) and returned to the pool when done.
// Subclasses give it meaning: they set `_type` and read `_ratio` / `_delta` in OnUpdated to
// move their TransformData. Disposal resets every field below, `_type` included, so a
// subclass sets its shape in OnInitialized rather than in its constructor.
//
//     auto& pop = Tween::Create<PopTween>();
//     pop.Init(placement);
//     pop.SetTime(0.4f).WithDelay(0.1f).Then(Tween::Create<FadeTween>()).SetTime(0.2f);
//     tweens.Add(pop);

#include <concepts>
#include <functional>
#include <string_view>

#include "framework/pooling/pool.h"
#include "framework/pooling/pool_item.h"
#include "framework/tweens/transform_data.h"
#include "framework/tweens/tween_type.h"

namespace Plugins::Engine::Tweens {

class Tween : public ::Tavix::Pooling::PoolItem {
public:
    static constexpr float DefaultTotalTime = 0.3f;
    static constexpr float Pi = 3.1415927f;

    Tween() = default;

    /// A T from T's pool, live and reset.
    template <std::derived_from<Tween> T>
    static T& Create() {
        return ::Tavix::Pooling::Pool<T>::Create();
    }

    /// Stores the placement to drive (it must outlive the tween's use) and calls OnInitialized.
    Tween& Init(TransformData& transform);
    /// The callback to call once, in the update that completes the tween.
    Tween& OnComplete(std::function<void()> callback);
    /// Seconds of updates to skip before the time starts counting.
    Tween& WithDelay(float delay);
    /// The duration in seconds; 0 or less completes on the first update with the end ratio.
    Tween& SetTime(float time);
    /// Sets the tween a TweenList starts when this one completes, and returns it, so that a
    /// chain reads first-then-second.
    Tween& Then(Tween& next);

    /// Advances the tween: a pending delay first swallows whole updates; then the time grows,
    /// the ratio is shaped by `_type`, OnUpdated runs, and on completion the callback.
    void Update(float deltaTime);

    /// A message sent to every tween of a list (TweenList::SendMessage); ignored by default.
    virtual void ReceiveMessage(std::string_view message);

    /// Set when the time reaches the duration.
    bool isCompleted = false;
    /// The tween to start when this one completes.
    Tween* nextTween = nullptr;

protected:
    /// Resets every field to its initial value and forgets the placement, callback and next
    /// tween. Overrides call Tween::OnDisposed.
    void OnDisposed() override;
    /// Called by Init once the placement is stored.
    virtual void OnInitialized();
    /// Called after each update that changes the ratio (not during the delay).
    virtual void OnUpdated();

    std::function<void()> _onCompleted;
    TweenType _type = TweenType::Linear;
    float _pi = Pi;
    float _time = 0.0f;
    float _delay = 0.0f;
    float _delta = 0.0f;
    float _ratio = 0.0f;
    float _totalTime = DefaultTotalTime;
    TransformData* _transform = nullptr;

private:
    float ShapedRatio() const;
};

} // namespace Plugins::Engine::Tweens
