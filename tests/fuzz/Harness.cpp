// Runs one step on the shown grid: what a caller calls and what a person
// does, each with the errors it may raise, then the checks.

#include "Harness.h"

#include "Escapes.h"
#include "Values.h"

#include "platform/Exceptions.h"
#include "platform/ScrollBars.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <sstream>

namespace Fuzz {

namespace {

using MGrids::EInvalidGridOperation;
using MGrids::TGridRect;

// These strings fill CaughtError::Type and Err::first, so expected and caught errors are matched
// by type name.
const std::string GridError = "EInvalidGridOperation";
const std::string ListError = "EListError";
using Err = std::pair<std::string, std::string>;

// An expected message; empty stands for any.
bool Matches(const Err& Expected, const CaughtError& Got) {
  // Err{ListError, ""} accepts a list error with any message, while a non-empty message must match
  // exactly.
  return Expected.first == Got.Type && (Expected.second.empty() || Expected.second == Got.Message);
}

// Objects are only stored and compared, never used.
Platform::TObject SomeObjects[3];

// Renders a call as C++ source, such as Grid.SetCol(3);, so that a failing episode's log can be
// replayed.
std::string Call(const char* Name, std::initializer_list<long long> Args) {
  std::ostringstream Out;
  Out << "Grid." << Name << "(";
  const char* Sep = "";
  for (long long A : Args) {
    Out << Sep << A;
    Sep = ", ";
  }
  Out << ");";
  return Out.str();
}

std::string Text(const QString& S) { return Quoted(S).toStdString(); }

// Reports whether a cell lies in a fixed column or row; with no fixed lines at all no cell is
// fixed, even at index -1.
bool IsFixed(int Col, int Row, int FixedCols, int FixedRows) {
  if (FixedCols == 0 && FixedRows == 0) return false;
  return Col <= FixedCols - 1 || Row <= FixedRows - 1;
}

// A block on a grid of Cols x Rows: mostly inside (in either order), small
// blocks that may run over an edge, and blocks reaching outside.
TGridRect BlockValue(const Op& O, int Cols, int Rows) {
  // C comes out as the smaller of Cols and 300 and R as the smaller of Rows and 300, so a huge
  // grid gets blocks near its top-left.
  const int Span = std::min(std::max(Cols, Rows), 300);
  const int P = Percent(O.A[0]);
  const int C = std::min(Cols, Span), R = std::min(Rows, Span);
  // The corners are drawn independently, so about two-thirds of blocks may have Left above Right
  // or Top above Bottom, which MergeCells must refuse.
  if (P < 65) return {Mod(O.A[1], C), Mod(O.A[2], R), Mod(O.A[3], C), Mod(O.A[4], R)};
  if (P < 88) {
    const int L = Mod(O.A[1], C), T = Mod(O.A[2], R);
    // The block is up to three lines wider and taller than one cell, and can run past the right or
    // bottom edge.
    return {L, T, L + Mod(O.A[3], 4), T + Mod(O.A[4], 4)};
  }
  return {Mod(O.A[1], C + 6) - 3, Mod(O.A[2], R + 6) - 3, Mod(O.A[3], C + 6) - 3, Mod(O.A[4], R + 6) - 3};
}

// Navigation and editing keys, keys that type characters, modifiers pressed alone and keys the
// grid has no meaning for; Down and Right appear twice, so they come up more often.
const Qt::Key KeyTable[] = {Qt::Key_Left,      Qt::Key_Right,       Qt::Key_Up,      Qt::Key_Down,
                            Qt::Key_Home,      Qt::Key_End,         Qt::Key_PageUp,  Qt::Key_PageDown,
                            Qt::Key_Tab,       Qt::Key_Backtab,     Qt::Key_Return,  Qt::Key_Enter,
                            Qt::Key_Escape,    Qt::Key_F2,          Qt::Key_Delete,  Qt::Key_Backspace,
                            Qt::Key_Space,     Qt::Key_A,           Qt::Key_Z,       Qt::Key_0,
                            Qt::Key_9,         Qt::Key_Insert,      Qt::Key_Shift,   Qt::Key_Control,
                            Qt::Key_Alt,       Qt::Key_Menu,        Qt::Key_F4,      Qt::Key_MediaPlay,
                            Qt::Key_VolumeUp,  Qt::Key_unknown,     Qt::Key_Launch0, Qt::Key_Dead_Acute,
                            Qt::Key_Multi_key, Qt::Key_Direction_L, Qt::Key_Down,    Qt::Key_Right};

Qt::KeyboardModifiers ModifiersValue(int Raw) {
  Qt::KeyboardModifiers M;
  // About 70% of steps send no modifiers; otherwise bits 0x100, 0x200 and 0x400 of Raw pick Shift,
  // Control and Alt.
  if (Percent(Raw) >= 70) {
    if (Raw & 0x100) M |= Qt::ShiftModifier;
    if (Raw & 0x200) M |= Qt::ControlModifier;
    if (Raw & 0x400) M |= Qt::AltModifier;
  }
  return M;
}

Qt::MouseButton ButtonValue(int Raw) {
  const int P = Percent(Raw);
  // Left is the usual button; right and middle presses still reach the grid's handlers.
  return P < 75 ? Qt::LeftButton : P < 92 ? Qt::RightButton : Qt::MiddleButton;
}

// A press and a release as a keyboard delivers them. QTest only knows keys
// with a character or a fixed name; this takes any code, with the character
// that the plain keys type.
void SendKeyWithText(QWidget* Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers, const QString& Text) {
  QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, Text);
  // sendEvent delivers synchronously, so the press is handled before the release is built.
  QApplication::sendEvent(Target, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers, Text);
  QApplication::sendEvent(Target, &Release);
}

void SendKey(QWidget* Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  QString Text;
  // Printable ASCII keys without Control type their character, lower case unless Shift is held:
  // Key_A gives "a", and with Shift gives "A".
  if (Key >= Qt::Key_Space && Key <= Qt::Key_AsciiTilde && !(Modifiers & Qt::ControlModifier))
    Text = (Modifiers & Qt::ShiftModifier) ? QString(QChar(Key)) : QString(QChar(Key)).toLower();
  else if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
    Text = QStringLiteral("\r");
  else if (Key == Qt::Key_Escape)
    Text = QString(QChar(27));
  else if (Key == Qt::Key_Backspace)
    Text = QString(QChar(8));
  else if (Key == Qt::Key_Tab)
    Text = QStringLiteral("\t");
  // Every other key is sent with empty text.
  SendKeyWithText(Target, Key, Modifiers, Text);
}

// Each character typed: letters and digits with their key, anything else
// as text without a key, as an input method or a foreign layout sends it.
void TypeCharacters(QWidget* Target, const QString& Text) {
  for (const QChar C : Text) {
    const bool Plain = C.unicode() < 128 && C.isLetterOrNumber();
    // Qt's key codes for letters are the upper-case ASCII codes, so 'b' is sent as Key_B with the
    // text "b".
    SendKeyWithText(Target, Plain ? static_cast<Qt::Key>(C.toUpper().unicode()) : Qt::Key_unknown, {},
                    QString(C));
  }
}

std::string ShowPoint(QPoint P) {
  return "QPoint(" + std::to_string(P.x()) + ", " + std::to_string(P.y()) + ")";
}

std::string ShowModifiers(Qt::KeyboardModifiers M) {
  return "Qt::KeyboardModifiers(" + std::to_string(static_cast<int>(M)) + ")";
}

// A cell's text as the editor shows it: a text control has its own line
// breaks and spaces.
QString AsEditorShows(const QString& Text) {
  // A round trip through a QTextDocument stores the text as the editor's QPlainTextEdit holds it,
  // so the comparison in FollowTexts is fair.
  QTextDocument Document;
  Document.setPlainText(Text);
  return Document.toPlainText();
}

}  // namespace

