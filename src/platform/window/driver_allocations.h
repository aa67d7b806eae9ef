#pragma once
// Mesa keeps a few allocations for the life of the process while its driver starts and while it
// builds its first shaders, and unloads the driver before the leak checker runs, so they show as
// leaks of an unknown module. Allocations made inside this scope are not the program's to free;
// it does nothing outside sanitizer builds.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {

class DriverAllocationScope {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocationScope() { __lsan_disable(); }
    ~DriverAllocationScope() { __lsan_enable(); }
#else
    DriverAllocationScope() = default;
#endif
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
};

} // namespace Platform
