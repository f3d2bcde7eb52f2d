#include "spreadsheet/WorkbookRead.h"

#include "spreadsheet/ImportTarget.h"

#include "platform/Exceptions.h"

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>

#include <QFile>
#include <QFileInfo>

namespace MGrids {

namespace {

[[noreturn]] void Refuse(const QString& FileName, const QString& Why) {
  throw Platform::EReadError(QStringLiteral("Cannot open %1: %2").arg(FileName, Why));
}

}  // namespace

TSpreadsheetKind ResolvedKind(const QString& FileName, TSpreadsheetKind Kind, bool Write) {
  if (Kind != TSpreadsheetKind::ByExtension) return Kind;
  const QString Suffix = QFileInfo(FileName).suffix().toLower();
  if (Suffix == u"xlsx") return TSpreadsheetKind::Xlsx;
  if (Suffix == u"ods" && !Write) return TSpreadsheetKind::Ods;
  if (Suffix == u"csv" || Suffix == u"txt" || Suffix == u"tsv") return TSpreadsheetKind::Csv;
  const QString Why = QStringLiteral("files ending in \"%1\" are not %2 here (%3)")
                          .arg(Suffix, Write ? QStringLiteral("written") : QStringLiteral("read"),
                               Write ? QStringLiteral(".xlsx, .csv") : QStringLiteral(".xlsx, .ods, .csv"));
  if (Write) throw Platform::EWriteError(QStringLiteral("Cannot save %1: %2").arg(FileName, Why));
  Refuse(FileName, Why);
}

QByteArray ReadWholeFile(const QString& FileName) {
  QFile File(FileName);
  if (!File.exists()) Refuse(FileName, QStringLiteral("there is no such file"));
  if (!File.open(QIODevice::ReadOnly)) Refuse(FileName, File.errorString());
  QByteArray Bytes = File.readAll();
  if (File.error() != QFileDevice::NoError) Refuse(FileName, File.errorString());
  return Bytes;
}

void ReadWorkbook(const QString& FileName, const QByteArray& Bytes, TSpreadsheetKind Kind, int Sheet,
                  TImportTarget& Target) {
  // A workbook is a zip archive; an encrypted one is wrapped in a compound
  // document, as the old binary workbooks are.
  if (Bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
    Refuse(FileName,
           QStringLiteral("the workbook is encrypted or in the old binary format, which is not read"));
  if (!Bytes.startsWith("PK\x03\x04"))
    Refuse(FileName,
           QStringLiteral("it is not a zip archive, so not an %1 workbook")
               .arg(Kind == TSpreadsheetKind::Ods ? QStringLiteral(".ods") : QStringLiteral(".xlsx")));
  try {
    const std::string_view Stream(Bytes.constData(), std::size_t(Bytes.size()));
    if (Kind == TSpreadsheetKind::Ods) {
      orcus::orcus_ods Reader(&Target);
      Reader.read_stream(Stream);
    } else {
      orcus::orcus_xlsx Reader(&Target);
      Reader.read_stream(Stream);
    }
  } catch (const TLoadCancelled&) {
    throw;
  } catch (const Platform::Exception&) {
    throw;
  } catch (const std::exception& E) {
    Refuse(FileName, QStringLiteral("the workbook is damaged (%1)").arg(QString::fromUtf8(E.what())));
  }
  if (Target.SheetNames().isEmpty()) Refuse(FileName, QStringLiteral("the workbook holds no sheet"));
  if (Sheet < 0 || Sheet >= Target.SheetNames().size())
    Refuse(FileName, QStringLiteral("the workbook has %1 sheets, and sheet %2 was asked for")
                         .arg(Target.SheetNames().size())
                         .arg(Sheet + 1));
}

}  // namespace MGrids
