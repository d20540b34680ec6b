// Stands in for a Windows trading side that rewrites its status files in place and locks each
// one while it writes: CREATE_ALWAYS with share mode 0, about a millisecond held empty, one
// record in one write, closed; both files in turn, then a pause of a few milliseconds, again and
// again (some 100 rewrites a second, as a script that writes on every price tick). Each record is
// whole and tells itself apart by its profit: record n has the signals (n % 3) - 1 and the profit
// 1000 + n in StatusEURUSD.csv, 100000 + n in StatusGBPUSD.csv.
//   exclusive_writer FOLDER\ SECONDS [PAUSE_MS]
// A PAUSE_MS of 0 rewrites as fast as it can, each file held about half the time. A loaded
// machine may stall the writer with a file held; each hold of kStalledMs or longer is printed
// as "stalled: NAME held N ms", so that a test can tell such a stall from a reader's fault.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr DWORD kDefaultPauseMs = 8;
// Half the monitor's retry time (kRetryTime): a reader may fail beside a hold this long.
constexpr ULONGLONG kStalledMs = 500;

bool WriteRecord(const std::wstring& path, const std::string& record) {
  const ULONGLONG opening = ::GetTickCount64();
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::Sleep(1);
  DWORD written = 0;
  const bool wrote =
      ::WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr) &&
      written == record.size();
  const bool closed = ::CloseHandle(file);
  const ULONGLONG held = ::GetTickCount64() - opening;
  if (held >= kStalledMs) {
    std::printf("stalled: %ls held %llu ms\n", path.c_str(), held);
    std::fflush(stdout);
  }
  return closed && wrote;
}

std::string Record(long long n, long long profitBase) {
  const std::string signal = std::to_string(n % 3 - 1);
  return signal + "," + signal + "," + signal + "," + signal + "," +
         std::to_string(profitBase + n) + "\r\n";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: exclusive_writer FOLDER\\ SECONDS [PAUSE_MS]\n", stderr);
    return 2;
  }
  const DWORD pauseMs = argc == 4 ? std::wcstoul(argv[3], nullptr, 10) : kDefaultPauseMs;
  const std::wstring folder = argv[1];
  const ULONGLONG end = ::GetTickCount64() + 1000ULL * std::wcstoul(argv[2], nullptr, 10);
  long long records = 0;
  while (::GetTickCount64() < end) {
    // A reader holding the file open refuses the writer now and then; the writer tries again.
    if (WriteRecord(folder + L"StatusEURUSD.csv", Record(records, 1000)) &&
        WriteRecord(folder + L"StatusGBPUSD.csv", Record(records, 100000))) {
      ++records;
    }
    ::Sleep(pauseMs);
  }
  std::printf("%lld records written\n", records);
  return 0;
}
