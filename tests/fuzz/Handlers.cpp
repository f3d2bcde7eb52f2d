// The grid's events with handlers: harmless ones that give the grid pick
// lists, button styles, alignments and refusals to work with, and ones that
// throw, which must never get through Qt's event dispatch.

#include "Escapes.h"
#include "Harness.h"
#include "Values.h"

#include <QTest>

#include <cstdint>

namespace Fuzz {

// Renders text as a C-style literal for step descriptions: a quote or backslash gets a backslash,
// newline, return and tab get their escapes, and other control characters become two hex digits
// (character 1 gives \x01). Everything else, non-ASCII included, is kept as it is.
QString Quoted(const QString& Text) {
  QString Out = QStringLiteral("\"");
  for (const QChar C : Text) {
    if (C == QLatin1Char('"') || C == QLatin1Char('\\'))
      Out += QLatin1Char('\\') + QString(C);
    else if (C == QLatin1Char('\n'))
      Out += QStringLiteral("\\n");
    else if (C == QLatin1Char('\r'))
      Out += QStringLiteral("\\r");
    else if (C == QLatin1Char('\t'))
      Out += QStringLiteral("\\t");
    else if (C.unicode() < 0x20)
      Out += QStringLiteral("\\x%1").arg(C.unicode(), 2, 16, QLatin1Char('0'));
    else
      Out += C;
  }
  return Out + QStringLiteral("\"");
}

namespace {

using Platform::TObject;
using Platform::TShiftState;

// The events in the order of the bits that choose which of them throw.
enum Event {
  // Each enumerator's value is its bit index in the mask that InstallHandlers builds.
  DrawCell,
  SelectCell,
  TopLeftChanged,
  FixedCellClick,
  ColumnMoved,
  RowMoved,
  GetEditText,
  GetEditMask,
  SetEditText,
  TextAlignChange,
  ButtonStyleChange,
  CellButtonClick,
  GetPickListItems,
  KeyDown,
  KeyPress,
  KeyUp,
  DblClick,
  Enter,
  Exit,
  MouseDown,
  MouseMove,
  MouseUp,
  WheelDown,
  WheelUp,
  MouseLeave,
  Click,
  // The number of events, used as the bound when a single event is picked to throw.
  EventCount
};

}  // namespace

std::string Harness::InstallHandlers(const Op& O) {
  // There are only four throw kinds, so a remainder of 4 folds into None, which makes None twice
  // as likely as each kind that throws.
  const auto Kind = static_cast<ThrowKind>(Mod(O.A[0], 5) == 4 ? 0 : Mod(O.A[0], 5));
  // Which events throw: all chosen by bits, or a single one.
  const unsigned Mask = Kind == ThrowKind::None ? 0u
                        : Percent(O.A[2]) < 40  ? 1u << Mod(O.A[1], EventCount)
                                                : static_cast<unsigned>(O.A[1]);
  const bool Refuses = Percent(O.A[3]) < 30;
  // Step accepts exceptions marked as a handler's only while this is set; a mask of 0x5 makes
  // DrawCell and TopLeftChanged throw, and bits at EventCount or above select no event.
  HandlersThrow = Mask != 0;
  auto Throws = [Mask, Kind](Event E) { return (Mask >> E & 1u) != 0 && Kind != ThrowKind::None; };
  // The lambdas are captured by value, so the handlers keep working after InstallHandlers returns.
  auto Maybe = [Throws, Kind](Event E) {
    if (Throws(E)) ThrowFromHandler(Kind);
  };

  Grid->OnDrawCell = [Maybe](TObject*, int, int, MGrids::TRect, MGrids::TGridDrawState) { Maybe(DrawCell); };
  // With Refuses set, cells where column plus twice the row leaves 3 after division by 7 cannot
  // become current, such as (3, 0) and (1, 1); the 64-bit sum keeps extreme indexes from
  // overflowing.
  Grid->OnSelectCell = [Maybe, Refuses](TObject*, int ACol, int ARow, bool& CanSelect) {
    Maybe(SelectCell);
    // Some cells refuse to become current, as an application may decide.
    if (Refuses && (std::int64_t{ACol} + 2 * std::int64_t{ARow}) % 7 == 3) CanSelect = false;
  };
  Grid->OnTopLeftChanged = [Maybe](TObject*) { Maybe(TopLeftChanged); };
  Grid->OnFixedCellClick = [Maybe](TObject*, int, int) { Maybe(FixedCellClick); };
  Grid->OnColumnMoved = [Maybe](TObject*, int, int) { Maybe(ColumnMoved); };
  Grid->OnRowMoved = [Maybe](TObject*, int, int) { Maybe(RowMoved); };
  Grid->OnGetEditText = [Maybe](TObject*, int, int, QString&) { Maybe(GetEditText); };
  Grid->OnGetEditMask = [Maybe](TObject*, int, int, QString&) { Maybe(GetEditMask); };
  Grid->OnSetEditText = [Maybe](TObject*, int, int, const QString&) { Maybe(SetEditText); };
  Grid->OnTextAlignChange = [Maybe](TObject*, int ACol, int ARow, MGrids::TTextAlign& Align) {
    Maybe(TextAlignChange);
    // The alignment cycles through ten values along the diagonals: cell (4, 7) gives value 1.
    Align = static_cast<MGrids::TTextAlign>((std::int64_t{ACol} + ARow) % 10);
  };
  // Cells get buttons by column, so that keys and clicks meet all three kinds.
  Grid->OnCellButtonStyleChange = [Maybe](TObject*, int ACol, int, MGrids::TCellButtonStyle& Style) {
    Maybe(ButtonStyleChange);
    // Columns 0, 3, 6 and so on get style 0, columns 1, 4 and so on get style 1, and the rest get
    // style 2.
    Style = static_cast<MGrids::TCellButtonStyle>(ACol % 3);
  };
  Grid->OnCellButtonClick = [Maybe](TObject*) { Maybe(CellButtonClick); };
  Grid->OnGetPickListitems = [Maybe](TObject*, int ACol, int ARow, Platform::TStrings* Items) {
    Maybe(GetPickListItems);
    // With no list to fill there is nothing to give, though the throw has already had its chance.
    if (!Items) return;
    Items->Clear();
    // Cell (2, 1) gets three items and cell (5, 0) gets none, so empty pick lists also occur.
    for (int I = 0; I < (std::int64_t{ACol} + ARow) % 5; ++I) Items->Add(TextValue(Derived(ACol, I)));
  };
  Grid->OnKeyDown = [Maybe](TObject*, Platform::Word&, TShiftState) { Maybe(KeyDown); };
  Grid->OnKeyPress = [Maybe](TObject*, QChar&) { Maybe(KeyPress); };
  Grid->OnKeyUp = [Maybe](TObject*, Platform::Word&, TShiftState) { Maybe(KeyUp); };
  Grid->OnDblClick = [Maybe](TObject*) { Maybe(DblClick); };
  Grid->OnEnter = [Maybe](TObject*) { Maybe(Enter); };
  Grid->OnExit = [Maybe](TObject*) { Maybe(Exit); };
  Grid->OnMouseDown = [Maybe](TObject*, Platform::TMouseButton, TShiftState, int, int) { Maybe(MouseDown); };
  Grid->OnMouseMove = [Maybe](TObject*, TShiftState, int, int) { Maybe(MouseMove); };
  Grid->OnMouseUp = [Maybe](TObject*, Platform::TMouseButton, TShiftState, int, int) { Maybe(MouseUp); };
  Grid->OnMouseWheelDown = [Maybe](TObject*, TShiftState, MGrids::TPoint, bool&) { Maybe(WheelDown); };
  Grid->OnMouseWheelUp = [Maybe](TObject*, TShiftState, MGrids::TPoint, bool&) { Maybe(WheelUp); };
  Grid->OnMouseLeave = [Maybe](TObject*) { Maybe(MouseLeave); };
  Grid->OnClick = [Maybe](TObject*) { Maybe(Click); };

  // Indexed by Kind, which is never above 3 here.
  static const char* const KindNames[] = {"none", "std::runtime_error", "EInvalidGridOperation", "int"};
  return "InstallHandlers(/*throw*/ " + std::string(KindNames[static_cast<int>(Kind)]) + ", /*events*/ 0x" +
         QString::number(Mask, 16).toStdString() + (Refuses ? ", /*some cells refuse selection*/ true" : "") +
         ");";
}

// Checks, after an episode with throwing handlers, that the grid can still be reshaped, navigated
// and painted, and that it keeps its structural rules.
std::optional<Failure> Harness::CheckRecovered() {
  // Replaces every handler with the harmless set that the recovery description names, so that
  // nothing the episode installed can throw during the checks.
  InstallHandlers(Op{OpKind::Handlers, {0, 0, 0, 99, 0}});
  for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (Held.testFlag(B)) QTest::mouseRelease(Grid->viewport(), B);
  // Every button has now been released, so nothing is held.
  Held = {};
  int Drawn = 0;
  // Merged areas are cleared first so that setting the fixed counts is not refused because of an
  // area, and the counts are set before the fixed lines and the current cell so that index 1 is
  // inside a 6 x 6 grid.
  auto Recover = [&] {
    Grid->SetEditorMode(false);
    Grid->ClearMergedCells();
    Areas.clear();
    Grid->setLayoutDirection(Qt::LeftToRight);
    Grid->SetOptions(MGrids::DefaultGridOptions);
    Grid->SetColCount(6);
    Grid->SetRowCount(6);
    Grid->SetDefaultColWidth(40);
    Grid->SetDefaultRowHeight(20);
    Grid->SetGridLineWidth(1);
    Grid->resize(400, 300);
    Grid->SetFixedCols(1);
    Grid->SetFixedRows(1);
    Grid->SetCol(1);
    Grid->SetRow(1);
    Grid->setFocus();
    QTest::keyClick(Grid, Qt::Key_Right);
    QTest::keyClick(Grid, Qt::Key_Down);
    // The counting handler goes in after the keys, so only the render's paints count.
    Grid->OnDrawCell = [&Drawn](Platform::TObject*, int, int, MGrids::TRect, MGrids::TGridDrawState) {
      ++Drawn;
    };
    QImage Image(Grid->viewport()->size(), QImage::Format_RGB32);
    Grid->viewport()->render(&Image);
  };
  try {
    Recover();
  } catch (const std::exception& E) {
    return Failure{"no recovery after throwing handlers", E.what()};
  }
  // Returns on the first escape; the remaining ones were drained by TakeEscapes.
  for (const std::string& Escape : FuzzApplication::TakeEscapes())
    return Failure{"escaped exception during recovery", Escape};
  // From (1, 1), Right and Down must land on (2, 2).
  if (Grid->Col() != 2 || Grid->Row() != 2)
    return Failure{"no navigation after throwing handlers", "Right and Down from (1, 1) reached (" +
                                                                std::to_string(Grid->Col()) + ", " +
                                                                std::to_string(Grid->Row()) + ")"};
  if (Drawn == 0) return Failure{"no painting after throwing handlers", ""};
  // CurrentMayBeFixed is false because the current cell was set outside the fixed lines.
  return CheckGrid(*Grid, Areas, false);
}

}  // namespace Fuzz
