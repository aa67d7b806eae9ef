#pragma once
// An on/off switch: a click flips it; the check-mark node is shown only while it is on.

#include "platform/ui/node.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform::Ui {

class Toggle final : public Selectable {
public:
    /// Raised with the new state when it changes through a click or SetIsOn.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    /// The node shown while on (a check mark), or null for none.
    void SetCheckmark(Node* node);
    Node* checkmark() const { return _checkmark.get(); }

    void OnPointerClick(const PointerEventData& event) override;

private:
    void UpdateCheckmark();

    bool _isOn = false;
    Ref<Node> _checkmark;
};

} // namespace Platform::Ui
