#pragma once

#include <QString>
#include <string>

#include "core/monitor_view.h"
#include "window/failure_text.h"

class QFontMetrics;
class QWidget;

namespace kestrova::qt {

class MonitorWindow;

// Ends the program after a failure: stops the window's timers, so that neither the re-raise
// buries the message nor further ticks stack more messages, shows the message above all
// windows, and once it is dismissed makes the event loop end with a failure status.
class MessageBoxFailureHandler : public FailureHandler {
 public:
  explicit MessageBoxFailureHandler(MonitorWindow& window) : window_(window) {}

  void EndProgram(const std::string& message) override;
  // Whether a failure has ended the program; checked after start-up, before any event loop.
  bool HasEnded() const { return ended_; }

 private:
  MonitorWindow& window_;
  bool ended_ = false;
};

// The failure message: FailureText(`message`) under kFailureCaption (window/failure_text.h),
// above all windows, owned by `owner` when there is one, and `message` on standard error
// (TellTerminal). A path in the message stays on one line where the box can be made wide
// enough. Returns once the box is dismissed.
void ShowFailureMessage(const std::string& message, QWidget* owner);

// A text that breaks across lines only between words (at white space), and the width of its
// widest word: each word that fits `widest` pixels has a word joiner (U+2060, not drawn) between
// each two of its characters, where Qt would otherwise break a path (after a "/" or "-").
// A word wider than that is left as it is, for Qt to break where it must.
inline constexpr QChar kWordJoiner{0x2060};
struct UnbrokenText {
  QString text;
  int widestWord;
};
UnbrokenText KeepWordsWhole(const QString& text, const QFontMetrics& metrics, int widest);

}  // namespace kestrova::qt
