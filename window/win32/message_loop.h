#pragma once

// The thread's message loop: it delivers the messages of every window of the thread.

namespace kestrova::win32 {

// Delivers messages until WM_QUIT; returns its exit status. Throws if they cannot be read.
int RunMessageLoop();
// Delivers the messages that are waiting, and leaves a WM_QUIT among them for RunMessageLoop.
void DeliverWaitingMessages();

}  // namespace kestrova::win32