Harness::Harness() {
  // The window is larger than the grid to leave room for the Other line edit below it.
  Window.resize(560, 420);
  Grid = new FuzzGrid(&Window);
  Grid->setGeometry(10, 10, 400, 300);
  // Line moves carry the texts, whoever asks for them: a call, a heading
  // dragged with the mouse, an undo of a move.
  QObject::connect(Grid, &MGrids::TMCustomGrid::columnMoved, Grid,
                   [this](int From, int To) { Texts.MoveLine(false, From, To); });
  QObject::connect(Grid, &MGrids::TMCustomGrid::rowMoved, Grid,
                   [this](int From, int To) { Texts.MoveLine(true, From, To); });
  // A second focusable widget, so that Focus steps can take focus away from the grid and trigger
  // its exit handling.
  Other = new QLineEdit(&Window);
  Other->setGeometry(10, 380, 100, 24);
  Window.show();
  // Offscreen windows are exposed at once; a slow one only delays the first paint.
  (void)QTest::qWaitForWindowExposed(&Window);
  Window.activateWindow();
  // The grid starts each episode with focus, so key steps reach it from the first one.
  Grid->setFocus();
}

Harness::~Harness() {
  // A button still held would carry over into the next episode's grid.
  for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (Held.testFlag(B)) QTest::mouseRelease(Grid->viewport(), B);
}

// Keys go to the focused widget when it is the grid or inside it (such as the in-place editor),
// and otherwise to the grid itself.
QWidget* Harness::KeyTarget() {
  QWidget* Focus = QApplication::focusWidget();
  return Focus && (Focus == Grid || Grid->isAncestorOf(Focus)) ? Focus : Grid;
}

// Chooses a viewport point: 55% anywhere in the viewport, 30% near a border between cells, 8% in
// the top-left 30 x 30 pixels where the fixed headings usually lie, and the rest up to 100 pixels
// outside the viewport.
QPoint Harness::PointFor(int Mode, int RawX, int RawY) {
  const QSize Size = Grid->viewport()->size();
  const int P = Percent(Mode);
  // The max with 1 keeps the divisor positive when the viewport has zero width or height.
  if (P < 55) return {Mod(RawX, std::max(Size.width(), 1)), Mod(RawY, std::max(Size.height(), 1))};
  if (P < 85) {
    // On or beside a line between cells, where sizing and moving start.
    const MGrids::TRect R =
        Grid->CellRect(Mod(RawX, std::min(Grid->ColCount(), 40)), Mod(RawY, std::min(Grid->RowCount(), 40)));
    // Beside is an offset of -2 to 2 pixels, taken from the higher bits of RawX so that it varies
    // apart from the chosen cell.
    const int Beside = Mod(RawX >> 8, 5) - 2;
    // Bit 0x10000 of RawY picks the cell's right edge or its bottom edge.
    return (RawY & 0x10000) ? QPoint(R.Right + Beside, R.Top + 2) : QPoint(R.Left + 2, R.Bottom + Beside);
  }
  if (P < 93) return {Mod(RawX, 30), Mod(RawY, 30)};
  return {Mod(RawX, Size.width() + 200) - 100, Mod(RawY, Size.height() + 200) - 100};
}

