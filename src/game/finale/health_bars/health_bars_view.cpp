/*
 * Shows two sliders at positions and values that the caller supplies, without any fight logic of
 * its own. The template's paths are resolved to sliders in BindParts, and the public setters reach
 * them through HeroBar and BossBar into the shared helpers Place and SetHealth.
 */
#include "game/finale/health_bars/health_bars_view.h"

#include "platform/ui/node.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

// Only the paths are copied; the slider pointers belong to the other view's document and are bound
// anew.
HealthBarsView::HealthBarsView(const HealthBarsView& other)
    : Cloneable(other), _heroBarPath(other._heroBarPath), _bossBarPath(other._bossBarPath) {}

void HealthBarsView::LoadFields(HealthBarsView& view, Platform::FieldReader& fields) {
    LoadPanelFields(view, fields);
    // Templates must use both keys exactly as spelled here; FindParts passes the same names to its
    // lookups.
    fields.Read("_heroHelthBar", view._heroBarPath);
    fields.Read("_bossHelthBar", view._bossBarPath);
}

void HealthBarsView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<HealthBarsView>(TemplateTypeName, &HealthBarsView::LoadFields);
}

HealthBarsView::Parts HealthBarsView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    return {&Components::RequireWidget<Platform::Ui::Slider>(root, _heroBarPath, source, "_heroHelthBar", "Slider"),
            &Components::RequireWidget<Platform::Ui::Slider>(root, _bossBarPath, source, "_bossHelthBar", "Slider")};
}

void HealthBarsView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    FindHidable(root, source);
    // Looked up for the check alone; BindParts stores the pointers later.
    FindParts(root, source);
}

void HealthBarsView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    BindHidable(root, source);
    _parts = FindParts(root, source);
}

// Testing the document root first keeps a stale pointer from being handed out once the document is
// gone.
Platform::Ui::Slider* HealthBarsView::HeroBar() const { return DocumentRoot() ? _parts.heroBar : nullptr; }

Platform::Ui::Slider* HealthBarsView::BossBar() const { return DocumentRoot() ? _parts.bossBar : nullptr; }


void HealthBarsView::Place(Platform::Ui::Slider* bar, Platform::Vector3 position) {
    // A null bar makes the call do nothing, so the setters may be used before binding.
    if (bar) bar->node().SetAnchoredPosition({position.x, position.y});
}

void HealthBarsView::SetHealth(Platform::Ui::Slider* bar, double health) {
    // The controller counts in double; precision is narrowed only here, for display.
    if (bar) bar->SetValueWithoutNotify(static_cast<float>(health));
}

void HealthBarsView::SetHeroBarPosition(Platform::Vector3 position) { Place(HeroBar(), position); }

void HealthBarsView::SetBossBarPosition(Platform::Vector3 position) { Place(BossBar(), position); }

void HealthBarsView::SetHeroHealth(double health) { SetHealth(HeroBar(), health); }

void HealthBarsView::SetBossHealth(double health) { SetHealth(BossBar(), health); }

} // namespace Game::Views::Canvas
