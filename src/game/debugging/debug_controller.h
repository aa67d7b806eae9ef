#pragma once
// Applies the development overrides of DebugSettings and answers the level editor's play-test
// request. Bound only in a development version (the development profile or the editor host); the
// overrides of the first two steps apply only inside the authoring tool (the editor host):
//
//   start-up         Level = settings Level − 1 (0 for 0 and 1), KickLevel, MultiplierLevel (at
//                    least the upgrades' start level) and GemsBalance from the settings
//   SkinShopLoaded   the shop's counters and item states from the settings
//   LevelLoaded, LevelRestart   one frame later, a settings HeroLevel > 0 is forced
//   FastCompleteLevel           boss level and scale, hero level, upgrade levels from the settings
//   LoadLevelFromEditor         level number and gem-rush mode from the editor; LoadLevel once the
//                               object templates and the finish track's templates are loaded

#include "framework/core/controller.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/finish_track/finish_track_settings.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/data/editor_level_data.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/level/factory/objects_factory.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/upgrades/upgrade_settings.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Debugging {

class DebugController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(DebugController, Tavix::Essence::Controller<>)

public:
    DebugController(Views::Gameplay::BossView& bossView, Models::GameModel& model, Models::SkinShopModel& skinShop,
                    const Configs::DebugSettings& settings, const Configs::UpgradeSettings& upgrades,
                    const Configs::FinishTrackSettings& finishTrack, Services::ObjectsFactory& factory,
                    const Services::CharacterScaleUtil& scales);

protected:
    void OnInitialized() override;

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnFastCompleteLevel();
    void OnLoadLevelFromEditor(LevelEditor::DataTypes::EditorLevelData data);
    void OnSkinShopLoaded();

    void ApplyHeroLevel();
    void ApplyUpgradeLevels();
    Platform::Routine LoadLevelWhenReady();

    Views::Gameplay::BossView& _bossView;
    Models::GameModel& _model;
    Models::SkinShopModel& _skinShop;
    const Configs::DebugSettings& _settings;
    const Configs::UpgradeSettings& _upgrades;
    const Configs::FinishTrackSettings& _finishTrack;
    Services::ObjectsFactory& _factory;
    const Services::CharacterScaleUtil& _scales;
};

} // namespace Game::Controllers::Debugging
