/*
 * Connects the missions toast, popup and rows to the named nodes of their UI documents and passes
 * button clicks on as signals. BindParts stores pointers to the widgets, through which the setters
 * later write; CheckParts makes the same lookups without storing them. A click on a row's button
 * goes from the row's ClaimClicked to the popup's ItemClaimClicked, which adds the row's index.
 * The popup's own Show, Hide and SetSequence, like the toast's PlayCompleteAnimation, do nothing
 * while there is no document.
 */
#include "features/missions/views/missions_views.h"

#include <algorithm>

#include "features/missions/missions_context.h"
#include "platform/sequences/routine.h"
#include "platform/ui/image.h"
#include "platform/sequences/wait_conditions.h"
#include "ui/components/ui_document.h"

namespace Tavix::Hyper::Features::Missions::Views {

using ::Game::Components::HidableComponent;
using ::Game::Components::RequireNode;
using ::Game::Components::RequireWidget;
using ::Game::Components::UiSubscription;
using Platform::Ui::Button;
using Platform::Ui::Node;
using Platform::Ui::Slider;
using Platform::Ui::Text;

namespace {

constexpr const char* ItemsPath = "Content/Panel/Items";
constexpr const char* ItemNamePrefix = "Item";
constexpr const char* SequencePath = "Content/Panel/Sequence";
const Platform::Color ClaimableColor{0.30f, 0.85f, 0.39f, 1.0f};
const Platform::Color InProgressColor{0.33f, 0.35f, 0.50f, 1.0f};

// The toast is held by reference across the wait, so it must outlive the routine; the seconds are
// copied into it.
Platform::Routine HideAfter(HidableComponent& toast, float seconds) {
    co_await Platform::WaitForSecondsRealtime{seconds};
    toast.Hide();
}

/// The rows "Item0", "Item1", ... below the items node, in order, until one is missing.
std::vector<Node*> ItemRows(Node& root, std::string_view source) {
    Node& items = RequireNode(root, ItemsPath, source, "items");
    std::vector<Node*> rows;
    // A gap ends the search: with Item0, Item1 and Item3, two rows are returned.
    for (int i = 0;; ++i) {
        Node* row = items.Find(ItemNamePrefix + std::to_string(i));
        if (!row) break;
        rows.push_back(row);
    }
    // With no rows, Item0 is looked up again as a required node, so the empty list is treated as a
    // missing part of the document.
    if (rows.empty()) RequireNode(items, std::string(ItemNamePrefix) + "0", source, "items");
    return rows;
}

} // namespace

// The parts belong to the original's document, so they are not copied; the copy finds its own in
// BindParts. Requested description room and running sequences are not taken over either.
MissionsNotifierView::MissionsNotifierView(const MissionsNotifierView& other)
    : Cloneable(other), _showSeconds(other._showSeconds) {}

void MissionsNotifierView::LoadFields(MissionsNotifierView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.Read("_showSeconds", view._showSeconds);
    // Written as a negation so that NaN, which compares false with everything, is refused along
    // with 0 and negative values.
    if (!(view._showSeconds > 0.0f)) fields.Fail("_showSeconds", "must be > 0");
}

MissionsNotifierView::Parts MissionsNotifierView::FindParts(Node& root, std::string_view source) {
    return {&RequireWidget<HidableComponent>(root, "Toast", source, "toast", "HidableComponent"),
            &RequireWidget<Text>(root, "Toast/Description", source, "description", "Text"),
            &RequireWidget<Text>(root, "Toast/Reward", source, "reward", "Text")};
}

void MissionsNotifierView::CheckParts(Node& root, std::string_view source) const { FindParts(root, source); }

void MissionsNotifierView::BindParts(Node& root, std::string_view source) {
    _parts = FindParts(root, source);
    _parts.toast->Hide(true);
    // Applies room that was requested before the document was bound.
    _parts.description->Reserve(_descriptionRoom);
}

void MissionsNotifierView::ReserveDescription(std::size_t length) {
    // The room does not shrink: a request for 80 followed by one for 40 leaves 80.
    _descriptionRoom = std::max(_descriptionRoom, length);
    if (_parts.description) _parts.description->Reserve(_descriptionRoom);
}

void MissionsNotifierView::PlayCompleteAnimation(std::string_view description, std::int64_t reward) {
    if (!DocumentRoot()) return;
    _parts.description->SetText(description);
    // "+" and the reward fit in the string's own buffer.
    std::string rewardText = "+";
    rewardText += std::to_string(reward);
    _parts.reward->SetText(rewardText);
    // The earlier hide must be stopped first. With 3 seconds to show, a second announcement 2
    // seconds after the first would otherwise disappear after 1 second.
    _sequences.StopAll();
    _parts.toast->Show();
    _sequences.Start(HideAfter(*_parts.toast, _showSeconds));
}

// _click reads _claimButton, so it must stay declared after it in the class. Its handler captures
// this, so a row must keep its address; the popup therefore holds its rows by unique_ptr.
MissionItemView::MissionItemView(Node& row, std::string_view source)
    : _row(&row),
      _descriptionText(&RequireWidget<Text>(row, "Description", source, "description", "Text")),
      _progressText(&RequireWidget<Text>(row, "ProgressText", source, "progress text", "Text")),
      _rewardText(&RequireWidget<Text>(row, "Reward", source, "reward", "Text")),
      _progressBar(&RequireWidget<Slider>(row, "Progress", source, "progress", "Slider")),
      _claimButton(&RequireWidget<Button>(row, "Claim", source, "claim", "Button")),
      _claimButtonText(&RequireWidget<Text>(row, "Claim/Label", source, "claim label", "Text")),
      _click(*_claimButton, _claimButton->onClick, [this] { ClaimClicked.Invoke(); }) {}

void MissionItemView::SetDescription(std::string description) { _descriptionText->SetText(std::move(description)); }

void MissionItemView::SetProgress(float progress) {
    // The value is not scaled, just limited to the slider's range: on a slider from 0 to 1, a
    // progress of 1.2 shows as 1.
    _progressBar->SetValueWithoutNotify(std::clamp(progress, _progressBar->minValue(), _progressBar->maxValue()));
}

void MissionItemView::SetProgressText(std::string text) { _progressText->SetText(std::move(text)); }

void MissionItemView::SetReward(std::int64_t reward) { _rewardText->SetText(std::to_string(reward)); }

void MissionItemView::SetClaimable(bool claimable) {
    _claimButton->SetInteractable(claimable);
    // The image is optional: a button without one still changes its label and whether it can be
    // pressed.
    if (auto* image = _claimButton->node().GetWidget<Platform::Ui::Image>())
        image->SetColor(claimable ? ClaimableColor : InProgressColor);
    _claimButtonText->SetText(claimable ? "CLAIM" : "IN PROGRESS");
}

void MissionItemView::SetVisible(bool visible) { _row->SetActive(visible); }

MissionsPopupView::MissionsPopupView(const MissionsPopupView& other) : Cloneable(other) {}

MissionsPopupView::~MissionsPopupView() {
    ItemClaimClicked.Clear();
    SequenceClaimClicked.Clear();
    CloseClicked.Clear();
}

void MissionsPopupView::LoadFields(MissionsPopupView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
}

void MissionsPopupView::CheckParts(Node& root, std::string_view source) const {
    RequireWidget<HidableComponent>(root, "Content", source, "content", "HidableComponent");
    RequireWidget<Button>(root, "Content/Panel/Close", source, "close", "Button");
    // A temporary row view is enough as a check, since its constructor requires every part of the
    // row.
    for (Node* row : ItemRows(root, source)) MissionItemView check(*row, source);
    Node& sequence = RequireNode(root, SequencePath, source, "sequence");
    RequireWidget<Text>(sequence, "Label", source, "sequence label", "Text");
    RequireWidget<Text>(sequence, "Reward", source, "sequence reward", "Text");
    RequireWidget<Slider>(sequence, "Progress", source, "sequence progress", "Slider");
    RequireWidget<Button>(sequence, "Claim", source, "sequence claim", "Button");
}

void MissionsPopupView::BindParts(Node& root, std::string_view source) {
    _content = &RequireWidget<HidableComponent>(root, "Content", source, "content", "HidableComponent");
    for (Node* row : ItemRows(root, source)) _items.push_back(std::make_unique<MissionItemView>(*row, source));
    // The index is captured by value, so the button of Item2 raises ItemClaimClicked with 2.
    // Listeners receive a position in Items(), not a mission ID.
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i]->ClaimClicked.AddListener([this, i] { ItemClaimClicked.Invoke(static_cast<int>(i)); });
    Node& sequence = RequireNode(root, SequencePath, source, "sequence");
    _sequenceLabel = &RequireWidget<Text>(sequence, "Label", source, "sequence label", "Text");
    _sequenceReward = &RequireWidget<Text>(sequence, "Reward", source, "sequence reward", "Text");
    _sequenceProgress = &RequireWidget<Slider>(sequence, "Progress", source, "sequence progress", "Slider");
    _sequenceClaim = &RequireWidget<Button>(sequence, "Claim", source, "sequence claim", "Button");
    Button& close = RequireWidget<Button>(root, "Content/Panel/Close", source, "close", "Button");
    _clicks.emplace_back(close, close.onClick, [this] { CloseClicked.Invoke(); });
    _clicks.emplace_back(*_sequenceClaim, _sequenceClaim->onClick, [this] { SequenceClaimClicked.Invoke(); });
    // The popup starts hidden, without a transition, until Show is called.
    _content->Hide(true);
}