// Runs one op and judges it. Exceptions are caught by type, and those carrying HandlerMessage or
// HandlerIntValue are marked as a handler's. Checks then run in order: escapes through Qt, errors
// that reached an input step, mismatches that Apply recorded in Found, whether an error was
// allowed or a required one is missing, the cell texts, and CheckGrid.
std::optional<Failure> Harness::Step(const Op& O, std::string& Description) {
  // Taken before the call, for the comparison that a refused operation must pass.
  const GridState Before = Capture(*Grid);
  const std::vector<TGridRect> AreasBefore = Areas;
  const bool EditorWasShown = Grid->EditorShown();
  (void)Grid->TakeTypedCells();
  Expectation E;
  Found.reset();
  // Apply sets Described just before making its call, so a step that throws still has a
  // description.
  Described.clear();
  std::optional<CaughtError> Error;
  try {
    Description = Apply(O, E);
  } catch (const EInvalidGridOperation& X) {
    Error = CaughtError{GridError, X.Message().toStdString(), X.Message() == QLatin1String(HandlerMessage)};
  } catch (const Platform::EListError& X) {
    Error = CaughtError{ListError, X.Message().toStdString(), false};
  } catch (const Platform::EReadError& X) {
    Error = CaughtError{"EReadError", X.Message().toStdString(), false};
  } catch (const std::exception& X) {
    Error = CaughtError{"std::exception", X.what(), std::string(X.what()) == HandlerMessage};
  } catch (int X) {
    Error = CaughtError{"int", std::to_string(X), X == HandlerIntValue};
  } catch (...) {
    Error = CaughtError{"unknown", "", false};
  }
  if (Description.empty())
    Description = Described.empty() ? "// " + std::string(KindName(O.Kind)) : Described;
  const std::string Kind = KindName(O.Kind);

  for (const std::string& Escape : FuzzApplication::TakeEscapes())
    return Failure{"escaped exception during " + Kind, Escape};
  // Input steps go through Qt's dispatch, where no exception may pass, so any error that reaches
  // the test from one of them counts as an escape.
  if (Error && E.ThroughQt)
    return Failure{"escaped exception during " + Kind, Error->Type + " '" + Error->Message + "'"};
  if (Found) return Found;

  if (Error) {
    const bool Allowed =
        (Error->FromHandler && HandlersThrow) ||
        std::any_of(E.Allowed.begin(), E.Allowed.end(), [&](const Err& A) { return Matches(A, *Error); }) ||
        (E.Required && Matches(*E.Required, *Error));
    if (!Allowed) return Failure{"unexpected " + Error->Type + " '" + Error->Message + "' from " + Kind, ""};
    if (!Error->FromHandler && E.UnchangedOnError) {
      // A refused operation changes nothing (the merged model was not
      // touched either, since the step raised before it got there).
      Areas = AreasBefore;
      const GridState After = Capture(*Grid);
      const GridState& Expected = Before;
      // Names the first field that differs, in this order, so the failure says what the refused
      // call changed.
      const char* Field = After.ColCount != Expected.ColCount                      ? "ColCount"
                          : After.RowCount != Expected.RowCount                    ? "RowCount"
                          : After.FixedCols != Expected.FixedCols                  ? "FixedCols"
                          : After.FixedRows != Expected.FixedRows                  ? "FixedRows"
                          : After.Col != Expected.Col || After.Row != Expected.Row ? "current cell"
                          : !(After.Selection == Expected.Selection)               ? "Selection"
                          : After.Areas != Expected.Areas                          ? "merged areas"
                          : After.OptionBits != Expected.OptionBits                ? "Options"
                          : After.Widths != Expected.Widths || After.Heights != Expected.Heights ? "sizes"
                          : After.Texts != Expected.Texts                                        ? "texts"
                                                                                                 : nullptr;
      if (Field)
        return Failure{"refused " + Kind + " changed " + Field, Error->Type + " '" + Error->Message + "'"};
    }
  } else if (E.Required) {
    return Failure{"missing " + E.Required->first + " '" + E.Required->second + "' from " + Kind, ""};
  }

  // A call that raised may have written part of what it meant to; a handler
  // may raise after the call's own change, such as a merge, was made.
  if (Error) E.TextsModelled = false;
  // The grid may have registered a merge before a handler threw, so the model takes the grid's
  // areas instead of guessing.
  if (Error && Error->FromHandler) Areas = Grid->MergedAreas();
  if (auto Broken = FollowTexts(E, EditorWasShown, Kind)) return Broken;

  // The excuse set by SetCol or a line move ends once the current cell and the selection's anchor
  // are both outside the fixed lines again.
  if (Grid->Col() >= Grid->FixedCols() && Grid->Row() >= Grid->FixedRows() &&
      Grid->Selection().Left >= Grid->FixedCols() && Grid->Selection().Top >= Grid->FixedRows())
    CurrentMayBeFixed = false;
  if (auto Broken = CheckGrid(*Grid, Areas, CurrentMayBeFixed)) {
    Broken->Signature += " after " + Kind;
    return Broken;
  }
  return std::nullopt;
}

std::optional<Failure> Harness::FollowTexts(const Expectation& E, bool EditorWasShown,
                                            const std::string& Kind) {
  // Taken here as well as at the start of Step, so Typed holds only the cells the editor changed
  // during this step.
  const std::set<CellKey> Typed = Grid->TakeTypedCells();
  if (!E.TextsModelled) {
    // When the step made changes the model cannot predict, the model reloads its texts from the
    // grid.
    Texts.Resync(*Grid);
    return std::nullopt;
  }
  const bool EditorShown = Grid->EditorShown();
  // A change that neither a modelled call nor a typed cell explains fails only when the editor was
  // open before or after the step.
  if (const auto Unexplained = Texts.Follow(*Grid, Typed); Unexplained && (EditorWasShown || EditorShown))
    return Failure{"cell written by neither a call nor a keystroke, editor open, during " + Kind,
                   *Unexplained};
  if (!EditorShown) return std::nullopt;
  const CellKey Cell = Grid->EditorTextCell();
  const QString Stored = Grid->Cells(Cell.first, Cell.second);
  // The cell's stored text is normalized as the editor would show it; only cells typed into during
  // this step are compared.
  if (Typed.count(Cell) && AsEditorShows(Stored) != Grid->EditorText())
    return Failure{"typed text not in the editor's cell after " + Kind,
                   "cell (" + std::to_string(Cell.first) + ", " + std::to_string(Cell.second) + ") holds " +
                       Text(Stored) + ", the editor " + Text(Grid->EditorText())};
  return std::nullopt;
}

