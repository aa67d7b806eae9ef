/*
 * Carries out the chest controller's commands on the animator, the trigger volume and the particle
 * systems named in the template, and reports the hero's arrival through TriggerEnter. It holds no
 * game state: whether the chest is visible or can be triggered is read back from the scene objects
 * themselves.
 */
#include "game/finale/chest/chest_view.h"

#include "game/foundation/constants/tags.h"

namespace Game::Views::Gameplay {

namespace {

void Play(Platform::ParticleSystem& system) {
    // A particle system that has no effect object is passed over.
    if (Platform::ParticleEffect* effect = system.effect()) effect->Play();
}

} // namespace

// The list of complete systems is left out, as it points at the source's children; PlayCompleteFx
// fills the copy's own.
ChestView::ChestView(const ChestView& other)
    : Cloneable(other),
      _animator(other._animator),
      _collider(other._collider),
      _damageFx(other._damageFx),
      _openFx(other._openFx),
      _shineFx(other._shineFx),
      _completeEffects(other._completeEffects) {}

// The animator and the effect references are used without a null check, so the template has to
// supply them; only the collider may be missing.
void ChestView::PlayAnimation(int trigger) { _animator->SetTrigger(trigger); }

void ChestView::PlayDamageFx() { Play(*_damageFx); }

void ChestView::PlayOpenFx() { Play(*_openFx); }

void ChestView::PlayShineFx() { Play(*_shineFx); }

void ChestView::StopShineFx() {
    if (Platform::ParticleEffect* effect = _shineFx->effect()) effect->Stop();
}

void ChestView::PlayCompleteFx() {
    // Searched afresh at each play, so no pointer from an earlier search is used after its object
    // may have gone.
    _completeSystems.clear();
    _completeEffects->GetComponentsInChildren(_completeSystems, true);
    for (Platform::ParticleSystem* system : _completeSystems) Play(*system);
}

void ChestView::SetTriggerEnabled(bool enabled) {
    if (Platform::Collider* collider = _collider.get()) collider->SetEnabled(enabled);
}

bool ChestView::IsTriggerEnabled() const {
    const Platform::Collider* collider = _collider.get();
    return collider && collider->enabled();
}

void ChestView::SetVisibility(bool visible) { gameObject().SetActive(visible); }

bool ChestView::IsVisible() const { return gameObject().activeSelf(); }

void ChestView::OnTriggerEnter(Platform::Collider& other) {
    // Bodies with other tags pass through without a signal.
    if (other.gameObject().CompareTag(Constants::Tags::Hero)) TriggerEnter.Invoke();
}

void ChestView::LoadFields(ChestView& view, Platform::FieldReader& fields) {
    fields.ReadReference("animator", view._animator);
    fields.ReadReference("collider", view._collider);
    fields.ReadReference("damageFx", view._damageFx);
    fields.ReadReference("openFx", view._openFx);
    fields.ReadReference("shineFx", view._shineFx);
    fields.ReadReference("completeEffects", view._completeEffects);
}

} // namespace Game::Views::Gameplay
