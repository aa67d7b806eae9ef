/*
 * Answers the game's build and mode questions from three static values, the host, the profile and
 * a shared settings pointer, which every query combines afresh.
 */
#include "game/foundation/data/game_flags.h"

#include <utility>

#include "game/foundation/configs/debug_settings.h"

namespace Game::DataTypes {

void GameFlags::Configure(Host host, Profile profile) {
    _host = host;
    _profile = profile;
}

Host GameFlags::CurrentHost() { return _host; }

bool GameFlags::IsEditorHost() { return _host == Host::Editor; }

void GameFlags::Initialize(std::shared_ptr<const Configs::DebugSettings> settings) {
    _settings = std::move(settings);
}

const Configs::DebugSettings* GameFlags::Settings() { return _settings.get(); }

bool GameFlags::IsDevVersion() { return IsEditorHost() || _profile == Profile::Development; }

bool GameFlags::IsReleaseVersion() { return !IsDevVersion(); }

// The version test comes first, so a device host with the player's profile gets false even when
// the asset sets the switch; a null asset also gives false.
bool GameFlags::IsCreativeMode() { return IsDevVersion() && _settings && _settings->IsCreativeMode; }

bool GameFlags::DisableBossAttack() {
    return IsDevVersion() && _settings && _settings->DisableBossAttack;
}

bool GameFlags::IsAdsDisabled() {
    return IsEditorHost() || (IsDevVersion() && _settings && _settings->DisableAds);
}

} // namespace Game::DataTypes
