#pragma once
// The demo's find bar: Ctrl+F opens it, F3 and Shift+F3 find the next and
// the previous match, Enter in the text field the next, Escape closes it.
// While it is open every match on screen is highlighted, painted after the
// grid's own drawing through the OnDrawCell handler it chains onto. A
// replace field with Replace and Replace all changes the matches, each one
// undo step.

#include <MGrids.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <optional>

class TFindBar : public QWidget {
 public:
  // The find keys work anywhere in Window.
  TFindBar(MGrids::TMStringGrid* Grid, QWidget* Window);

  QLineEdit* FindEdit;
  QLineEdit* ReplaceEdit;
  QCheckBox* CaseBox;
  QCheckBox* WholeCellBox;
  QCheckBox* RegexBox;
  QPushButton* PreviousButton;
  QPushButton* NextButton;
  QPushButton* ReplaceButton;
  QPushButton* ReplaceAllButton;
  QPushButton* CloseButton;
  // Where the last match was, how many cells were replaced, or why the text
  // cannot be sought.
  QLabel* Status;

  void Open();
  void Close();
  void FindNext(bool Backward);

  // The colour laid over a match, translucent so the cell's own fill and
  // text show through.
  static QColor HighlightColor() { return QColor(255, 170, 0, 110); }

 private:
  void ReplaceCurrent();
  void ReplaceAll();
  MGrids::TFindOptions Options(bool Backward) const;
  // Remakes the matcher the highlight tests cells with, and repaints.
  void SearchChanged();
  // Chains the highlight onto the grid's OnDrawCell the first time the bar
  // opens, after the form has set its own handler.
  void ChainHighlight();
  void PaintHighlight(int ACol, int ARow, const MGrids::TRect& Rect);

  MGrids::TMStringGrid* FGrid;
  std::optional<MGrids::TTextMatcher> FMatcher;
  bool FChained = false;
};
