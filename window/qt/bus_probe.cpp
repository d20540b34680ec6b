#include "window/qt/bus_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace kestrova::qt {
namespace {

// A socket's end, closed however the probe ends.
class Socket {
 public:
  Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// One value of an address entry with its %XX escapes undone; nothing when the key is absent.
std::optional<std::string> AddressValue(std::string_view entry, std::string_view key) {
  std::size_t start = entry.find(':');
  while (start != std::string_view::npos) {
    const std::size_t end = entry.find(',', start + 1);
    const std::string_view pair = entry.substr(start + 1, end - start - 1);
    if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=') {
      std::string value;
      for (std::size_t i = key.size() + 1; i < pair.size(); ++i) {
        unsigned char byte = 0;
        if (pair[i] == '%' && i + 2 < pair.size() &&
            std::from_chars(pair.data() + i + 1, pair.data() + i + 3, byte, 16).ptr ==
                pair.data() + i + 3) {
          value += static_cast<char>(byte);
          i += 2;
        } else {
          value += pair[i];
        }
      }
      return value;
    }
    start = end;
  }
  return std::nullopt;
}

// The local socket an entry names, as sockaddr_un; nothing for any other transport.
std::optional<std::pair<sockaddr_un, socklen_t>> SocketAddress(std::string_view entry) {
  if (entry.substr(0, 5) != "unix:") return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::optional<std::string> path = AddressValue(entry, "path");
  const std::optional<std::string> abstract = AddressValue(entry, "abstract");
  const std::string& name = path ? *path : abstract.value_or("");
  // The abstract namespace starts with a NUL byte.
  const std::size_t offset = path ? 0 : 1;
  if ((!path && !abstract) || name.empty() || offset + name.size() >= sizeof address.sun_path) {
    return std::nullopt;
  }
  std::memcpy(address.sun_path + offset, name.data(), name.size());
  return std::pair{address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                                   name.size() + (path ? 1 : 0))};
}

}  // namespace

BusAnswer ProbeBus(std::string_view address, std::chrono::milliseconds within) {
  while (!address.empty()) {
    const std::size_t end = address.find(';');
    const std::string_view entry = address.substr(0, end);
    address = end == std::string_view::npos ? std::string_view() : address.substr(end + 1);
    const auto socketAddress = SocketAddress(entry);
    if (!socketAddress) return BusAnswer::NotTold;
    const Socket socket;
    if (socket.fd() < 0) return BusAnswer::NotTold;
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&socketAddress->first),
                  socketAddress->second) != 0) {
      // A server that takes no more connections (its queue full) would hold the library's
      // blocking connect.
      if (errno == EAGAIN || errno == EINPROGRESS) return BusAnswer::Silent;
      continue;  // nothing there: the library tries the next entry
    }
    // A NUL byte, then an AUTH without a mechanism, which a server answers with the mechanisms
    // it offers (REJECTED …).
    static constexpr char kAsk[] = "\0AUTH\r\n";
    if (::send(socket.fd(), kAsk, sizeof kAsk - 1, MSG_NOSIGNAL) != sizeof kAsk - 1) {
      return BusAnswer::NotTold;
    }
    pollfd answer{socket.fd(), POLLIN, 0};
    int ready = 0;
    do {
      ready = ::poll(&answer, 1, static_cast<int>(within.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 ? BusAnswer::Answers : BusAnswer::Silent;
  }
  return BusAnswer::NotTold;
}

}  // namespace kestrova::qt
