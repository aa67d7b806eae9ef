#pragma once
// Whether a benchmark program runs as the test build's smoke test (RUNNER_BENCH_SMOKE set by its
// CTest entry): then it only has to build, start and finish each case once, so cases that ask for
// a long minimum time take a short one.

#include <cstdlib>

namespace BenchSupport {

/// The shortest minimum time a case may ask for.
inline constexpr double SmokeMinTime = 0.01;

/// `seconds`, or SmokeMinTime in a smoke run.
inline double MinTimeOutsideSmokeRuns(double seconds) {
    return std::getenv("RUNNER_BENCH_SMOKE") != nullptr ? SmokeMinTime : seconds;
}

} // namespace BenchSupport
