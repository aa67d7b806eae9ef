/*
 * Passes the button's clicks on as Clicked, so listeners need not know the document. The button's
 * path comes from the template, and CheckParts and BindParts share FindButton so that both look up
 * the same one.
 */
#include "game/hud/restart_button/restart_button_view.h"

#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

// Only the path is copied: a clone starts with no listeners and no click subscription, and gets
// its own in BindParts.
RestartButtonView::RestartButtonView(const RestartButtonView& other)
    : Cloneable(other), _buttonPath(other._buttonPath) {}

RestartButtonView::~RestartButtonView() { Clicked.Clear(); }

void RestartButtonView::LoadFields(RestartButtonView& view, Platform::FieldReader& fields) {
    LoadPanelFields(view, fields);
    fields.Read("_button", view._buttonPath);
}

void RestartButtonView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<RestartButtonView>(TemplateTypeName, &RestartButtonView::LoadFields);
}

Platform::Ui::Button& RestartButtonView::FindButton(Platform::Ui::Node& root, std::string_view source) const {
    return Components::RequireWidget<Platform::Ui::Button>(root, _buttonPath, source, "_button", "Button");
}

void RestartButtonView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    FindHidable(root, source);
    FindButton(root, source);
}

void RestartButtonView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    BindHidable(root, source);
    Platform::Ui::Button& button = FindButton(root, source);
    _click = Components::UiSubscription(button, button.onClick, [this] { Clicked.Invoke(); });
}

void RestartButtonView::OnDestroy() {
    // The subscription's lambda holds `this`, so it is dropped before the base class does its own
    // teardown.
    _click.Reset();
    HidablePanelView::OnDestroy();
}

} // namespace Game::Views::Canvas
