// Saving and loading a whole string grid.
//
// The grid file, format version 2. Every integer is little-endian.
//
//   offset  size  field
//   0       4     magic "MGSG"
//   4       4     format version, unsigned (1 or 2)
//   8       4     payload size N in bytes, unsigned
//   12      4     CRC-32 of the payload (the polynomial of zlib and PNG)
//   16      N     payload
//
// The payload is a sequence of signed 32-bit integers and texts:
//
//   ColCount, RowCount, FixedCols, FixedRows, DefaultColWidth, DefaultRowHeight
//   column widths: 0 when every column has the default width, or 1 followed
//                  by ColCount widths
//   row heights:   the same with RowCount heights
//   merged areas:  their count, then per area Left, Top, Right, Bottom and
//                  the text alignment (0 .. 9)
//   texts:         their count, then per non-empty cell its column, its row
//                  and its text: the number of UTF-16 code units, then the
//                  code units, 16 bits each
//
// Version 2 adds the cell formats after the texts (saving/SavedFormats.h
// describes them; integers as above, texts as the cell texts):
//
//   formats:       their count, then per format a mask of the fields it
//                  sets (bit 0 bold, italic, underline, strike-out, font
//                  family, point size, text colour, fill colour, the left,
//                  top, right and bottom borders, horizontal and vertical
//                  alignment, bit 14 wrapping) and the values of those
//                  fields: a flag as 0 or 1, the family as a text, the size
//                  as the 64 bits of a double and a colour as 16-bit red,
//                  green, blue and alpha (each low half first), a border as
//                  its line style (0 none .. 6 double) and colour, an
//                  alignment as its Qt::Alignment value
//   cell formats:  their count, then per block of cells of one format of
//                  their own Left, Top, Right, Bottom and the format's
//                  place in the list above from 1; row by row, left to right
//   row formats:   their count, then per run of rows First, Last, format
//   column formats: the same for columns
//
// Nothing follows the last section. A grid without formats is saved as
// version 1, which readers from before formats read too. Objects are not
// saved: they are the program's own pointers. A reader refuses a version
// above the one it knows, and a file whose header, size, checksum or
// contents are damaged, with EReadError; it parses the whole payload before
// the grid changes, so a refused file leaves the grid as it was. A new field
// means a new version.

#include "saving/GridFileContents.h"
#include "undo/GridSnapshot.h"

#include "mgrids/AreaRules.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"
#include "platform/Exceptions.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace MGrids {

namespace {

constexpr char Magic[4] = {'M', 'G', 'S', 'G'};
constexpr std::uint32_t FormatVersion = 2;
// The version of files that hold no cell formats.
constexpr std::uint32_t UnformattedVersion = 1;
constexpr int HeaderSize = 16;
// Large payloads are read in pieces, so a damaged size costs no more memory
// than the bytes that really are there.
constexpr qint64 ReadChunk = 1 << 20;

std::uint32_t Crc32(const QByteArray& Data) {
  static const std::array<std::uint32_t, 256> Table = [] {
    std::array<std::uint32_t, 256> T{};
    for (std::uint32_t N = 0; N < 256; ++N) {
      std::uint32_t C = N;
      for (int K = 0; K < 8; ++K) C = C & 1 ? 0xEDB88320u ^ (C >> 1) : C >> 1;
      T[N] = C;
    }
    return T;
  }();
  std::uint32_t Crc = 0xFFFFFFFFu;
  for (const char Byte : Data) Crc = Table[(Crc ^ static_cast<std::uint8_t>(Byte)) & 0xFF] ^ (Crc >> 8);
  return Crc ^ 0xFFFFFFFFu;
}

[[noreturn]] void Damaged(const QString& Why) {
  throw Platform::EReadError(QStringLiteral("Damaged grid file: %1").arg(Why));
}

void AppendUInt32(QByteArray& Out, std::uint32_t Value) {
  char Bytes[4];
  qToLittleEndian(Value, Bytes);
  Out.append(Bytes, 4);
}

void AppendInt32(QByteArray& Out, std::int32_t Value) {
  AppendUInt32(Out, static_cast<std::uint32_t>(Value));
}

void AppendText(QByteArray& Out, const QString& Text) {
  AppendInt32(Out, static_cast<std::int32_t>(Text.size()));
  for (const QChar Unit : Text) {
    char Bytes[2];
    qToLittleEndian(Unit.unicode(), Bytes);
    Out.append(Bytes, 2);
  }
}

// Takes values off the payload, refusing to read past its end.
class TPayloadReader {
 public:
  explicit TPayloadReader(const QByteArray& Data) : FData(Data) {}

