#pragma once
// The whole game started headless on a regular level past the first (so upgrades and videos
// are offered), its store a database file in a temporary folder, so that a second connection
// sees what a killed and restarted process would find. Records the economy's events in order,
// runs frames, and reaches the progression's controllers, boss-mode ones included.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/values/storage_util.h"
#include "game/foundation/data/player_state_data.h"
#include "game/hud/canvas/hud_document_fixture.h"
#include "game/level/flow/level_controller.h"
#include "game/progression/skins/skin_shop_model.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"
#include "support/temporary_folder.h"

namespace TestSupport {

class ProgressionFixture : public HudDocumentFixture {
protected:
    static constexpr std::int32_t PlayLevel = 2;

    /// Starts on `level` (from 0) and runs until it is built, recording the economy's events.
    void StartOn(std::int32_t level = PlayLevel, Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        start.Level = level;
        StartHud(host);
        RunUntil([this] { return !Model().RoadPositions.empty(); });
        RunFor(0.5f);
        Game::GameplayContext& context = *scenes->Context();
        for (auto [event, name] : {std::pair{&Events::BalanceUpdated, "BalanceUpdated"},
                                   std::pair{&Events::BalanceCounting, "BalanceCounting"},
                                   std::pair{&Events::NextLevel, "NextLevel"}, std::pair{&Events::UnlockSkin, "UnlockSkin"},
                                   std::pair{&Events::SkinUnlocked, "SkinUnlocked"}, std::pair{&Events::Flash, "Flash"},
                                   std::pair{&Events::Upgrade, "Upgrade"}, std::pair{&Events::SkinChanged, "SkinChanged"}})
            context.RootController()->AddListener(*event, [this, name] { heard.emplace_back(name); });
        context.RootController()->AddListener(Events::ClaimGems, [this](const Game::DataTypes::ClaimGemsData& claim) {
            heard.push_back("ClaimGems(" + std::to_string(claim.Amount) + ")");
        });
        context.RootController()->AddListener(Events::Purchase, [this](std::int32_t price) {
            heard.push_back("Purchase(" + std::to_string(price) + ")");
        });
        heard.clear();
    }

    /// A boss-mode controller, a child of the level flow.
    template <class T>
    T& Mode() {
        auto* level = FindController<Game::Controllers::Gameplay::LevelController>();
        for (std::size_t i = 0; level && i < level->ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&level->ChildAt(i))) return *found;
        throw std::logic_error("the level flow made no such controller");
    }
    template <class T>
    T& Singleton() {
        if (T* found = FindController<T>()) return *found;
        throw std::logic_error("no such singleton controller");
    }

    /// What a restarted process would read: a second connection to the database file.
    Game::DataTypes::PlayerStateData StoredPlayer() const {
        Platform::KeyValueStore fresh(file);
        Platform::ScopedKeyValueStore use(fresh);
        auto stored = Game::Services::StorageUtil::LoadData<nlohmann::json>(Game::DataTypes::PlayerStateData::PlayerStateKey);
        Game::DataTypes::PlayerStateData state;
        if (stored) {
            state.GemsBalance = stored->value("GemsBalance", 0);
            state.Level = stored->value("Level", 0);
            state.KickLevel = stored->value("KickLevel", 0);
            state.MultiplierLevel = stored->value("MultiplierLevel", 0);
        }
        return state;
    }
    std::optional<Game::Models::SkinShopModel> StoredShop() const {
        Platform::KeyValueStore fresh(file);
        Platform::ScopedKeyValueStore use(fresh);
        return Game::Services::StorageUtil::LoadData<Game::Models::SkinShopModel>(Game::Models::SkinShopModel::SkinShopModelKey);
    }

    /// Runs frames until `done` holds, at most `seconds` of them.
    bool RunUntilWithin(float seconds, const std::function<bool()>& done) {
        for (double run = 0.0; run <= seconds; run += Frame) {
            if (done()) return true;
            AdvanceFrame(Frame);
        }
        return done();
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "store.db";
    Platform::KeyValueStore fileStore{file};
    Platform::ScopedKeyValueStore useFileStore{fileStore};
};

} // namespace TestSupport
