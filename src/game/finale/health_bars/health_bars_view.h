#pragma once
// The two health bars of the boss fight, a HUD panel of its own that fades in and out (its
// HidableComponent), hidden at start. Each bar is a slider from 0 (empty) to 1 (full) that the
// controller places under its fighter every frame.
//
// Template fields ("HealthBarsView"), besides "_layout" and "_hidable" (hidable_panel_view.h): the
// paths in the document of "_heroHelthBar" and "_bossHelthBar" (Sliders). A bar's node is placed by its anchored position, so it must be
// anchored at the middle of a node that covers the whole canvas: canvas positions are measured
// from the canvas's centre.

#include <string>
#include <string_view>

#include "game/hud/canvas/hidable_panel_view.h"
#include "platform/math/vector3.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/slider.h"

namespace Game::Views::Canvas {

class HealthBarsView : public Platform::Cloneable<HealthBarsView, HidablePanelView> {
public:
    static constexpr const char* TemplateTypeName = "HealthBarsView";

    HealthBarsView() = default;
    HealthBarsView(const HealthBarsView& other);

    /// Places a bar at a canvas position (x, y; z is ignored).
    void SetHeroBarPosition(Platform::Vector3 position);
    void SetBossBarPosition(Platform::Vector3 position);
    /// A bar's value, 0 … 1.
    void SetHeroHealth(double health);
    void SetBossHealth(double health);

    /// The bars; null before the view has woken.
    Platform::Ui::Slider* HeroBar() const;
    Platform::Ui::Slider* BossBar() const;

    static void LoadFields(HealthBarsView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Parts {
        Platform::Ui::Slider* heroBar = nullptr;
        Platform::Ui::Slider* bossBar = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;
    static void Place(Platform::Ui::Slider* bar, Platform::Vector3 position);
    static void SetHealth(Platform::Ui::Slider* bar, double health);

    std::string _heroBarPath;
    std::string _bossBarPath;
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    Parts _parts;
};

} // namespace Game::Views::Canvas
