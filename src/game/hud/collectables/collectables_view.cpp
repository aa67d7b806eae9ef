/*
 * Shows the run's counters by writing into widgets of the view's own UI document. FindParts looks
 * the nodes up by fixed paths, and both the start-up check and the binding go through it, so they
 * ask the same of a document. The setters do nothing while there is no document root, so a value
 * sent before the view wakes is dropped, not stored.
 */
#include "game/hud/collectables/collectables_view.h"

#include <string>

#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::RequireWidget;

void CollectablesView::LoadFields(CollectablesView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
}

void CollectablesView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<CollectablesView>(TemplateTypeName, &CollectablesView::LoadFields);
}

CollectablesView::Parts CollectablesView::FindParts(Platform::Ui::Node& root, std::string_view source) {
    Parts parts;
    // The path is given twice, first to search by and then as the name an error reports, because
    // these parts have no template fields of their own.
    parts.panel = &RequireWidget<Components::HidableComponent>(root, "Panel", source, "Panel", "HidableComponent");
    parts.mobs = &Components::RequireNode(root, "Panel/Mobs", source, "Panel/Mobs");
    parts.mobIcon = &RequireWidget<Platform::Ui::Image>(root, "Panel/Mobs/Icon", source, "Panel/Mobs/Icon", "Image");
    parts.mobsText = &RequireWidget<Platform::Ui::Text>(root, "Panel/Mobs/Count", source, "Panel/Mobs/Count", "Text");
    parts.gemsText = &RequireWidget<Platform::Ui::Text>(root, "Panel/Gems/Count", source, "Panel/Gems/Count", "Text");
    return parts;
}

void CollectablesView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void CollectablesView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    // These pointers lead into the document's nodes, so the methods below test DocumentRoot before
    // following them.
    _parts = FindParts(root, source);
    _parts.panel->Hide(true);
}

void CollectablesView::Show() {
    if (auto* panel = Hidable()) panel->Show();
}

void CollectablesView::Hide(bool immediate) {
    if (auto* panel = Hidable()) panel->Hide(immediate);
}

void CollectablesView::SetMobsCounterVisible(bool visible) {
    if (DocumentRoot()) _parts.mobs->SetActive(visible);
}

void CollectablesView::SetMobsColor(Platform::Color color) {
    if (DocumentRoot()) _parts.mobIcon->SetColor(color);
}

void CollectablesView::SetMobs(std::int32_t count) {
    if (DocumentRoot()) _parts.mobsText->SetText(std::to_string(count));
}

void CollectablesView::SetGems(std::int32_t count) {
    if (DocumentRoot()) _parts.gemsText->SetText(std::to_string(count));
}

} // namespace Game::Views::Canvas
