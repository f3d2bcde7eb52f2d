// The demo program: one main form with a merged-cell string grid.

#include "Unit1.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  // An error raised by a handler (a refused fixed count, say) is shown to the
  // person, and the program goes on.
  Platform::SetApplicationExceptionHandler([](const std::exception& E) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Form1"), QString::fromUtf8(E.what()));
  });
  TForm1 Form1;
  Form1.show();
  return Application.exec();
}
