// The encoding of a grid's formats that the grid file and the component
// stream share: each format as a mask of the fields it sets and their
// values, then the blocks of cells and the runs of rows and columns.

#include "saving/SavedFormats.h"

#include "formats/FormatTable.h"

#include <bit>
#include <climits>
#include <type_traits>

namespace MGrids {

namespace {

constexpr int FieldCount = 15;

// Every field of a format in the order of the mask's bits.
template <typename TFormat, typename TVisit>
void ForFields(TFormat& Format, TVisit&& Visit) {
  Visit(Format.Bold);
  Visit(Format.Italic);
  Visit(Format.Underline);
  Visit(Format.StrikeOut);
  Visit(Format.FontFamily);
  Visit(Format.PointSize);
  Visit(Format.TextColor);
  Visit(Format.FillColor);
  for (auto& Border : Format.Borders) Visit(Border);
  Visit(Format.HorizontalAlignment);
  Visit(Format.VerticalAlignment);
  Visit(Format.WrapText);
}

// A 64-bit value as two integers, the low half first.
void WriteWide(TFormatWriter& Out, std::uint64_t Value) {
  Out.Int(static_cast<std::int32_t>(static_cast<std::uint32_t>(Value)));
  Out.Int(static_cast<std::int32_t>(static_cast<std::uint32_t>(Value >> 32)));
}

std::uint64_t ReadWide(TFormatReader& In) {
  const auto Low = static_cast<std::uint32_t>(In.Int());
  return Low | (std::uint64_t{static_cast<std::uint32_t>(In.Int())} << 32);
}

int ReadIn(TFormatReader& In, int Lowest, int Highest, const char* What) {
  const std::int32_t Value = In.Int();
  if (Value < Lowest || Value > Highest)
    In.Damaged(QStringLiteral("%1 out of range").arg(QLatin1String(What)));
  return Value;
}

void WriteValue(TFormatWriter& Out, bool Value) { Out.Int(Value ? 1 : 0); }
void WriteValue(TFormatWriter& Out, const QString& Value) { Out.Text(Value); }
void WriteValue(TFormatWriter& Out, double Value) { WriteWide(Out, std::bit_cast<std::uint64_t>(Value)); }
// Colours are kept as 16-bit RGB with alpha.
void WriteValue(TFormatWriter& Out, const QColor& Value) { WriteWide(Out, Value.rgba64()); }
void WriteValue(TFormatWriter& Out, const TCellBorder& Value) {
  Out.Int(Value.Style);
  WriteValue(Out, Value.Color);
}
void WriteValue(TFormatWriter& Out, Qt::Alignment Value) { Out.Int(Value.toInt()); }

void ReadValue(TFormatReader& In, bool& Value) { Value = ReadIn(In, 0, 1, "format flag") == 1; }
void ReadValue(TFormatReader& In, QString& Value) { Value = In.Text(); }
void ReadValue(TFormatReader& In, double& Value) { Value = std::bit_cast<double>(ReadWide(In)); }
void ReadValue(TFormatReader& In, QColor& Value) {
  Value = QColor::fromRgba64(QRgba64::fromRgba64(ReadWide(In)));
}
void ReadValue(TFormatReader& In, TCellBorder& Value) {
  Value.Style = static_cast<TBorderLineStyle>(ReadIn(In, blsNone, blsDouble, "border line"));
  ReadValue(In, Value.Color);
}
void ReadValue(TFormatReader& In, Qt::Alignment& Value) { Value = Qt::Alignment::fromInt(In.Int()); }

void WriteFormat(TFormatWriter& Out, const TCellFormat& Format) {
  std::int32_t Mask = 0;
  int Bit = 0;
  ForFields(Format,
            [&](const auto& Field) { Mask |= static_cast<std::int32_t>(Field.has_value()) << Bit++; });
  Out.Int(Mask);
  ForFields(Format, [&](const auto& Field) {
    if (Field) WriteValue(Out, *Field);
  });
}

TCellFormat ReadFormat(TFormatReader& In) {
  const int Mask = ReadIn(In, 1, (1 << FieldCount) - 1, "format fields");
  TCellFormat Format;
  int Bit = 0;
  ForFields(Format, [&](auto& Field) {
    if (Mask & (1 << Bit++)) ReadValue(In, Field.emplace());
  });
  if (const QString Problem = FormatProblem(Format); !Problem.isEmpty())
    In.Damaged(QStringLiteral("invalid cell format: %1").arg(Problem));
  return Format;
}

}  // namespace

void TSavedFormats::Write(TFormatWriter& Out) const {
  Out.Int(static_cast<std::int32_t>(FFormats.size()));
  for (const TCellFormat& Format : FFormats) WriteFormat(Out, Format);
  Out.Int(static_cast<std::int32_t>(FCells.size()));
  for (const TCells& Cells : FCells)
    for (const int Value :
         {Cells.Block.Left, Cells.Block.Top, Cells.Block.Right, Cells.Block.Bottom, Cells.Format})
      Out.Int(Value);
  for (const std::vector<TLines>* Lines : {&FRows, &FCols}) {
    Out.Int(static_cast<std::int32_t>(Lines->size()));
    for (const TLines& Run : *Lines)
      for (const int Value : {Run.First, Run.Last, Run.Format}) Out.Int(Value);
  }
}

TSavedFormats TSavedFormats::Read(TFormatReader& In) {
  TSavedFormats Saved;
  // Nothing is reserved from a count: a damaged one runs into the end of
  // the data, not out of memory.
  const int FormatCount = ReadIn(In, 0, static_cast<int>(TFormatTable::Capacity), "format count");
  for (int I = 0; I < FormatCount; ++I) Saved.FFormats.push_back(ReadFormat(In));

  const int CellCount = ReadIn(In, 0, INT_MAX, "formatted block count");
  for (int I = 0; I < CellCount; ++I) {
    TCells Cells;
    Cells.Block.Left = ReadIn(In, 0, INT_MAX, "formatted block");
    Cells.Block.Top = ReadIn(In, 0, INT_MAX, "formatted block");
    Cells.Block.Right = ReadIn(In, Cells.Block.Left, INT_MAX, "formatted block");
    Cells.Block.Bottom = ReadIn(In, Cells.Block.Top, INT_MAX, "formatted block");
    Cells.Format = ReadIn(In, 1, FormatCount, "format reference");
    // Row by row, left to right, as the writer goes: blocks of one run of
    // rows share its rows, a later run begins below it.
    if (!Saved.FCells.empty()) {
      const TGridRect& Before = Saved.FCells.back().Block;
      const bool SameRows = Before.Top == Cells.Block.Top && Before.Bottom == Cells.Block.Bottom;
      if (SameRows ? Cells.Block.Left <= Before.Right : Cells.Block.Top <= Before.Bottom)
        In.Damaged(QStringLiteral("formatted blocks overlap"));
    }
    Saved.FCells.push_back(Cells);
  }
  for (std::vector<TLines>* Lines : {&Saved.FRows, &Saved.FCols}) {
    const int RunCount = ReadIn(In, 0, INT_MAX, "formatted line count");
    for (int I = 0; I < RunCount; ++I) {
      TLines Run;
      Run.First = ReadIn(In, 0, INT_MAX, "formatted lines");
      Run.Last = ReadIn(In, Run.First, INT_MAX, "formatted lines");
      Run.Format = ReadIn(In, 1, FormatCount, "format reference");
      if (!Lines->empty() && Run.First <= Lines->back().Last)
        In.Damaged(QStringLiteral("formatted lines overlap"));
      Lines->push_back(Run);
    }
  }
  return Saved;
}

}  // namespace MGrids
