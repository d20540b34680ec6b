// Test-only: the program the trader types into beside the monitor. A window titled "Typing
// target" with one line edit, which has the keyboard focus. After each change of its text it
// rewrites FILE with that text (UTF-8), whole: written under another name, then renamed.
//   typing_target FILE
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: typing_target FILE\n", stderr);
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Typing target"));
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(edit);
  QObject::connect(edit, &QLineEdit::textChanged, [&file](const QString& text) {
    QSaveFile report(file);
    if (report.open(QIODevice::WriteOnly)) {
      report.write(text.toUtf8());
      report.commit();
    }
  });
  window.resize(420, 60);
  window.move(300, 300);
  window.show();
  edit->setFocus();
  return QApplication::exec();
}
