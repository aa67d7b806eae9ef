#pragma once
// A press area: raises Pressed when a pointer goes down on its node. The node needs a graphic
// that pointers hit (a transparent image that is a raycast target makes a full-screen area).

#include "framework/core/signal.h"
#include "platform/ui/widget.h"

namespace Game::Components {

class ScreenButton : public Platform::Ui::Widget {
public:
    ScreenButton() = default;
    ~ScreenButton() override;

    /// Raised on every pointer down.
    Tavix::Signals::Signal<> Pressed;

    Platform::Ui::PointerEvents handledPointerEvents() const override { return Platform::Ui::PointerEvents::Press; }
    void OnPointerDown(const Platform::Ui::PointerEventData& event) override;
};

} // namespace Game::Components
