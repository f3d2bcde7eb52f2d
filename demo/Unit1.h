#pragma once
// The demo's main form: a string grid under a panel that changes its counts,
// merges and splits the block marked with the mouse, puts text into a cell
// and chooses the text alignment of the cell or area last pressed.

#include "RadioGroup.h"

#include <MGrids.h>

#include "platform/Collections.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QWidget>

#include <memory>

// The alignment of a block of cells, as the form keeps it.
class TGridTextAlignment : public Platform::TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  MGrids::TGridRect GrRect;
  MGrids::TTextAlign TextAlgmnt = MGrids::TO_TOPLEFT;
};

// The form's alignments in insertion order; entries are added or updated,
// never removed.
class TGridAlignments : public Platform::TCollection {
 public:
  TGridAlignments();
  // The first entry whose block holds the cell, or -1.
  int IndexOfCell(int ACol, int ARow) const;
  TGridTextAlignment* Item(int Index) const { return static_cast<TGridTextAlignment*>(Items(Index)); }
  TGridTextAlignment* AddAlignment() { return static_cast<TGridTextAlignment*>(Add()); }
};

class TForm1 : public QWidget {
 public:
  explicit TForm1(QWidget* Parent = nullptr);
  ~TForm1() override;

  // The published components.
  MGrids::TMStringGrid* MStringGrid1;
  QGroupBox* GroupBox2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QSpinBox* SpinEdit1;
  QSpinBox* SpinEdit2;
  QSpinBox* SpinEdit3;
  QSpinBox* SpinEdit4;
  QPlainTextEdit* Memo1;
  TRadioGroup* RadioGroup1;
  TRadioGroup* RadioGroup2;
  // The clipboard and the undo history of the grid's changes.
  QPushButton* CopyButton;
  QPushButton* PasteButton;
  QPushButton* UndoButton;
  QPushButton* RedoButton;
  QUndoStack* UndoStack;

  // The block marked with the mouse, the cell of the last left press and the
  // alignment table.
  MGrids::TGridRect GridRect;
  int FCol = 0;
  int FRow = 0;
  std::unique_ptr<TGridAlignments> AlignObj;

  MGrids::TTextAlign CellAlignment(int ACol, int ARow);
  void StoreAlignment(int ACol, int ARow, MGrids::TTextAlign Align);
  MGrids::TTextAlign GetAlignment(int ACol, int ARow) const;
  void SetAlignment(int ACol, int ARow);

 private:
  void CreateComponents();
  void ArrangeComponents();
  void PlaceOnScreen();
  void BindHandlers();
  void FormCreate();

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void SpinEdit1Change();
  void SpinEdit4Change();
  void RadioGroup1Click();
  void CopyButtonClick();
  void PasteButtonClick();
  void MStringGrid1MouseDown(Platform::TMouseButton Button, int X, int Y);
  void MStringGrid1MouseMove(Platform::TShiftState Shift, int X, int Y);
  void MStringGrid1DrawCell(int ACol, int ARow, const Platform::TRect& Rect);
  void MStringGrid1TextAlignChange(int ACol, int ARow, MGrids::TTextAlign& TextAlign);
  void MStringGrid1CellButtonStyleChange(int ACol, MGrids::TCellButtonStyle& CellButtonStyle);
  void MStringGrid1CellButtonClick();
  void MStringGrid1GetPickListitems(int ARow, Platform::TStrings* Items);
};
