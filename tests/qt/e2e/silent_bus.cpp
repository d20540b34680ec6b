// Test-only: a session bus that hangs. Listens on the local socket PATH, takes every connection
// and holds it, and never reads or answers. Prints "ready" once it listens.
//   silent_bus PATH
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char* argv[]) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (argc != 2 || std::strlen(argv[1]) >= sizeof address.sun_path) {
    std::fprintf(stderr, "usage: silent_bus PATH\n");
    return 2;
  }
  std::strcpy(address.sun_path, argv[1]);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (listening < 0 ||
      ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listening, 16) != 0) {
    std::perror("silent_bus");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  std::vector<int> held;
  while (true) {
    const int connection = ::accept(listening, nullptr, nullptr);
    if (connection >= 0) held.push_back(connection);
  }
}
