#pragma once

// How both programs, the monitor and kestrova-check, end, on every system.

namespace kestrova {

// The monitor closed by the trader, or a check that refreshed.
inline constexpr int kExitSucceeded = 0;
// A failure ended the program, after its message.
inline constexpr int kExitFailed = 1;
// The command line was wrong; its message says how, then the usage.
inline constexpr int kExitWrongCommandLine = 2;
// kestrova-check alone: a pair was not ready, so nothing was refreshed.
inline constexpr int kExitNotReady = 3;

}  // namespace kestrova
