#pragma once
// How the steering bot goes through the screens between runs, as a careful player would: it
// presses what a player reading the screen would press, through the finger, never by event.
//
//   the unlock screen   takes the hat (free the first time, else for a video); when the video
//                       fails, declines
//   the win popup       the multiplied claim while it is offered (a video beyond the first
//                       level); when the video fails or is not offered, the plain claim
//   the start screen    buys an upgrade it can afford with gems (the cheaper first), one a visit
//
// A button counts only once it takes presses (shown, faded in, not locked while a video is
// awaited), so a locked popup gets no second claim.

#include <optional>

#include "game/progression/popups/fail_popup_view.h"
#include "game/progression/popups/win_popup_view.h"
#include "game/progression/skins/skin_unlock_view.h"
#include "game/progression/upgrades/upgrade_view.h"
#include "platform/math/vector2.h"
#include "platform/ui/button.h"

namespace Game::Autoplay {

struct PopupViews {
    Views::Canvas::WinPopupView& win;
    Views::Canvas::FailPopupView& fail;
    Views::Canvas::SkinUnlockView& unlock;
    Views::Canvas::UpgradeView& upgrades;
};

class PopupPlayer {
public:
    explicit PopupPlayer(PopupViews views) : _views(views) {}

    /// Where to press on the win popup or the unlock screen now; none while nothing takes a press.
    std::optional<Platform::Vector2> ClaimPress() const;
    /// The fail popup's restart button, once it takes presses.
    std::optional<Platform::Vector2> RestartPress() const;
    /// An upgrade bought with gems, when one is affordable and its button takes presses.
    std::optional<Platform::Vector2> UpgradePress() const;
    bool IsUnlockScreenShown() const;

    /// Where a button is pressed, when it takes presses.
    static std::optional<Platform::Vector2> PressPoint(const Platform::Ui::Button* button);

private:
    PopupViews _views;
};

} // namespace Game::Autoplay
