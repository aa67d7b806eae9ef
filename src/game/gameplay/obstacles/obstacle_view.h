#pragma once
// The base of the eight obstacle kinds: a machine on a circle platform whose dangerous parts end
// the run on contact, moved by the obstacle controller through UpdatePosition with a cycle
// position that depends only on the hero's distance to it.
//
// The dangerous volumes are every TriggerComponent in the obstacle's hierarchy except the
// button's, found when the view awakes, in hierarchy order. Any of them entered raises LooseTrigger; the
// button's raises ButtonTrigger. SetEnabled silences the dangerous volumes only: the button stays
// live.
//
// Template fields of every kind: "_tutorialArrow" (the arrow object shown on tutorial levels, or
// null) and "_buttonTrigger" (the button's TriggerComponent, or null: no button). Each kind
// reads the moving parts it has (see obstacle_kinds.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/signal.h"
#include "game/components/trigger_component.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class ObstacleView : public Platform::Component {
public:
    ~ObstacleView() override;

    /// The obstacle kind 0-7, set by level construction.
    std::int32_t Type = 0;
    /// A dangerous volume was entered by the hero.
    Tavix::Signals::Signal<ObstacleView*> LooseTrigger;
    /// The button was entered by the hero.
    Tavix::Signals::Signal<ObstacleView*> ButtonTrigger;

    /// Whether the obstacle has a switch-off button.
    bool HasButton() const { return static_cast<bool>(_buttonTrigger); }
    /// Whether the obstacle is armed (its dangerous volumes report the hero).
    bool IsEnabled() const { return _isEnabled; }
    /// Whether the obstacle moves mirrored.
    bool IsInverted() const { return _isInverted; }

    /// Stores the mirror flag and shows the tutorial arrow only in tutorial mode, its x scale 1
    /// when inverted and -1 otherwise.
    virtual void Initialize(bool isInverted, bool isTutorialMode);
    /// Arms or disarms the obstacle: stores the flag and enables or disables every dangerous
    /// volume; the button stays live. (Hides Component::SetEnabled on purpose: an obstacle's
    /// component always stays enabled.)
    virtual void SetEnabled(bool value);
    /// Throws std::logic_error for the first part the template does not give (start-up checks
    /// every obstacle template with it).
    virtual void CheckParts() const {}
    /// Puts the moving parts at cycle position t in [0, 1).
    virtual void UpdatePosition(float t) = 0;

    /// The dangerous volumes, in hierarchy order (empty before the view awakes).
    const std::vector<Platform::ObjectRef<Components::TriggerComponent>>& Triggers() const { return _triggers; }
    /// The button's volume, or null.
    Components::TriggerComponent* Button() const { return _buttonTrigger.get(); }
    /// The tutorial arrow, or null.
    Platform::GameObject* TutorialArrow() const { return _tutorialArrow.get(); }
    /// Every material the obstacle draws with or switches to, each once: the shared materials of
    /// its renderers, which all copies of its template share. Fading them fades every copy.
    virtual std::vector<std::shared_ptr<Platform::Material>> SharedMaterials() const;

    /// Reads "_tutorialArrow" and "_buttonTrigger".
    static void LoadFields(ObstacleView& view, Platform::FieldReader& fields);

protected:
    ObstacleView() = default;
    /// Copies the settings and references; the copy has no listeners and finds its volumes when
    /// it awakes.
    ObstacleView(const ObstacleView& other);

    void Awake() override;
    void OnDestroy() override;

    /// Called by Initialize after the mirror flag is stored: shows the tutorial arrow only in
    /// tutorial mode, its x scale 1 when inverted and -1 otherwise.
    virtual void ShowTutorialArrows(bool isTutorialMode);
    /// Shows or hides `arrow` (null: nothing).
    static void SetArrowShown(Platform::GameObject* arrow, bool visible);

private:
    void OnDangerEntered();
    void OnButtonEntered();
    void Unsubscribe();

    Platform::ObjectRef<Platform::GameObject> _tutorialArrow;
    Platform::ObjectRef<Components::TriggerComponent> _buttonTrigger;
    std::vector<Platform::ObjectRef<Components::TriggerComponent>> _triggers;
    bool _isEnabled = true;
    bool _isInverted = false;
};

} // namespace Game::Views::Gameplay
