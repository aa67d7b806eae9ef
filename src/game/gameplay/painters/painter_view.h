#pragma once
// A painter gate on a circle platform: a base, a coloured field the hero runs through, and
// particles in the gate's colour. Running through it (a body tagged "Hero" entering its trigger
// volume) raises TriggerEnter; the painters controller turns that into the hero's new colour.
//
// Template fields: "baseRenderer" and "fieldRenderer" (MeshRenderers; each gets its own material
// copy when coloured), "particleSystem" (the gate's ParticleSystem).

#include "framework/core/signal.h"
#include "game/foundation/constants/color_type.h"
#include "platform/math/color.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class PainterView final : public Platform::Cloneable<PainterView>, public Platform::ColliderTriggerListener {
public:
    PainterView() = default;
    /// Copies the template fields; the copy has no listeners.
    PainterView(const PainterView& other);

    /// Raised when a body tagged "Hero" enters the gate.
    Tavix::Signals::Signal<PainterView*> TriggerEnter;

    /// The colour the gate gives the hero.
    Constants::ColorType Color() const { return _color; }
    /// Sets the colour; the base's and the field's material colour and the particles' start
    /// colour become colorValue.
    void SetColor(Constants::ColorType color, Platform::Color colorValue);
    /// Plays the gate's particles.
    void PlayFX();

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(PainterView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::MeshRenderer> _baseRenderer;
    Platform::ObjectRef<Platform::MeshRenderer> _fieldRenderer;
    Platform::ObjectRef<Platform::ParticleSystem> _particleSystem;
    Constants::ColorType _color = Constants::ColorType::First;
};

} // namespace Game::Views::Gameplay
