/*
 * Reads three node paths from template fields, resolves them to widgets at binding, then writes
 * progress, colour and height straight to those widgets. Checking and binding share one lookup, so
 * both put the same demands on the document. Without a bound hidable the setters do nothing and
 * the getters return defaults, so callers need not test for it.
 */
#include "game/finale/rage/rage_bar_view.h"

#include "platform/ui/layout_fields.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

// Copies the paths but leaves _parts null: the raw pointers belong to the document the source was
// bound to, and the copy has to find its own when it is bound.
RageBarView::RageBarView(const RageBarView& other) : Cloneable(other), _paths(other._paths) {}

void RageBarView::LoadFields(RageBarView& view, Platform::FieldReader& fields) {
    LoadPanelFields(view, fields);
    Paths& paths = view._paths;
    fields.Read("_icon", paths.icon);
    fields.Read("_bar", paths.bar);
    fields.Read("_rectTransform", paths.rectTransform);
}

void RageBarView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<RageBarView>(TemplateTypeName, &RageBarView::LoadFields);
}

RageBarView::Parts RageBarView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    using Components::RequireWidget;
    Parts parts;
    parts.icon = &RequireWidget<Platform::Ui::Image>(root, _paths.icon, source, "_icon", "Image");
    parts.bar = &RequireWidget<Platform::Ui::Image>(root, _paths.bar, source, "_bar", "Image");
    parts.rectTransform = &Components::RequireNode(root, _paths.rectTransform, source, "_rectTransform");
    if (parts.bar->type() != Platform::Ui::ImageType::Filled)
        Platform::Ui::LayoutFields::Fail(source, "_bar",
                                         "the bar '" + parts.bar->node().path() +
                                             "' must be a filled Image (\"imageType\": \"Filled\"): the gauge "
                                             "shows its progress as the fill amount.");
    return parts;
}

void RageBarView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    FindHidable(root, source);
    // The result is dropped, as the lookup runs here for its checks alone; _parts stays as it was.
    FindParts(root, source);
}

void RageBarView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    BindHidable(root, source);
    _parts = FindParts(root, source);
    _parts.bar->SetFillAmount(0.0f);
}

void RageBarView::SetProgress(float progress) {
    // HasParts asks for the hidable rather than testing _parts, so the raw pointers are followed
    // only while the hidable is there.
    if (HasParts()) _parts.bar->SetFillAmount(progress);
}

void RageBarView::SetColor(Platform::Color color) {
    if (!HasParts()) return;
    _parts.bar->SetColor(color);
    _parts.icon->SetColor(color);
}

void RageBarView::SetOffsetY(float y) {
    if (!HasParts()) return;
    Platform::Ui::Node& node = *_parts.rectTransform;
    node.SetAnchoredPosition({node.anchoredPosition().x, y});
}

float RageBarView::Progress() const { return HasParts() ? _parts.bar->fillAmount() : 0.0f; }

Platform::Color RageBarView::BarColor() const { return HasParts() ? _parts.bar->color() : Platform::Color{}; }

Platform::Color RageBarView::IconColor() const { return HasParts() ? _parts.icon->color() : Platform::Color{}; }

float RageBarView::OffsetY() const { return HasParts() ? _parts.rectTransform->anchoredPosition().y : 0.0f; }

} // namespace Game::Views::Canvas
