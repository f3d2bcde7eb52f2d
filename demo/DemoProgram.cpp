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
  const QCommandLineOption PdfFile(
      QStringLiteral("pdf"),
      QStringLiteral("Print the grid to <file> as a PDF, as Export PDF does, and exit."),
      QStringLiteral("file"));
  Parser.addOption(PdfFile);
  const QCommandLineOption ModelPage(
      QStringLiteral("model"), QStringLiteral("Show the model grid over a generated million-row model."));
  Parser.addOption(ModelPage);
  // Unknown options and --help print their message and end the program.
  Parser.process(Arguments);

  // The page shown, and the grid that --pdf prints: the model page's grid
  // with the default options, or the form's with those its print buttons hold.
  std::unique_ptr<QWidget> Form;
  MGrids::TMCustomGrid* Printed = nullptr;
  MGrids::TPrintOptions PrintOptions;
  if (Parser.isSet(ModelPage)) {
    auto ModelForm = std::make_unique<TModelDemoForm>();
    Printed = ModelForm->Grid();
    Form = std::move(ModelForm);
  } else {
    auto MainForm = std::make_unique<TForm1>();
    Printed = MainForm->MStringGrid1;
    PrintOptions = MainForm->PrintButtons->Options();
    Form = std::move(MainForm);
  }
  QWidget& Shown = *Form;
  const bool Screenshot = Parser.isSet(ScreenshotFile);
  const bool Pdf = Parser.isSet(PdfFile);
  // A screenshot or a PDF needs the form shown, with its layout and the
  // grid's scroll bars settled, but no window on the screen.
  Shown.setAttribute(Qt::WA_DontShowOnScreen, Screenshot || Pdf);
  Shown.show();
  if (!Screenshot && !Pdf) return QApplication::exec();
  bool Written = true;
  if (Screenshot) Written = SaveScreenshot(Shown, Parser.value(ScreenshotFile));
  if (Pdf) Written = ExportDemoPdf(*Printed, PrintOptions, Parser.value(PdfFile)) && Written;
  return Written ? 0 : 1;
}
