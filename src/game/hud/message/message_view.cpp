/*
 * Sets the message text and fades its panel in and out; how long it stays is up to the caller. The
 * panel and its text are separate nodes, both bound in BindParts.
 */
#include "game/hud/message/message_view.h"

#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

void MessageView::LoadFields(MessageView& view, Platform::FieldReader& fields) { LoadDocumentField(view, fields); }

void MessageView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<MessageView>(TemplateTypeName, &MessageView::LoadFields);
}

void MessageView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    Components::RequireWidget<Components::HidableComponent>(root, "Message", source, "Message", "HidableComponent");
    Components::RequireWidget<Platform::Ui::Text>(root, "Message/Text", source, "Message/Text", "Text");
}

void MessageView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _hidable = &Components::RequireWidget<Components::HidableComponent>(root, "Message", source, "Message", "HidableComponent");
    _text = &Components::RequireWidget<Platform::Ui::Text>(root, "Message/Text", source, "Message/Text", "Text");
    _hidable->Hide(true);
}

void MessageView::Show(std::string text) {
    // This test covers _hidable as well, because BindParts sets _hidable before _text.
    if (!_text) return;
    _text->SetText(std::move(text));
    // The new text may need a different size than the last, so the layout is marked dirty before
    // the panel starts to show.
    _text->node().MarkLayoutDirty();
    _hidable->Show();
}

void MessageView::Hide() {
    if (_hidable) _hidable->Hide();
}

std::string MessageView::Text() const { return _text ? _text->text() : std::string(); }

} // namespace Game::Views::Canvas
