#include "DemoProgram.h"

#include "FileMenu.h"
#include "ModelDemo.h"
#include "Unit1.h"

#include "platform/Exceptions.h"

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

// Opens or saves a file for the command line; false, with the error on
// standard error, when that fails.
template <typename F>
bool Reported(F Job) {
  try {
    if (Job()) return true;
    std::fprintf(stderr, "Cancelled\n");
  } catch (const Platform::Exception& E) {
    std::fprintf(stderr, "%s\n", qPrintable(E.Message()));
  }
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
  const QCommandLineOption OpenFile(
      QStringLiteral("open"),
      QStringLiteral("Open <file> into the form's grid: .xlsx, .ods, .csv or the grid's own .mgrid file."),
      QStringLiteral("file"));
  Parser.addOption(OpenFile);
  const QCommandLineOption SheetNumber(
      QStringLiteral("sheet"), QStringLiteral("The sheet --open opens, 1 for the first (the default)."),
      QStringLiteral("n"), QStringLiteral("1"));
  Parser.addOption(SheetNumber);
  const QCommandLineOption SaveFile(
      QStringLiteral("save"),
      QStringLiteral("Save the form's grid to <file> (.xlsx, .csv or .mgrid) and exit, after --open."),
      QStringLiteral("file"));
  Parser.addOption(SaveFile);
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
  const bool Save = Parser.isSet(SaveFile);
  if (Parser.isSet(OpenFile) || Save) {
    auto* MainForm = dynamic_cast<TForm1*>(Form.get());
    if (!MainForm) {
      std::fprintf(stderr, "--open and --save work on the form's grid, not with --model\n");
      return 2;
    }
    bool SheetOk = false;
    const int Sheet = Parser.value(SheetNumber).toInt(&SheetOk) - 1;
    if (!SheetOk || Sheet < 0) {
      std::fprintf(stderr, "--sheet takes a sheet number from 1\n");
      return 2;
    }
    if (Parser.isSet(OpenFile) &&
        !Reported([&] { return MainForm->FileMenu->OpenFile(Parser.value(OpenFile), Sheet); }))
      return 1;
    if (Save && !Reported([&] { return SaveAnyFile(*MainForm->MStringGrid1, Parser.value(SaveFile)); }))
      return 1;
  }
  // A screenshot or a PDF needs the form shown, with its layout and the
  // grid's scroll bars settled, but no window on the screen.
  Shown.setAttribute(Qt::WA_DontShowOnScreen, Screenshot || Pdf || Save);
  Shown.show();
  if (!Screenshot && !Pdf) return Save ? 0 : QApplication::exec();
  bool Written = true;
  if (Screenshot) Written = SaveScreenshot(Shown, Parser.value(ScreenshotFile));
  if (Pdf) Written = ExportDemoPdf(*Printed, PrintOptions, Parser.value(PdfFile)) && Written;
  return Written ? 0 : 1;
}
