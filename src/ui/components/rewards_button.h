#pragma once
// A text button with a reward line ("+250" beside a gem): the reward's container is shown only
// while the button is enabled.

#include <string>

#include "platform/ui/node.h"
#include "platform/ui/text.h"
#include "ui/components/text_button.h"

namespace Game::Components {

class RewardsButton : public TextButton {
public:
    struct Fields : TextButton::Fields {
        /// Required: the label of the reward.
        Platform::Ui::Text* rewardsText = nullptr;
        /// The rectangle laid out again by RebuildLayout; the button's own node when null.
        Platform::Ui::Node* rectTransform = nullptr;
        /// Optional: shown while enabled.
        Platform::Ui::Node* rewardsContainer = nullptr;
    };

    /// Throws std::invalid_argument without a reward label (and as TextButton does).
    explicit RewardsButton(const Fields& fields);

    /// The rectangle RebuildLayout lays out: the one given, else the button's own node.
    Platform::Ui::Node* RectTransform() const;
    /// Writes the reward text.
    void SetRewards(std::string rewards);
    /// Lays the rectangle's subtree out now, so a new reward text fits before the next draw.
    void RebuildLayout();
    /// As TextButton::SetEnabled, and shows or hides the rewards container.
    void SetEnabled(bool value) override;

private:
    Platform::Ui::Ref<Platform::Ui::Text> _rewardsText;
    Platform::Ui::Ref<Platform::Ui::Node> _rectTransform;
    Platform::Ui::Ref<Platform::Ui::Node> _rewardsContainer;
    bool _ownRect;
};

} // namespace Game::Components