std::string Harness::Apply(const Op& O, Expectation& E) {
  switch (O.Kind) {
    case OpKind::SetColCount:
    case OpKind::SetRowCount:
    case OpKind::SetFixedCols:
    case OpKind::SetFixedRows:
    case OpKind::SetColWidth:
    case OpKind::SetRowHeight:
    case OpKind::SetDefaultColWidth:
    case OpKind::SetDefaultRowHeight:
    case OpKind::SetGridLineWidth:
    case OpKind::SetOptions:
    case OpKind::SetDrawingStyle:
    case OpKind::SetRightToLeft:
    case OpKind::SetBorderAndBars:
    case OpKind::SetButtonStyle:
      return ApplyShape(O, E);
    case OpKind::Merge:
      return Merge(O);
    case OpKind::Split:
      return Split(O);
    case OpKind::ClearMerged:
      Areas.clear();
      Grid->ClearMergedCells();
      return "Grid.ClearMergedCells();";
    case OpKind::SetCell:
    case OpKind::SetObject:
    case OpKind::ViewPut:
    case OpKind::ViewAdd:
    case OpKind::ViewClear:
    case OpKind::ViewInsert:
    case OpKind::ViewDelete:
    case OpKind::ViewAssign:
      return ApplyCells(O, E);
    case OpKind::SetCol:
    case OpKind::SetRow:
    case OpKind::SetSelection:
    case OpKind::SetLeftCol:
    case OpKind::SetTopRow:
    case OpKind::ScrollCode:
    case OpKind::MoveLine:
    case OpKind::EditorMode:
    case OpKind::Pan:
    case OpKind::MouseTick:
      return ApplyPosition(O, E);
    case OpKind::ScrollBarAction:
    case OpKind::Key:
    case OpKind::TypeText:
    case OpKind::MousePress:
    case OpKind::MouseMove:
    case OpKind::MouseRelease:
    case OpKind::MouseDoubleClick:
    case OpKind::Wheel:
    case OpKind::Resize:
    case OpKind::Paint:
    case OpKind::Focus:
      // Input steps are marked so that Step treats any error that reaches it as an exception
      // escaping through Qt.
      E.ThroughQt = true;
      return ApplyInput(O, E);
    case OpKind::Handlers:
      return InstallHandlers(O);
    case OpKind::GridStream:
    case OpKind::ListStream:
      return ApplyStream(O, E);
  }
  // An unknown kind gives an empty description, and Step then writes "// " and the kind.
  return {};
}

std::string Harness::ApplyShape(const Op& O, Expectation& E) {
  const int Cols = Grid->ColCount(), Rows = Grid->RowCount();
  switch (O.Kind) {
    case OpKind::SetColCount:
    case OpKind::SetRowCount: {
      const bool IsCol = O.Kind == OpKind::SetColCount;
      const int V = CountValue(O.A[0], O.A[1]);
      // A size table too large, or the fixed count the setter must lower
      // refused because of a merged area.
      E.Allowed = {{GridError, MGrids::SGridTooLarge}, {GridError, MGrids::SFixedInMergedCell}};
      const std::string D = Call(IsCol ? "SetColCount" : "SetRowCount", {V});
      Described = D;
      IsCol ? Grid->SetColCount(V) : Grid->SetRowCount(V);
      const int Now = IsCol ? Grid->ColCount() : Grid->RowCount();
      // A count below 1 is stored as 1: SetRowCount(0) must leave RowCount at 1. This check runs
      // only when the setter did not throw.
      if (Now != std::max(V, 1)) Found = Failure{"count not stored by " + std::string(KindName(O.Kind)), D};
      return D;
    }
    case OpKind::SetFixedCols:
    case OpKind::SetFixedRows: {
      const bool IsCol = O.Kind == OpKind::SetFixedCols;
      const int Count = IsCol ? Cols : Rows;
      const int Old = IsCol ? Grid->FixedCols() : Grid->FixedRows();
      const int P = Percent(O.A[0]);
      // 82% of values lie from 0 up to the line count (at most 12), 10% are -1 or -2, and the rest
      // are extreme values.
      const int V = P < 82   ? Mod(O.A[1], std::min(Count, 12) + 1)
                    : P < 92 ? -1 - Mod(O.A[1], 2)
                             : Extreme(O.A[1]);
      // Setting the current value again requires no error.
      if (V != Old) {
        if (V < 0)
          E.Required = Err{GridError, MGrids::SIndexOutOfRange};
        else if (V >= Count)
          E.Required = Err{GridError, IsCol ? MGrids::SFixedColTooBig : MGrids::SFixedRowTooBig};
        else if (!Areas.empty())
          E.Allowed = {{GridError, MGrids::SFixedInMergedCell}};
      }
      const std::string D = Call(IsCol ? "SetFixedCols" : "SetFixedRows", {V});
      Described = D;
      IsCol ? Grid->SetFixedCols(V) : Grid->SetFixedRows(V);
      if ((IsCol ? Grid->FixedCols() : Grid->FixedRows()) != V)
        Found = Failure{"fixed count not stored by " + std::string(KindName(O.Kind)), D};
      return D;
    }
    case OpKind::SetColWidth:
    case OpKind::SetRowHeight: {
      const bool IsCol = O.Kind == OpKind::SetColWidth;
      const int Count = IsCol ? Cols : Rows;
      const int I = IndexValue(O.A[0], O.A[1], std::min(Count, 64));
      const int V = SizeValue(O.A[2], O.A[3]);
      // Both the required error and the allowed one are set: an index outside the grid must be
      // refused, and one inside may still hit the table limit.
      if (I < 0 || I >= Count) E.Required = Err{GridError, MGrids::SIndexOutOfRange};
      // The first single size makes a table for every line, which a huge
      // grid cannot have.
      E.Allowed = {{GridError, MGrids::SGridTooLarge}};
      const std::string D = Call(IsCol ? "SetColWidths" : "SetRowHeights", {I, V});
      Described = D;
      IsCol ? Grid->SetColWidths(I, V) : Grid->SetRowHeights(I, V);
      // The read-back is reached only when the setter returned, so a refused call skips it.
      if ((IsCol ? Grid->ColWidths(I) : Grid->RowHeights(I)) != V)
        Found = Failure{"size not stored by " + std::string(KindName(O.Kind)), D};
      return D;
    }
    case OpKind::SetDefaultColWidth:
    case OpKind::SetDefaultRowHeight: {
      const bool IsCol = O.Kind == OpKind::SetDefaultColWidth;
      const int V = SizeValue(O.A[0], O.A[1]);
      const std::string D = Call(IsCol ? "SetDefaultColWidth" : "SetDefaultRowHeight", {V});
      Described = D;
      // No expectation is set, so any error from these setters fails the step.
      IsCol ? Grid->SetDefaultColWidth(V) : Grid->SetDefaultRowHeight(V);
      return D;
    }
    case OpKind::SetGridLineWidth: {
      // 85% of widths are small values; the rest come from SizeValue.
      const int V = Percent(O.A[0]) < 85 ? Mod(O.A[1], 4) : SizeValue(O.A[1], O.A[2]);
      Grid->SetGridLineWidth(V);
      return Call("SetGridLineWidth", {V});
    }
    case OpKind::SetOptions: {
      // Only the low 18 bits are kept as option flags.
      auto Options = MGrids::TGridOptions::FromBits(static_cast<unsigned>(O.A[0]) & 0x3FFFF);
      // Editing and moving come often enough that keys and drags meet them.
      if (Percent(O.A[1]) < 60)
        Options += MGrids::TGridOptions{MGrids::goEditing, MGrids::goColMoving, MGrids::goRowMoving};
      Grid->SetOptions(Options);
      auto Stored = Options;
      // The grid drops goAlwaysShowEditor whenever goRowSelect is set, so the expected options do
      // the same.
      if (Stored.Contains(MGrids::goRowSelect)) Stored -= MGrids::goAlwaysShowEditor;
      if (!(Grid->Options() == Stored)) Found = Failure{"options not stored", ""};
      return "Grid.SetOptions(TGridOptions::FromBits(" + std::to_string(Options.Bits()) + "));";
    }
    case OpKind::SetDrawingStyle: {
      const int V = Mod(O.A[0], 3);
      Grid->SetDrawingStyle(static_cast<MGrids::TGridDrawingStyle>(V));
      return "Grid.SetDrawingStyle(TGridDrawingStyle(" + std::to_string(V) + "));";
    }
    case OpKind::SetRightToLeft: {
      // Bit 0 chooses the direction, so both directions come up about equally.
      const bool Rtl = O.A[0] & 1;
      Grid->setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
      return std::string("Grid.setLayoutDirection(") + (Rtl ? "Qt::RightToLeft" : "Qt::LeftToRight") + ");";
    }
    case OpKind::SetBorderAndBars: {
      const int Border = Mod(O.A[0], 2), Bars = Mod(O.A[1], 4);
      Grid->SetBorderStyle(static_cast<Platform::TBorderStyle>(Border));
      Grid->SetScrollBars(static_cast<Platform::TScrollStyle>(Bars));
      return "Grid.SetBorderStyle(TBorderStyle(" + std::to_string(Border) +
             ")); Grid.SetScrollBars(TScrollStyle(" + std::to_string(Bars) + "));";
    }
    case OpKind::SetButtonStyle: {
      const int V = Mod(O.A[0], 3);
      Grid->SetCellButtonStyle(static_cast<MGrids::TCellButtonStyle>(V));
      return "Grid.SetCellButtonStyle(TCellButtonStyle(" + std::to_string(V) + "));";
    }
    default:
      return {};
  }
}