  std::int32_t Int() {
    Need(4);
    const auto Value = qFromLittleEndian<std::int32_t>(FData.constData() + FPosition);
    FPosition += 4;
    return Value;
  }
  // An integer in Lowest .. Highest.
  int IntIn(int Lowest, int Highest, const char* What) {
    const std::int32_t Value = Int();
    if (Value < Lowest || Value > Highest)
      Damaged(QStringLiteral("%1 out of range").arg(QLatin1String(What)));
    return Value;
  }
  // A count of items each at least ItemSize bytes long: no more than the
  // rest of the payload can hold.
  int Count(int ItemSize, const char* What) {
    return IntIn(0, static_cast<int>(Remaining() / ItemSize), What);
  }
  QString Text() {
    const int Length = Count(2, "text length");
    QString Text(Length, Qt::Uninitialized);
    for (int I = 0; I < Length; ++I) {
      Text[I] = QChar(qFromLittleEndian<std::uint16_t>(FData.constData() + FPosition));
      FPosition += 2;
    }
    return Text;
  }
  qsizetype Remaining() const { return FData.size() - FPosition; }

 private:
  void Need(qsizetype Size) const {
    if (Remaining() < Size) Damaged(QStringLiteral("contents cut short"));
  }

  const QByteArray& FData;
  qsizetype FPosition = 0;
};

class TPayloadFormatWriter : public TFormatWriter {
 public:
  explicit TPayloadFormatWriter(QByteArray& Out) : FOut(Out) {}
  void Int(std::int32_t Value) override { AppendInt32(FOut, Value); }
  void Text(const QString& Value) override { AppendText(FOut, Value); }

 private:
  QByteArray& FOut;
};

class TPayloadFormatReader : public TFormatReader {
 public:
  explicit TPayloadFormatReader(TPayloadReader& In) : FIn(In) {}
  std::int32_t Int() override { return FIn.Int(); }
  QString Text() override { return FIn.Text(); }
  [[noreturn]] void Damaged(const QString& Why) override { MGrids::Damaged(Why); }

 private:
  TPayloadReader& FIn;
};

}  // namespace

std::uint32_t TGridFileContents::Version() const {
  return Formats.Empty() ? UnformattedVersion : FormatVersion;
}

TGridFileContents TGridFileContents::From(const TMStringGrid& Grid) {
  TGridFileContents C;
  C.ColCount = Grid.FColCount;
  C.RowCount = Grid.FRowCount;
  C.FixedCols = Grid.FFixedCols;
  C.FixedRows = Grid.FFixedRows;
  C.DefaultColWidth = Grid.FDefaultColWidth;
  C.DefaultRowHeight = Grid.FDefaultRowHeight;
  if (Grid.FColWidths.Present())
    for (int I = 0; I < Grid.FColCount; ++I) C.ColWidths.push_back(Grid.ColWidths(I));
  if (Grid.FRowHeights.Present())
    for (int I = 0; I < Grid.FRowCount; ++I) C.RowHeights.push_back(Grid.RowHeights(I));
  for (int Index = 0; Index < Grid.FMergedObjects->Count(); ++Index) {
    const TMergedCellsItem& Item = *Grid.FMergedObjects->ItemAt(Index);
    C.Areas.push_back({Item.FMergedGridRect, Item.FTextAlign});
  }
  Grid.FData->ForAll([&](int Row, void* RowItem) {
    static_cast<TStringSparseList*>(RowItem)->List().ForAll([&](int Col, void* CellItem) {
      const QString& Text = static_cast<TStrItem*>(CellItem)->FString;
      if (!Text.isEmpty()) C.Cells.push_back({Col, Row, Text});
      return 0;
    });
    return 0;
  });
  C.Formats = TSavedFormats::Take(Grid, TSavedFormats::Everywhere);
  return C;
}

QByteArray TGridFileContents::Serialize() const {
  QByteArray Out;
  for (const int Value : {ColCount, RowCount, FixedCols, FixedRows, DefaultColWidth, DefaultRowHeight})
    AppendInt32(Out, Value);
  for (const std::vector<int>* Sizes : {&ColWidths, &RowHeights}) {
    AppendInt32(Out, Sizes->empty() ? 0 : 1);
    for (const int Size : *Sizes) AppendInt32(Out, Size);
  }
  AppendInt32(Out, static_cast<std::int32_t>(Areas.size()));
  for (const TFileArea& Area : Areas) {
    for (const int Edge : {Area.Rect.Left, Area.Rect.Top, Area.Rect.Right, Area.Rect.Bottom})
      AppendInt32(Out, Edge);
    AppendInt32(Out, Area.Align);
  }
  AppendInt32(Out, static_cast<std::int32_t>(Cells.size()));
  for (const TFileCell& Cell : Cells) {
    AppendInt32(Out, Cell.Col);
    AppendInt32(Out, Cell.Row);
    AppendText(Out, Cell.Text);
  }
  if (Version() >= FormatVersion) {
    TPayloadFormatWriter Writer(Out);
    Formats.Write(Writer);
  }
  return Out;
}

