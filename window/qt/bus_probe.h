#pragma once

#include <chrono>
#include <string_view>

namespace kestrova::qt {

// What a D-Bus address's server does when asked, as the D-Bus library would ask it.
enum class BusAnswer {
  Answers,  // the first server the library would use answered in time
  Silent,   // it accepted the connection (or held it waiting) and said nothing in time
  NotTold,  // no server there, or a transport other than a local socket: the library decides
};

// Connects as the D-Bus library would to the first server of `address` (a D-Bus server address:
// entries "unix:path=…" or "unix:abstract=…", separated by ';', tried in turn) that takes the
// connection, and waits up to `within` for the first line of its authentication. Writes
// nothing but to the socket.
BusAnswer ProbeBus(std::string_view address, std::chrono::milliseconds within);

}  // namespace kestrova::qt