std::string Harness::Merge(const Op& O) {
  // Expected codes: 1 for an inverted block or one outside the grid, 0 for a single cell (nothing
  // is registered) or a valid area, and 2 for a block that starts in a fixed cell and ends outside
  // the fixed lines. With one fixed row and one fixed column, block (0, 0, 2, 2) expects 2, while
  // (0, 0, 0, 3) lies wholly in fixed column 0 and expects 0.
  const TGridRect B = BlockValue(O, Grid->ColCount(), Grid->RowCount());
  const int FixedCols = Grid->FixedCols(), FixedRows = Grid->FixedRows();
  int Expected = 0;
  if (B.Right < B.Left || B.Bottom < B.Top || B.Left < 0 || B.Right > Grid->ColCount() - 1 || B.Top < 0 ||
      B.Bottom > Grid->RowCount() - 1)
    Expected = 1;
  else if (B.Left == B.Right && B.Top == B.Bottom)
    Expected = 0;
  else if (IsFixed(B.Left, B.Top, FixedCols, FixedRows) && !IsFixed(B.Right, B.Bottom, FixedCols, FixedRows))
    Expected = 2;
  const std::string D = Call("MergeCells", {B.Left, B.Top, B.Right, B.Bottom});
  Described = D;
  const int Result = Grid->MergeCells(B.Left, B.Top, B.Right, B.Bottom);
  // The model drops every area the new one meets and then appends it, matching the order CheckGrid
  // requires; this happens before the result is compared.
  if (Expected == 0 && !(B.Left == B.Right && B.Top == B.Bottom)) {
    std::erase_if(Areas, [&](const TGridRect& A) { return MGrids::GridRectsMeet(A, B); });
    Areas.push_back(B);
  }
  if (Result != Expected)
    Found = Failure{"MergeCells result",
                    D + " returned " + std::to_string(Result) + ", expected " + std::to_string(Expected)};
  return D;
}

std::string Harness::Split(const Op& O) {
  if (Percent(O.A[0]) < 30) {
    // The single-cell split also picks indexes one line before the first line and one past the
    // last.
    const int C = Mod(O.A[1], std::min(Grid->ColCount(), 300) + 2) - 1;
    const int R = Mod(O.A[2], std::min(Grid->RowCount(), 300) + 2) - 1;
    // The model drops only the area that contains the cell.
    std::erase_if(Areas, [&](const TGridRect& A) { return MGrids::CellInGridRect(C, R, A); });
    Grid->SplitCells(C, R);
    return Call("SplitCells", {C, R});
  }
  const TGridRect B = BlockValue(O, Grid->ColCount(), Grid->RowCount());
  // An inverted block leaves the model unchanged, since it meets no area.
  if (B.Left <= B.Right && B.Top <= B.Bottom)
    std::erase_if(Areas, [&](const TGridRect& A) { return MGrids::GridRectsMeet(A, B); });
  Grid->SplitCells(B.Left, B.Top, B.Right, B.Bottom);
  return Call("SplitCells", {B.Left, B.Top, B.Right, B.Bottom});
}

