/*
 * Replaces the global operator new and delete of the binary so that allocations can be counted
 * and, on request, traced to their callers. Each form of new goes through Allocate or
 * AllocateAligned, which raise the counter and call Record; while an AllocationTrace is running,
 * Record stores the raw stack in a fixed array. Turning addresses into text is left to Describe,
 * because that work allocates itself. All state is global, so counts and stacks cover every
 * thread.
 */
#include "allocation_counter.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the address sanitizer, Clang answers through __has_feature. That test is
// nested because a preprocessor without __has_feature could not parse the call.
#define RUNNER_SYMBOLIZE_WITH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNNER_SYMBOLIZE_WITH_SANITIZER 1
#endif
#endif
#if defined(RUNNER_SYMBOLIZE_WITH_SANITIZER)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
// Initialised at compile time, so allocations made by static constructors before main are counted
// too. It is never reset; callers compare two readings.
std::atomic<std::size_t> allocations{0};

// One recorded allocation: the size as requested, before any rounding, and the return addresses.
// Only the first depth frames are valid, as a slot may still hold addresses from an earlier trace.
struct Stack {
    std::size_t size;
    int depth;
    std::array<void*, TestSupport::AllocationTrace::MaxFrames> frames;
};

// Written by the allocating threads while tracing: each takes its own slot.
std::atomic<bool> tracing{false};
std::atomic<std::size_t> traced{0};
// Static storage, because a container that grew here would call operator new from inside operator
// new.
std::array<Stack, TestSupport::AllocationTrace::MaxStacks> stacks{};
// Set while a thread records a stack, so an allocation the unwinder might make is not traced.
thread_local bool recording = false;

void Record(std::size_t size) {
    if (!tracing.load(std::memory_order_relaxed) || recording) return;
    recording = true;
    // fetch_add returns the old value, so two threads never get the same slot. The counter runs on
    // past the array: the 65th allocation gets slot 64, which is counted but not stored.
    const std::size_t slot = traced.fetch_add(1);
    if (slot < stacks.size()) {
        Stack& stack = stacks[slot];
        stack.size = size;
        stack.depth = backtrace(stack.frames.data(), static_cast<int>(stack.frames.size()));
    }
    recording = false;
}

void* Allocate(std::size_t size) {
    ++allocations;
    Record(size);
    // malloc(0) may return null, which the callers would take for a failure, so an empty request
    // asks for one byte. A real failure is passed on as null.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    Record(size);
    std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc is given a multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16 *
    // 16 = 32. A size of 0 stays 0 here and is replaced by one full alignment below.
    std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}
// The stack's calls inside the project (not the standard library's or other packages' headers and
// libraries), as "function file:line", at most MaxCalls of them; every call when none is the
// project's (an allocation inside a library).
std::vector<std::string> ProjectCalls(const Stack& stack) {
    constexpr std::size_t MaxCalls = 10;
    constexpr std::size_t MaxLine = 200;
    std::vector<std::string> all;
    std::vector<std::string> project;
    for (int frame = 0; frame < stack.depth; ++frame) {
        void* address = stack.frames[static_cast<std::size_t>(frame)];
        std::string line;
        // Stays false without the sanitizer's symbolizer, so in such a build the result is the
        // unfiltered list.
        bool inProject = false;
#if defined(RUNNER_SYMBOLIZE_WITH_SANITIZER)
        std::array<char, 4096> function{};
        std::array<char, 1024> location{};
        // A return address lies after its call: one byte back names the call's line.
        void* call = static_cast<char*>(address) - 1;
        __sanitizer_symbolize_pc(call, "%f", function.data(), function.size());
        __sanitizer_symbolize_pc(call, "%L", location.data(), location.size());
        line = std::string(function.data()) + " " + location.data();
        const std::string_view where = location.data();
        // The counter's own frames (the unwinder's interceptor, Record, operator new) are left out.
        if (where.find("allocation_counter.") != std::string_view::npos || where.find("libsanitizer") != std::string_view::npos)
            continue;
        // Parentheses in the location mean that only a module and an offset are known, not a
        // source file. The function name is kept out of this test, since its parameter list has
        // parentheses as well.
        inProject = where.find("/usr/") == std::string_view::npos && where.find("(") == std::string_view::npos &&
                    where.find("<null>") == std::string_view::npos;
#else
        // Frame 0 is Record, 1 Allocate, 2 operator new.
        if (frame < 3) continue;
        // backtrace_symbols returns the pointers and texts in a single malloc block, so one free
        // of the outer pointer releases everything.
        std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(&address, 1), &std::free);
        line = names ? names.get()[0] : "?";
#endif
        if (line.size() > MaxLine) line = line.substr(0, MaxLine) + "...";
        if (inProject && project.size() < MaxCalls) project.push_back(line);
        // The loop goes on once this list is full, because the project's own calls may lie further
        // out.
        if (all.size() < MaxCalls) all.push_back(line);
    }
    return project.empty() ? all : project;
}

} // namespace

namespace TestSupport {

std::size_t AllocationCount() { return allocations.load(); }

AllocationTrace::AllocationTrace() {
    // The first unwind loads the unwinder's library, which allocates: do it before tracing.
    std::array<void*, 2> warm{};
    backtrace(warm.data(), static_cast<int>(warm.size()));
    // Reset before tracing starts, so that the first traced allocation takes slot 0 and overwrites
    // the previous trace.
    traced = 0;
    tracing = true;
}

AllocationTrace::~AllocationTrace() { Stop(); }

std::size_t AllocationTrace::Count() const { return traced.load(); }

// Leaves the count and the stacks in place, so Count and Describe still work afterwards.
void AllocationTrace::Stop() { tracing = false; }

std::string AllocationTrace::Describe() const {
    // The strings and vectors built below would otherwise be traced themselves. The former state
    // is put back at the end, so describing a stopped trace does not restart it.
    const bool wasTracing = tracing.exchange(false);
    // With 70 allocations traced only 64 slots are filled, and reading past them would leave the
    // array.
    const std::size_t kept = std::min(traced.load(), stacks.size());
    // Stacks that pass through the same calls of the project are listed once, with a count.
    std::vector<std::pair<std::string, std::size_t>> distinct;
    for (std::size_t slot = 0; slot < kept; ++slot) {
        const Stack& stack = stacks[slot];
        const std::vector<std::string> calls = ProjectCalls(stack);
        std::string text = std::to_string(stack.size) + " bytes\n";
        for (const std::string& call : calls) text += "    " + call + "\n";
        // The text begins with the size, so 32 and 48 bytes from the same calls remain two
        // entries. Searching linearly is enough for at most 64 of them.
        auto same = std::find_if(distinct.begin(), distinct.end(), [&](const auto& entry) { return entry.first == text; });
        if (same == distinct.end())
            distinct.emplace_back(text, 1);
        else
            ++same->second;
    }
    std::string text = std::to_string(traced.load()) + " allocations traced, the first " + std::to_string(kept) +
                       " by call stack (the project's frames, innermost first):\n";
    for (const auto& [stack, count] : distinct) text += "  " + std::to_string(count) + " x " + stack;
    tracing = wasTracing;
    return text;
}

} // namespace TestSupport

void* operator new(std::size_t size) {
    // This form may not return null, so a failure becomes an exception; the nothrow forms hand the
    // null to the caller.
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc is both released with free, which also accepts null,
// so all forms of delete share one body and ignore size and alignment. Releases are not counted.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
