#include "platform/render/screen_capture.h"

#include <algorithm>
#include <vector>

namespace Platform {

namespace {

// Live captures in the order they were made; the last is the current one.
std::vector<ScreenCapture*>& LiveCaptures() {
    static std::vector<ScreenCapture*> captures;
    return captures;
}

} // namespace

ScreenCapture::ScreenCapture() { LiveCaptures().push_back(this); }

ScreenCapture::~ScreenCapture() { std::erase(LiveCaptures(), this); }

ScreenCapture* ScreenCapture::Current() { return LiveCaptures().empty() ? nullptr : LiveCaptures().back(); }

} // namespace Platform
