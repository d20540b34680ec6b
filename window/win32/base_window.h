#pragma once

#include <windows.h>

#include <string>

#include "core/win32/error.h"

namespace kestrova::win32 {

// The base window of the classic Win32 samples: one window class per derived type, whose window
// procedure finds the object that owns the window and hands every message to its
// HandleMessage(message, wParam, lParam).
template <typename Derived>
class BaseWindow {
 public:
  BaseWindow() = default;
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

  HWND Window() const { return window_; }

 protected:
  // The derived window destroys its window itself: messages sent while the window is
  // destroyed still reach its HandleMessage.
  ~BaseWindow() = default;

  // Registers the class (once) and creates the window. Throws if either fails.
  void CreateBaseWindow(const WNDCLASSEXW& windowClass, const wchar_t* caption, DWORD style,
                        DWORD extendedStyle, int x, int y, int width, int height) {
    WNDCLASSEXW registered = windowClass;
    registered.cbSize = sizeof registered;
    registered.lpfnWndProc = &BaseWindow::WindowProcedure;
    if (::GetClassInfoExW(registered.hInstance, registered.lpszClassName, &registered) == 0 &&
        ::RegisterClassExW(&registered) == 0) {
      win32::ThrowLastError("the window class cannot be registered");
    }
    ::CreateWindowExW(extendedStyle, registered.lpszClassName, caption, style, x, y, width, height,
                      nullptr, nullptr, registered.hInstance, this);
    if (window_ == nullptr) {
      win32::ThrowLastError("the window cannot be created");
    }
  }

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    BaseWindow* self = nullptr;
    if (message == WM_NCCREATE) {
      self = static_cast<BaseWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      self->window_ = window;
      ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
      self = reinterpret_cast<BaseWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);

    const LRESULT result = static_cast<Derived*>(self)->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
    }
    return result;
  }

  HWND window_ = nullptr;
};

}  // namespace kestrova::win32
