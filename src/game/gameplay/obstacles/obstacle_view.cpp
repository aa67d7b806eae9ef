/*
 * Connects an obstacle's trigger volumes to its two outgoing signals and keeps its armed and
 * mirrored state. Awake finds the volumes and binds each to a private handler, which raises the
 * matching signal with this obstacle as the argument. SetEnabled works on the list Awake filled,
 * so a call before that only stores the flag.
 */
#include "game/gameplay/obstacles/obstacle_view.h"

#include <algorithm>

#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

namespace {

// The arrow is mirrored by the sign of its x scale.
constexpr float ArrowScaleInverted = 1.0f;
constexpr float ArrowScaleNormal = -1.0f;

} // namespace

// The signals and the volume list are left out on purpose: they start empty, so the copy never
// reports to the source's listeners.
ObstacleView::ObstacleView(const ObstacleView& other)
    : Component(other), Type(other.Type), _tutorialArrow(other._tutorialArrow), _buttonTrigger(other._buttonTrigger),
      _isEnabled(other._isEnabled), _isInverted(other._isInverted) {}

ObstacleView::~ObstacleView() = default;

void ObstacleView::Awake() {
    // Has to run before the list is cleared, because the list is the only way back to the volumes
    // that still hold this object's listeners.
    Unsubscribe();
    _triggers.clear();
    using Components::TriggerComponent;
    for (TriggerComponent* trigger : gameObject().GetComponentsInChildren<TriggerComponent>(true)) {
        // Without this skip, pressing the button would also raise LooseTrigger, and disarming
        // would silence the button.
        if (trigger == _buttonTrigger.get()) continue;
        trigger->TriggerEnter.AddListener(Tavix::Signals::BindMethod<&ObstacleView::OnDangerEntered>(this));
        _triggers.emplace_back(*trigger);
    }
    if (Components::TriggerComponent* button = _buttonTrigger.get())
        button->TriggerEnter.AddListener(Tavix::Signals::BindMethod<&ObstacleView::OnButtonEntered>(this));
}

// The listeners are bound to this object, so they must be gone before it is.
void ObstacleView::OnDestroy() { Unsubscribe(); }

void ObstacleView::Unsubscribe() {
    for (const auto& trigger : _triggers)
        if (Components::TriggerComponent* live = trigger.get())
            live->TriggerEnter.RemoveListener(Tavix::Signals::BindMethod<&ObstacleView::OnDangerEntered>(this));
    if (Components::TriggerComponent* button = _buttonTrigger.get())
        button->TriggerEnter.RemoveListener(Tavix::Signals::BindMethod<&ObstacleView::OnButtonEntered>(this));
}

void ObstacleView::Initialize(bool isInverted, bool isTutorialMode) {
    // Stored before the arrows are shown, since the overrides read IsInverted() to choose an arrow
    // or its direction.
    _isInverted = isInverted;
    ShowTutorialArrows(isTutorialMode);
}

void ObstacleView::ShowTutorialArrows(bool isTutorialMode) {
    Platform::GameObject* arrow = _tutorialArrow.get();
    if (arrow == nullptr) return;
    SetArrowShown(arrow, isTutorialMode);
    Platform::Transform& transform = arrow->transform();
    Platform::Vector3 scale = transform.localScale();
    scale.x = _isInverted ? ArrowScaleInverted : ArrowScaleNormal;
    transform.SetLocalScale(scale);
}

void ObstacleView::SetArrowShown(Platform::GameObject* arrow, bool visible) {
    if (arrow != nullptr) arrow->SetActive(visible);
}

void ObstacleView::SetEnabled(bool value) {
    _isEnabled = value;
    for (const auto& trigger : _triggers)
        if (Components::TriggerComponent* live = trigger.get()) live->SetEnabled(value);
}

// Duplicates are found by pointer, so two separate materials that look alike are both listed.
// Order is that of first appearance, and empty slots are skipped.
std::vector<std::shared_ptr<Platform::Material>> ObstacleView::SharedMaterials() const {
    std::vector<std::shared_ptr<Platform::Material>> materials;
    for (const Platform::MeshRenderer* renderer : gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        const auto& slots = renderer->item().materials;
        for (int slot = 0; slot < slots.count(); ++slot) {
            const std::shared_ptr<Platform::Material>& material = slots.Shared(slot);
            if (material && std::find(materials.begin(), materials.end(), material) == materials.end())
                materials.push_back(material);
        }
    }
    return materials;
}

// The armed flag is not checked here; silence while disarmed comes from the volumes themselves.
void ObstacleView::OnDangerEntered() { LooseTrigger.Invoke(this); }

void ObstacleView::OnButtonEntered() { ButtonTrigger.Invoke(this); }

void ObstacleView::LoadFields(ObstacleView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_tutorialArrow", view._tutorialArrow);
    fields.ReadReference("_buttonTrigger", view._buttonTrigger);
}

} // namespace Game::Views::Gameplay
