#include "DemoProgram.h"

#include "ModelDemo.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>

#include <cstdio>
#include <memory>

namespace {

// The form as it shows, written to Path as a PNG; a person without a display
// gets a look at the demo this way.
bool SaveScreenshot(QWidget& Form, const QString& Path) {
  // Layout requests and polishing posted by the show take effect first.
  QCoreApplication::processEvents();
  if (Form.grab().toImage().save(Path, "PNG")) return true;
  std::fprintf(stderr, "Cannot write the screenshot to %s\n", qPrintable(Path));
  return false;
}

}  // namespace

int RunDemo(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setApplicationDescription(QStringLiteral("The demo of the merged-cell string grid."));
  Parser.addHelpOption();
  const QCommandLineOption ScreenshotFile(QStringLiteral("screenshot"),
                                          QStringLiteral("Render the form to <file> as a PNG and exit."),
                                          QStringLiteral("file"));
  Parser.addOption(ScreenshotFile);
  const QCommandLineOption ModelPage(
      QStringLiteral("model"), QStringLiteral("Show the model grid over a generated million-row model."));
  Parser.addOption(ModelPage);
  // Unknown options and --help print their message and end the program.
  Parser.process(Arguments);

  std::unique_ptr<QWidget> Form;
  if (Parser.isSet(ModelPage)) {
    Form = std::make_unique<TModelDemoForm>();
  } else {
    Form = std::make_unique<TForm1>();
  }
  QWidget& Shown = *Form;
  const bool Screenshot = Parser.isSet(ScreenshotFile);
  // A screenshot needs the form shown, with its layout and the grid's scroll
  // bars settled, but no window on the screen.
  Shown.setAttribute(Qt::WA_DontShowOnScreen, Screenshot);
  Shown.show();
  if (!Screenshot) return QApplication::exec();
  return SaveScreenshot(Shown, Parser.value(ScreenshotFile)) ? 0 : 1;
}
