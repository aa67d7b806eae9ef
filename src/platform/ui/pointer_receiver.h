#pragma once
// A press area without looks of its own (a full-screen start button, a strip that takes
// pointer downs): it reports down, up and click with the pointer's data.

#include "platform/ui/ui_event.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

class PointerReceiver final : public Widget {
public:
    UiEvent<const PointerEventData&> onDown;
    UiEvent<const PointerEventData&> onUp;
    UiEvent<const PointerEventData&> onClick;

    PointerEvents handledPointerEvents() const override { return PointerEvents::Press; }
    void OnPointerDown(const PointerEventData& event) override { onDown.Invoke(event); }
    void OnPointerUp(const PointerEventData& event) override { onUp.Invoke(event); }
    void OnPointerClick(const PointerEventData& event) override { onClick.Invoke(event); }
};

} // namespace Platform::Ui
