#include "Unit1.h"

#include "FileMenu.h"
#include "FindBar.h"
#include "FormResource.h"
#include "FormatBar.h"
#include "Headings.h"
#include "SortButton.h"
#include "ZoomControl.h"

#include <QMessageBox>
#include <QSignalBlocker>

using namespace MGrids;

namespace {

// Errors from a handler go to the application's exception handler, which
// shows them; the program goes on. The signal's arguments are not needed.
template <typename F>
auto Guarded(F Body) {
  return [Body](auto&&...) { Platform::Guarded(Body); };
}

QSpinBox* MakeSpinEdit(QWidget* Parent, int Min, int Max, int Value) {
  auto* Edit = new QSpinBox(Parent);
  Edit->setRange(Min, Max);
  Edit->setValue(Value);
  return Edit;
}

}  // namespace

TGridAlignments::TGridAlignments()
    : TCollection([](TCollection& Owner) { return std::make_unique<TGridTextAlignment>(&Owner); }) {}

int TGridAlignments::IndexOfCell(int ACol, int ARow) const {
  for (int I = Count() - 1; I >= 0; --I)
    if (CellInGridRect(ACol, ARow, Item(I)->GrRect)) return I;
  return -1;
}

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QStringLiteral("Form1"));
  QFont FormFont = font();
  FormFont.setPixelSize(11);
  setFont(FormFont);
  CreateComponents();
  ArrangeComponents();
  // The client area the form was designed at, with the zoom line under the
  // grid; with a window frame it fits a 1024 x 768 screen.
  resize(862, 606 + ZoomControl->sizeHint().height());
  PlaceOnScreen();
  LoadFormResource(*MStringGrid1);
  BindHandlers();
  FormCreate();
}

TForm1::~TForm1() {
  // The undo stack is destroyed with the form's children, after the spin
  // edits that its last index change would update.
  UndoStack->disconnect(this);
}

void TForm1::CreateComponents() {
  GroupBox2 = new QGroupBox(this);
  Label1 = new QLabel(QStringLiteral("ColCount"), GroupBox2);
  Label2 = new QLabel(QStringLiteral("RowCount"), GroupBox2);
  Label3 = new QLabel(QStringLiteral("FixedCol"), GroupBox2);
  Label4 = new QLabel(QStringLiteral("FixedRow"), GroupBox2);
  SpinEdit1 = MakeSpinEdit(GroupBox2, 2, 30, 2);
  SpinEdit2 = MakeSpinEdit(GroupBox2, 2, 30, 2);
  SpinEdit3 = MakeSpinEdit(GroupBox2, 0, 30, 1);
  SpinEdit4 = MakeSpinEdit(GroupBox2, 0, 30, 1);
  Button1 = new QPushButton(QStringLiteral("Merge Cells"), GroupBox2);
  Button2 = new QPushButton(QStringLiteral("Split Cells"), GroupBox2);
  Button4 = new QPushButton(QStringLiteral("Split all Cells"), GroupBox2);
  Button3 = new QPushButton(QStringLiteral("Set Text to Cell"), GroupBox2);
  Memo1 = new QPlainTextEdit(GroupBox2);
  RadioGroup1 =
      new TRadioGroup(QStringLiteral("Vertical Alignment"),
                      {QStringLiteral("TOP"), QStringLiteral("CENTER"), QStringLiteral("BOTTOM")}, GroupBox2);
  RadioGroup2 = new TRadioGroup(QStringLiteral("Horizontal Alignment"),
                                {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT"),
                                 QStringLiteral("EDITCONTROL")},
                                GroupBox2);
  CopyButton = new QPushButton(QStringLiteral("Copy"), GroupBox2);
  PasteButton = new QPushButton(QStringLiteral("Paste"), GroupBox2);
  UndoButton = new QPushButton(QStringLiteral("Undo"), GroupBox2);
  RedoButton = new QPushButton(QStringLiteral("Redo"), GroupBox2);
  UndoStack = new QUndoStack(this);
  MStringGrid1 = new TMStringGrid(this);
  PrintButtons = new TPrintButtons(*MStringGrid1, GroupBox2);
  FormatBar = new TFormatBar(MStringGrid1, GroupBox2);
  // An opened file brings its own alignments: the ones chosen here go.
  FileMenu = new TFileMenu(*MStringGrid1, *this, [this] {
    AlignObj->Clear();
    FollowGrid();
  });
  FindBar = new TFindBar(MStringGrid1, this);
  SortButton = new TSortButton(MStringGrid1, GroupBox2);
  ZoomControl = new TZoomControl(*MStringGrid1, this);
}

