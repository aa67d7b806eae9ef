#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Platform::Sdl {

namespace {

// The name SDL 2's runtime library is linked under (its soname), and the package that ships it.
constexpr const char* LibraryName = "libSDL2-2.0.so.0";
constexpr const char* Package = "libsdl2-2.0-0";

void* OpenLibrary() {
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("Can't open SDL 2 (") + LibraryName + "): " + (reason ? reason : "not found") +
                                 "; install the Debian package " + Package + " (scripts/setup does)");
    }
    return library;
}

} // namespace

void* Function(const char* name) {
    // Opened once and kept for the process: SDL's threads (sound) may run until the end.
    static void* const library = OpenLibrary();
    void* function = dlsym(library, name);
    if (!function)
        throw std::runtime_error(std::string("SDL 2 (") + LibraryName + ") has no function " + name +
                                 ": it is older than the one this program was built with; update the Debian package " +
                                 Package);
    return function;
}

} // namespace Platform::Sdl
