#pragma once
// The demo's main form: a string grid under a panel that changes its counts,
// merges and splits the grid's selection, puts text into it and chooses the
// text alignment of the selected cells. The grid behaves as a spreadsheet:
// one selection that works with editing, lettered and numbered headings.

#include "PrintButtons.h"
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

class TFileMenu;
class TFindBar;
class TFormatBar;
class TSortButton;
class TZoomControl;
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
  // The newest entry whose block holds the cell, or -1: an alignment chosen
  // later for a smaller block wins over an older one around it.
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
  // Printing, print preview and PDF export of the grid.
  TPrintButtons* PrintButtons;
  // Bold, italic, colours and borders for the marked block.
  TFormatBar* FormatBar;
  // Open… and Save As… for spreadsheet and grid files.
  TFileMenu* FileMenu;
  // Find and replace under the grid; sorting the marked block's rows.
  TFindBar* FindBar;
  TSortButton* SortButton;
  // The grid's zoom, under the grid.
  TZoomControl* ZoomControl;

  // The alignments chosen for blocks of cells.
  std::unique_ptr<TGridAlignments> AlignObj;

  MGrids::TTextAlign CellAlignment(int ACol, int ARow);
  void StoreAlignment(const MGrids::TGridRect& Block, MGrids::TTextAlign Align);
  MGrids::TTextAlign GetAlignment(int ACol, int ARow) const;
  void SetAlignment(int ACol, int ARow);

 protected:
  void resizeEvent(QResizeEvent* Event) override;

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
  void FollowGrid();
  void MStringGrid1DrawCell(int ACol, int ARow, const Platform::TRect& Rect);
  void MStringGrid1TextAlignChange(int ACol, int ARow, MGrids::TTextAlign& TextAlign);
  void MStringGrid1CellButtonStyleChange(int ACol, MGrids::TCellButtonStyle& CellButtonStyle);
  void MStringGrid1CellButtonClick();
  void MStringGrid1GetPickListitems(int ARow, Platform::TStrings* Items);
};
