// The block of cells and the clipboard object that carries it in both
// formats.

#include "mgrids/CellBlock.h"

#include <QMimeData>

namespace MGrids {

TCellBlock TCellBlock::OfSize(int ColCount, int RowCount) {
  TCellBlock Block;
  Block.ColCount = ColCount;
  Block.RowCount = RowCount;
  const std::size_t Cells = std::size_t(ColCount) * std::size_t(RowCount);
  Block.Texts.resize(Cells);
  Block.Aligns.assign(Cells, TO_EDITCONTROL);
  return Block;
}

std::unique_ptr<QMimeData> CellBlockToMimeData(const TCellBlock& Block) {
  auto Data = std::make_unique<QMimeData>();
  Data->setText(CellBlockToTabText(Block));
  Data->setHtml(CellBlockToHtml(Block));
  return Data;
}

TCellBlockReading CellBlockFromMimeData(const QMimeData& Data) {
  TCellBlockReading FromHtml;
  if (Data.hasHtml()) {
    FromHtml = CellBlockFromHtml(Data.html());
    if (FromHtml.Ok) return FromHtml;
  }
  // Programs put a selection of ordinary text on the clipboard as markup
  // too; its plain form is what a paste of it means.
  if (Data.hasText()) return CellBlockFromTabText(Data.text());
  if (!Data.hasHtml()) FromHtml.Error = QStringLiteral("The clipboard holds no text");
  return FromHtml;
}

}  // namespace MGrids
