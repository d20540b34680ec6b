#include "window/win32/light_accessible.h"

// After windows.h, which it needs.
#include <oleacc.h>

#include <atomic>
#include <type_traits>
#include <utility>

#include "core/win32/system_dll.h"

namespace kestrova::win32 {
namespace {

// oleacc is no KnownDLL: loaded from the system folder when a light is first asked for, never
// from beside the program.
struct Oleacc {
  decltype(&::CreateStdAccessibleObject) createStdAccessibleObject;
  decltype(&::LresultFromObject) lresultFromObject;
};

const Oleacc& OleaccFunctions() {
  static const Oleacc functions = [] {
    const HMODULE oleacc = LoadSystemDll(L"oleacc.dll");
    return Oleacc{DllFunction<std::remove_pointer_t<decltype(Oleacc::createStdAccessibleObject)>>(
                      oleacc, "CreateStdAccessibleObject"),
                  DllFunction<std::remove_pointer_t<decltype(Oleacc::lresultFromObject)>>(
                      oleacc, "LresultFromObject")};
  }();
  return functions;
}

// The system's accessible object with a description of its own. One COM object: it answers
// for the interfaces it implements, IAccessible (with IDispatch) and IOleWindow, and for no
// other; its IAccessible methods are the system object's but for the description, and late-bound
// callers reach the same methods through IDispatch, by the Accessibility type library.
class DescribedAccessible final : public IAccessible, public IOleWindow {
 public:
  // Takes over the caller's reference to `system`: there is no AddRef here, and the destructor
  // releases it.
  DescribedAccessible(HWND control, IAccessible* system, std::function<std::wstring()> describe)
      : control_(control), system_(system), describe_(std::move(describe)) {}
  // A copy would release `system_` and `typeInfo_` a second time without having added references.
  DescribedAccessible(const DescribedAccessible&) = delete;
  DescribedAccessible& operator=(const DescribedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // Both bases derive from IUnknown, so the cast picks one of them: COM requires the same
    // IUnknown pointer at every query, as callers compare it to tell objects apart.
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
    } else if (id == IID_IOleWindow) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    // The pointer handed out carries its own reference, which the caller must release.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because no member may be read after `delete this`: a count of 2 returns 1, a
    // count of 1 deletes the object and returns 0.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) return E_POINTER;
    *window = control_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = TypeInfo() != nullptr ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    // There is one type information at most, at index 0.
    if (index != 0) return DISP_E_BADINDEX;
    if (TypeInfo() == nullptr) return E_NOTIMPL;
    *info = typeInfo_;
    // The caller's reference, besides the one that `typeInfo_` keeps for the destructor.
    typeInfo_->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    // The parameter is reserved in IDispatch and must be IID_NULL.
    if (id != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (TypeInfo() == nullptr) return E_NOTIMPL;
    return ::DispGetIDsOfNames(typeInfo_, names, count, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    if (id != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (TypeInfo() == nullptr) return E_NOTIMPL;
    // DispInvoke calls through the vtable that the type information describes, so the pointer must
    // be the IAccessible one. A late-bound read of the description therefore also reaches
    // get_accDescription below.
    return ::DispInvoke(static_cast<IAccessible*>(this), typeInfo_, member, flags, parameters,
                        result, exception, argumentError);
  }

  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (description == nullptr) return E_POINTER;
    *description = nullptr;
    // Only the control itself has a description; for other children the output stays null, as set
    // above.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return E_INVALIDARG;
    std::wstring text;
    try {
      text = describe_();
    } catch (...) {
      return E_FAIL;  // read from another process: nothing may leave by an exception
    }
    // No text counts as having no description: S_FALSE with a null string, not an empty one.
    if (text.empty()) return S_FALSE;
    *description = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // The caller owns the string and frees it.
    return *description != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // The system object's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return system_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return system_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return system_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  // Private, so that only Release can end the object: a local instance or a delete from outside
  // does not compile.
  ~DescribedAccessible() {
    system_->Release();
    if (typeInfo_ != nullptr) typeInfo_->Release();
  }

  // IAccessible's type information, from the registered Accessibility type library; nullptr
  // where it cannot be loaded.
  ITypeInfo* TypeInfo() {
    // Null means not loaded yet or failed to load, so a failed load is tried again at the next
    // call.
    if (typeInfo_ != nullptr) return typeInfo_;
    ITypeLib* library = nullptr;
    if (SUCCEEDED(::LoadRegTypeLib(LIBID_Accessibility, 1, 1, LOCALE_NEUTRAL, &library))) {
      library->GetTypeInfoOfGuid(IID_IAccessible, &typeInfo_);
      library->Release();
    }
    return typeInfo_;
  }

  // Starts at 1 for the creator's own reference, which LightAccessibleObject gives up at its end.
  std::atomic<ULONG> references_{1};
  HWND control_;
  IAccessible* system_;
  ITypeInfo* typeInfo_ = nullptr;
  // May run as long as a reader holds the object, even after the control is gone, so it must check
  // what it refers to, as LightControls does with IsWindow.
  std::function<std::wstring()> describe_;
};

}  // namespace

LRESULT LightAccessibleObject(HWND control, WPARAM wParam, LPARAM objectId,
                              std::function<std::wstring()> describe) {
  const Oleacc& oleacc = OleaccFunctions();
  if (static_cast<LONG>(objectId) != OBJID_CLIENT || oleacc.createStdAccessibleObject == nullptr ||
      oleacc.lresultFromObject == nullptr) {
    return 0;
  }
  IAccessible* system = nullptr;
  if (FAILED(oleacc.createStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                              reinterpret_cast<void**>(&system)))) {
    return 0;
  }
  auto* described = new DescribedAccessible(control, system, std::move(describe));
  const LRESULT result =
      oleacc.lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(described));
  described->Release();  // the result holds its own reference
  return FAILED(result) ? 0 : result;
}

}  // namespace kestrova::win32