void TForm1::BindHandlers() {
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
  for (QSpinBox* Edit : {SpinEdit1, SpinEdit2})
    connect(Edit, &QSpinBox::valueChanged, this, Guarded([this] { SpinEdit1Change(); }));
  for (QSpinBox* Edit : {SpinEdit3, SpinEdit4})
    connect(Edit, &QSpinBox::valueChanged, this, Guarded([this] { SpinEdit4Change(); }));
  connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyButtonClick(); }));
  connect(PasteButton, &QPushButton::clicked, this, Guarded([this] { PasteButtonClick(); }));
  connect(UndoButton, &QPushButton::clicked, UndoStack, &QUndoStack::undo);
  connect(RedoButton, &QPushButton::clicked, UndoStack, &QUndoStack::redo);
  connect(UndoStack, &QUndoStack::canUndoChanged, UndoButton, &QPushButton::setEnabled);
  connect(UndoStack, &QUndoStack::canRedoChanged, RedoButton, &QPushButton::setEnabled);
  RadioGroup1->OnClick = Guarded([this] { RadioGroup1Click(); });
  RadioGroup2->OnClick = Guarded([this] { RadioGroup1Click(); });

  connect(UndoStack, &QUndoStack::indexChanged, this, Guarded([this] { FollowGrid(); }));
  TMStringGrid& Grid = *MStringGrid1;
  connect(&Grid, &TMCustomGrid::currentCellChanged, this,
          Guarded([this] { SetAlignment(MStringGrid1->Col(), MStringGrid1->Row()); }));
  Grid.OnDrawCell = [this](TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
    MStringGrid1DrawCell(ACol, ARow, Rect);
  };
  Grid.OnTextAlignChange = [this](TObject*, int ACol, int ARow, TTextAlign& TextAlign) {
    MStringGrid1TextAlignChange(ACol, ARow, TextAlign);
  };
  Grid.OnCellButtonStyleChange = [this](TObject*, int ACol, int, TCellButtonStyle& Style) {
    MStringGrid1CellButtonStyleChange(ACol, Style);
  };
  Grid.OnCellButtonClick = [this](TObject*) { MStringGrid1CellButtonClick(); };
  Grid.OnGetPickListitems = [this](TObject*, int, int ARow, Platform::TStrings* Items) {
    MStringGrid1GetPickListitems(ARow, Items);
  };
}

void TForm1::FormCreate() {
  TMStringGrid& Grid = *MStringGrid1;
  SpinEdit1->setMaximum(29);
  SpinEdit2->setMaximum(29);
  FollowGrid();
  AlignObj = std::make_unique<TGridAlignments>();
  // One selection that works together with editing, lines a person can
  // drag to another place, and the keys every spreadsheet knows.
  Grid.SetOptions(Grid.Options() + goRangeSelect + goColMoving + goRowMoving);
  Grid.SetSpreadsheetBehaviour(true);
  Grid.SetSpreadsheetKeys(true);
  Grid.SetUndoStack(UndoStack);
  UndoButton->setEnabled(UndoStack->canUndo());
  RedoButton->setEnabled(UndoStack->canRedo());
  SetAlignment(Grid.Col(), Grid.Row());
}

void TForm1::FollowGrid() {
  // The spin edits show the grid's counts, also after an undo or redo
  // changed them; following the grid must not change it again.
  const TMStringGrid& Grid = *MStringGrid1;
  const QSignalBlocker Blockers[] = {QSignalBlocker(SpinEdit1), QSignalBlocker(SpinEdit2),
                                     QSignalBlocker(SpinEdit3), QSignalBlocker(SpinEdit4)};
  SpinEdit1->setValue(Grid.ColCount());
  SpinEdit2->setValue(Grid.RowCount());
  SpinEdit3->setMaximum(Grid.ColCount() - 1);
  SpinEdit4->setMaximum(Grid.RowCount() - 1);
  SpinEdit3->setValue(Grid.FixedCols());
  SpinEdit4->setValue(Grid.FixedRows());
}

TTextAlign TForm1::CellAlignment(int ACol, int ARow) {
  const int Index = AlignObj->IndexOfCell(ACol, ARow);
  if (Index >= 0) return AlignObj->Item(Index)->TextAlgmnt;
  TMrgedCellInfo Info;
  if (MStringGrid1->GetMergedInfo(ACol, ARow, Info)) return Info.MergedTextAlign;
  return TO_EDITCONTROL;
}

void TForm1::StoreAlignment(const TGridRect& Block, TTextAlign Align) {
  for (int I = 0; I < AlignObj->Count(); ++I)
    if (AlignObj->Item(I)->GrRect == Block) {
      AlignObj->Item(I)->TextAlgmnt = Align;
      return;
    }
  TGridTextAlignment* Entry = AlignObj->AddAlignment();
  Entry->TextAlgmnt = Align;
  Entry->GrRect = Block;
}

