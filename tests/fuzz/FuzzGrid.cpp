/*
 * Gives the harness a view of the grid's internals. StoredTexts walks the sparse list of rows and
 * each row's sparse list of columns, and EditorShown and EditorTextCell read the in-place editor's
 * state. The editor made by CreateInplaceEditor records each cell whose text it changes into
 * FTypedCells, where it stays until TakeTypedCells drains it.
 */
#include "FuzzGrid.h"

namespace Fuzz {

std::map<CellKey, QString> FuzzGrid::StoredTexts() const {
  std::map<CellKey, QString> Texts;
  FData->ForAll([&](int Row, void* Item) {
    const auto& Stored = *static_cast<const MGrids::TStringSparseList*>(Item);
    Stored.List().ForAll([&](int Col, void*) {
      // Empty texts are skipped, so an absent key and an empty cell look the same.
      if (QString Text = Stored.Get(Col); !Text.isEmpty()) Texts[{Col, Row}] = std::move(Text);
      return 0;
    });
    return 0;
  });
  return Texts;
}

bool FuzzGrid::EditorShown() const {
  return FEditorMode && FInplaceEdit && FInplaceEdit->Visible() && FInplaceCol != -1 && FInplaceRow != -1;
}

CellKey FuzzGrid::EditorTextCell() const {
  const MGrids::TGridRect Area = MergedAreaAt(FInplaceCol, FInplaceRow);
  // A cell inside a merged area maps to the area's top-left cell: the editor at (4, 3) inside area
  // (2, 1, 6, 3) writes to (2, 1).
  return Area == MGrids::NoMergedRect ? CellKey{FInplaceCol, FInplaceRow} : CellKey{Area.Left, Area.Top};
}

QString FuzzGrid::EditorText() const { return FInplaceEdit ? FInplaceEdit->Text() : QString(); }

std::set<CellKey> FuzzGrid::TakeTypedCells() { return std::exchange(FTypedCells, {}); }

std::unique_ptr<MGrids::TMGridInplaceEdit> FuzzGrid::CreateInplaceEditor() {
  auto Editor = TMStringGrid::CreateInplaceEditor();
  // The grid loads a cell while the editor holds none, so a change of the
  // text while it holds one is the person's.
  QObject::connect(Editor.get(), &QPlainTextEdit::textChanged, this, [this] {
    if (FInplaceCol != -1 && FInplaceRow != -1) FTypedCells.insert(EditorTextCell());
  });
  return Editor;
}

}  // namespace Fuzz
