/*
 * Shows the chest room in a UI document and turns its button clicks into signals. BindParts looks
 * up the panel's nodes, wraps each chest in an item view and leaves the room hidden; the
 * controller then drives it through Show, the setters and OpenChest. Chest clicks pass from the
 * item to ItemClicked with the chest's index, and both video buttons raise ShowVideoClicked. The
 * public calls check for a document root first, because the widget pointers are set only when a
 * document is bound.
 */
#include "features/chestroom/views/chest_room_views.h"

#include <cmath>
#include <string>

#include "features/chestroom/chest_room_context.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Tavix::Hyper::Features::ChestRoom::Views {

using ::Game::Components::HidableComponent;
using ::Game::Components::RequireNode;
using ::Game::Components::RequireWidget;
using Hyper::Game::Data::RewardData;
using Hyper::Game::Data::RewardType;
using Platform::Ui::Button;
using Platform::Ui::Node;
using Platform::Ui::Text;

namespace {

constexpr const char* PanelPath = "Content/Panel";
// Must equal ChestRoomController::TotalChests, since the controller's chest indices address these
// nodes.
constexpr int ChestNodes = 9;
constexpr float ShakeSeconds = 0.4f;
constexpr float ShakeDegrees = 8.0f;
constexpr float ShakeTurns = 3.0f;
constexpr float Pi = 3.14159265f;

std::string RewardText(const RewardData& reward) {
    switch (reward.Type()) {
    case RewardType::Cash: return std::to_string(reward.Value());
    case RewardType::Skin: return "HAT";
    case RewardType::Key: return std::to_string(reward.Value()) + " KEY";
    }
    // Reached only by a type value outside the cases above.
    return std::to_string(reward.Value());
}

// Swings the node three full turns of the sine while the swing fades to nothing. At 0.1 s, p is
// 0.25, so the angle is 0.75 * sin(1.5 Pi) * 8 = -6 degrees. Unscaled time keeps it moving while
// the game's time scale is 0. The node must outlive the routine.
Platform::Routine Shake(Node& node) {
    const float start = Platform::Time::unscaledTime();
    for (float t = 0.0f; t < ShakeSeconds; t = Platform::Time::unscaledTime() - start) {
        const float p = t / ShakeSeconds;
        node.SetLocalRotation((1.0f - p) * std::sin(p * ShakeTurns * 2.0f * Pi) * ShakeDegrees);
        co_await Platform::NextFrame{};
    }
    // The last frame in the loop seldom lands on an angle of 0, so the node is set upright here.
    node.SetLocalRotation(0.0f);
}

// Node names count from 0: index 0 is "Content/Panel/Chests/Chest0".
Node& Chest(Node& root, int index, std::string_view source) {
    return RequireNode(root, std::string(PanelPath) + "/Chests/Chest" + std::to_string(index), source, "chests");
}

} // namespace

// The index reported on a click is the node's place among its siblings, not the number in its
// name. The chest nodes must therefore stand in order from sibling 0, or a click would open
// another chest's item.
ChestRoomItemView::ChestRoomItemView(Node& chest, std::string_view source)
    : _index(chest.siblingIndex()),
      _closed(&RequireNode(chest, "Closed", source, "chest")),
      _open(&RequireNode(chest, "Open", source, "chest")),
      _reward(&RequireWidget<Text>(chest, "Open/Reward", source, "chest reward", "Text")) {
    Button& button = RequireWidget<Button>(chest, "", source, "chest", "Button");
    // The callback holds this, so an item must keep its address; the view stores items through
    // unique_ptr, and growth of its list doesn't move them.
    _click = ::Game::Components::UiSubscription(button, button.onClick, [this] { Clicked.Invoke(_index); });
}

void ChestRoomItemView::Reset() {
    _closed->SetActive(true);
    _open->SetActive(false);
}

void ChestRoomItemView::Open(const RewardData& reward) {
    // The text is set while the open half is still inactive, so an earlier visit's reward doesn't
    // show.
    _reward->SetText(RewardText(reward));
    _closed->SetActive(false);
    _open->SetActive(true);
}

// Copies only the base part: widget pointers, items and listeners belong to one document and are
// bound anew for the copy.
ChestRoomView::ChestRoomView(const ChestRoomView& other) : Cloneable(other) {}

ChestRoomView::~ChestRoomView() {
    ItemClicked.Clear();
    ShowVideoClicked.Clear();
    SkipClicked.Clear();
}

void ChestRoomView::LoadFields(ChestRoomView& view, Platform::FieldReader& fields) { LoadDocumentField(view, fields); }

// Asks for the same parts as BindParts but stores none of them; a part added to one must be added
// to the other.
void ChestRoomView::CheckParts(Node& root, std::string_view source) const {
    RequireWidget<HidableComponent>(root, "Content", source, "content", "HidableComponent");
    Node& panel = RequireNode(root, PanelPath, source, "panel");
    for (const char* path : {"Keys/Value", "Prize/Value", "Best/Value"}) RequireWidget<Text>(panel, path, source, path, "Text");
    for (const char* path : {"MoreKeys", "ClaimExtra", "Close"}) RequireWidget<Button>(panel, path, source, path, "Button");
    // Constructing a temporary item runs its lookups for the chest's own parts.
    for (int i = 0; i < ChestNodes; ++i) ChestRoomItemView check(Chest(root, i, source), source);
}

