/*
 * Makes the views of the progression and the HUD known to a component registry under their
 * template type names. Each name is looked up first, so calling this again on the same registry
 * adds nothing.
 */
#include "game/progression/progression_views.h"

#include "game/hud/collectables/collectables_view.h"
#include "game/hud/feedback/feedback_view.h"
#include "game/hud/flash/flash_view.h"
#include "game/hud/level_number/level_number_view.h"
#include "game/hud/message/message_view.h"
#include "game/progression/balance/balance_view.h"
#include "game/progression/popups/fail_popup_view.h"
#include "game/progression/popups/win_popup_view.h"
#include "game/progression/skins/skin_shop_view.h"
#include "game/progression/skins/skin_unlock_view.h"
#include "game/progression/upgrades/upgrade_view.h"

namespace Game::Views::Canvas {

namespace {

// A type already found under its name keeps its first registration. View must offer
// TemplateTypeName and a static Register that takes the registry, so a new view needs both before
// it is listed below.
template <class View>
void RegisterOnce(Platform::ComponentRegistry& registry) {
    if (!registry.Find(View::TemplateTypeName)) View::Register(registry);
}

} // namespace

void RegisterProgressionViews(Platform::ComponentRegistry& registry) {
    RegisterOnce<BalanceView>(registry);
    RegisterOnce<CollectablesView>(registry);
    RegisterOnce<UpgradeView>(registry);
    RegisterOnce<WinPopupView>(registry);
    RegisterOnce<FailPopupView>(registry);
    RegisterOnce<SkinShopView>(registry);
    RegisterOnce<SkinUnlockView>(registry);
    RegisterOnce<FeedbackView>(registry);
    RegisterOnce<FlashView>(registry);
    RegisterOnce<LevelNumberView>(registry);
    RegisterOnce<MessageView>(registry);
}

} // namespace Game::Views::Canvas
