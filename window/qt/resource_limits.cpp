#include "window/qt/resource_limits.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <new>

#include "core/exit_status.h"
#include "window/qt/window_system.h"

namespace kestrova::qt {
namespace {

// What Qt says, in QThread::start, when the system refuses a thread.
constexpr char kThreadRefused[] = "QThread::start: Thread creation error";

QtMessageHandler qtHandler = nullptr;

void EndOnRefusedThread(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String(kThreadRefused))) {
    // The reason follows in parentheses.
    const QString reason = message.mid(qsizetype{sizeof kThreadRefused - 1}).trimmed();
    std::string told = "cannot start a thread";
    if (!reason.isEmpty()) told.append(" ").append(reason.toStdString());
    TellTerminal(told);
    // Qt is in the middle of its call, which never returns: nothing is left to end in order.
    std::_Exit(kExitFailed);
  }
  if (qtHandler != nullptr) qtHandler(type, context, message);
}

std::terminate_handler terminateHandler = nullptr;

// Allocates nothing: there is no memory to be had.
[[noreturn]] void EndOnRefusedMemory() {
  constexpr char kMessage[] = "kestrova: out of memory\n";
  if (::write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
    // Nowhere left to tell it.
  }
  std::_Exit(kExitFailed);
}

// Qt allocates its own data with malloc, and throws std::bad_alloc itself where that fails,
// from calls that let no exception through: the program ends there. Any other exception ends
// it as it would have.
[[noreturn]] void EndOnUncaught() {
  try {
    if (const std::exception_ptr uncaught = std::current_exception()) {
      std::rethrow_exception(uncaught);
    }
  } catch (const std::bad_alloc&) {
    EndOnRefusedMemory();
  } catch (...) {
  }
  if (terminateHandler != nullptr) terminateHandler();
  std::abort();
}

}  // namespace

std::optional<std::string> DescriptorProblem() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::nullopt;
  // A new descriptor takes the lowest number that is free, below the limit; the count stops at
  // enough, soon after the standard three in any ordinary process.
  int free = 0;
  for (rlim_t fd = 0; fd < limit.rlim_cur && free < kFewestFreeDescriptors; ++fd) {
    if (::fcntl(static_cast<int>(fd), F_GETFD) == -1) ++free;
  }
  if (free >= kFewestFreeDescriptors) return std::nullopt;
  return "the limit on open files (ulimit -n " + std::to_string(limit.rlim_cur) + ") leaves " +
         std::to_string(free) + " free; the window needs " + std::to_string(kFewestFreeDescriptors);
}

void EndWhenTheSystemRefuses() {
  qtHandler = qInstallMessageHandler(EndOnRefusedThread);
  std::set_new_handler(EndOnRefusedMemory);
  terminateHandler = std::set_terminate(EndOnUncaught);
}

}  // namespace kestrova::qt
