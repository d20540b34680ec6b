#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace kestrova::qt {

// The lines of `text` as they are drawn in `metrics` within `width` pixels: each line of `text`
// is filled with as many words as fit, and a new line starts between words, where the spaces
// are left out. A word wider than `width`, such as a long path, goes on in pieces, each cut
// after its last "/" or "\" that fits, or after its last character that fits when there is no
// such separator. No line is wider than `width`, unless a single character is.
QStringList BreakLines(const QString& text, const QFontMetrics& metrics, int width);

// The ellipsis line that stands for the lines KeepLines leaves out.
inline constexpr QChar kLeftOut{0x2026};

// At most `most` (at least 3) of `lines`: all of them when they are that few, otherwise the
// first and the last ones with a kLeftOut line between, where the lines in the middle are.
QStringList KeepLines(const QStringList& lines, qsizetype most);

}  // namespace kestrova::qt
