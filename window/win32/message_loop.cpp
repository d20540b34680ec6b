/*
 * Pumps the calling thread's queue, blocking until a quit or just draining it; a quit met while
 * draining is posted again.
 */
#include "window/win32/message_loop.h"

#include <windows.h>

#include "core/win32/error.h"

namespace kestrova::win32 {

int RunMessageLoop() {
  MSG message{};
  for (;;) {
    // BOOL has three outcomes here: -1 is an error, which a plain truth test would dispatch.
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) win32::ThrowLastError("the window's events cannot be read");
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

void DeliverWaitingMessages() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the event loop, which ends the program.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      // Looping on would fetch the reposted quit forever.
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace kestrova::win32
