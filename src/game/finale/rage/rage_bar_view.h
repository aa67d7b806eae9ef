#pragma once
// The rage gauge on the HUD: an icon beside a bar that fills from 0 to 1, both in the colour of
// the gauge's progress. A panel that fades in and out (its HidableComponent), hidden at start.
// The view only shows; RageBarController decides.
//
// Template fields ("RageBarView"), besides "_layout" and "_hidable" (hidable_panel_view.h): the
// paths in the document of "_icon" (Image), "_bar" (a filled Image) and "_rectTransform" (the
// gauge's node, moved up and down by SetOffsetY).

#include <string>
#include <string_view>

#include "game/hud/canvas/hidable_panel_view.h"
#include "platform/math/color.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/node.h"

namespace Game::Views::Canvas {

class RageBarView : public Platform::Cloneable<RageBarView, HidablePanelView> {
public:
    static constexpr const char* TemplateTypeName = "RageBarView";

    RageBarView() = default;
    RageBarView(const RageBarView& other);

    /// The bar's fill amount, 0…1.
    void SetProgress(float progress);
    /// Colours the bar and the icon.
    void SetColor(Platform::Color color);
    /// Keeps the x of the gauge's anchored position and sets its y.
    void SetOffsetY(float y);

    float Progress() const;
    Platform::Color BarColor() const;
    Platform::Color IconColor() const;
    float OffsetY() const;

    static void LoadFields(RageBarView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Paths {
        std::string icon, bar, rectTransform;
    };
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    struct Parts {
        Platform::Ui::Image* icon = nullptr;
        Platform::Ui::Image* bar = nullptr;
        Platform::Ui::Node* rectTransform = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;
    bool HasParts() const { return Hidable() != nullptr; }

    Paths _paths;
    Parts _parts;
};

} // namespace Game::Views::Canvas
