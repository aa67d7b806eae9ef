#pragma once
// The chest room's scene component ("ChestRoomView", template field _layout) and its chests.
// Parts by fixed node names: "Content" (a HidableComponent over a blackout that takes every
// press meant for the game behind); below "Content/Panel": the texts "Keys/Value",
// "Prize/Value", "Best/Value", the chests "Chests/Chest0" … "Chest8" (see ChestRoomItemView) and
// the buttons "MoreKeys" and "ClaimExtra" (both ask for the video) and "Close" (skip: leave).
// ChestRoomItemView: a Button on the chest's node, its children "Closed" and "Open", and the
// text "Open/Reward"; its index is its place among its siblings.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/data/reward_data.h"
#include "features/views/module_document_view.h"
#include "framework/core/signal.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"
#include "ui/components/ui_subscription.h"

namespace Tavix::Hyper::Features::ChestRoom::Views {

class ChestRoomItemView {
public:
    ChestRoomItemView(Platform::Ui::Node& chest, std::string_view source);
    ChestRoomItemView(const ChestRoomItemView&) = delete;
    ChestRoomItemView& operator=(const ChestRoomItemView&) = delete;
    ~ChestRoomItemView() { Clicked.Clear(); }

    /// Raised with the chest's index when its button is clicked.
    Tavix::Signals::Signal<int> Clicked;

    int Index() const { return _index; }
    /// Closed again, its reward hidden.
    void Reset();
    /// Opened, showing the reward.
    void Open(const Hyper::Game::Data::RewardData& reward);

private:
    int _index;
    Platform::Ui::Node* _closed;
    Platform::Ui::Node* _open;
    Platform::Ui::Text* _reward;
    ::Game::Components::UiSubscription _click;
};

class ChestRoomView : public Platform::Cloneable<ChestRoomView, Features::Views::ModuleDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "ChestRoomView";

    ChestRoomView() = default;
    ChestRoomView(const ChestRoomView& other);
    ~ChestRoomView() override;

    Tavix::Signals::Signal<int> ItemClicked;
    Tavix::Signals::Signal<> ShowVideoClicked;
    Tavix::Signals::Signal<> SkipClicked;

    void SetKeysBalance(std::int32_t keys);
    void SetTotalPrize(std::int64_t prize);
    void SetBestReward(const Hyper::Game::Data::RewardData& reward);
    /// Shows the room with every chest closed and the video buttons hidden.
    void Show();
    void Hide();
    bool IsShown() const;
    void OpenChest(int index, const Hyper::Game::Data::RewardData& reward);
    void ShowMoreKeysButton();
    void ShowClaimExtraButton();
    /// Hides both video buttons (a video was watched).
    void HideVideoButtons();
    /// Shows the more-keys button and shakes it: the player has no key.
    void ShakeMoreKeysButton();

    const std::vector<std::unique_ptr<ChestRoomItemView>>& Items() const { return _items; }

    static void LoadFields(ChestRoomView& view, Platform::FieldReader& fields);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;
    void OnDestroy() override;

private:
    ::Game::Components::HidableComponent* _content = nullptr;
    Platform::Ui::Text* _keysBalanceText = nullptr;
    Platform::Ui::Text* _totalPrizeText = nullptr;
    Platform::Ui::Text* _bestRewardText = nullptr;
    Platform::Ui::Button* _moreKeys = nullptr;
    Platform::Ui::Button* _claimExtra = nullptr;
    std::vector<std::unique_ptr<ChestRoomItemView>> _items;
    std::vector<::Game::Components::UiSubscription> _clicks;
    Platform::SequenceRunner _sequences{"ChestRoomView"};
};

/// Registers the chest room's view (and its context) for templates.
void RegisterChestRoomComponents(Platform::ComponentRegistry& registry);

} // namespace Tavix::Hyper::Features::ChestRoom::Views
