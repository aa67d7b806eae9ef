#pragma once
// SDL 2 as a library opened on first use. The platform's calls to SDL go to the functions of
// sdl_functions.cpp, which look SDL's own up here: a run that opens no window, sound device or
// controller (a headless one) never loads SDL nor the fifty libraries it needs, which made a
// fifth of such a run's start-up. Main thread first; the lookups are safe from any thread after.

namespace Platform::Sdl {

/// SDL's function `name`; the library is opened by the first call. Throws std::runtime_error
/// naming the library and its package when it or the function cannot be found.
void* Function(const char* name);

} // namespace Platform::Sdl