std::string Harness::ApplyCells(const Op& O, Expectation& E) {
  const int Cols = Grid->ColCount(), Rows = Grid->RowCount();
  auto Coordinate = [](int ModeRaw, int Raw, int Count) {
    // 95% of coordinates fall inside the grid or one line past its end, and the rest are -1 or -2,
    // which the list behind the cells must refuse.
    return Percent(ModeRaw) < 95 ? Mod(Raw, std::min(Count, 300) + 2) : -1 - Mod(Raw, 2);
  };
  switch (O.Kind) {
    case OpKind::SetCell: {
      // The row's mode comes from the higher bits of A[0], so the column and the row are out of
      // range independently.
      const int C = Coordinate(O.A[0], O.A[1], Cols), R = Coordinate(O.A[0] >> 8, O.A[2], Rows);
      const QString S = TextValue(O.A[3]);
      if (C < 0 || R < 0) E.Required = Err{ListError, ""};
      const std::string D =
          "Grid.SetCells(" + std::to_string(C) + ", " + std::to_string(R) + ", " + Text(S) + ");";
      Described = D;
      Grid->SetCells(C, R, S);
      // Recorded before the read-back, so a text stored correctly is modelled even if the check
      // below fails.
      Texts.Write(C, R, S, Areas);
      if (Grid->Cells(C, R) != S) Found = Failure{"cell text not stored", D};
      return D;
    }
    case OpKind::SetObject: {
      const int C = Coordinate(O.A[0], O.A[1], Cols), R = Coordinate(O.A[0] >> 8, O.A[2], Rows);
      const int Which = Mod(O.A[3], 4);
      // Which 3 stores a null object, which must read back as null.
      Platform::TObject* Object = Which == 3 ? nullptr : &SomeObjects[Which];
      if (C < 0 || R < 0) E.Required = Err{ListError, ""};
      const std::string D = "Grid.SetObjects(" + std::to_string(C) + ", " + std::to_string(R) + ", " +
                            (Object ? "&SomeObject" + std::to_string(Which) : "nullptr") + ");";
      Described = D;
      Grid->SetObjects(C, R, Object);
      if (Grid->Objects(C, R) != Object) Found = Failure{"cell object not stored", D};
      return D;
    }
    default:
      break;
  }
  // The row and column views.
  const bool IsCol = O.A[0] & 1;
  const int Count = IsCol ? Cols : Rows;
  const int P = Percent(O.A[1]);
  // 92% of indexes lie in or just past the grid, 5% are -1, and the rest are extreme values.
  const int Index = P < 92 ? Mod(O.A[2], std::min(Count, 300) + 2) : P < 97 ? -1 : Extreme(O.A[2]);
  const std::string View = std::string("Grid.") + (IsCol ? "Cols(" : "Rows(") + std::to_string(Index) + ")";
  if (Index < 0) E.Required = Err{ListError, ""};
  // A list holds at most INT_MAX items, so its last index lies out of bounds
  // and the views' list refuses it.
  if (Index == std::numeric_limits<int>::max()) E.Allowed.push_back(Err{ListError, ""});
  // The view's length is the other axis's count.
  const int Length = IsCol ? Rows : Cols;
  const QString S = TextValue(O.A[3]);
  switch (O.Kind) {
    case OpKind::ViewPut: {
      const int Position = Mod(O.A[4], std::min(Length, 300));
      const std::string D = View + ".Put(" + std::to_string(Position) + ", " + Text(S) + ");";
      Described = D;
      auto& V = IsCol ? Grid->Cols(Index) : Grid->Rows(Index);
      V.Put(Position, S);
      // A column view's position is a row: Cols(3).Put(5, S) writes cell (3, 5).
      Texts.Write(IsCol ? Index : Position, IsCol ? Position : Index, S, Areas);
      if (V.Get(Position) != S) Found = Failure{"view text not stored", D};
      return D;
    }
    case OpKind::ViewAdd: {
      if (Length > 5000) {
        // No call is made, so the required error is dropped with it.
        E.Required.reset();
        return "// " + View + ".Add skipped on a huge view";
      }
      // The model cannot predict where Add writes, so after this step it reloads its texts from
      // the grid.
      E.TextsModelled = false;
      const std::string D = View + ".Add(" + Text(S) + ");";
      Described = D;
      (IsCol ? Grid->Cols(Index) : Grid->Rows(Index)).Add(S);
      return D;
    }
    case OpKind::ViewClear: {
      if (Length > 5000) {
        E.Required.reset();
        return "// " + View + ".Clear skipped on a huge view";
      }
      E.TextsModelled = false;
      const std::string D = View + ".Clear();";
      Described = D;
      (IsCol ? Grid->Cols(Index) : Grid->Rows(Index)).Clear();
      return D;
    }
    case OpKind::ViewInsert:
    case OpKind::ViewDelete: {
      const bool Insert = O.Kind == OpKind::ViewInsert;
      // A view may not insert or delete grid lines, so a valid index must raise this error; a
      // negative one keeps the list error required above.
      if (Index >= 0) E.Required = Err{GridError, MGrids::SInsertDeleteGridLines};
      const std::string D = View + (Insert ? ".Insert(0, " + Text(S) + ");" : ".Delete(0);");
      Described = D;
      auto& V = IsCol ? Grid->Cols(Index) : Grid->Rows(Index);
      Insert ? V.Insert(0, S) : V.Delete(0);
      return D;
    }
    case OpKind::ViewAssign: {
      if (Length > 5000) {
        E.Required.reset();
        return "// " + View + ".Assign skipped on a huge view";
      }
      Platform::TStringList Source;
      const int N = Mod(O.A[4], 8);
      for (int I = 0; I < N; ++I) Source.Add(TextValue(Derived(O.A[3], I)));
      E.TextsModelled = false;
      const std::string D = View + ".Assign(/* " + std::to_string(N) + " strings */);";
      Described = D;
      (IsCol ? Grid->Cols(Index) : Grid->Rows(Index)).Assign(Source);
      return D;
    }
    default:
      return {};
  }
}

