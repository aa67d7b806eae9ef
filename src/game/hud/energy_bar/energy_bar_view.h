#pragma once
// The energy bar of the HUD: during the run a progress bar shows how close the hero is to his
// largest size, with a crown marking the boss's size; during the fight a power bar inside it
// shows the tapping power. A panel that fades in and out (its HidableComponent), hidden at start
// with both bars at 0. The view only shows; EnergyBarController decides.
//
// Template fields ("EnergyBarView"), besides "_layout" and "_hidable" (hidable_panel_view.h): the
// paths in the document of "_progressBar" and "_powerBar" (Sliders over 0…1), "_transform" (the
// bar's rectangle) and "_crownIcon" (the crown marker, a child of the bar's rectangle).

#include <string>
#include <string_view>

#include "game/hud/canvas/hidable_panel_view.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"

namespace Game::Views::Canvas {

class EnergyBarView : public Platform::Cloneable<EnergyBarView, HidablePanelView> {
public:
    static constexpr const char* TemplateTypeName = "EnergyBarView";

    EnergyBarView() = default;
    EnergyBarView(const EnergyBarView& other);

    /// The progress bar's value (0…1, the value given clamped).
    float Progress() const;
    void SetProgress(float value);
    /// The power bar's value (0…1, the value given clamped).
    float Power() const;
    void SetPower(float value);

    /// The bar's rectangle in its own space (the pivot at the origin).
    Platform::Ui::Rect BarRect() const;
    /// Places the crown marker's pivot at `x` of the bar's own space; its height stays.
    void SetCrownPositionX(float x);
    /// Where the crown marker's pivot stands in the bar's own space.
    float CrownPositionX() const;

    static void LoadFields(EnergyBarView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Paths {
        std::string progressBar, powerBar, transform, crownIcon;
    };
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    struct Parts {
        Platform::Ui::Slider* progressBar = nullptr;
        Platform::Ui::Slider* powerBar = nullptr;
        Platform::Ui::Node* transform = nullptr;
        Platform::Ui::Node* crownIcon = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;
    bool HasParts() const { return Hidable() != nullptr; }
    /// The x of the crown marker's anchor reference in the bar's own space: the point of its
    /// anchor area at its pivot's fraction, from which its anchored position counts.
    float CrownAnchorReferenceX() const;

    Paths _paths;
    Parts _parts;
};

} // namespace Game::Views::Canvas