TGridFileContents TGridFileContents::Parse(const QByteArray& Payload, std::uint32_t Version) {
  constexpr int MaxInt = std::numeric_limits<int>::max();
  TPayloadReader R(Payload);
  TGridFileContents C;
  C.ColCount = R.IntIn(1, MaxExtentCount - 1, "column count");
  C.RowCount = R.IntIn(1, MaxExtentCount - 1, "row count");
  C.FixedCols = R.IntIn(0, C.ColCount - 1, "fixed column count");
  C.FixedRows = R.IntIn(0, C.RowCount - 1, "fixed row count");
  C.DefaultColWidth = R.IntIn(0, MaxInt, "default column width");
  C.DefaultRowHeight = R.IntIn(0, MaxInt, "default row height");
  for (auto [Sizes, Count] : {std::pair{&C.ColWidths, C.ColCount}, std::pair{&C.RowHeights, C.RowCount}}) {
    if (R.IntIn(0, 1, "size table flag") == 0) continue;
    if (R.Remaining() / 4 < Count) Damaged(QStringLiteral("contents cut short"));
    Sizes->reserve(static_cast<std::size_t>(Count));
    for (int I = 0; I < Count; ++I) Sizes->push_back(R.IntIn(0, MaxInt, "line size"));
  }
  const int AreaCount = R.Count(20, "merged area count");
  std::vector<TGridRect> Rects;
  for (int I = 0; I < AreaCount; ++I) {
    TFileArea Area;
    Area.Rect.Left = R.IntIn(0, MaxInt, "merged area");
    Area.Rect.Top = R.IntIn(0, MaxInt, "merged area");
    Area.Rect.Right = R.IntIn(Area.Rect.Left, MaxInt, "merged area");
    Area.Rect.Bottom = R.IntIn(Area.Rect.Top, MaxInt, "merged area");
    Area.Align = static_cast<TTextAlign>(R.IntIn(TO_TOPLEFT, TO_EDITCONTROL, "text alignment"));
    if (CrossesFixedLines(Area.Rect, C.FixedCols, C.FixedRows))
      Damaged(QStringLiteral("merged area crosses the fixed lines"));
    Rects.push_back(Area.Rect);
    C.Areas.push_back(Area);
  }
  if (!AreasDisjoint(std::move(Rects))) Damaged(QStringLiteral("merged areas overlap"));
  const int CellCount = R.Count(12, "text count");
  C.Cells.reserve(static_cast<std::size_t>(CellCount));
  for (int I = 0; I < CellCount; ++I) {
    TFileCell Cell;
    Cell.Col = R.IntIn(0, MaxInt - 1, "cell column");
    Cell.Row = R.IntIn(0, MaxInt - 1, "cell row");
    Cell.Text = R.Text();
    C.Cells.push_back(std::move(Cell));
  }
  if (Version >= FormatVersion) {
    TPayloadFormatReader Reader(R);
    C.Formats = TSavedFormats::Read(Reader);
  }
  if (R.Remaining() != 0) Damaged(QStringLiteral("unexpected data after the grid's contents"));
  return C;
}

