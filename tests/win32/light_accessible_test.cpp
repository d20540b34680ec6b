// What assistive technology reads of each light: its name, its description and COM's rules.

#include <windows.h>

#include <oleacc.h>
#include <servprov.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/light_colour.h"
#include "core/win32/text.h"
#include "core/write_time.h"
#include "window/layout.h"
#include "window/light_name.h"
#include "window/win32/control_rows.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

// Collects the window's light controls with EnumChildWindows and reads each one through MSAA, as a
// screen reader in another program would. The first test matches control and LightRows() entry by
// position, so it also pins the order in which the child windows are enumerated. The second test
// asks the same objects for other interfaces and reads them again through IDispatch, using the
// early-bound reading as the expected value. Both initialise COM on the thread before the first
// accessible object is requested.
BOOL CALLBACK AddLightControl(HWND child, LPARAM lights) {
  // Longer class names are cut to 15 characters and a terminator, which still cannot compare equal
  // to "Static".
  wchar_t className[16] = {};
  ::GetClassNameW(child, className, 16);
  // The static control types are numbers within the SS_TYPEMASK field, not separate flags, so the
  // field is masked out and compared whole. Testing the bits of SS_OWNERDRAW (0x0D) alone would
  // also match SS_LEFTNOWORDWRAP (0x0C).
  if (std::wstring_view(className) == L"Static" &&
      (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW) {
    reinterpret_cast<std::vector<HWND>*>(lights)->push_back(child);
  }
  // FALSE would end the enumeration at this child.
  return TRUE;
}

// What assistive technology reads of a control: its MSAA name and description.
struct Accessible {
  std::wstring name;
  std::wstring description;
};

// A control without an accessible object yields a marker as its name, so the caller's comparison
// fails with readable text instead of a null pointer being used.
Accessible ReadAccessible(HWND control) {
  IAccessible* accessible = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
    return {L"(no accessible object)", {}};
  }
  // CHILDID_SELF as a VT_I4 asks about the object itself rather than one of its child elements.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  // Both getters share one signature, so a member pointer lets them share the handling of the
  // returned string, which the caller has to free.
  const auto read = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    // S_FALSE is a success code that means there is no such text, so SUCCEEDED would not be enough
    // here. Absent text becomes an empty string.
    if ((accessible->*getter)(self, &text) != S_OK || text == nullptr) return std::wstring();
    std::wstring copy(text, ::SysStringLen(text));
    ::SysFreeString(text);
    return copy;
  };
  Accessible result{read(&IAccessible::get_accName), read(&IAccessible::get_accDescription)};
  accessible->Release();
  return result;
}

// Each light is a control of its own, in the order of the light rows, named by its pair,
// letter and colour and described by the age of its pair's status file once that is known.
TEST_F(MonitorWindowTest, EachLightIsNamedAndDescribedForAssistiveTechnology) {
  ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  std::vector<HWND> lights;
  ::EnumChildWindows(window_.Window(), &AddLightControl, reinterpret_cast<LPARAM>(&lights));
  // Must hold before the loop below, which indexes both lists by the same row.
  ASSERT_EQ(lights.size(), LightRows().size());

  // Two lights of different pairs, indexes and colours are changed and the rest keep
  // kInitialLightColour, so a colour reported for the wrong light shows up.
  window_.SetLightColour(PairCode::GBP, 2, kRed);
  window_.SetLightColour(PairCode::EUR, 4, kGreen);
  const WriteTime written = std::chrono::system_clock::now() - std::chrono::seconds(75);
  window_.SetWriteTime(PairCode::EUR, written);
  window_.SetPairMark(PairCode::EUR, {});  // EUR/USD's first poll; GBP/USD still waits for one
  // The age in a description depends on when it is read, so the clock is taken on both sides of
  // the reading and the text for either moment is accepted below.
  const WriteTime before = std::chrono::system_clock::now();
  std::vector<Accessible> read;
  for (const HWND light : lights) read.push_back(ReadAccessible(light));
  const WriteTime after = std::chrono::system_clock::now();

  for (std::size_t row = 0; row < lights.size(); ++row) {
    const LightRow& light = LightRows()[row];
    const bool changed = (light.pair == PairCode::GBP && light.index == 2) ||
                         (light.pair == PairCode::EUR && light.index == 4);
    const LightColour colour =
        changed ? (light.pair == PairCode::GBP ? kRed : kGreen) : kInitialLightColour;
    const std::string_view letter = layout::PairGroup(light.pair).letters[light.index].text;
    EXPECT_EQ(read[row].name,
              WideFromUtf8(layout::LightName(PairName(light.pair), letter, colour)));

    // Only EUR/USD was given a write time and a mark, so the GBP/USD lights must still say that
    // they are waiting.
    std::vector<std::wstring> ages{L"waiting for the first reading"};
    if (light.pair == PairCode::EUR) {
      ages = {WideFromUtf8(DescribeWriteTime("StatusEURUSD.csv", written, before)),
              WideFromUtf8(DescribeWriteTime("StatusEURUSD.csv", written, after))};
    }
    EXPECT_NE(std::find(ages.begin(), ages.end(), read[row].description), ages.end())
        << PairName(light.pair) << " " << letter << ": " << Utf8FromWide(read[row].description);
  }
  ::CoUninitialize();
}

