// The stored player record: whatever text is stored, loading keeps every field in its limits,
// and what is saved then loads back to the same record.

#include <cstdlib>
#include <filesystem>

#include "fuzz_support.h"
#include "game/foundation/data/player_state_storage.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"

namespace {

using Game::DataTypes::PlayerStateData;

bool WithinLimits(const PlayerStateData& state) {
    return state.Level >= 0 && state.Level <= PlayerStateData::MaxLevel && state.GemsBalance >= 0 &&
           state.KeysBalance >= 0 && state.KickLevel >= 0 && state.KickLevel <= PlayerStateData::MaxUpgradeLevel &&
           state.MultiplierLevel >= 0 && state.MultiplierLevel <= PlayerStateData::MaxUpgradeLevel;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    static Platform::ScopedKeyValueStore use{store};
    store.SetString(PlayerStateData::PlayerStateKey, Fuzz::Text(data, size));

    PlayerStateData loaded;
    Game::Services::LoadPlayerState(loaded);
    if (!WithinLimits(loaded)) std::abort();
    Game::Services::SavePlayerState(loaded);
    PlayerStateData again;
    Game::Services::LoadPlayerState(again);
    if (!(again == loaded)) std::abort();
    return 0;
}
