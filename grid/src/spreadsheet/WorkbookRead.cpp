/*
 * Finds the kind of a spreadsheet file from its extension, reads its bytes, and runs the matching
 * orcus reader over them into an import target. Before parsing, ReadWorkbook checks the leading
 * bytes. For .ods, it first scans content.xml for constructs it refuses. Standard exceptions from
 * the reader become an EReadError naming the file, while cancellation and the platform's own
 * exceptions pass through unchanged. After reading, it requires at least one sheet and a requested
 * index that lies among them.
 */
#include "spreadsheet/WorkbookRead.h"

#include "spreadsheet/ImportTarget.h"

#include "platform/Exceptions.h"

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QFile>
#include <QFileInfo>

namespace MGrids {

namespace {

[[noreturn]] void Refuse(const QString& FileName, const QString& Why) {
  throw Platform::EReadError(QStringLiteral("Cannot open %1: %2").arg(FileName, Why));
}

// The .ods reader of orcus 0.17 passes covered cells by without counting
// them and keeps only the last paragraph of a cell: a sheet with merged
// cells or texts of several lines would open shifted or cut. Such a file is
// refused rather than shown wrong.
void RefuseWhatTheOdsReaderLoses(const QString& FileName, const QByteArray& Bytes) {
  // Opens the archive over the bytes in memory. This runs inside ReadWorkbook's try, so a load
  // failure from a broken archive is reported as a damaged workbook.
  orcus::zip_archive_stream_blob Stream(reinterpret_cast<const std::uint8_t*>(Bytes.constData()),
                                        std::size_t(Bytes.size()));
  orcus::zip_archive Archive(&Stream);
  Archive.load();
  std::vector<unsigned char> Content;
  if (!Archive.read_file_entry("content.xml", Content)) return;  // the reader says what is missing
  const QByteArrayView Xml(Content.data(), qsizetype(Content.size()));
  // A plain search of the raw XML text, with no parsing: any occurrence of these names refuses the
  // file.
  if (Xml.contains("covered-table-cell") || Xml.contains("number-columns-spanned") ||
      Xml.contains("number-rows-spanned"))
    Refuse(FileName,
           QStringLiteral("the sheet has merged cells, which the .ods reader here (orcus 0.17) cannot "
                          "place; save it as .xlsx to open it"));
  // Matches a paragraph's closing tag followed directly by another paragraph, the sign of a cell
  // with several paragraphs.
  if (Xml.contains("</text:p><text:p"))
    Refuse(FileName,
           QStringLiteral("a cell holds several paragraphs, which the .ods reader here (orcus 0.17) "
                          "cuts to the last one; save it as .xlsx to open it"));
}

}  // namespace

TSpreadsheetKind ResolvedKind(const QString& FileName, TSpreadsheetKind Kind, bool Write) {
  // An explicit kind is returned unchecked, even Ods when writing; SaveToSpreadsheet refuses Ods
  // itself.
  if (Kind != TSpreadsheetKind::ByExtension) return Kind;
  // The suffix is compared case-insensitively: "Data.XLSX" gives Xlsx. For writing, "ods" falls
  // through to the refusal, giving "files ending in "ods" are not written here (.xlsx, .csv)".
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
  // Checked before opening, so a missing file gets its own message instead of the open error's
  // text.
  if (!File.exists()) Refuse(FileName, QStringLiteral("there is no such file"));
  if (!File.open(QIODevice::ReadOnly)) Refuse(FileName, File.errorString());
  QByteArray Bytes = File.readAll();
  // readAll can stop partway through, so the device error is checked afterwards.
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
  // The handler order matters. Cancellation and the platform's own errors, including those from
  // RefuseWhatTheOdsReaderLoses or raised through the target, are rethrown before the
  // std::exception handler could reword them.
  try {
    const std::string_view Stream(Bytes.constData(), std::size_t(Bytes.size()));
    if (Kind == TSpreadsheetKind::Ods) {
      RefuseWhatTheOdsReaderLoses(FileName, Bytes);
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
  // Only the reader learns the sheets, so these checks come after reading. Sheet counts from 0 and
  // is shown counting from 1.
  if (Target.SheetNames().isEmpty()) Refuse(FileName, QStringLiteral("the workbook holds no sheet"));
  if (Sheet < 0 || Sheet >= Target.SheetNames().size())
    Refuse(FileName, QStringLiteral("the workbook has %1 sheets, and sheet %2 was asked for")
                         .arg(Target.SheetNames().size())
                         .arg(Sheet + 1));
}

}  // namespace MGrids
