// The writes behind the grid's Qt properties. Qt calls them from
// QObject::setProperty, Designer and QML-like tooling, none of which expects an
// exception: a refused value goes to the application's handler instead, and
// the grid keeps the value it had.

#include "mgrids/CustomGrid.h"

namespace MGrids {

namespace {

// Value as an enumerator of E when it names one of its Count enumerators.
template <typename E>
E CheckedEnum(int Value, int Count) {
  if (Value < 0 || Value >= Count)
    RaiseGridError(QStringLiteral("Property value out of range: %1").arg(Value));
  return static_cast<E>(Value);
}

constexpr int GridOptionCount = goFixedHotTrack + 1;

}  // namespace

void TMCustomGrid::WriteColCount(int Value) {
  Platform::Guarded([&] { SetColCount(Value); });
}

void TMCustomGrid::WriteRowCount(int Value) {
  Platform::Guarded([&] { SetRowCount(Value); });
}

void TMCustomGrid::WriteFixedCols(int Value) {
  Platform::Guarded([&] { SetFixedCols(Value); });
}

void TMCustomGrid::WriteFixedRows(int Value) {
  Platform::Guarded([&] { SetFixedRows(Value); });
}

void TMCustomGrid::WriteDefaultColWidth(int Value) {
  Platform::Guarded([&] { SetDefaultColWidth(Value); });
}

void TMCustomGrid::WriteDefaultRowHeight(int Value) {
  Platform::Guarded([&] { SetDefaultRowHeight(Value); });
}

void TMCustomGrid::WriteGridLineWidth(int Value) {
  Platform::Guarded([&] { SetGridLineWidth(Value); });
}

int TMCustomGrid::OptionBits() const { return static_cast<int>(FOptions.Bits()); }

void TMCustomGrid::WriteOptionBits(int Value) {
  Platform::Guarded([&] {
    if (Value < 0 || Value >= (1 << GridOptionCount))
      RaiseGridError(QStringLiteral("Property value out of range: %1").arg(Value));
    SetOptions(TGridOptions::FromBits(static_cast<std::uint64_t>(Value)));
  });
}

void TMCustomGrid::WriteDrawingStyle(int Value) {
  Platform::Guarded([&] { SetDrawingStyle(CheckedEnum<TGridDrawingStyle>(Value, gdsGradient + 1)); });
}

void TMCustomGrid::WriteBorderStyle(int Value) {
  Platform::Guarded([&] { SetBorderStyle(CheckedEnum<TBorderStyle>(Value, Platform::bsSingle + 1)); });
}

void TMCustomGrid::WriteScrollBars(int Value) {
  Platform::Guarded([&] { SetScrollBars(CheckedEnum<TScrollStyle>(Value, Platform::ssBoth + 1)); });
}

void TMCustomGrid::WriteFixedColor(int Value) {
  Platform::Guarded([&] { SetFixedColor(Value); });
}

void TMCustomGrid::WriteGradientStartColor(int Value) {
  Platform::Guarded([&] { SetGradientStartColor(Value); });
}

void TMCustomGrid::WriteGradientEndColor(int Value) {
  Platform::Guarded([&] { SetGradientEndColor(Value); });
}

void TMCustomGrid::WriteColor(int Value) {
  Platform::Guarded([&] { SetColor(Value); });
}

void TMCustomGrid::WriteDefaultDrawing(bool Value) {
  Platform::Guarded([&] { SetDefaultDrawing(Value); });
}

}  // namespace MGrids
