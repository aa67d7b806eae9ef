/*
 * Forwards each static call to one FrameClock, looked up anew every time: the current loop's, or a
 * shared idle one when there is no loop, which takes reads and writes alike.
 */
#include "platform/time/time.h"

#include "platform/loop/main_loop.h"
#include "platform/time/frame_clock.h"

namespace Platform {

FrameClock& Time::Clock() {
    if (MainLoop* loop = MainLoop::Current()) return loop->Clock();
    // Nothing here begins a frame on it, but a scale or step set now stays for later idle calls.
    static FrameClock idle;
    return idle;
}

float Time::deltaTime() { return Clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime(); }
double Time::time() { return Clock().time(); }
double Time::unscaledTime() { return Clock().unscaledTime(); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { Clock().SetFixedDeltaTime(seconds); }
std::int64_t Time::frameCount() { return Clock().frameCount(); }
bool Time::inFixedTimeStep() { return Clock().inFixedTimeStep(); }
float Time::timeScale() { return Clock().timeScale(); }
void Time::SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
int Time::targetFrameRate() { return Clock().targetFrameRate(); }
void Time::SetTargetFrameRate(int framesPerSecond) { Clock().SetTargetFrameRate(framesPerSecond); }

} // namespace Platform
