#pragma once

#include "platform/window/window.h"

namespace Platform {

/// A window that does not exist: fixed sizes (points equal pixels), always focused, no events,
/// no GL. The game runs headless with it and simply draws nothing.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(Extent size = {WindowOptions::DefaultWidth, WindowOptions::DefaultHeight}) : _size(size) {}

    bool HasGraphics() const override { return false; }
    Extent WindowSize() const override { return _size; }
    Extent DrawableSize() const override { return _size; }
    void PumpEvents() override {}
    void Present() override {}
    bool SetVsync(bool) override { return false; }
    void Resize(Extent size) override {
        _size = size;
        if (events.resized) events.resized(_size);
    }

private:
    Extent _size;
};

} // namespace Platform
