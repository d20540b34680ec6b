// The floor the monitor is measured against: a Qt window of the monitor's size and frame in
// the above band, re-raised every 100 ms, with nothing in it. With --with-text it shows one
// line of text, which shows what Qt's first text (fonts, shaping) costs on its own.
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);

  QWidget window(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(350, 82);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  if (QCoreApplication::arguments().contains(QStringLiteral("--with-text"))) {
    (new QLabel(QStringLiteral("Profit:  N/A"), &window))->move(104, 8);
  }

  QTimer onTop;
  onTop.setInterval(100);
  QObject::connect(&onTop, &QTimer::timeout, &window, [&window] {
    window.raise();
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      xcb_flush(x11->connection());
    }
  });
  onTop.start();

  window.show();
  return application.exec();
}
