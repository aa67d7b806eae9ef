/*
 * Turns animation events, which arrive as names, into signals, and plays the effects shared by the
 * animated characters. An event is looked up in a fixed table first, then offered to the derived
 * view through HandleAnimationEvent, and only then reported as unknown. Signals belong to one
 * view: copies start without listeners, and OnDestroy drops those that remain.
 */
#include "game/gameplay/characters/character_base_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

// Signals and the warning flag are left out of the list and so start fresh: a copy raises nothing
// to the original's listeners and can log its own unknown event.
CharacterBaseView::CharacterBaseView(const CharacterBaseView& other)
    : AnimatedView(other), _punchFX(other._punchFX), _fatalityFX(other._fatalityFX) {}

void CharacterBaseView::PlayPunchFX() { PlayEffect(_punchFX); }

void CharacterBaseView::PlayFatalityFX() { PlayEffect(_fatalityFX); }

void CharacterBaseView::OnAnimationEvent(std::string_view handler) {
    using Signal = Tavix::Signals::Signal<>;
    struct Handler {
        std::string_view name;
        Signal CharacterBaseView::*signal;
    };
    // Names must match exactly. A shared name never reaches HandleAnimationEvent, so a derived
    // view can't take over one of these; a new shared event needs a row here and a Clear in
    // OnDestroy.
    static constexpr std::array<Handler, 7> Handlers{{
        {"OnPunchCompleted", &CharacterBaseView::PunchCompleted},
        {"OnPunchDamage", &CharacterBaseView::PunchDamage},
        {"OnHurtCompleted", &CharacterBaseView::HurtCompleted},
        {"OnFatalityDamage", &CharacterBaseView::FatalityDamage},
        {"OnFalling", &CharacterBaseView::Falling},
        {"OnFallingCompleted", &CharacterBaseView::FallingCompleted},
        {"OnVictoryCompleted", &CharacterBaseView::VictoryCompleted},
    }};
    for (const Handler& entry : Handlers)
        if (entry.name == handler) {
            (this->*entry.signal).Invoke();
            return;
        }
    // The derived view is asked before the flag is read, so its events still work after a warning.
    // The flag covers the whole view: a second, different unknown name stays silent.
    if (HandleAnimationEvent(handler) || _warnedUnknownEvent) return;
    _warnedUnknownEvent = true;
    Platform::Log::Warning("The character view of '" + gameObject().name() + "' has no handler for the animation event '" +
                           std::string(handler) + "'; the event is ignored.");
}

std::optional<float> CharacterBaseView::UsableScale(float requested, const char* operation) const {
    // Infinity and NaN are turned away before the clamp; of the finite values, -0.5 becomes 0 and
    // 1.5 passes unchanged.
    if (std::isfinite(requested)) return std::max(requested, 0.0f);
    Platform::Log::Warning(std::string(operation) + " on '" + gameObject().name() + "': " + std::to_string(requested) +
                           " ignored; a scale must be a finite number.");
    return std::nullopt;
}

bool CharacterBaseView::HandleAnimationEvent(std::string_view) { return false; }

void CharacterBaseView::OnDestroy() {
    PunchCompleted.Clear();
    PunchDamage.Clear();
    HurtCompleted.Clear();
    FatalityDamage.Clear();
    Falling.Clear();
    FallingCompleted.Clear();
    VictoryCompleted.Clear();
}

void CharacterBaseView::LoadFields(CharacterBaseView& view, Platform::FieldReader& fields) {
    AnimatedView::LoadFields(view, fields);
    fields.ReadReference("_punchFX", view._punchFX);
    fields.ReadReference("_fatalityFX", view._fatalityFX);
}

} // namespace Game::Views::Gameplay