TTextAlign TForm1::GetAlignment(int ACol, int ARow) const {
  (void)ACol;
  (void)ARow;
  const int Vertical = RadioGroup1->ItemIndex();
  const int Horizontal = RadioGroup2->ItemIndex();
  if (Horizontal == 3) return TO_EDITCONTROL;
  return static_cast<TTextAlign>(3 * Vertical + Horizontal);
}

void TForm1::SetAlignment(int ACol, int ARow) {
  const TTextAlign Align = CellAlignment(ACol, ARow);
  if (Align == TO_EDITCONTROL) {
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(3);
  } else {
    RadioGroup1->SetItemIndex(Align / 3);
    RadioGroup2->SetItemIndex(Align % 3);
  }
}

void TForm1::Button1Click() { MStringGrid1->MergeCells(MStringGrid1->Selection()); }

void TForm1::Button2Click() { MStringGrid1->SplitCells(MStringGrid1->Selection()); }

void TForm1::Button4Click() { MStringGrid1->ClearMergedCells(); }

void TForm1::Button3Click() {
  const TGridRect Block = MStringGrid1->Selection();
  MStringGrid1->SetCells(Block.Left, Block.Top, Memo1->toPlainText());
}

void TForm1::CopyButtonClick() { MStringGrid1->CopyToClipboard(); }

void TForm1::PasteButtonClick() {
  // A clipboard that holds no cells is told as the program's errors are.
  if (!MStringGrid1->PasteFromClipboard()) throw EInvalidGridOperation(MStringGrid1->LastPasteError());
}

void TForm1::SpinEdit1Change() {
  if (!isVisible()) return;
  // Both values are read first: each change below is an undo step, after
  // which the spin edits show the grid's counts again.
  const int Cols = SpinEdit1->value();
  const int Rows = SpinEdit2->value();
  TMStringGrid& Grid = *MStringGrid1;
  Grid.ClearMergedCells();
  // The grid lowers its fixed counts below the new counts itself.
  Grid.SetColCount(Cols);
  Grid.SetRowCount(Rows);
  FollowGrid();
}

void TForm1::SpinEdit4Change() {
  if (!isVisible()) return;
  const int Cols = SpinEdit3->value();
  const int Rows = SpinEdit4->value();
  TMStringGrid& Grid = *MStringGrid1;
  Grid.ClearMergedCells();
  Grid.SetFixedCols(Cols);
  Grid.SetFixedRows(Rows);
  FollowGrid();
}

void TForm1::RadioGroup1Click() {
  StoreAlignment(MStringGrid1->Selection(), GetAlignment(MStringGrid1->Col(), MStringGrid1->Row()));
  MStringGrid1->Refresh();
}

void TForm1::MStringGrid1DrawCell(int ACol, int ARow, const Platform::TRect& Rect) {
  // The headings name the lines next to the cells, as a spreadsheet's do,
  // unless the application put a text of its own there.
  TMStringGrid& Grid = *MStringGrid1;
  const bool InColumnHeadings = ARow == Grid.FixedRows() - 1 && ACol >= Grid.FixedCols();
  const bool InRowHeadings = ACol == Grid.FixedCols() - 1 && ARow >= Grid.FixedRows();
  if (!(InColumnHeadings || InRowHeadings) || !Grid.Cells(ACol, ARow).isEmpty()) return;
  TMrgedCellInfo Info;
  if (Grid.GetMergedInfo(ACol, ARow, Info)) return;
  int TextWidth = 0;
  int TextHeight = 0;
  PaintCellText(
      *Grid.Canvas(),
      InColumnHeadings ? ColumnHeading(ACol - Grid.FixedCols()) : RowHeading(ARow - Grid.FixedRows()),
      TO_CENTERCENTER, Rect, TextWidth, TextHeight);
}

void TForm1::MStringGrid1TextAlignChange(int ACol, int ARow, TTextAlign& TextAlign) {
  // Blocks aligned on this form take their alignment; every other cell
  // keeps the one the grid chose from its area and its cell format.
  if (const int Index = AlignObj->IndexOfCell(ACol, ARow); Index >= 0)
    TextAlign = AlignObj->Item(Index)->TextAlgmnt;
}

void TForm1::MStringGrid1CellButtonStyleChange(int ACol, TCellButtonStyle& CellButtonStyle) {
  CellButtonStyle = ACol == 3 ? btsEllipsis : (ACol == 4 ? btsPickList : btsAuto);
}

void TForm1::MStringGrid1CellButtonClick() {
  QMessageBox::information(this, windowTitle(),
                           QStringLiteral("%1  %2").arg(MStringGrid1->Col()).arg(MStringGrid1->Row()));
}

void TForm1::MStringGrid1GetPickListitems(int ARow, Platform::TStrings* Items) {
  Items->Clear();
  const QString Stem = ARow == 3 ? QStringLiteral("String") : QStringLiteral("Text");
  for (int I = 1; I <= 3; ++I) Items->Add(Stem + QString::number(I));
}
