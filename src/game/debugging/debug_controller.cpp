/*
 * Writes values from the debug settings into the game and skin shop models, each group when its
 * moment in the game's start or level flow comes. The constructor subscribes to the events, and
 * the handlers do the writing, some at once and the hero level a frame later. A play-test request
 * from the level editor takes a longer path: the model is prepared first, then a coroutine holds
 * the load event back until the templates are there.
 */
#include "game/debugging/debug_controller.h"

#include <algorithm>
#include <cstddef>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Controllers::Debugging {

using Constants::Events;
using DataTypes::GameFlags;
using DataTypes::SkinShopItemState;
using Tavix::Signals::BindMethod;

DebugController::DebugController(Views::Gameplay::BossView& bossView, Models::GameModel& model,
                                 Models::SkinShopModel& skinShop, const Configs::DebugSettings& settings,
                                 const Configs::UpgradeSettings& upgrades,
                                 const Configs::FinishTrackSettings& finishTrack, Services::ObjectsFactory& factory,
                                 const Services::CharacterScaleUtil& scales)
    : _bossView(bossView), _model(model), _skinShop(skinShop), _settings(settings), _upgrades(upgrades),
      _finishTrack(finishTrack), _factory(factory), _scales(scales) {
    AddListener(Events::LevelLoaded, BindMethod<&DebugController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&DebugController::OnLevelRestart>(this));
    AddListener(Events::FastCompleteLevel, BindMethod<&DebugController::OnFastCompleteLevel>(this));
    AddListener(Events::LoadLevelFromEditor, BindMethod<&DebugController::OnLoadLevelFromEditor>(this));
    AddListener(Events::SkinShopLoaded, BindMethod<&DebugController::OnSkinShopLoaded>(this));
}

void DebugController::OnInitialized() {
    if (!GameFlags::IsEditorHost()) return;
    // The setting counts levels from 1, as players see them.
    _model.Level = std::max(_settings.Level - 1, 0);
    ApplyUpgradeLevels();
    _model.GemsBalance = _settings.GemsBalance;
}

void DebugController::ApplyUpgradeLevels() {
    _model.KickLevel = _settings.KickLevel;
    // The upgrades' start level is the lower bound: with a start level of 1, a setting of 0 gives
    // 1 and a setting of 4 gives 4. KickLevel has no such bound.
    _model.MultiplierLevel = std::max(_upgrades.MultiplierStartLevel, _settings.MultiplierLevel);
}

void DebugController::OnSkinShopLoaded() {
    if (!GameFlags::IsEditorHost()) return;
    _skinShop.UnlockedSkins = _settings.UnlockedSkins;
    _skinShop.BoughtSkins = _settings.BoughtSkins;
    _skinShop.UnlockProgress = _settings.UnlockSkinProgress;
    // The item list limits the count. With 5 unlocked, 2 bought and 4 items, the loop covers 4:
    // items 0 and 1 become Bought, 2 and 3 Unlocked. Items past the count keep their state.
    const std::size_t unlocked = std::min(static_cast<std::size_t>(_settings.UnlockedSkins), _skinShop.ItemStates.size());
    for (std::size_t i = 0; i < unlocked; ++i)
        _skinShop.ItemStates[i] = static_cast<std::int32_t>(i) < _settings.BoughtSkins ? SkinShopItemState::Bought
                                                                                     : SkinShopItemState::Unlocked;
}

// The delay lets the forced level replace one that another listener sets while handling the same
// event.
void DebugController::OnLevelLoaded() { NextFrameCall(BindMethod<&DebugController::ApplyHeroLevel>(this)); }

void DebugController::OnLevelRestart() { NextFrameCall(BindMethod<&DebugController::ApplyHeroLevel>(this)); }

void DebugController::ApplyHeroLevel() {
    if (!GameFlags::IsEditorHost() || _settings.HeroLevel <= 0) return;
    _model.HeroLevel = _settings.HeroLevel;
    DispatchEvent(Events::HeroLevelChanged);
}

void DebugController::OnFastCompleteLevel() {
    // Zero means no override: the boss keeps its level and scale, and the hero gets HeroMaxLevel
    // instead of a settings level. There is no editor-host test in this handler.
    if (_settings.BossLevel != 0) {
        _model.BossLevel = _settings.BossLevel;
        _bossView.SetScale(_scales.GetScale(_settings.BossLevel));
    }
    _model.HeroLevel = _settings.HeroLevel != 0 ? _settings.HeroLevel : _model.HeroMaxLevel;
    ApplyUpgradeLevels();
}

// The mode is set before the level is chosen: the level flow picks the level by it.
void DebugController::OnLoadLevelFromEditor(LevelEditor::DataTypes::EditorLevelData data) {
    _model.Level = data.LevelNumber;
    _model.IsGemRushMode = data.LevelType == Constants::LevelType::GemRush;
    StartCoroutine(LoadLevelWhenReady());
}

Platform::Routine DebugController::LoadLevelWhenReady() {
    // The two waits run one after the other, so the event goes out only after both conditions have
    // been met, whichever is loaded first.
    co_await Platform::WaitUntil{[this] { return _factory.IsLoaded(); }};
    co_await Platform::WaitUntil{[this] { return _finishTrack.IsLoaded(); }};
    DispatchEvent(Events::LoadLevel);
}

} // namespace Game::Controllers::Debugging
