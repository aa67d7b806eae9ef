#pragma once
// A button: press, release and click (a release over the same button that received the press,
// while it is interactable).

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform::Ui {

class Button final : public Selectable {
public:
    UiEvent<> onPress;
    UiEvent<> onRelease;
    UiEvent<> onClick;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace Platform::Ui