void ChestRoomView::BindParts(Node& root, std::string_view source) {
    _content = &RequireWidget<HidableComponent>(root, "Content", source, "content", "HidableComponent");
    Node& panel = RequireNode(root, PanelPath, source, "panel");
    _keysBalanceText = &RequireWidget<Text>(panel, "Keys/Value", source, "keys", "Text");
    _totalPrizeText = &RequireWidget<Text>(panel, "Prize/Value", source, "prize", "Text");
    _bestRewardText = &RequireWidget<Text>(panel, "Best/Value", source, "best reward", "Text");
    _moreKeys = &RequireWidget<Button>(panel, "MoreKeys", source, "more keys", "Button");
    _claimExtra = &RequireWidget<Button>(panel, "ClaimExtra", source, "claim extra", "Button");
    Button& close = RequireWidget<Button>(panel, "Close", source, "close", "Button");
    for (int i = 0; i < ChestNodes; ++i) {
        _items.push_back(std::make_unique<ChestRoomItemView>(Chest(root, i, source), source));
        _items.back()->Clicked.AddListener([this](int index) { ItemClicked.Invoke(index); });
    }
    // Both buttons raise the same signal; the controller tells keys from the multiplier by the
    // number of open chests.
    _clicks.emplace_back(*_moreKeys, _moreKeys->onClick, [this] { ShowVideoClicked.Invoke(); });
    _clicks.emplace_back(*_claimExtra, _claimExtra->onClick, [this] { ShowVideoClicked.Invoke(); });
    _clicks.emplace_back(close, close.onClick, [this] { SkipClicked.Invoke(); });
    _content->Hide(true);
}

void ChestRoomView::OnDestroy() {
    // Stopped first, because a running shake holds a reference to a node of the document. The
    // subscriptions and items go next, before the base class does its own teardown.
    _sequences.StopAll();
    _clicks.clear();
    _items.clear();
    ModuleDocumentView::OnDestroy();
}

void ChestRoomView::SetKeysBalance(std::int32_t keys) {
    if (DocumentRoot()) _keysBalanceText->SetText(std::to_string(keys));
}

void ChestRoomView::SetTotalPrize(std::int64_t prize) {
    if (DocumentRoot()) _totalPrizeText->SetText(std::to_string(prize));
}

void ChestRoomView::SetBestReward(const RewardData& reward) {
    if (DocumentRoot()) _bestRewardText->SetText(RewardText(reward));
}

void ChestRoomView::Show() {
    if (!DocumentRoot()) return;
    // The items are kept between visits, so each chest is closed again before the content appears.
    for (const auto& item : _items) item->Reset();
    HideVideoButtons();
    _content->Show();
}

void ChestRoomView::Hide() {
    if (DocumentRoot()) _content->Hide();
}

bool ChestRoomView::IsShown() const { return DocumentRoot() && _content->node().activeSelf(); }

void ChestRoomView::OpenChest(int index, const RewardData& reward) {
    if (!DocumentRoot() || index < 0 || index >= static_cast<int>(_items.size())) return;
    _items[static_cast<std::size_t>(index)]->Open(reward);
}

// The two video buttons exclude each other: showing one hides the other.
void ChestRoomView::ShowMoreKeysButton() {
    if (!DocumentRoot()) return;
    _claimExtra->node().SetActive(false);
    _moreKeys->node().SetActive(true);
}

void ChestRoomView::ShowClaimExtraButton() {
    if (!DocumentRoot()) return;
    _moreKeys->node().SetActive(false);
    _claimExtra->node().SetActive(true);
}

void ChestRoomView::HideVideoButtons() {
    if (!DocumentRoot()) return;
    _moreKeys->node().SetActive(false);
    _claimExtra->node().SetActive(false);
}

void ChestRoomView::ShakeMoreKeysButton() {
    if (!DocumentRoot()) return;
    // The button may be hidden, for instance after a video, so it is shown before it shakes.
    ShowMoreKeysButton();
    // Two shakes at once would both set the rotation; the new one begins again from an angle of 0.
    _sequences.StopAll();
    _sequences.Start(Shake(_moreKeys->node()));
}

void RegisterChestRoomComponents(Platform::ComponentRegistry& registry) {
    // The context's name stands for both registrations, so a repeated call changes nothing.
    if (registry.Find(ChestRoomContext::TemplateTypeName)) return;
    registry.Register<ChestRoomContext>(ChestRoomContext::TemplateTypeName);
    registry.Register<ChestRoomView>(ChestRoomView::TemplateTypeName, &ChestRoomView::LoadFields);
}

} // namespace Tavix::Hyper::Features::ChestRoom::Views
