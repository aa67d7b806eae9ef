#pragma once
// A window and renderer on SDL's offscreen driver (EGL + Mesa llvmpipe): no display needed. When
// GL cannot be made at all the test fails with the reason; it never skips.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/renderer.h"
#include "platform/window/sdl_window.h"
#include "support/log_recorder.h"

namespace TestSupport {

class OffscreenRendererTest : public ::testing::Test {
protected:
    static constexpr int Width = 64;
    static constexpr int Height = 96;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Platform::WindowOptions options;
        options.width = Width;
        options.height = Height;
        options.vsync = false;
        try {
            window = std::make_unique<Platform::SdlWindow>(options);
            renderer = std::make_unique<Platform::Renderer>(*window);
        } catch (const std::exception& error) {
            FAIL() << "Rendering tests need an OpenGL 3.3 context from SDL's offscreen driver (EGL, Mesa): "
                   << error.what();
        }
    }

    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    LogRecorder log;
    std::unique_ptr<Platform::SdlWindow> window;
    std::unique_ptr<Platform::Renderer> renderer;
};

} // namespace TestSupport
