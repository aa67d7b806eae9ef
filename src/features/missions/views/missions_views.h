#pragma once
// The missions module's scene components. Each reads its UI document onto the module's canvas
// (module_document_view.h) and finds its parts by the fixed node names listed with it.
//
// MissionsIndicatorView ("MissionsIndicatorView"): a presentation hook without parts.
// MissionsNotifierView ("MissionsNotifierView", _layout, _showSeconds > 0): "Toast" (a
//   HidableComponent) with the texts "Toast/Description" and "Toast/Reward". It announces a
//   completed mission for _showSeconds of real time, without taking any press.
// MissionsPopupView ("MissionsPopupView", _layout): "Content" (a HidableComponent over a
//   blackout that takes every press meant for the game behind), its rows "Content/Panel/Items/
//   Item0", "Item1", ... (as many as the document holds, see MissionItemView), the sequence line
//   "Content/Panel/Sequence" (texts "Label", "Reward", slider "Progress", button "Claim") and the
//   button "Content/Panel/Close".
// MissionItemView: one row, texts "Description", "ProgressText", "Reward", slider "Progress",
//   button "Claim" with its text "Claim/Label".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/views/module_document_view.h"
#include "framework/core/signal.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"
#include "ui/components/ui_subscription.h"

namespace Tavix::Hyper::Features::Missions::Views {

class MissionsIndicatorView : public Platform::Cloneable<MissionsIndicatorView> {
public:
    static constexpr const char* TemplateTypeName = "MissionsIndicatorView";
};

class MissionsNotifierView : public Platform::Cloneable<MissionsNotifierView, Features::Views::ModuleDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "MissionsNotifierView";

    MissionsNotifierView() = default;
    MissionsNotifierView(const MissionsNotifierView& other);

    /// Shows the mission's description and reward, then fades out again.
    void PlayCompleteAnimation(std::string_view description, std::int64_t reward);
    /// Gives the description's label room for `length` bytes (now or once the document is
    /// bound), so that announcing a description that long allocates nothing.
    void ReserveDescription(std::size_t length);
    /// True from an announcement until its fade-out begins.
    bool IsPlaying() const { return _sequences.RunningCount() > 0; }

    static void LoadFields(MissionsNotifierView& view, Platform::FieldReader& fields);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Parts {
        ::Game::Components::HidableComponent* toast = nullptr;
        Platform::Ui::Text* description = nullptr;
        Platform::Ui::Text* reward = nullptr;
    };
    static Parts FindParts(Platform::Ui::Node& root, std::string_view source);

    float _showSeconds = 0.0f;
    std::size_t _descriptionRoom = 0;
    Parts _parts;
    Platform::SequenceRunner _sequences{"MissionsNotifierView"};
};

/// One row of the missions popup.
class MissionItemView {
public:
    /// Finds the row's parts below `row`; throws UiLayoutError naming `source`.
    MissionItemView(Platform::Ui::Node& row, std::string_view source);
    MissionItemView(const MissionItemView&) = delete;
    MissionItemView& operator=(const MissionItemView&) = delete;

    Tavix::Signals::Signal<> ClaimClicked;

    void SetDescription(std::string description);
    void SetProgress(float progress);
    void SetProgressText(std::string text);
    /// The amount as decimal digits.
    void SetReward(std::int64_t reward);
    /// The claim button can be pressed only for a completed mission.
    void SetClaimable(bool claimable);
    void SetVisible(bool visible);

private:
    Platform::Ui::Node* _row;
    Platform::Ui::Text* _descriptionText;
    Platform::Ui::Text* _progressText;
    Platform::Ui::Text* _rewardText;
    Platform::Ui::Slider* _progressBar;
    Platform::Ui::Button* _claimButton;
    Platform::Ui::Text* _claimButtonText;
    ::Game::Components::UiSubscription _click;
};

class MissionsPopupView : public Platform::Cloneable<MissionsPopupView, Features::Views::ModuleDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "MissionsPopupView";

    MissionsPopupView() = default;
    MissionsPopupView(const MissionsPopupView& other);
    ~MissionsPopupView() override;

    /// Raised with the row's index when its claim button is clicked.
    Tavix::Signals::Signal<int> ItemClaimClicked;
    Tavix::Signals::Signal<> SequenceClaimClicked;
    Tavix::Signals::Signal<> CloseClicked;

    void Show();
    void Hide(bool immediate = false);
    bool IsShown() const;
    /// The rows, in the document's order; empty before the view has woken.
    const std::vector<std::unique_ptr<MissionItemView>>& Items() const { return _items; }
    void SetSequence(std::string label, float progress, std::int64_t reward, bool claimable);

    static void LoadFields(MissionsPopupView& view, Platform::FieldReader& fields);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;
    void OnDestroy() override;

private:
    ::Game::Components::HidableComponent* _content = nullptr;
    std::vector<std::unique_ptr<MissionItemView>> _items;
    Platform::Ui::Text* _sequenceLabel = nullptr;
    Platform::Ui::Text* _sequenceReward = nullptr;
    Platform::Ui::Slider* _sequenceProgress = nullptr;
    Platform::Ui::Button* _sequenceClaim = nullptr;
    std::vector<::Game::Components::UiSubscription> _clicks;
};

/// Registers the missions module's views (and its context) for templates.
void RegisterMissionsComponents(Platform::ComponentRegistry& registry);

} // namespace Tavix::Hyper::Features::Missions::Views
