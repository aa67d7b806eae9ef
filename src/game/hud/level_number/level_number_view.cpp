/*
 * Writes the level label and fades it through the HidableComponent on the same node. BindParts
 * fills both pointers; before that the setters, Show and Hide do nothing. Text and visibility are
 * independent, so the controller can rewrite a hidden label.
 */
#include "game/hud/level_number/level_number_view.h"

#include "platform/scene/json_values.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

constexpr std::string_view Placeholder = "{0}";

} // namespace

void LevelNumberView::LoadFields(LevelNumberView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_normalColor", view._normalColor);
    fields.ReadOptional("_gemRushColor", view._gemRushColor);
}

void LevelNumberView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<LevelNumberView>(TemplateTypeName, &LevelNumberView::LoadFields);
}

// Looks up the same two parts as BindParts but keeps neither; a path changed in one must change in
// the other.
void LevelNumberView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    Components::RequireWidget<Components::HidableComponent>(root, "Label", source, "Label", "HidableComponent");
    Components::RequireWidget<Platform::Ui::Text>(root, "Label", source, "Label", "Text");
}

void LevelNumberView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _hidable = &Components::RequireWidget<Components::HidableComponent>(root, "Label", source, "Label", "HidableComponent");
    _text = &Components::RequireWidget<Platform::Ui::Text>(root, "Label", source, "Label", "Text");
    _hidable->Hide(true);
}

void LevelNumberView::SetLevel(int shownLevel) {
    if (!_text) return;
    std::string text(LevelNumberText);
    // In "Level {0}" the placeholder is found at 6 and its 3 characters give way to the number: 12
    // makes "Level 12". LevelNumberText must keep "{0}", since replace throws std::out_of_range
    // when find returns npos.
    text.replace(text.find(Placeholder), Placeholder.size(), std::to_string(shownLevel));
    _text->SetText(std::move(text));
    _text->SetColor(_normalColor);
}

void LevelNumberView::SetBonusLevel() {
    if (!_text) return;
    _text->SetText(std::string(BonusLevelText));
    _text->SetColor(_gemRushColor);
}

void LevelNumberView::Show() {
    if (_hidable) _hidable->Show();
}

void LevelNumberView::Hide() {
    if (_hidable) _hidable->Hide();
}

std::string LevelNumberView::Text() const { return _text ? _text->text() : std::string(); }

// White is also the default of both colours, so it does not tell an unbound label from a bound
// one.
Platform::Color LevelNumberView::TextColor() const { return _text ? _text->color() : Platform::Color::white(); }

} // namespace Game::Views::Canvas