std::string Harness::ApplyPosition(const Op& O, Expectation& E) {
  const int Cols = Grid->ColCount(), Rows = Grid->RowCount();
  const int FixedCols = Grid->FixedCols(), FixedRows = Grid->FixedRows();
  switch (O.Kind) {
    case OpKind::SetCol:
    case OpKind::SetRow: {
      const bool IsCol = O.Kind == OpKind::SetCol;
      const int Count = IsCol ? Cols : Rows, Fixed = IsCol ? FixedCols : FixedRows;
      const int P = Percent(O.A[0]);
      // 80% of values are scrollable lines, 8% are any line including fixed ones, and the rest
      // come from IndexValue and may lie outside the grid.
      const int V = P < 80   ? Fixed + Mod(O.A[1], std::min(Count - Fixed, 300))
                    : P < 88 ? Mod(O.A[1], std::min(Count, 300))
                             : IndexValue(95, O.A[1], Count);
      if (V < 0 || V >= Count) E.Required = Err{GridError, MGrids::SIndexOutOfRange};
      // A caller may make a fixed cell current; navigation never does.
      if (V >= 0 && V < Fixed) CurrentMayBeFixed = true;
      const std::string D = Call(IsCol ? "SetCol" : "SetRow", {V});
      Described = D;
      IsCol ? Grid->SetCol(V) : Grid->SetRow(V);
      return D;
    }
    case OpKind::SetSelection: {
      // Keeping the selection inside the scrolled cells is the caller's duty.
      auto Line = [](int Raw, int Count, int Fixed) {
        // Returns a scrollable line among the first 300 after the fixed ones.
        return Fixed + Mod(Raw, std::min(Count - Fixed, 300));
      };
      const int L = Line(O.A[0], Cols, FixedCols), R = Line(O.A[1], Cols, FixedCols);
      const int T = Line(O.A[2], Rows, FixedRows), B = Line(O.A[3], Rows, FixedRows);
      // The corners are ordered, so the selection is always a well-formed rectangle.
      const TGridRect S{std::min(L, R), std::min(T, B), std::max(L, R), std::max(T, B)};
      Grid->SetSelection(S);
      return "Grid.SetSelection(MakeGridRect(" + std::to_string(S.Left) + ", " + std::to_string(S.Top) +
             ", " + std::to_string(S.Right) + ", " + std::to_string(S.Bottom) + "));";
    }
    case OpKind::SetLeftCol: {
      const int V = FixedCols + Mod(O.A[0], std::min(Cols - FixedCols, 300));
      Grid->SetLeftCol(V);
      return Call("SetLeftCol", {V});
    }
    case OpKind::SetTopRow: {
      const int V = FixedRows + Mod(O.A[0], std::min(Rows - FixedRows, 300));
      Grid->SetTopRow(V);
      return Call("SetTopRow", {V});
    }
    case OpKind::ScrollCode: {
      const bool Vertical = O.A[0] & 1;
      // Codes 0 to 8; positions are mostly small, with some extreme ones.
      const int Code = Mod(O.A[1], 9);
      const int Pos = Percent(O.A[2]) < 85 ? Mod(O.A[3], 130) : Extreme(O.A[3]);
      Vertical ? Grid->WMVScroll(Code, Pos) : Grid->WMHScroll(Code, Pos);
      return std::string("Grid.") + (Vertical ? "WMVScroll(" : "WMHScroll(") + std::to_string(Code) + ", " +
             std::to_string(Pos) + ");";
    }
    case OpKind::MoveLine: {
      // Moves take indexes inside the grid; checking them is the caller's duty.
      const bool IsRow = O.A[0] & 1;
      const int Count = std::min(IsRow ? Rows : Cols, 300);
      const int From = Mod(O.A[1], Count), To = Mod(O.A[2], Count);
      // The current cell follows its line, also into the fixed lines.
      if (std::min(From, To) < (IsRow ? FixedRows : FixedCols)) CurrentMayBeFixed = true;
      Grid->Move(IsRow ? MGrids::MRow : MGrids::MCol, From, To);
      return std::string("Grid.Move(") + (IsRow ? "MRow, " : "MCol, ") + std::to_string(From) + ", " +
             std::to_string(To) + ");";
    }
    case OpKind::EditorMode: {
      const bool On = O.A[0] & 1;
      Grid->SetEditorMode(On);
      return std::string("Grid.SetEditorMode(") + (On ? "true" : "false") + ");";
    }
    case OpKind::Pan: {
      Platform::TGestureEventInfo Info;
      Info.GestureID = Platform::igiPan;
      const QPoint P = PointFor(O.A[1], O.A[2], O.A[3]);
      Info.Location = {P.x(), P.y()};
      // Only the low three bits are kept as gesture flags.
      Info.Flags = Platform::TInteractiveGestureFlags::FromBits(static_cast<unsigned>(O.A[0]) & 7);
      bool Handled = false;
      Grid->DoGesture(Info, Handled);
      return "Grid.DoGesture({igiPan, {" + std::to_string(P.x()) + ", " + std::to_string(P.y()) +
             "}, TInteractiveGestureFlags::FromBits(" + std::to_string(O.A[0] & 7) + ")}, Handled);";
    }
    case OpKind::MouseTick:
      // The selection and move timer expires while a button is held.
      if (!Grid->TimerRunning(FuzzGrid::MouseTimerID)) return "// no timer running";
      Grid->WMTimer(FuzzGrid::MouseTimerID);
      return "Grid.WMTimer(MouseTimerID);";
    default:
      return {};
  }
}

