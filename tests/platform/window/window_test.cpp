/*
 * Tests the SDL window on the offscreen video driver and the headless window that has no graphics.
 * Window events are put on SDL's own queue and reach the observers when PumpEvents runs. The
 * offscreen tests need a working OpenGL and fail with a clear message when the window can't be
 * made.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/window/headless_window.h"
#include "platform/window/sdl_window.h"
#include "support/log_recorder.h"

namespace Platform {
namespace {

class OffscreenWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window is made, because SDL reads the variable when it starts its
        // video system. The 1 replaces a value already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options;
        options.vsync = false;
        try {
            window = std::make_unique<SdlWindow>(options);
        } catch (const GraphicsError& error) {
            // A fatal failure in SetUp keeps GoogleTest from running the test body, which would
            // otherwise dereference a null window.
            FAIL() << "An offscreen OpenGL window is needed: " << error.what();
        }
    }

    // Queues an event addressed to this window; nothing is delivered until PumpEvents.
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error. A failed ASSERT leaves only this helper, not the calling test.
    void Push(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window->windowId();
        event.window.event = static_cast<Uint8>(id);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // Declared before the window so that it is destroyed after it and is there for the window's
    // whole life.
    TestSupport::LogRecorder log;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(OffscreenWindowTest, OpensPortraitWithGraphicsAtTheDefaultSize) {
    EXPECT_TRUE(window->HasGraphics());
    EXPECT_EQ(window->VideoDriver(), "offscreen");
    EXPECT_EQ(window->WindowSize(), (Extent{540, 960}));
    EXPECT_EQ(window->DrawableSize(), (Extent{540, 960}));
}

TEST_F(OffscreenWindowTest, WindowEventsReachTheirObservers) {
    std::vector<std::string> seen;
    window->events.focusChanged = [&](bool focused) { seen.push_back(focused ? "focus" : "blur"); };
    window->events.minimizedChanged = [&](bool minimized) { seen.push_back(minimized ? "minimize" : "restore"); };
    window->events.closeRequested = [&] { seen.push_back("close"); };
    int rawEvents = 0;
    window->events.rawEvent = [&](const SDL_Event&) { ++rawEvents; };

    // Focus is lost twice in a row, to show that the second one isn't passed on as a change.
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE})
        Push(id);
    window->PumpEvents();

    // A repeated state is reported once.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "minimize", "restore", "focus", "close"}));
    // The raw observer also gets the repeated event, so at least the six pushed here. SDL may
    // queue events of its own, hence no exact count.
    EXPECT_GE(rawEvents, 6);
    EXPECT_TRUE(window->IsFocused());
    EXPECT_FALSE(window->IsMinimized());
    EXPECT_TRUE(window->IsCloseRequested());
}

TEST(SdlWindow, TheOffscreenOptionNeedsNoEnvironment) {
    // The fixture above sets this variable for the whole process; left in place, it would select
    // the driver and hide whether the option does.
    unsetenv("SDL_VIDEODRIVER");
    TestSupport::LogRecorder log;
    WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    try {
        SdlWindow window(options);
        EXPECT_EQ(window.VideoDriver(), "offscreen");
    } catch (const GraphicsError& error) {
        FAIL() << "An offscreen OpenGL window is needed: " << error.what();
    }
}

TEST(WindowPointToScreen, FlipsYAndScalesPointsToPixels) {
    HeadlessWindow window(Extent{540, 960});
    EXPECT_EQ(window.WindowPointToScreen({0, 0}), (Vector2{0, 960}));
    EXPECT_EQ(window.WindowPointToScreen({540, 960}), (Vector2{540, 0}));
    // Window points count y down from the top, screen points up from the bottom: 960 - 200 = 760.
    // Both sizes are equal here, so x is unchanged.
    EXPECT_EQ(window.WindowPointToScreen({100, 200}), (Vector2{100, 760}));
}

TEST(HeadlessWindow, HasNoGraphicsAndTheRendererRefusesIt) {
    std::unique_ptr<Window> window = OpenWindow({.width = 320, .height = 480, .headless = true});
    EXPECT_FALSE(window->HasGraphics());
    EXPECT_EQ(window->DrawableSize(), (Extent{320, 480}));
    EXPECT_TRUE(window->IsFocused());
    // No result to compare: pumping and presenting must simply work without graphics.
    window->PumpEvents();
    window->Present();
    try {
        Renderer renderer(*window);
        FAIL() << "a renderer was made without GL";
    } catch (const GraphicsError& error) {
        // The message must mention "headless", so that the reason for the refusal can be read from
        // the error.
        EXPECT_NE(std::string(error.what()).find("headless"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Platform
