/*
 * Bobs a gem on game time and switches it between shown and collected. Trigger contacts and
 * RageCollect merely raise TriggerEnter; a listener decides whether to call Collect.
 * CacheInitPosition has to run before ResetState, which moves the object to the remembered place.
 */
#include "game/gameplay/gems/gem_view.h"

#include <cmath>

#include "game/foundation/constants/tags.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Game::Views::Gameplay {

// TriggerEnter is left out on purpose of the rule that copies start without listeners. A new field
// must be added to this list by hand, or copies get its default.
GemView::GemView(const GemView& other)
    : Cloneable(other),
      _effect(other._effect),
      _renderer(other._renderer),
      _collider(other._collider),
      _transform(other._transform),
      _bobHeight(other._bobHeight),
      _bobPeriod(other._bobPeriod),
      _bobOrigin(other._bobOrigin),
      _initPosition(other._initPosition),
      _isCollected(other._isCollected) {}

void GemView::Awake() { _bobOrigin = _transform->localPosition(); }

void GemView::Update() {
    if (_bobHeight <= 0.0f || _isCollected) return;
    // The whole cycles are dropped in double, so the motion stays smooth after a long running
    // time. With a period of 2 at time 5.5, 2.75 cycles leave 0.75, the sine is -1 and the gem
    // sits bobHeight below _bobOrigin.
    const double cycles = Platform::Time::time() / static_cast<double>(_bobPeriod);
    const float phase = static_cast<float>(cycles - std::floor(cycles)) * 2.0f * Platform::Mathf::PI;
    _transform->SetLocalPosition(_bobOrigin + Platform::Vector3::up() * (_bobHeight * std::sin(phase)));
}

void GemView::CacheInitPosition() { _initPosition = transform().position(); }

void GemView::ResetState() {
    _renderer->SetEnabled(true);
    _collider->SetEnabled(true);
    _isCollected = false;
    transform().SetPosition(_initPosition);
}

void GemView::Collect() {
    if (Platform::ParticleEffect* effect = _effect->effect()) effect->Play();
    _collider->SetEnabled(false);
    _renderer->SetEnabled(false);
    _isCollected = true;
}

// Tests neither tag nor _isCollected, so listeners must check IsCollected themselves.
void GemView::RageCollect() { TriggerEnter.Invoke(this); }

void GemView::OnTriggerEnter(Platform::Collider& other) {
    if (_isCollected || !other.gameObject().CompareTag(Constants::Tags::Hero)) return;
    TriggerEnter.Invoke(this);
}

void GemView::LoadFields(GemView& view, Platform::FieldReader& fields) {
    fields.ReadReference("effect", view._effect);
    fields.ReadReference("renderer", view._renderer);
    fields.ReadReference("collider", view._collider);
    fields.ReadReference("transform", view._transform);
    // The negated comparison rejects NaN as well as negative numbers.
    if (fields.ReadOptional("bobHeight", view._bobHeight) && !(view._bobHeight >= 0.0f))
        fields.Fail("bobHeight", "must be >= 0");
    if (fields.ReadOptional("bobPeriod", view._bobPeriod) && !(view._bobPeriod > 0.0f))
        fields.Fail("bobPeriod", "must be > 0");
}

} // namespace Game::Views::Gameplay