void MissionsPopupView::OnDestroy() {
    // The click subscriptions, including those held by the rows, go before the base class destroys
    // the document with the buttons they refer to.
    _clicks.clear();
    _items.clear();
    ModuleDocumentView::OnDestroy();
}

void MissionsPopupView::Show() {
    // _content is not reset when the document goes, so the pointer alone does not show that it can
    // still be used.
    if (_content && DocumentRoot()) _content->Show();
}

void MissionsPopupView::Hide(bool immediate) {
    if (_content && DocumentRoot()) _content->Hide(immediate);
}

bool MissionsPopupView::IsShown() const {
    return _content && DocumentRoot() && _content->node().activeSelf();
}

void MissionsPopupView::SetSequence(std::string label, float progress, std::int64_t reward, bool claimable) {
    if (!DocumentRoot()) return;
    _sequenceLabel->SetText(std::move(label));
    _sequenceReward->SetText(std::to_string(reward));
    _sequenceProgress->SetValueWithoutNotify(
        std::clamp(progress, _sequenceProgress->minValue(), _sequenceProgress->maxValue()));
    _sequenceClaim->SetInteractable(claimable);
    // Unlike a mission row's button, which stays visible with another label, this one disappears
    // while there is nothing to claim.
    _sequenceClaim->node().SetActive(claimable);
}

void RegisterMissionsComponents(Platform::ComponentRegistry& registry) {
    // The context's name stands for the whole set: if it is already registered, the views are
    // skipped too, so a repeated call changes nothing.
    if (registry.Find(MissionsContext::TemplateTypeName)) return;
    registry.Register<MissionsContext>(MissionsContext::TemplateTypeName);
    registry.Register<MissionsIndicatorView>(MissionsIndicatorView::TemplateTypeName);
    registry.Register<MissionsNotifierView>(MissionsNotifierView::TemplateTypeName, &MissionsNotifierView::LoadFields);
    registry.Register<MissionsPopupView>(MissionsPopupView::TemplateTypeName, &MissionsPopupView::LoadFields);
}

} // namespace Tavix::Hyper::Features::Missions::Views
