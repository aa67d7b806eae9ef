#pragma once
// A panel that fades in and out: a widget on the panel's node that drives the alpha and the
// interactivity of a canvas group (usually the node's own) and the node's active flag.
//
//   Show()          nothing while the panel is shown or fading in. Otherwise the running fade
//                   stops, the group turns non-interactive and the node active; when the node
//                   is still not active in the hierarchy (a parent is inactive) it is
//                   deactivated again and nothing else happens. Then the alpha fades from
//                   where it stands to 1 over ShowTime() of real time, and the group turns
//                   interactive.
//   Hide(false)     the running fade stops; when the node is active in the hierarchy the group
//                   turns non-interactive, the alpha fades from where it stands to 0 over
//                   ShowTime(), and the node is deactivated.
//   Hide(true)      the running fade stops and the node is deactivated at once.
//
// A Show that comes while the panel is fading out wins: the fade-out stops and the panel fades
// back in from its current alpha, so a panel hidden and shown again within one fade ends up
// shown. Fades are timed sequences of the running main loop, on unscaled time, so slow motion
// does not slow them; they end with the widget.

#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ref.h"
#include "platform/ui/widget.h"

namespace Game::Components {

class HidableComponent : public Platform::Ui::Widget {
public:
    static constexpr float DefaultShowTime = 0.2f;

    struct Fields {
        /// Alpha and interactivity of the panel; required.
        Platform::Ui::CanvasGroup* canvasGroup = nullptr;
        /// Fade duration in seconds; 0 or less shows and hides at once.
        float showTime = DefaultShowTime;
    };

    /// Throws std::invalid_argument without a canvas group.
    explicit HidableComponent(const Fields& fields);

    /// Fades the panel in (see above).
    virtual void Show();
    /// Fades the panel out, or deactivates it at once when `immediate`.
    void Hide(bool immediate = false);

    float ShowTime() const { return _showTime; }
    /// The canvas group it drives; null once that group's node is gone.
    Platform::Ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    /// True while a fade (in or out) runs.
    bool IsFading() const { return !_fade.HasEnded(); }
    /// True while the panel fades out.
    bool IsFadingOut() const { return _fadingOut && IsFading(); }

protected:
    /// Sets the group's interactivity, if the group still lives.
    void SetInteractable(bool value);

private:
    Platform::Routine Fade(float target);
    void StopFade();

    Platform::Ui::Ref<Platform::Ui::CanvasGroup> _canvasGroup;
    float _showTime;
    bool _fadingOut = false;
    Platform::SequenceHandle _fade;
    // Last: its fades go before the rest of the widget.
    Platform::SequenceRunner _sequences{"HidableComponent"};
};

} // namespace Game::Components
