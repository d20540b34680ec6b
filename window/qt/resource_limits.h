#pragma once

#include <optional>
#include <string>

namespace kestrova::qt {

// Qt's start and the window's run take descriptors beyond the standard three (the X connection,
// Qt's and GLib's event descriptors, and, one at a time, the files read: measured, with some to
// spare). With fewer free, Qt aborts or GLib traps as it starts.
inline constexpr int kFewestFreeDescriptors = 8;

// Why the process cannot start the window with the descriptors it may still open (ulimit -n),
// such as "the limit on open files (ulimit -n 6) leaves 3 free; the window needs 8"; nothing
// when there are enough. Call before QApplication.
std::optional<std::string> DescriptorProblem();

// Once called, what the system refuses the program ends it with a line on the terminal and exit
// status 1. A thread that Qt cannot start (too little memory for its stack under ulimit -v, or
// too many processes): "kestrova: cannot start a thread (Resource temporarily unavailable)",
// where Qt itself would wait for that thread for ever; every other message of Qt's goes where
// it went. Memory that an allocation cannot have: "kestrova: out of memory", where the exception
// thrown inside Qt's calls would end the program with an abort.
void EndWhenTheSystemRefuses();

}  // namespace kestrova::qt
