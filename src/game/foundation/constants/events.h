#pragma once
// The catalogue of game events, one process-wide object per event, shared by every context and
// controller. Each is context-local except LoadLevelFromEditor, which crosses contexts. The
// objects are made during static initialisation, in the order below, and never replaced; do not
// raise or listen to them from another static initialiser.

#include "framework/core/spatial_events.h"
#include "framework/core/tavix_event.h"
#include "framework/core/typed_events.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/data/claim_gems_data.h"
#include "game/foundation/data/editor_level_data.h"
#include "game/foundation/data/environment_preset.h"
#include "game/foundation/data/touch_move_data.h"

namespace Game::Constants {

struct Events {
    Events() = delete;

    template <class... T>
    using TavixEvent = Tavix::Essence::TavixEvent<T...>;

    // Level flow and player state.
    inline static const TavixEvent<> PlayerStateLoaded;
    inline static const TavixEvent<> SkinShopLoaded;
    inline static const TavixEvent<> LoadLevel;
    inline static const TavixEvent<> LevelLoaded;
    inline static const TavixEvent<> StartRunning;
    inline static const TavixEvent<> LevelCompleted;
    inline static const TavixEvent<> LevelFailed;
    inline static const TavixEvent<> LevelRestart;
    inline static const TavixEvent<> NextLevel;
    inline static const TavixEvent<> LevelClear;
    inline static const TavixEvent<> LevelCleared;
    inline static const TavixEvent<> FastCompleteLevel;
    /// Sent by the level editor to the game scene it play-tests in.
    inline static const TavixEvent<LevelEditor::DataTypes::EditorLevelData> LoadLevelFromEditor =
        TavixEvent<LevelEditor::DataTypes::EditorLevelData>().CrossContext();

    // Input and interface.
    inline static const TavixEvent<> ScreenClicked;
    /// Screen position (x, y, 0) where a finger or the mouse went down.
    inline static const VectorEvent TouchBegan;
    /// Screen position where the touch ended.
    inline static const VectorEvent TouchEnded;
    inline static const TavixEvent<DataTypes::TouchMoveData> TouchMoved;
    /// Steering key: -1 left, 1 right.
    inline static const FloatEvent HorisontalMove;
    inline static const TavixEvent<> ButtonClicked;
    inline static const TavixEvent<> Flash;
    /// Shake strength.
    inline static const FloatEvent CameraShake;
    inline static const TavixEvent<DataTypes::EnvironmentPreset> EnvironmentChanged;

    // Running.
    /// The painter's colour.
    inline static const ColorEvent PainterReached;
    /// The mob's colour.
    inline static const ColorEvent MobCollected;
    inline static const TavixEvent<> ColorChanged;
    inline static const TavixEvent<> ScaleIncreased;
    inline static const TavixEvent<> ScaleDecreased;
    inline static const TavixEvent<> ScaleChanded;
    inline static const TavixEvent<> HeroLevelChanged;
    inline static const TavixEvent<> GemCollected;
    inline static const TavixEvent<> LavaEnter;
    inline static const TavixEvent<> LavaExit;
    inline static const TavixEvent<> LavaDamage;
    inline static const TavixEvent<> LavaFeedback;
    inline static const TavixEvent<> RageModeEnter;
    inline static const TavixEvent<> RageModeExit;
    inline static const TavixEvent<> WallReached;
    /// Depth (z) of the wall's front face.
    inline static const FloatEvent WallSmash;
    inline static const TavixEvent<> WallBreak;
    inline static const TavixEvent<> WallPassed;
    inline static const TavixEvent<> WallFeedback;
    inline static const TavixEvent<> CollideObstacle;
    inline static const TavixEvent<> ObstacleClosed;

    // Finale: boss fight, finish track, chest, gem rush.
    inline static const TavixEvent<> BossReached;
    inline static const TavixEvent<> StartFighting;
    inline static const TavixEvent<> HeroPunch;
    inline static const TavixEvent<> HeroKick;
    inline static const TavixEvent<> HeroKickCompleted;
    inline static const TavixEvent<> HeroFatality;
    inline static const TavixEvent<> HeroFatalityCompleted;
    inline static const TavixEvent<> HeroFall;
    inline static const TavixEvent<> BossPunch;
    inline static const TavixEvent<> BossCounterAttack;
    inline static const TavixEvent<> BossFatality;
    inline static const TavixEvent<> BossFatalityCompleted;
    /// The boss's transform node.
    inline static const TransformEvent BossVictory;
    inline static const TavixEvent<> BossFall;
    inline static const TavixEvent<> BossLevelChanged;
    inline static const TavixEvent<> FinishWallReached;
    inline static const TavixEvent<> BossStartFlying;
    inline static const TavixEvent<> BossSwitchedToRagdoll;
    inline static const TavixEvent<> BossCompleteFlying;
    inline static const TavixEvent<> ChestReached;
    inline static const TavixEvent<> ChestDamage;
    inline static const TavixEvent<> ChestOpen;
    inline static const TavixEvent<> GemRushCompleted;

    // Economy, upgrades and skins.
    inline static const TavixEvent<> BalanceUpdated;
    inline static const TavixEvent<> BalanceCounting;
    inline static const TavixEvent<DataTypes::ClaimGemsData> ClaimGems;
    /// Price in gems.
    inline static const IntEvent Purchase;
    inline static const TavixEvent<> Upgrade;
    inline static const TavixEvent<> UpgradeKick;
    inline static const TavixEvent<> UpgradeMultiplier;
    inline static const TavixEvent<> UnlockSkin;
    inline static const TavixEvent<> SkinUnlocked;
    inline static const TavixEvent<> SkinChanged;
};

} // namespace Game::Constants
