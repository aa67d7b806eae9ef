/*
 * Reads the views afresh at each call and answers where to press, if anywhere; it presses nothing
 * itself. The press methods first check that their screen is shown, then ask PressPoint about its
 * buttons, and an empty answer moves them on to the next candidate.
 */
#include "game/autoplay/popup_player.h"

namespace Game::Autoplay {

std::optional<Platform::Vector2> PopupPlayer::PressPoint(const Platform::Ui::Button* button) {
    if (!button || !button->IsInteractable()) return std::nullopt;
    return button->node().screenBounds().center();
}

bool PopupPlayer::IsUnlockScreenShown() const { return _views.unlock.IsShown(); }

std::optional<Platform::Vector2> PopupPlayer::ClaimPress() const {
    // While the unlock screen is up it alone counts: if neither of its buttons takes a press, the
    // answer is none even with the win popup shown.
    if (_views.unlock.IsShown()) {
        for (const Components::TextButton* button : {_views.unlock.CtaButton(), _views.unlock.CancelButton()})
            if (auto press = PressPoint(button ? button->Button() : nullptr)) return press;
        return std::nullopt;
    }
    if (!_views.win.IsShown()) return std::nullopt;
    // A multiplied claim that is missing or not interactable gives no point, so the plain claim is
    // tried in the same call.
    for (const Components::RewardsButton* button : {_views.win.ClaimMultipliedButton(), _views.win.ClaimButton()})
        if (auto press = PressPoint(button ? button->Button() : nullptr)) return press;
    return std::nullopt;
}

std::optional<Platform::Vector2> PopupPlayer::RestartPress() const {
    if (!_views.fail.IsShown()) return std::nullopt;
    const Components::TextButton* button = _views.fail.ContinueButton();
    return PressPoint(button ? button->Button() : nullptr);
}

std::optional<Platform::Vector2> PopupPlayer::UpgradePress() const {
    if (!_views.upgrades.IsShown()) return std::nullopt;
    const Views::Canvas::UpgradeItemView* kick = _views.upgrades.KickItem();
    const Views::Canvas::UpgradeItemView* multiplier = _views.upgrades.MultiplierItem();
    if (!kick || !multiplier) return std::nullopt;
    // The multiplier first when both are affordable: it lengthens the track the kick flies down.
    for (const Views::Canvas::UpgradeItemView* item : {multiplier, kick})
        if (item->IsAvailable() && !item->IsAvailableForAds())
            if (auto press = PressPoint(item->Button())) return press;
    return std::nullopt;
}

} // namespace Game::Autoplay
