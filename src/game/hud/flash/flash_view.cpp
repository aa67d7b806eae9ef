/*
 * Drives one image through one coroutine handle, _fade. ShowImage and FadeOut both stop the
 * running fade first, so the latest call decides colour and visibility. Until BindParts sets
 * _image, both do nothing and the getters report hidden and alpha 0.
 */
#include "game/hud/flash/flash_view.h"

#include "framework/tweens/tweener.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

void FlashView::LoadFields(FlashView& view, Platform::FieldReader& fields) { LoadDocumentField(view, fields); }

void FlashView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<FlashView>(TemplateTypeName, &FlashView::LoadFields);
}

void FlashView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    Components::RequireWidget<Platform::Ui::Image>(root, "Image", source, "Image", "Image");
}

void FlashView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _image = &Components::RequireWidget<Platform::Ui::Image>(root, "Image", source, "Image", "Image");
    _image->SetRaycastTarget(false);
    _image->node().SetActive(false);
}

bool FlashView::IsShown() const { return _image && _image->node().activeSelf(); }

float FlashView::Alpha() const { return _image ? _image->color().a : 0.0f; }

void FlashView::ShowImage(Platform::Color color) {
    if (!_image) return;
    // A fade left running would go on lowering the alpha and then hide the image just shown.
    StopCoroutine(_fade);
    _image->SetColor(color);
    _image->node().SetActive(true);
}

void FlashView::FadeOut(Platform::Color color, float seconds) {
    if (!_image) return;
    StopCoroutine(_fade);
    _image->node().SetActive(true);
    _fade = StartCoroutine(Fade(color, seconds));
}

// The alpha scales color.a rather than replacing it: with color.a 0.8, p = 0.25 shows 0.6. The
// node goes inactive at the end, which is why FadeOut activates it first.
Platform::Routine FlashView::Fade(Platform::Color color, float seconds) {
    co_await Tavix::Animation::Tweener::TweenUnscaled(seconds, [this, color](float p) {
        Platform::Color shown = color;
        shown.a = color.a * (1.0f - p);
        _image->SetColor(shown);
    });
    _image->node().SetActive(false);
}

} // namespace Game::Views::Canvas
