#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kestrova::win32 {

// The answer to WM_GETOBJECT (`wParam`, `objectId`) of a light's control: for its client
// object, the system's own accessible object of the control, whose name is the control's text,
// with `describe()` as its description, worked out each time it is read. For any other object,
// or when the thread has no COM, 0: the system answers with its own.
LRESULT LightAccessibleObject(HWND control, WPARAM wParam, LPARAM objectId,
                              std::function<std::wstring()> describe);

}  // namespace kestrova::win32
