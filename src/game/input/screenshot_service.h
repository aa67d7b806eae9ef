#pragma once
// Saves pictures of the screen in the player's data folder, the folder of the key-value store,
// for the development shortcuts. A capture is written once the frame it was asked in is
// complete; then "<file name> saved." is logged, or the error when the file could not be written.

#include <filesystem>
#include <string>

#include "platform/render/screen_capture.h"
#include "platform/window/extent.h"

namespace Game::Services {

class ScreenshotService {
public:
    /// `capture` may be null (nothing draws); `folder` may be empty (no data folder). Either makes
    /// Save log why no picture was taken.
    ScreenshotService(Platform::ScreenCapture* capture, std::filesystem::path folder);

    /// The running application's: its screen capture and the folder of its key-value store
    /// (none for a store kept in memory).
    static ScreenshotService ForRunningApplication();

    /// The size in pixels of the pictures; zero when nothing draws.
    Platform::Extent PixelSize() const;
    /// The folder pictures are written to.
    const std::filesystem::path& Folder() const { return _folder; }
    /// Captures the frame being made to `fileName` in the folder (see above).
    void Save(const std::string& fileName);

private:
    Platform::ScreenCapture* _capture;
    std::filesystem::path _folder;
};

} // namespace Game::Services
