#pragma once
// The demo's format bar: bold, italic, text colour, fill colour and a border
// around the marked block of a string grid. The bold and italic buttons show
// what the current cell has. Each change is one step on the grid's undo
// stack, as a person expects of a formatting button.

#include <MGrids.h>

#include <QToolButton>
#include <QWidget>

#include <functional>

class TFormatBar : public QWidget {
 public:
  TFormatBar(MGrids::TMStringGrid* Grid, QWidget* Parent);

  QToolButton* BoldButton;
  QToolButton* ItalicButton;
  QToolButton* TextColorButton;
  QToolButton* FillButton;
  QToolButton* BorderButton;

 private:
  // Runs Change on the marked block as one undo step named Action.
  void Record(const QString& Action, const std::function<void(const QRect&)>& Change);
  // Lays Format onto the marked block, widened to the merged areas it meets.
  void Apply(const QString& Action, const MGrids::TCellFormat& Format);
  void OutlineBlock(MGrids::TBorderLineStyle Style);
  void RemoveBorders();
  // The bold and italic buttons follow the current cell.
  void FollowCurrentCell();
  QRect MarkedBlock() const;

  MGrids::TMStringGrid* FGrid;
};