// The light's object, late-bound: `property` of the object itself through IDispatch::Invoke.
std::wstring ReadLateBound(IDispatch& object, const wchar_t* property) {
  // GetIDsOfNames takes a non-const pointer but only reads the name, so the cast is harmless.
  LPOLESTR name = const_cast<LPOLESTR>(property);
  DISPID member = DISPID_UNKNOWN;
  if (FAILED(object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member))) {
    return L"(no such name)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  // One positional argument, the child id, and no named ones: the same argument the early-bound
  // getters take.
  DISPPARAMS arguments{&self, nullptr, 1, 0};
  VARIANT result{};
  const HRESULT invoked = object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                        &arguments, &result, nullptr, nullptr);
  if (FAILED(invoked)) return L"(Invoke failed)";
  // A result that is not a string reads as empty, just as ReadAccessible treats absent text, so
  // the two readings stay comparable.
  std::wstring text = result.vt == VT_BSTR && result.bstrVal != nullptr
                          ? std::wstring(result.bstrVal, ::SysStringLen(result.bstrVal))
                          : std::wstring();
  ::VariantClear(&result);
  return text;
}

// Each light's accessible object keeps COM's rules: one identity for every interface it
// answers, no answer for an interface it does not implement, its window through IOleWindow,
// and late-bound callers read the same name and description as early-bound ones.
TEST_F(MonitorWindowTest, EachLightsAccessibleObjectKeepsComRules) {
  ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  window_.SetWriteTime(PairCode::EUR, std::chrono::system_clock::now() - std::chrono::hours(2));
  std::vector<HWND> lights;
  ::EnumChildWindows(window_.Window(), &AddLightControl, reinterpret_cast<LPARAM>(&lights));
  ASSERT_EQ(lights.size(), LightRows().size());
  const struct {
    const IID* id;
    const char* name;
    bool answered;
  } interfaces[] = {
      {&IID_IUnknown, "IUnknown", true},
      {&IID_IDispatch, "IDispatch", true},
      {&IID_IAccessible, "IAccessible", true},
      {&IID_IOleWindow, "IOleWindow", true},
      {&IID_IEnumVARIANT, "IEnumVARIANT", false},
      {&IID_IServiceProvider, "IServiceProvider", false},
  };
  for (const HWND light : lights) {
    IAccessible* accessible = nullptr;
    ASSERT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(light, static_cast<DWORD>(OBJID_CLIENT),
                                                       IID_IAccessible,
                                                       reinterpret_cast<void**>(&accessible))));
    // COM requires every query for IUnknown on one object to give the same pointer. This one is
    // held until the light is done, as the reference for the comparisons below.
    IUnknown* identity = nullptr;
    ASSERT_EQ(accessible->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    for (const auto& asked : interfaces) {
      IUnknown* answer = nullptr;
      const HRESULT result =
          accessible->QueryInterface(*asked.id, reinterpret_cast<void**>(&answer));
      // A refusal has to clear the out pointer as well as return E_NOINTERFACE.
      if (!asked.answered) {
        EXPECT_EQ(result, E_NOINTERFACE) << asked.name;
        EXPECT_EQ(answer, nullptr) << asked.name;
        if (answer != nullptr) answer->Release();
        continue;
      }
      ASSERT_EQ(result, S_OK) << asked.name;
      // Pointers to different interfaces of one object may differ, so the answer itself cannot be
      // compared with `identity`; only its IUnknown can.
      IUnknown* answerIdentity = nullptr;
      ASSERT_EQ(answer->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&answerIdentity)),
                S_OK);
      EXPECT_EQ(answerIdentity, identity) << asked.name;
      answerIdentity->Release();
      answer->Release();
    }
    IOleWindow* oleWindow = nullptr;
    ASSERT_EQ(accessible->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&oleWindow)),
              S_OK);
    HWND found = nullptr;
    EXPECT_EQ(oleWindow->GetWindow(&found), S_OK);
    EXPECT_EQ(found, light);
    oleWindow->Release();

    const Accessible early = ReadAccessible(light);
    // IAccessible derives from IDispatch, so the same object serves the late-bound call without
    // another query.
    EXPECT_EQ(ReadLateBound(*accessible, L"accName"), early.name);
    EXPECT_EQ(ReadLateBound(*accessible, L"accDescription"), early.description);
    identity->Release();
    accessible->Release();
  }
  ::CoUninitialize();
}

}  // namespace
}  // namespace kestrova::win32
