/*
 * Runs at most one fade at a time: Show and Hide both stop the current one before they start a
 * Fade coroutine. Input is switched off when a fade starts and comes back only when a fade-in
 * finishes. The _fadingOut flag tells the two directions apart, which lets Show interrupt a
 * fade-out but ignore a fade-in.
 */
#include "ui/components/hidable_component.h"

#include "framework/tweens/tweener.h"
#include "platform/ui/node.h"
#include "ui/components/required_part.h"

namespace Game::Components {

HidableComponent::HidableComponent(const Fields& fields)
    : _canvasGroup(fields.canvasGroup), _showTime(fields.showTime) {
    RequirePart(fields.canvasGroup, "HidableComponent", "_canvasGroup", "the canvas group it fades");
}

void HidableComponent::Show() {
    if (node().activeSelf() && !IsFadingOut()) return;
    StopFade();
    SetInteractable(false);
    node().SetActive(true);
    // The node's own flag must be set before this test, as it counts towards the result.
    if (!node().activeInHierarchy()) {
        node().SetActive(false);
        return;
    }
    _fade = _sequences.Start(Fade(1.0f));
}

void HidableComponent::Hide(bool immediate) {
    StopFade();
    if (immediate) {
        node().SetActive(false);
        return;
    }
    if (!node().activeInHierarchy()) return;
    SetInteractable(false);
    _fadingOut = true;
    _fade = _sequences.Start(Fade(0.0f));
}

void HidableComponent::SetInteractable(bool value) {
    if (Platform::Ui::CanvasGroup* group = _canvasGroup.get()) group->SetInteractable(value);
}

void HidableComponent::StopFade() {
    _sequences.Stop(_fade);
    _fadingOut = false;
}

Platform::Routine HidableComponent::Fade(float target) {
    // Starting at the current alpha avoids a jump: from 0.4 towards 1, half progress gives 0.7.
    const float start = _canvasGroup ? _canvasGroup->alpha() : target;
    co_await Tavix::Animation::Tweener::TweenUnscaled(_showTime, [this, start, target](float progress) {
        // Looked up at each step because the group can be destroyed during the fade.
        if (Platform::Ui::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(start + (target - start) * progress);
    });
    if (target > 0.0f) {
        SetInteractable(true);
    } else {
        _fadingOut = false;
        node().SetActive(false);
    }
}

} // namespace Game::Components
