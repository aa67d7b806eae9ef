/*
 * Finds the fading panel and the button in the restart button's document and passes clicks on as
 * Clicked. The base class reads the document and calls BindParts or CheckParts; both go through
 * FindParts, so the check and the real wake demand the same nodes. Show and Hide reach the panel
 * through Hidable() and do nothing while there is no document.
 */
#include "game/hud/restart_button/restart_button_view.h"

#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

// The layout name is copied by the base class. The parts and the click subscription stay empty
// until the copy wakes and binds its own document.
RestartButtonView::RestartButtonView(const RestartButtonView& other)
    : Cloneable(other), _hidablePath(other._hidablePath), _buttonPath(other._buttonPath) {}

RestartButtonView::~RestartButtonView() { Clicked.Clear(); }

void RestartButtonView::LoadFields(RestartButtonView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.Read("_hidable", view._hidablePath);
    fields.Read("_button", view._buttonPath);
}

void RestartButtonView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<RestartButtonView>(TemplateTypeName, &RestartButtonView::LoadFields);
}

RestartButtonView::Parts RestartButtonView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    return {&Components::RequireWidget<Components::HidableComponent>(root, _hidablePath, source, "_hidable",
                                                                      "HidableComponent"),
            &Components::RequireWidget<Platform::Ui::Button>(root, _buttonPath, source, "_button", "Button")};
}

void RestartButtonView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void RestartButtonView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _parts = FindParts(root, source);
    _click = Components::UiSubscription(*_parts.button, _parts.button->onClick, [this] { Clicked.Invoke(); });
    // Hidden at once, without a fade, so that the panel is not seen fading out when the view
    // wakes.
    _parts.hidable->Hide(true);
}

void RestartButtonView::OnDestroy() {
    // The subscription refers to a button inside the document, so it is released before the base
    // class destroys those nodes.
    _click.Reset();
    HudDocumentView::OnDestroy();
}

Components::HidableComponent* RestartButtonView::Hidable() const { return DocumentRoot() ? _parts.hidable : nullptr; }

void RestartButtonView::Show() {
    if (Components::HidableComponent* hidable = Hidable()) hidable->Show();
}

void RestartButtonView::Hide(bool immediate) {
    if (Components::HidableComponent* hidable = Hidable()) hidable->Hide(immediate);
}

} // namespace Game::Views::Canvas
