#pragma once
// The fail popup: LevelFailed shows it; its button dispatches ButtonClicked, then LevelRestart,
// and hides it (once: presses while it hides count no more); LevelRestart from anywhere hides
// it, and so does LevelLoaded.

#include "framework/core/controller.h"
#include "game/progression/popups/fail_popup_view.h"
#include "game/services/sprites/sprite_library.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Canvas {

class FailPopupController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FailPopupController, Tavix::Essence::Controller<>)

public:
    static constexpr const char* EmojiSprite = "Emojis/Sad1";

    FailPopupController(Views::Canvas::FailPopupView& view, Services::SpriteLibrary& sprites);

protected:
    void OnDispose() override;

private:
    void OnContinuePressed();
    void SetEmoji();

    Views::Canvas::FailPopupView& _view;
    Platform::ObjectRef<Views::Canvas::FailPopupView> _viewAlive;
    Services::SpriteLibrary& _sprites;
    Tavix::Signals::Callback<> _continue;
    bool _isShown = false;
    bool _isEmojiSet = false;
};

} // namespace Game::Controllers::Canvas