void TGridFileContents::ApplyTo(TMStringGrid& Grid) const {
  TUnrecordedScope Unrecorded(Grid);
  // An open editor is closed for the load and shows the loaded cell after
  // it; reloaded cell by cell on the way, it would show half-built grids.
  const bool EditorOpen = Grid.FEditorMode;
  Grid.CloseEditor();
  Grid.FMergedObjects->ClearAreas();
  // Texts go; objects are the program's and stay where they are.
  Grid.FData->ForAll([](int, void* RowItem) {
    auto& Row = *static_cast<TStringSparseList*>(RowItem);
    std::vector<int> Filled;
    Row.List().ForAll([&](int Col, void*) {
      Filled.push_back(Col);
      return 0;
    });
    for (const int Col : Filled) Row.Put(Col, QString());
    return 0;
  });
  // Emptied first, the format table has room for every format of the file.
  Grid.ClearAllFormats();
  // Fixed counts first down to none, so that no count or area is refused
  // on the way to the new ones.
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(0);
  Grid.SetColCount(ColCount);
  Grid.SetRowCount(RowCount);
  Grid.SetDefaultColWidth(DefaultColWidth);
  Grid.SetDefaultRowHeight(DefaultRowHeight);
  for (int I = 0; I < static_cast<int>(ColWidths.size()); ++I) Grid.SetColWidths(I, ColWidths[I]);
  for (int I = 0; I < static_cast<int>(RowHeights.size()); ++I) Grid.SetRowHeights(I, RowHeights[I]);
  Grid.SetFixedCols(FixedCols);
  Grid.SetFixedRows(FixedRows);
  for (const TFileArea& Area : Areas) {
    Grid.FMergedObjects->AddArea(Area.Rect);
    Grid.FMergedObjects->ItemAt(Grid.FMergedObjects->Count() - 1)->FTextAlign = Area.Align;
  }
  for (const TFileCell& Cell : Cells) Grid.RowStore(Cell.Row).Put(Cell.Col, Cell.Text);
  Formats.Restore(Grid);
  Grid.InvalidateAllCells();
  Q_EMIT Grid.mergedAreasChanged();
  if (EditorOpen) Grid.OpenEditor();
  // The recorded steps describe the grid as it was before.
  if (QUndoStack* Stack = Unrecorded.Stack()) Stack->clear();
}

void TMStringGrid::SaveToStream(QIODevice& Device) {
  const TGridFileContents Contents = TGridFileContents::From(*this);
  const QByteArray Payload = Contents.Serialize();
  QByteArray File(Magic, sizeof Magic);
  AppendUInt32(File, Contents.Version());
  AppendUInt32(File, static_cast<std::uint32_t>(Payload.size()));
  AppendUInt32(File, Crc32(Payload));
  File.append(Payload);
  if (Device.write(File) != File.size())
    throw Platform::EWriteError(QStringLiteral("Cannot write the grid file: %1").arg(Device.errorString()));
}

void TMStringGrid::LoadFromStream(QIODevice& Device) {
  const QByteArray Header = Device.read(HeaderSize);
  if (Header.size() < HeaderSize) Damaged(QStringLiteral("header cut short"));
  if (!Header.startsWith(QByteArray(Magic, sizeof Magic)))
    throw Platform::EReadError(QStringLiteral("Not a grid file"));
  const auto Version = qFromLittleEndian<std::uint32_t>(Header.constData() + 4);
  if (Version > FormatVersion)
    throw Platform::EReadError(QStringLiteral("Grid file version %1 is newer than this program reads (%2)")
                                   .arg(Version)
                                   .arg(FormatVersion));
  if (Version == 0) Damaged(QStringLiteral("no version"));
  const auto Size = qFromLittleEndian<std::uint32_t>(Header.constData() + 8);
  QByteArray Payload;
  while (Payload.size() < static_cast<qint64>(Size)) {
    const QByteArray Piece = Device.read(std::min<qint64>(ReadChunk, Size - Payload.size()));
    if (Piece.isEmpty()) Damaged(QStringLiteral("contents cut short"));
    Payload.append(Piece);
  }
  if (Crc32(Payload) != qFromLittleEndian<std::uint32_t>(Header.constData() + 12))
    Damaged(QStringLiteral("checksum mismatch"));
  TGridFileContents::Parse(Payload, Version).ApplyTo(*this);
}

void TMStringGrid::SaveToFile(const QString& FileName) {
  QFile File(FileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Platform::EWriteError(QStringLiteral("Cannot create %1: %2").arg(FileName, File.errorString()));
  SaveToStream(File);
}

void TMStringGrid::LoadFromFile(const QString& FileName) {
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly))
    throw Platform::EReadError(QStringLiteral("Cannot open %1: %2").arg(FileName, File.errorString()));
  // A file holds one grid: bytes after it are damage too. Checked before
  // the grid is loaded, so that a refused file changes nothing.
  const QByteArray Header = File.peek(HeaderSize);
  if (Header.size() == HeaderSize &&
      File.size() >
          HeaderSize + static_cast<qint64>(qFromLittleEndian<std::uint32_t>(Header.constData() + 8)) &&
      Header.startsWith(QByteArray(Magic, sizeof Magic)) &&
      qFromLittleEndian<std::uint32_t>(Header.constData() + 4) <= FormatVersion)
    Damaged(QStringLiteral("unexpected data after the grid"));
  LoadFromStream(File);
}

}  // namespace MGrids
