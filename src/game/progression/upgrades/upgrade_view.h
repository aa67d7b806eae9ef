#pragma once
// The start screen's upgrade panel ("UpgradeView", a HUD document of its own): the kick and the
// multiplier buttons (upgrade_item_view.h) on "Panel/Layout/Kick" and "Panel/Layout/Multiplier";
// "Panel" carries the CanvasGroup, "Panel/Layout" is the rectangle that slides out.
//
// Template fields beside "_layout", optional: _handSpeed (4), _handAmplitude (20 canvas units),
// _hideTime (0.3 s, >= 0), _hideDistance (canvas units the panel slides to the side, -1200).
//
// Every frame with a = sin(game time x _handSpeed) x _handAmplitude, an enabled hand stands at
// (a, -a) on the kick item and at (A - a, -(A - a)) on the multiplier, A = _handAmplitude; an
// enabled tooltip pulses.

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "game/progression/upgrades/upgrade_item_view.h"
#include "platform/math/vector2.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas_group.h"

namespace Game::Views::Canvas {

class UpgradeView : public Platform::Cloneable<UpgradeView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "UpgradeView";

    UpgradeView() = default;
    UpgradeView(const UpgradeView& other);
    ~UpgradeView() override;

    Tavix::Signals::Signal<> KickItemClicked;
    Tavix::Signals::Signal<> MultiplierItemClicked;

    void SetPunchData(const std::string& value, const std::string& price);
    void SetMultiplierData(const std::string& value, const std::string& price);
    /// When hidden: back at its place, interactive, shown.
    void Show();
    /// At once, or a slide by _hideDistance over _hideTime (QuartOut), then hidden.
    void Hide(bool immediate = false);
    bool IsShown() const;

    /// Null before the view has woken.
    UpgradeItemView* KickItem() const { return _kick.get(); }
    UpgradeItemView* MultiplierItem() const { return _multiplier.get(); }
    /// Plays an item's press animation or effect on the view.
    void Play(Platform::Routine routine);

    static void LoadFields(UpgradeView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Platform::Routine Slide();

    float _handSpeed = 4.0f;
    float _handAmplitude = 20.0f;
    float _hideTime = 0.3f;
    float _hideDistance = -1200.0f;

    Platform::Ui::Node* _panel = nullptr;
    Platform::Ui::CanvasGroup* _canvasGroup = nullptr;
    Platform::Ui::Node* _layout = nullptr;
    Platform::Vector2 _initLayoutPosition;
    std::unique_ptr<UpgradeItemView> _kick;
    std::unique_ptr<UpgradeItemView> _multiplier;
    Tavix::Signals::Callback<> _kickClicked;
    Tavix::Signals::Callback<> _multiplierClicked;
    Platform::SequenceHandle _slide;
};

} // namespace Game::Views::Canvas
