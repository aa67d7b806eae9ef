#pragma once
// Short messages: on LevelLoaded and LevelRestart the first level says "收集火柴人" and the
// second "收集相同颜色", each for FirstHintSeconds; when the kicked boss hits the wall
// (BossSwitchedToRagdoll) "提升最大分获得更多" shows for WallHintSeconds.

#include <string_view>

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/hud/message/message_view.h"

namespace Game::Controllers::Canvas {

class MessageController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MessageController, Tavix::Essence::Controller<>)

public:
    static constexpr std::string_view CollectMobsText = "收集火柴人";
    static constexpr std::string_view CollectColorText = "收集相同颜色";
    static constexpr std::string_view UpgradeText = "提升最大分获得更多";
    static constexpr float FirstHintSeconds = 2.5f;
    static constexpr float WallHintSeconds = 4.1f;

    MessageController(Views::Canvas::MessageView& view, Models::GameModel& model);

private:
    void OnLevelStart();
    void ShowFor(std::string_view text, float seconds);

    Views::Canvas::MessageView& _view;
    Models::GameModel& _model;
    Tavix::Essence::TavixCoroutine _hide;
};

} // namespace Game::Controllers::Canvas
