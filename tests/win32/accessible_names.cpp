// Test-only: what assistive technology reads of frmMain, from another process. Prints, for
// each child window of the window with the monitor's caption, in their order, the MSAA name,
// description and help of its client object, one line each as NAME<TAB>DESCRIPTION<TAB>HELP,
// in UTF-8. With --points, what pointing finds instead (AccessibleObjectFromPoint): for each
// light, at its centre and at its letter's, a line PAIR<TAB>LETTER<TAB>centre|letter<TAB>NAME.
// With --late-bound, each child's name and description as a late-bound reader gets them
// (IDispatch::GetIDsOfNames and Invoke), as NAME<TAB>DESCRIPTION.
// Exits with 1 when there is no such window.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/win32/text.h"
#include "window/layout.h"
#include "window/win32/control_rows.h"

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

// `property` ("accName") of `object` itself, late-bound; "(Invoke failed)" when that fails.
std::string ReadLateBound(IDispatch& object, const wchar_t* property) {
  LPOLESTR name = const_cast<LPOLESTR>(property);
  DISPID member = DISPID_UNKNOWN;
  if (FAILED(object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member))) {
    return "(no such name)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  DISPPARAMS arguments{&self, nullptr, 1, 0};
  VARIANT result{};
  if (FAILED(object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &arguments,
                           &result, nullptr, nullptr))) {
    return "(Invoke failed)";
  }
  std::string text = result.vt == VT_BSTR && result.bstrVal != nullptr
                         ? kestrova::win32::Utf8FromWide(result.bstrVal)
                         : std::string();
  ::VariantClear(&result);
  return text;
}

// The name of what AccessibleObjectFromPoint finds at `client`, a point of `window`'s client
// area in pixels.
std::string NameAt(HWND window, POINT client) {
  POINT screen = client;
  ::ClientToScreen(window, &screen);
  IAccessible* accessible = nullptr;
  VARIANT child{};
  if (FAILED(::AccessibleObjectFromPoint(screen, &accessible, &child)) || accessible == nullptr) {
    return "(nothing)";
  }
  BSTR text = nullptr;
  std::string name = "(no name)";
  if (accessible->get_accName(child, &text) == S_OK && text != nullptr) {
    name = kestrova::win32::Utf8FromWide(text);
    ::SysFreeString(text);
  }
  ::VariantClear(&child);
  accessible->Release();
  return name;
}

POINT CentreOf(const kestrova::layout::TwipRect& box, int dpi) {
  const kestrova::PixelRect pixels = kestrova::win32::ToPixels(box, dpi);
  return {(pixels.left + pixels.right) / 2, (pixels.top + pixels.bottom) / 2};
}

void PrintPointedNames(HWND window) {
  const int dpi = static_cast<int>(::GetDpiForWindow(window));
  for (const kestrova::win32::LightRow& light : kestrova::win32::LightRows()) {
    const std::string_view pair = kestrova::PairName(light.pair);
    const std::string letter(light.letter);
    std::printf("%.*s\t%s\tcentre\t%s\n", static_cast<int>(pair.size()), pair.data(),
                letter.c_str(), NameAt(window, CentreOf(light.square, dpi)).c_str());
    std::printf("%.*s\t%s\tletter\t%s\n", static_cast<int>(pair.size()), pair.data(),
                letter.c_str(), NameAt(window, CentreOf(light.letterBox, dpi)).c_str());
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  ::CoInitialize(nullptr);
  const std::string caption(kestrova::layout::kMainWindow.caption);
  const HWND window = ::FindWindowW(nullptr, kestrova::win32::WideFromUtf8(caption).c_str());
  if (window == nullptr) {
    std::fprintf(stderr, "no window captioned \"%s\"\n", caption.c_str());
    return 1;
  }
  if (argc == 2 && std::wstring(argv[1]) == L"--points") {
    PrintPointedNames(window);
    ::CoUninitialize();
    return 0;
  }
  const bool lateBound = argc == 2 && std::wstring(argv[1]) == L"--late-bound";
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
    if (lateBound) {
      std::printf("%s\t%s\n", ReadLateBound(*accessible, L"accName").c_str(),
                  ReadLateBound(*accessible, L"accDescription").c_str());
      accessible->Release();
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
