#pragma once
// A brick wall across the road. Intact, it shows one combined mesh (its bricks exist but are
// held: hidden, without gravity, out of the simulation); once hit, the mesh hides and the bricks
// fall as physics bodies. WallBuilder makes walls and bricks and takes them back; the walls
// controller decides when a wall breaks.
//
// Template fields: "_meshFilter" and "_meshRenderer" (the intact mesh), "_enterTrigger" (the
// TriggerComponent ahead of the wall) and "_wallTrigger" (the TriggerComponent of the wall
// itself, on an object with a BoxCollider that Initialize sizes to the wall). The break effects are every
// ParticleSystem in the wall's hierarchy when it awakes.

#include <cstdint>
#include <vector>

#include "framework/core/signal.h"
#include "game/components/trigger_component.h"
#include "game/level/walls/brick_view.h"
#include "platform/math/vector3.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Services {
class WallBuilder;
}

namespace Game::Views::Gameplay {

class WallView final : public Platform::Cloneable<WallView> {
public:
    /// Throws std::logic_error for the first part the template does not give (start-up checks
    /// the template with it before a wall is built).
    void CheckParts() const;

    WallView() = default;
    /// Copies the template's references; the copy has no bricks and no listeners.
    WallView(const WallView& other);
    ~WallView() override;

    /// The wall's level: the hero level reachable where it stands.
    std::int32_t Level = 0;
    /// Levels the hero loses breaking it.
    std::int32_t Damage = 0;
    /// (0, 0, the wall's world z), set by Initialize.
    Platform::Vector3 Position;

    /// The hero entered the volume ahead of the wall.
    Tavix::Signals::Signal<WallView*> TriggerEnter;
    /// The hero touched the wall itself.
    Tavix::Signals::Signal<WallView*> WallCollide;

    /// The wall's bricks in brick order (WallBuilder::Clear returns them to their pool).
    std::vector<BrickView*>& Bricks() { return _bricks; }
    const std::vector<BrickView*>& Bricks() const { return _bricks; }
    /// The bricks' transforms, in the same order.
    const std::vector<Platform::Transform*>& BrickTransforms() const { return _brickTransforms; }
    /// The world positions of the bricks, in the same order.
    const std::vector<Platform::Vector3>& Positions() const { return _positions; }

    /// Sets Level, Damage and Position, makes one held brick per position of a wall of `rows`
    /// rows (top row first), shows the combined mesh of that many rows and sizes the wall's own
    /// volume to it. Throws std::invalid_argument for a negative row count and std::logic_error
    /// for a wall that still has bricks.
    void Initialize(std::int32_t level, std::int32_t damage, Services::WallBuilder& wallBuilder, std::int32_t rows);
    /// Hides the intact mesh and lets every brick fall with bodies of `mass`.
    void SetBreakable(float mass);
    /// Plays every break effect.
    void PlayBreakFX();
    /// Back to intact: the mesh shown, every brick held again at its position, unturned.
    void ResetState();
    /// Forgets the brick positions and transforms (the bricks go back with WallBuilder::Clear).
    void Clear();

    /// Whether the intact mesh is shown.
    bool IsIntact() const;

    /// Reads "_meshFilter", "_meshRenderer", "_enterTrigger" and "_wallTrigger".
    static void LoadFields(WallView& view, Platform::FieldReader& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnterTrigger();
    void OnWallTrigger();
    void Unsubscribe();
    Platform::MeshRenderer& IntactRenderer() const;

    Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    Platform::ObjectRef<Platform::MeshRenderer> _meshRenderer;
    Platform::ObjectRef<Components::TriggerComponent> _enterTrigger;
    Platform::ObjectRef<Components::TriggerComponent> _wallTrigger;
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _effects;
    std::vector<Platform::Vector3> _positions;
    std::vector<BrickView*> _bricks;
    std::vector<Platform::Transform*> _brickTransforms;
};

} // namespace Game::Views::Gameplay
