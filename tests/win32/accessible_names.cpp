// Test-only: what assistive technology reads of frmMain, from another process. Prints, for
// each child window of the window with the monitor's caption, the MSAA name, description and
// help of its client object, one line each as NAME<TAB>DESCRIPTION<TAB>HELP, in UTF-8.
// Exits with 1 when there is no such window.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/win32_text.h"
#include "window/layout.h"

namespace {

using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::string Read(IAccessible& accessible, Getter getter) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if ((accessible.*getter)(self, &text) != S_OK || text == nullptr) return {};
  const std::string utf8 = kestrova::win32::Utf8FromWide(text);
  ::SysFreeString(text);
  return utf8;
}

BOOL CALLBACK AddChild(HWND child, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
  return TRUE;
}

}  // namespace

int wmain() {
  ::CoInitialize(nullptr);
  const std::string caption(kestrova::layout::kMainWindow.caption);
  const HWND window = ::FindWindowW(nullptr, kestrova::win32::WideFromUtf8(caption).c_str());
  if (window == nullptr) {
    std::fprintf(stderr, "no window captioned \"%s\"\n", caption.c_str());
    return 1;
  }
  std::vector<HWND> children;
  ::EnumChildWindows(window, &AddChild, reinterpret_cast<LPARAM>(&children));
  for (const HWND child : children) {
    IAccessible* accessible = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                            IID_IAccessible,
                                            reinterpret_cast<void**>(&accessible)))) {
      std::printf("(no accessible object)\n");
      continue;
    }
    std::printf("%s\t%s\t%s\n", Read(*accessible, &IAccessible::get_accName).c_str(),
                Read(*accessible, &IAccessible::get_accDescription).c_str(),
                Read(*accessible, &IAccessible::get_accHelp).c_str());
    accessible->Release();
  }
  ::CoUninitialize();
  return 0;
}
