#include "window/qt/line_breaker.h"

#include <QFontMetrics>
#include <algorithm>

namespace kestrova::qt {
namespace {

bool IsPathSeparator(QChar character) {
  return character == QLatin1Char('/') || character == QLatin1Char('\\');
}

// How many characters of `word` go after `lead` on a line of `width` pixels: up to the last
// path separator that fits; failing that, on a line that holds no word yet, every character
// that fits, and at least one; otherwise none, and the word starts the next line.
qsizetype PieceThatFits(const QString& lead, bool lineIsEmpty, const QString& word,
                        const QFontMetrics& metrics, int width) {
  // The widths of lead + word.left(n) grow with n: the longest n that fits, by bisection.
  qsizetype fits = 0;
  qsizetype tooWide = word.size();
  while (tooWide - fits > 1) {
    const qsizetype middle = fits + (tooWide - fits) / 2;
    if (metrics.horizontalAdvance(lead + word.left(middle)) <= width) {
      fits = middle;
    } else {
      tooWide = middle;
    }
  }
  if (fits > 0 && word[fits - 1].isHighSurrogate()) --fits;
  for (qsizetype at = fits; at > 0; --at) {
    if (IsPathSeparator(word[at - 1])) return at;
  }
  if (!lineIsEmpty) return 0;
  if (fits > 0) return fits;
  return word.size() > 1 && word[0].isHighSurrogate() ? 2 : 1;
}

void BreakParagraph(const QString& paragraph, const QFontMetrics& metrics, int width,
                    QStringList& lines) {
  const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; };
  const auto isSpace = [&](qsizetype at) { return paragraph[at] == QLatin1Char(' '); };
  QString line;
  qsizetype at = 0;
  while (at < paragraph.size()) {
    const qsizetype spacesStart = at;
    qsizetype wordStart = at;
    while (wordStart < paragraph.size() && isSpace(wordStart)) ++wordStart;
    const QString spaces = paragraph.mid(spacesStart, wordStart - spacesStart);
    qsizetype wordEnd = wordStart;
    while (wordEnd < paragraph.size() && !isSpace(wordEnd)) ++wordEnd;
    QString word = paragraph.mid(wordStart, wordEnd - wordStart);
    at = wordEnd;

    if (fits(line + spaces + word)) {
      line += spaces + word;
      continue;
    }
    if (!line.isEmpty() && fits(word)) {
      lines << line;
      line = word;
      continue;
    }
    QString lead = line.isEmpty() ? spaces : line + spaces;
    while (!fits(lead + word)) {
      const qsizetype piece = PieceThatFits(lead, line.isEmpty(), word, metrics, width);
      if (piece >= word.size()) break;
      lines << (piece == 0 ? line : lead + word.left(piece));
      word.remove(0, piece);
      lead.clear();
      line.clear();
    }
    line = lead + word;
  }
  lines << line;
}

}  // namespace

QStringList BreakLines(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    BreakParagraph(paragraph, metrics, width, lines);
  }
  return lines;
}

QStringList KeepLines(const QStringList& lines, qsizetype most) {
  most = std::max<qsizetype>(most, 3);
  if (lines.size() <= most) return lines;
  const qsizetype first = most / 2;
  const qsizetype last = most - first - 1;
  return lines.first(first) + QStringList{QString(kLeftOut)} + lines.last(last);
}

}  // namespace kestrova::qt
