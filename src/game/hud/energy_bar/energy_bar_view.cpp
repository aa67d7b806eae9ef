/*
 * Finds the bar's parts by the paths read from the template and writes the progress, the power and
 * the crown's place into them. The parts are bound when the view reads its document; while
 * HasParts is false the setters do nothing and the getters return 0 or a default rectangle. The
 * crown's x is converted between the bar's own space, which callers use, and the anchored position
 * the layout stores.
 */
#include "game/hud/energy_bar/energy_bar_view.h"

#include "platform/ui/layout_fields.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

// Copies the paths but not _parts, whose pointers lead into the other view's document. They stay
// null here until the copy binds its own.
EnergyBarView::EnergyBarView(const EnergyBarView& other) : Cloneable(other), _paths(other._paths) {}

void EnergyBarView::LoadFields(EnergyBarView& view, Platform::FieldReader& fields) {
    LoadPanelFields(view, fields);
    Paths& paths = view._paths;
    fields.Read("_progressBar", paths.progressBar);
    fields.Read("_powerBar", paths.powerBar);
    fields.Read("_transform", paths.transform);
    fields.Read("_crownIcon", paths.crownIcon);
}

void EnergyBarView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<EnergyBarView>(TemplateTypeName, &EnergyBarView::LoadFields);
}

EnergyBarView::Parts EnergyBarView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    using Components::RequireWidget;
    Parts parts;
    parts.progressBar = &RequireWidget<Platform::Ui::Slider>(root, _paths.progressBar, source, "_progressBar", "Slider");
    parts.powerBar = &RequireWidget<Platform::Ui::Slider>(root, _paths.powerBar, source, "_powerBar", "Slider");
    parts.transform = &Components::RequireNode(root, _paths.transform, source, "_transform");
    parts.crownIcon = &Components::RequireNode(root, _paths.crownIcon, source, "_crownIcon");
    // CrownAnchorReferenceX measures the crown's anchors against the bar's rectangle, which is
    // right only when the bar is the crown's parent.
    if (parts.crownIcon->parent() != parts.transform)
        Platform::Ui::LayoutFields::Fail(source, "_crownIcon",
                                         "the crown marker '" + parts.crownIcon->path() +
                                             "' must be a child of the bar's rectangle '" + parts.transform->path() +
                                             "' (_transform), whose space places it.");
    return parts;
}

void EnergyBarView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    // Both results are dropped: the searches run for the errors they throw.
    FindHidable(root, source);
    FindParts(root, source);
}

void EnergyBarView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    BindHidable(root, source);
    _parts = FindParts(root, source);
    for (Platform::Ui::Slider* bar : {_parts.progressBar, _parts.powerBar}) {
        // The range is set before the value, so that the 0 and all later values count as shares of
        // 0 to 1 whatever range the document gave.
        bar->SetRange(0.0f, 1.0f);
        bar->SetInteractable(false);
        bar->SetValueWithoutNotify(0.0f);
    }
}

float EnergyBarView::Progress() const { return HasParts() ? _parts.progressBar->value() : 0.0f; }

void EnergyBarView::SetProgress(float value) {
    if (HasParts()) _parts.progressBar->SetValueWithoutNotify(value);
}

float EnergyBarView::Power() const { return HasParts() ? _parts.powerBar->value() : 0.0f; }

void EnergyBarView::SetPower(float value) {
    if (HasParts()) _parts.powerBar->SetValueWithoutNotify(value);
}

Platform::Ui::Rect EnergyBarView::BarRect() const { return HasParts() ? _parts.transform->rect() : Platform::Ui::Rect{}; }

float EnergyBarView::CrownAnchorReferenceX() const {
    const Platform::Ui::Node& crown = *_parts.crownIcon;
    const float anchorMin = crown.anchorMin().x;
    // When both anchors are equal the pivot drops out: 0.5 and 0.5 on a bar from -200 to 200 give
    // x = 0. Anchors 0 and 1 with a pivot of 0.25 give 0.25 of the width, x = -100. Callers test
    // HasParts first, since the crown pointer is followed unchecked here.
    const float anchor = anchorMin + (crown.anchorMax().x - anchorMin) * crown.pivot().x;
    const Platform::Ui::Rect bar = BarRect();
    return bar.min.x + bar.width() * anchor;
}

void EnergyBarView::SetCrownPositionX(float x) {
    if (!HasParts()) return;
    Platform::Ui::Node& crown = *_parts.crownIcon;
    // The anchored position is the distance from the reference: x = 100 with a reference of -100
    // stores 200. CrownPositionX adds the reference back.
    crown.SetAnchoredPosition({x - CrownAnchorReferenceX(), crown.anchoredPosition().y});
}

float EnergyBarView::CrownPositionX() const {
    if (!HasParts()) return 0.0f;
    return CrownAnchorReferenceX() + _parts.crownIcon->anchoredPosition().x;
}

} // namespace Game::Views::Canvas
