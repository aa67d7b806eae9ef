#pragma once
// A canvas with pointer routing on a hand-driven main loop, and UI documents read from JSON
// text onto it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "support/loop_fixture.h"
#include "ui/components/ui_document.h"

namespace UiTest {

class UiFixture : public TestSupport::LoopFixture {
protected:
    static constexpr int Finger = 0;
    static constexpr Platform::Vector2 ScreenSize{1080.0f, 1920.0f};
    static constexpr Platform::Vector2 ScreenCentre{540.0f, 960.0f};

    UiFixture() { events.AddCanvas(canvas); }

    /// Reads the document (errors name "test.json") and puts it under the canvas's root.
    Platform::Ui::Node& Load(std::string_view json, const Game::Components::UiDocumentOptions& options = {}) {
        return canvas.root().AddChild(Game::Components::LoadUiDocument(nlohmann::json::parse(json), "test.json", options));
    }
    void Tap(Platform::Vector2 position = ScreenCentre) {
        events.PointerDown(Finger, position);
        events.PointerUp(Finger, position);
    }

    Platform::Ui::Canvas canvas{ScreenSize};
    Platform::Ui::EventSystem events;
};

} // namespace UiTest
