/*
 * Answers each change of the hero's scale with a text at his head and, when CanShowEmoji agrees,
 * an emoji. The emoji sequence runs as a coroutine of this controller, with _state and _isLocked
 * recording which kind is playing, while the view runs the text's sequence itself. The sprites are
 * looked up once, in the constructor, and handed to the view.
 */
#include "game/hud/feedback/feedback_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

namespace {

std::vector<std::optional<Platform::Ui::Sprite>> Resolve(Services::SpriteLibrary& sprites,
                                                         const std::vector<std::string>& paths) {
    std::vector<std::optional<Platform::Ui::Sprite>> found;
    // An entry may be empty; PlayEmoji then keeps the image's current sprite.
    for (const std::string& path : paths) found.push_back(sprites.Find(path));
    return found;
}

} // namespace

FeedbackController::FeedbackController(Views::Canvas::FeedbackView& view, Models::GameModel& model,
                                       Services::CanvasUtil& canvasUtil, Configs::CommonSettings& settings,
                                       Services::SpriteLibrary& sprites)
    : _view(view), _model(model), _canvasUtil(canvasUtil), _settings(settings) {
    _view.SetSprites(Resolve(sprites, _view.HappySpritePaths()), Resolve(sprites, _view.SadSpritePaths()));
    AddListener(Events::ScaleIncreased, [this] { OnScale(State::Happy); });
    AddListener(Events::ScaleDecreased, [this] { OnScale(State::Sad); });
}

bool FeedbackController::CanShowEmoji(State state) const {
    // With a limit of 3, level indices 0, 1 and 2 show emojis.
    const bool early = DataTypes::GameFlags::IsCreativeMode() || _model.Level < _settings.ShowEmojiesBeforeLevel;
    return early && !(_isLocked && state == _state);
}

void FeedbackController::OnScale(State state) {
    if (CanShowEmoji(state)) {
        // A sequence of the other kind must stop first, or its end would clear _isLocked while the
        // new emoji still plays.
        StopAllCoroutines();
        StartCoroutine(EmojiSequence(state));
    }
    const Platform::Vector3 head = _model.HeroHeadPosition + Platform::Vector3{0.0f, TextHeight, 0.0f};
    _view.ShowText(state == State::Happy, _canvasUtil.WorldToCanvasPosition(head));
}

Platform::Routine FeedbackController::EmojiSequence(State state) {
    _state = state;
    _isLocked = true;
    co_await _view.PlayEmoji(state == State::Happy);
    _isLocked = false;
}

} // namespace Game::Controllers::Canvas
