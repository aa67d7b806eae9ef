/*
 * Adds a reward label, a layout rebuild and a container that follows the enabled state to the text
 * button. SetRewards changes only the text, so call RebuildLayout after it when the new size
 * matters at once.
 */
#include "ui/components/rewards_button.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "ui/components/required_part.h"

namespace Game::Components {

RewardsButton::RewardsButton(const Fields& fields)
    : TextButton(fields),
      _rewardsText(fields.rewardsText),
      _rectTransform(fields.rectTransform),
      _rewardsContainer(fields.rewardsContainer),
      _ownRect(fields.rectTransform == nullptr) {
    RequirePart(fields.rewardsText, "RewardsButton", "_rewardsText", "the label of its reward");
}

// _ownRect separates "none was given" from "given but since destroyed". The second case returns
// null, and RebuildLayout then does nothing instead of laying out the button.
Platform::Ui::Node* RewardsButton::RectTransform() const { return _ownRect ? &node() : _rectTransform.get(); }

void RewardsButton::SetRewards(std::string rewards) {
    if (Platform::Ui::Text* label = _rewardsText.get()) label->SetText(std::move(rewards));
}

void RewardsButton::RebuildLayout() {
    Platform::Ui::Node* rect = RectTransform();
    if (!rect) return;
    // A rectangle outside a canvas is arranged directly.
    if (Platform::Ui::Canvas* canvas = rect->canvas()) canvas->ForceRebuildLayout(*rect);
    else rect->Arrange();
}

void RewardsButton::SetEnabled(bool value) {
    TextButton::SetEnabled(value);
    if (Platform::Ui::Node* container = _rewardsContainer.get()) container->SetActive(value);
}

} // namespace Game::Components