std::string Harness::ApplyInput(const Op& O, Expectation&) {
  QWidget* Client = Grid->viewport();
  std::string D;
  switch (O.Kind) {
    case OpKind::ScrollBarAction: {
      const bool Vertical = O.A[0] & 1;
      // Actions 0 to 7 cover all of QAbstractSlider's slider actions, including no action.
      const auto Action = static_cast<QAbstractSlider::SliderAction>(Mod(O.A[1], 8));
      (Vertical ? Grid->verticalScrollBar() : Grid->horizontalScrollBar())->triggerAction(Action);
      D = std::string("Grid.") + (Vertical ? "verticalScrollBar()" : "horizontalScrollBar()") +
          "->triggerAction(QAbstractSlider::SliderAction(" + std::to_string(static_cast<int>(Action)) + "));";
      break;
    }
    case OpKind::Key: {
      const int P = Percent(O.A[0]);
      // 93% of keys come from the table; the rest are any code below 0x01001200.
      const auto Key = P < 93 ? KeyTable[Mod(O.A[1], static_cast<int>(std::size(KeyTable)))]
                              : static_cast<Qt::Key>(Mod(O.A[1], 0x01001200));
      const auto Modifiers = ModifiersValue(O.A[2]);
      SendKey(KeyTarget(), Key, Modifiers);
      D = "SendKey(Focused(), Qt::Key(0x" + QString::number(static_cast<uint>(Key), 16).toStdString() +
          "), " + ShowModifiers(Modifiers) + ");";
      break;
    }
    case OpKind::TypeText: {
      // At most 12 characters, so one step stays short.
      const QString S = TextValue(O.A[0]).left(12);
      TypeCharacters(KeyTarget(), S);
      D = "TypeCharacters(Focused(), " + Text(S) + ");";
      break;
    }
    case OpKind::MousePress:
    case OpKind::MouseRelease:
    case OpKind::MouseDoubleClick: {
      const Qt::MouseButton Button = ButtonValue(O.A[0]);
      const QPoint P = PointFor(O.A[1], O.A[2], O.A[3]);
      const auto Modifiers = ModifiersValue(O.A[4]);
      const char* Name = O.Kind == OpKind::MousePress     ? "mousePress"
                         : O.Kind == OpKind::MouseRelease ? "mouseRelease"
                                                          : "mouseDClick";
      // A press marks the button as held; a release or double-click clears it, so the destructor
      // and recovery release only the buttons still held.
      Held.setFlag(Button, O.Kind == OpKind::MousePress);
      if (O.Kind == OpKind::MousePress)
        QTest::mousePress(Client, Button, Modifiers, P);
      else if (O.Kind == OpKind::MouseRelease)
        QTest::mouseRelease(Client, Button, Modifiers, P);
      else
        QTest::mouseDClick(Client, Button, Modifiers, P);
      D = std::string("QTest::") + Name + "(Grid.viewport(), Qt::MouseButton(" + std::to_string(Button) +
          "), " + ShowModifiers(Modifiers) + ", " + ShowPoint(P) + ");";
      break;
    }
    case OpKind::MouseMove: {
      const QPoint P = PointFor(O.A[0], O.A[1], O.A[2]);
      QTest::mouseMove(Client, P);
      D = "QTest::mouseMove(Grid.viewport(), " + ShowPoint(P) + ");";
      break;
    }
    case OpKind::Wheel: {
      // Normal notches, fractions of a notch and huge deltas that scroll far past the grid.
      static const int Deltas[] = {120, -120, 240, -360, 1, -1, 60, 30000, -30000};
      const int Delta = Deltas[Mod(O.A[0], static_cast<int>(std::size(Deltas)))];
      const QPoint P = PointFor(O.A[1], O.A[2], O.A[3]);
      const auto Modifiers = ModifiersValue(O.A[4]);
      // The delta goes in the angle delta's vertical part, with no pixel delta, as a mouse wheel
      // sends it.
      QWheelEvent Wheel(P, Client->mapToGlobal(P), QPoint(), QPoint(0, Delta), Qt::NoButton, Modifiers,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(Client, &Wheel);
      D = "SendWheel(Grid.viewport(), " + ShowPoint(P) + ", /*delta*/ " + std::to_string(Delta) + ", " +
          ShowModifiers(Modifiers) + ");";
      break;
    }
    case OpKind::Resize: {
      // 10% of sizes are edge values: zero, one, two or very large.
      const bool AtEdge = Percent(O.A[0]) >= 90;
      static const int Edges[] = {0, 1, 2, 3000};
      const int W = AtEdge ? Edges[Mod(O.A[1], 4)] : 40 + Mod(O.A[1], 600);
      const int H = AtEdge ? Edges[Mod(O.A[2], 4)] : 40 + Mod(O.A[2], 500);
      Grid->resize(W, H);
      D = "Grid.resize(" + std::to_string(W) + ", " + std::to_string(H) + ");";
      break;
    }
    case OpKind::Paint: {
      // A viewport with zero width or height still gets a 1 x 1 image to render into.
      QImage Image(Client->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
      Client->render(&Image);
      D = "Grid.viewport()->render(&Image);";
      break;
    }
    case OpKind::Focus: {
      const int Which = Mod(O.A[0], 3);
      if (Which == 0)
        Grid->setFocus();
      else if (Which == 1)
        Other->setFocus();
      else
        Grid->clearFocus();
      // Clearing focus and moving it to Other both make the grid lose focus.
      D = Which == 0 ? "Grid.setFocus();" : Which == 1 ? "Other.setFocus();" : "Grid.clearFocus();";
      break;
    }
    default:
      break;
  }
  // Posted events (a typed character, a deferred paint) arrive as in a program.
  QCoreApplication::processEvents();
  return D;
}

}  // namespace Fuzz
