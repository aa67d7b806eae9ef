/*
 * Pins the event catalogue at compile time and at run time. The static assertions fix the payload
 * type of selected events, so changing one stops the build. The tests then walk a single list of
 * named references to the events and check that hashes are distinct and that one event alone is
 * marked cross-context. An event missing from that list is not covered by the run-time tests, so
 * the list has to grow with the catalogue.
 */
#include "game/foundation/constants/events.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Game::Constants::Events;
using Tavix::Essence::TavixEvent;
using Tavix::Essence::TavixEventBase;

// Adds const to the expected type because decltype of an unparenthesised member name yields its
// declared type, const included. Parentheses around the name inside decltype would yield a
// reference instead, and the comparison would fail.
template <class Event, class Expected>
constexpr bool Is = std::is_same_v<Event, const Expected>;

static_assert(Is<decltype(Events::LevelLoaded), TavixEvent<>>);
static_assert(Is<decltype(Events::LoadLevelFromEditor),
                 TavixEvent<LevelEditor::DataTypes::EditorLevelData>>);
static_assert(Is<decltype(Events::TouchBegan), Game::Constants::VectorEvent>);
static_assert(Is<decltype(Events::TouchEnded), Game::Constants::VectorEvent>);
static_assert(Is<decltype(Events::TouchMoved), TavixEvent<Game::DataTypes::TouchMoveData>>);
static_assert(Is<decltype(Events::HorisontalMove), Game::Constants::FloatEvent>);
static_assert(Is<decltype(Events::CameraShake), Game::Constants::FloatEvent>);
static_assert(Is<decltype(Events::EnvironmentChanged),
                 TavixEvent<Game::DataTypes::EnvironmentPreset>>);
static_assert(Is<decltype(Events::PainterReached), Game::Constants::ColorEvent>);
static_assert(Is<decltype(Events::MobCollected), Game::Constants::ColorEvent>);
static_assert(Is<decltype(Events::WallSmash), Game::Constants::FloatEvent>);
static_assert(Is<decltype(Events::BossVictory), Game::Constants::TransformEvent>);
static_assert(Is<decltype(Events::ClaimGems), TavixEvent<Game::DataTypes::ClaimGemsData>>);
static_assert(Is<decltype(Events::Purchase), Game::Constants::IntEvent>);
// Ties the ColorEvent alias to its payload. Without this, the two ColorEvent assertions above
// would still hold if the alias itself were changed to carry another type.
static_assert(std::is_same_v<Game::Constants::ColorEvent, TavixEvent<Game::Constants::ColorType>>);

// Holds a reference, not a copy, so the tests query the catalogue's own event objects through
// their common base whatever their payload types are.
struct CatalogueEntry {
    const char* name;
    const TavixEventBase& event;
};

// Turns one identifier into both the printed name and the reference, so the two cannot drift
// apart. ENTRY(Flash) becomes CatalogueEntry{"Flash", Events::Flash}.
#define ENTRY(name) CatalogueEntry{#name, Events::name}

// Every event of the catalogue, in catalogue order.
const std::vector<CatalogueEntry>& Catalogue() {
    // Built on the first call and shared by both tests from then on.
    static const std::vector<CatalogueEntry> entries{
        ENTRY(PlayerStateLoaded), ENTRY(SkinShopLoaded), ENTRY(LoadLevel), ENTRY(LevelLoaded),
        ENTRY(StartRunning), ENTRY(LevelCompleted), ENTRY(LevelFailed), ENTRY(LevelRestart),
        ENTRY(NextLevel), ENTRY(LevelClear), ENTRY(LevelCleared), ENTRY(FastCompleteLevel),
        ENTRY(LoadLevelFromEditor),
        ENTRY(ScreenClicked), ENTRY(TouchBegan), ENTRY(TouchEnded), ENTRY(TouchMoved),
        ENTRY(HorisontalMove), ENTRY(ButtonClicked), ENTRY(Flash), ENTRY(CameraShake),
        ENTRY(EnvironmentChanged),
        ENTRY(PainterReached), ENTRY(MobCollected), ENTRY(ColorChanged), ENTRY(ScaleIncreased),
        ENTRY(ScaleDecreased), ENTRY(ScaleChanded), ENTRY(HeroLevelChanged), ENTRY(GemCollected),
        ENTRY(LavaEnter), ENTRY(LavaExit), ENTRY(LavaDamage), ENTRY(LavaFeedback),
        ENTRY(RageModeEnter), ENTRY(RageModeExit), ENTRY(WallReached), ENTRY(WallSmash),
        ENTRY(WallBreak), ENTRY(WallPassed), ENTRY(WallFeedback), ENTRY(CollideObstacle),
        ENTRY(ObstacleClosed),
        ENTRY(BossReached), ENTRY(StartFighting), ENTRY(HeroPunch), ENTRY(HeroKick),
        ENTRY(HeroKickCompleted), ENTRY(HeroFatality), ENTRY(HeroFatalityCompleted),
        ENTRY(HeroFall), ENTRY(BossPunch), ENTRY(BossCounterAttack), ENTRY(BossFatality),
        ENTRY(BossFatalityCompleted), ENTRY(BossVictory), ENTRY(BossFall), ENTRY(BossLevelChanged),
        ENTRY(FinishWallReached), ENTRY(BossStartFlying), ENTRY(BossSwitchedToRagdoll),
        ENTRY(BossCompleteFlying), ENTRY(ChestReached), ENTRY(ChestDamage), ENTRY(ChestOpen),
        ENTRY(GemRushCompleted),
        ENTRY(BalanceUpdated), ENTRY(BalanceCounting), ENTRY(ClaimGems), ENTRY(Purchase),
        ENTRY(Upgrade), ENTRY(UpgradeKick), ENTRY(UpgradeMultiplier), ENTRY(UnlockSkin),
        ENTRY(SkinUnlocked), ENTRY(SkinChanged),
    };
    return entries;
}

#undef ENTRY

TEST(EventsTest, EveryEventIsItsOwnIdentity) {
    std::set<std::int32_t> hashes;
    for (const CatalogueEntry& entry : Catalogue())
        EXPECT_TRUE(hashes.insert(entry.event.Hash()).second) << entry.name;
}

TEST(EventsTest, OnlyTheEditorsLoadCrossesContexts) {
    for (const CatalogueEntry& entry : Catalogue()) {
        // The conversion to std::string makes this a comparison of characters; comparing the two
        // char pointers directly would compare addresses.
        const bool crossContext = std::string(entry.name) == "LoadLevelFromEditor";
        EXPECT_EQ(entry.event.IsCrossContext(), crossContext) << entry.name;
    }
}

} // namespace
