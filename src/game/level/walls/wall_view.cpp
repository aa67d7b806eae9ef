/*
 * Switches a wall between one combined mesh and a set of physics bricks, and forwards its two
 * trigger hits as signals that carry the wall. Initialize comes first and fills positions, bricks
 * and transforms in one order, so an index means the same brick in all three. SetBreakable and
 * ResetState then move the wall between broken and intact as often as needed. Clear leaves the
 * brick list alone, and Initialize refuses to run until that list has been emptied.
 */
#include "game/level/walls/wall_view.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/gameplay/obstacles/template_part.h"
#include "game/level/walls/wall_builder.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

namespace {

using Tavix::Signals::BindMethod;

constexpr std::string_view ViewType = "WallView";

} // namespace

// Signals, bricks, positions and effects start empty here; Awake gathers the effects from the
// copy's own hierarchy, not the template's.
WallView::WallView(const WallView& other)
    : Cloneable(other), Level(other.Level), Damage(other.Damage), Position(other.Position),
      _meshFilter(other._meshFilter), _meshRenderer(other._meshRenderer), _enterTrigger(other._enterTrigger),
      _wallTrigger(other._wallTrigger) {}

WallView::~WallView() = default;

void WallView::Awake() {
    // Removing first keeps a repeated Awake from subscribing twice, which would raise each signal
    // twice per hit.
    Unsubscribe();
    if (Components::TriggerComponent* enter = _enterTrigger.get())
        enter->TriggerEnter.AddListener(BindMethod<&WallView::OnEnterTrigger>(this));
    if (Components::TriggerComponent* wall = _wallTrigger.get())
        wall->TriggerEnter.AddListener(BindMethod<&WallView::OnWallTrigger>(this));
    _effects.clear();
    for (Platform::ParticleSystem* effect : gameObject().GetComponentsInChildren<Platform::ParticleSystem>(true))
        _effects.emplace_back(*effect);
}

void WallView::OnDestroy() { Unsubscribe(); }

void WallView::Unsubscribe() {
    if (Components::TriggerComponent* enter = _enterTrigger.get())
        enter->TriggerEnter.RemoveListener(BindMethod<&WallView::OnEnterTrigger>(this));
    if (Components::TriggerComponent* wall = _wallTrigger.get())
        wall->TriggerEnter.RemoveListener(BindMethod<&WallView::OnWallTrigger>(this));
}

void WallView::OnEnterTrigger() { TriggerEnter.Invoke(this); }

void WallView::OnWallTrigger() { WallCollide.Invoke(this); }

// Only the mesh parts are required; the triggers may be absent, which is why they are tested for
// null wherever they are used.
void WallView::CheckParts() const {
    (void)RequirePart(_meshFilter, *this, ViewType, "_meshFilter");
    (void)IntactRenderer();
}

Platform::MeshRenderer& WallView::IntactRenderer() const {
    return RequirePart(_meshRenderer, *this, ViewType, "_meshRenderer");
}

void WallView::Initialize(std::int32_t level, std::int32_t damage, Services::WallBuilder& wallBuilder,
                          std::int32_t rows) {
    if (!_bricks.empty())
        throw std::logic_error("WallView.Initialize on '" + name() + "': the wall still has " +
                               std::to_string(_bricks.size()) +
                               " bricks; WallBuilder.Clear returns them before a wall is built again");
    // World z, since bricks are held at world poses; the wall must therefore be placed before this
    // call.
    const float z = transform().position().z;
    _positions.clear();  // a pooled wall keeps the storage for its next level
    // A negative row count throws here, before Level, Damage or any brick is touched. For 2 rows
    // of 4 columns it yields 7 positions: three at one brick height, then four at y = 0.
    wallBuilder.AppendBrickPositions(rows, z, _positions);
    Level = level;
    Damage = damage;
    Position = {0.0f, 0.0f, z};
    _bricks.reserve(_positions.size());
    _brickTransforms.reserve(_positions.size());
    for (const Platform::Vector3& position : _positions) {
        BrickView& brick = wallBuilder.CreateBrick(transform());
        brick.Hold(position);
        _bricks.push_back(&brick);
        _brickTransforms.push_back(&brick.transform());
    }

    const auto mesh = wallBuilder.GetStaticMesh(rows);
    RequirePart(_meshFilter, *this, ViewType, "_meshFilter").sharedMesh = mesh;
    IntactRenderer().SetEnabled(true);

    if (Components::TriggerComponent* wall = _wallTrigger.get())
        if (auto* box = wall->gameObject().GetComponent<Platform::BoxCollider>()) {
            // The mesh is centred on brick centres, so its bounds reach half a brick below y = 0.
            // Two rows of 4 bricks sized 1 x 0.5 give a centre y of 0.25 and a size of 4 x 1.
            box->SetCenter(mesh->bounds().center);
            box->SetSize(mesh->bounds().size());
        }
}

void WallView::SetBreakable(float mass) {
    IntactRenderer().SetEnabled(false);
    for (BrickView* brick : _bricks) brick->Release(mass);
}

void WallView::PlayBreakFX() {
    // The particle system may have gone since Awake, and a live one may have no effect to play, so
    // both are checked.
    for (const auto& effect : _effects)
        if (Platform::ParticleSystem* live = effect.get())
            if (Platform::ParticleEffect* playing = live->effect()) playing->Play();
}

void WallView::ResetState() {
    IntactRenderer().SetEnabled(true);
    // Bounded by both lists because Clear empties the positions while bricks may remain; in that
    // state no brick is moved.
    for (std::size_t i = 0; i < _bricks.size() && i < _positions.size(); ++i) _bricks[i]->Hold(_positions[i]);
}

void WallView::Clear() {
    _positions.clear();
    _brickTransforms.clear();
}

// The renderer's enabled flag is the wall's only record of being intact, so toggling it elsewhere
// changes this answer.
bool WallView::IsIntact() const { return IntactRenderer().enabled(); }

void WallView::LoadFields(WallView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_meshFilter", view._meshFilter);
    fields.ReadReference("_meshRenderer", view._meshRenderer);
    fields.ReadReference("_enterTrigger", view._enterTrigger);
    fields.ReadReference("_wallTrigger", view._wallTrigger);
}

} // namespace Game::Views::Gameplay
