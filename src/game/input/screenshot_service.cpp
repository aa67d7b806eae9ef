/*
 * Works out where pictures go and hands the capture to Platform::ScreenCapture, whose callback
 * then logs the outcome by file name.
 */
#include "game/input/screenshot_service.h"

#include <optional>
#include <utility>

#include "platform/log.h"
#include "platform/storage/current_store.h"

namespace Game::Services {

namespace {

// The path stays empty when no store is open or the store is the in-memory one, and Save takes an
// empty folder as having nowhere to write. HasCurrentKeyValueStore is asked first so that the
// store is fetched only when there is one.
std::filesystem::path DataFolder() {
    if (!Platform::HasCurrentKeyValueStore()) return {};
    const std::filesystem::path& store = Platform::CurrentKeyValueStore().File();
    if (store == Platform::KeyValueStore::InMemory) return {};
    return store.parent_path();
}

} // namespace

ScreenshotService::ScreenshotService(Platform::ScreenCapture* capture, std::filesystem::path folder)
    : _capture(capture), _folder(std::move(folder)) {}

ScreenshotService ScreenshotService::ForRunningApplication() {
    return ScreenshotService(Platform::ScreenCapture::Current(), DataFolder());
}

Platform::Extent ScreenshotService::PixelSize() const { return _capture ? _capture->PixelSize() : Platform::Extent{}; }

void ScreenshotService::Save(const std::string& fileName) {
    if (!_capture) {
        Platform::Log::Error("Screenshot " + fileName +
                             " not taken: nothing is drawn in this run (headless), so there is no screen to capture.");
        return;
    }
    if (_folder.empty()) {
        Platform::Log::Error("Screenshot " + fileName +
                             " not taken: there is no data folder to write it to (the key-value store is kept in "
                             "memory or not open).");
        return;
    }
    // fileName is captured by value because the result may be reported after Save has returned,
    // when the caller's string can be gone.
    _capture->CaptureFrame(_folder / fileName, [fileName](const std::optional<std::string>& error) {
        if (error) Platform::Log::Error("Screenshot " + fileName + " not saved: " + *error);
        else Platform::Log::Info(fileName + " saved.");
    });
}

} // namespace Game::Services
