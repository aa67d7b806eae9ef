#pragma once
// Pictures of the screen for the authoring aids: a PNG of a complete frame, UI included, of the
// size players see. The window's renderer is the application's screen capture while it lives
// (the most recently made one that still exists); a headless run has none. Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/window/extent.h"

namespace Platform {

class ScreenCapture {
public:
    /// Hears what became of a capture once the frame is complete: no error when the file was
    /// written, else the message naming the file and the fault.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    /// The application's screen capture, or null when nothing draws (headless).
    static ScreenCapture* Current();

    /// The size in pixels of the pictures taken.
    virtual Extent PixelSize() const = 0;
    /// Writes a PNG of the frame being made to `path` once the frame is complete, then calls
    /// `done` (which may be empty) with the outcome.
    virtual void CaptureFrame(std::filesystem::path path, Done done) = 0;

protected:
    /// Becomes the current capture until destroyed.
    ScreenCapture();
};

} // namespace Platform
