#pragma once

namespace Tavix::Async {

/// Awaited, resumes in the next frame's sequence phase.
struct WaitForNextFrame {};

/// Awaited on the main thread, continues at once; awaited on another thread, continues on the
/// main loop at the start of its next sequence phase.
struct WaitForMainThread {};

} // namespace Tavix::Async
