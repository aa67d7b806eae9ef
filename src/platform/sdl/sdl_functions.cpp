// SDL's functions as the platform calls them, each handing the call to SDL's own, looked up in the
// library on first use (platform/sdl/sdl_library.h). The declarations come from SDL's headers, so
// a definition that does not match its declaration does not compile. A function the platform
// starts to call is added here (the link names it when it is missing).

#include <SDL.h>

#include "platform/sdl/sdl_library.h"

// Each use defines one function under SDL's own name. `decltype(&Name)` takes the pointer type
// from the header's declaration, so result, parameters and calling convention need no second
// spelling, and `#Name` gives the text to look up. The lookup asks the opened library's handle, so
// it finds SDL's function and not this one of the same name. The function-local static runs the
// lookup once, even when threads race to the first call; if it throws, the exception reaches the
// caller and the next call tries again. Parameters and Arguments keep their parentheses, so the
// commas inside them do not split the macro's arguments.
#define RUNNER_SDL_FUNCTION(Result, Name, Parameters, Arguments)                                  \
    extern "C" Result SDLCALL Name Parameters {                                                   \
        static const auto sdl = reinterpret_cast<decltype(&Name)>(Platform::Sdl::Function(#Name)); \
        return sdl Arguments;                                                                      \
    }

// For this entry the macro yields `int SDL_CaptureMouse(SDL_bool enabled)`, whose body ends in
// `return sdl (enabled);`. The last list must repeat the parameter names in their order: the
// compiler checks only types, so swapping `w` and `h` in SDL_CreateWindow would compile and give a
// wrong window. A function without parameters takes `(void)` and `()`. For void functions the
// `return` is still valid, as it returns a void expression. Results pass through unchanged, SDL's
// error codes and null pointers included, and text from SDL_GetClipboardText or SDL_GetPrefPath
// goes back through SDL_free to the same library that allocated it.
RUNNER_SDL_FUNCTION(int, SDL_CaptureMouse, (SDL_bool enabled), (enabled))
RUNNER_SDL_FUNCTION(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
RUNNER_SDL_FUNCTION(SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id))
RUNNER_SDL_FUNCTION(SDL_Window*, SDL_CreateWindow,
                    (const char *title, int x, int y, int w, int h, Uint32 flags),
                    (title, x, y, w, h, flags))
RUNNER_SDL_FUNCTION(void, SDL_DestroyWindow, (SDL_Window* window), (window))
RUNNER_SDL_FUNCTION(void, SDL_FreeCursor, (SDL_Cursor* cursor), (cursor))
RUNNER_SDL_FUNCTION(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window* window), (window))
RUNNER_SDL_FUNCTION(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
RUNNER_SDL_FUNCTION(SDL_GLContext, SDL_GL_GetCurrentContext, (void), ())
RUNNER_SDL_FUNCTION(void, SDL_GL_GetDrawableSize, (SDL_Window* window, int *w, int *h), (window, w, h))
RUNNER_SDL_FUNCTION(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
RUNNER_SDL_FUNCTION(int, SDL_GL_SetSwapInterval, (int interval), (interval))
RUNNER_SDL_FUNCTION(void, SDL_GL_SwapWindow, (SDL_Window* window), (window))
RUNNER_SDL_FUNCTION(void, SDL_GameControllerClose, (SDL_GameController *gamecontroller), (gamecontroller))
RUNNER_SDL_FUNCTION(Sint16, SDL_GameControllerGetAxis,
                    (SDL_GameController *gamecontroller, SDL_GameControllerAxis axis),
                    (gamecontroller, axis))
RUNNER_SDL_FUNCTION(Uint8, SDL_GameControllerGetButton,
                    (SDL_GameController *gamecontroller, SDL_GameControllerButton button),
                    (gamecontroller, button))
RUNNER_SDL_FUNCTION(SDL_bool, SDL_GameControllerHasRumble, (SDL_GameController *gamecontroller), (gamecontroller))
RUNNER_SDL_FUNCTION(const char*, SDL_GameControllerName, (SDL_GameController *gamecontroller), (gamecontroller))
RUNNER_SDL_FUNCTION(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
RUNNER_SDL_FUNCTION(int, SDL_GameControllerRumble,
                    (SDL_GameController *gamecontroller, Uint16 low_frequency_rumble,
                     Uint16 high_frequency_rumble, Uint32 duration_ms),
                    (gamecontroller, low_frequency_rumble, high_frequency_rumble, duration_ms))
RUNNER_SDL_FUNCTION(char*, SDL_GetClipboardText, (void), ())
RUNNER_SDL_FUNCTION(const char*, SDL_GetCurrentAudioDriver, (void), ())
RUNNER_SDL_FUNCTION(const char*, SDL_GetCurrentVideoDriver, (void), ())
RUNNER_SDL_FUNCTION(const char*, SDL_GetError, (void), ())
RUNNER_SDL_FUNCTION(Uint32, SDL_GetGlobalMouseState, (int *x, int *y), (x, y))
RUNNER_SDL_FUNCTION(const char*, SDL_GetKeyName, (SDL_Keycode key), (key))
RUNNER_SDL_FUNCTION(SDL_Window*, SDL_GetKeyboardFocus, (void), ())
RUNNER_SDL_FUNCTION(SDL_Keymod, SDL_GetModState, (void), ())
RUNNER_SDL_FUNCTION(SDL_Window*, SDL_GetMouseFocus, (void), ())
RUNNER_SDL_FUNCTION(Uint32, SDL_GetMouseState, (int *x, int *y), (x, y))
RUNNER_SDL_FUNCTION(Uint64, SDL_GetPerformanceCounter, (void), ())
RUNNER_SDL_FUNCTION(Uint64, SDL_GetPerformanceFrequency, (void), ())
RUNNER_SDL_FUNCTION(char*, SDL_GetPrefPath, (const char *org, const char *app), (org, app))
RUNNER_SDL_FUNCTION(Uint32, SDL_GetWindowFlags, (SDL_Window* window), (window))
RUNNER_SDL_FUNCTION(SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id))
RUNNER_SDL_FUNCTION(Uint32, SDL_GetWindowID, (SDL_Window* window), (window))
RUNNER_SDL_FUNCTION(void, SDL_GetWindowPosition, (SDL_Window* window, int *x, int *y), (window, x, y))
RUNNER_SDL_FUNCTION(void, SDL_GetWindowSize, (SDL_Window* window, int *w, int *h), (window, w, h))
RUNNER_SDL_FUNCTION(void, SDL_HapticClose, (SDL_Haptic* haptic), (haptic))
RUNNER_SDL_FUNCTION(int, SDL_HapticIndex, (SDL_Haptic* haptic), (haptic))
RUNNER_SDL_FUNCTION(const char*, SDL_HapticName, (int device_index), (device_index))
RUNNER_SDL_FUNCTION(SDL_Haptic*, SDL_HapticOpen, (int device_index), (device_index))
RUNNER_SDL_FUNCTION(int, SDL_HapticRumbleInit, (SDL_Haptic* haptic), (haptic))
RUNNER_SDL_FUNCTION(int, SDL_HapticRumblePlay,
                    (SDL_Haptic* haptic, float strength, Uint32 length),
                    (haptic, strength, length))
RUNNER_SDL_FUNCTION(int, SDL_HapticRumbleStop, (SDL_Haptic* haptic), (haptic))
RUNNER_SDL_FUNCTION(int, SDL_HapticRumbleSupported, (SDL_Haptic* haptic), (haptic))
RUNNER_SDL_FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags))
RUNNER_SDL_FUNCTION(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
RUNNER_SDL_FUNCTION(void, SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev))
RUNNER_SDL_FUNCTION(int, SDL_NumHaptics, (void), ())
RUNNER_SDL_FUNCTION(int, SDL_NumJoysticks, (void), ())
RUNNER_SDL_FUNCTION(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                    (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained,
                     int allowed_changes),
                    (device, iscapture, desired, obtained, allowed_changes))
RUNNER_SDL_FUNCTION(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
RUNNER_SDL_FUNCTION(int, SDL_PollEvent, (SDL_Event* event), (event))
RUNNER_SDL_FUNCTION(int, SDL_PushEvent, (SDL_Event* event), (event))
RUNNER_SDL_FUNCTION(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
RUNNER_SDL_FUNCTION(int, SDL_SetClipboardText, (const char *text), (text))
RUNNER_SDL_FUNCTION(void, SDL_SetCursor, (SDL_Cursor* cursor), (cursor))
RUNNER_SDL_FUNCTION(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value))
RUNNER_SDL_FUNCTION(void, SDL_SetWindowSize, (SDL_Window* window, int w, int h), (window, w, h))
RUNNER_SDL_FUNCTION(int, SDL_ShowCursor, (int toggle), (toggle))
RUNNER_SDL_FUNCTION(void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev))
RUNNER_SDL_FUNCTION(void, SDL_WarpMouseInWindow, (SDL_Window* window, int x, int y), (window, x, y))
RUNNER_SDL_FUNCTION(void, SDL_free, (void *mem), (mem))
