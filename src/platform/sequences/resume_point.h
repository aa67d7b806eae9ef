#pragma once

#include <cstddef>

namespace Platform {

/// Where in a frame the loop resumes sequences whose waits are over.
enum class ResumePoint {
    AfterFixedStep,  // after the handlers of each fixed step
    SequencePhase,   // the frame's sequence phase, between Update and LateUpdate
    EndOfFrame,      // after the UI phase
};

inline constexpr std::size_t ResumePointCount = 3;

} // namespace Platform
