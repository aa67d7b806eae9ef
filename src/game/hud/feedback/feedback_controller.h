#pragma once
// The hero's feedback: on ScaleIncreased a happy emoji (while the level index is below
// ShowEmojiesBeforeLevel, or in creative mode) and the plus-one text at his head; on
// ScaleDecreased a sad one and the minus-one text. An emoji playing is not restarted by one of
// its own kind, but the other kind replaces it; the texts restart every time.

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/hud/canvas/canvas_util.h"
#include "game/hud/feedback/feedback_view.h"
#include "game/services/sprites/sprite_library.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Canvas {

class FeedbackController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FeedbackController, Tavix::Essence::Controller<>)

public:
    enum class State { Unknown = 0, Happy = 1, Sad = 2 };
    /// The texts pop this far above the head (world units).
    static constexpr float TextHeight = 0.6f;

    FeedbackController(Views::Canvas::FeedbackView& view, Models::GameModel& model, Services::CanvasUtil& canvasUtil,
                       Configs::CommonSettings& settings, Services::SpriteLibrary& sprites);

    State CurrentState() const { return _state; }
    bool IsLocked() const { return _isLocked; }

private:
    void OnScale(State state);
    bool CanShowEmoji(State state) const;
    Platform::Routine EmojiSequence(State state);

    Views::Canvas::FeedbackView& _view;
    Models::GameModel& _model;
    Services::CanvasUtil& _canvasUtil;
    Configs::CommonSettings& _settings;
    State _state = State::Unknown;
    bool _isLocked = false;
};

} // namespace Game::Controllers::Canvas
