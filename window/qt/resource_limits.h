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

// Once called, a thread that Qt cannot start (too little memory for its stack under ulimit -v,
// or too many processes) ends the program with the system's reason on the terminal, such as
// "kestrova: cannot start a thread (Resource temporarily unavailable)", and exit status 1: Qt
// itself would wait for that thread for ever. Every other message of Qt's goes where it went.
void EndWhenAThreadCannotStart();

}  // namespace kestrova::qt
