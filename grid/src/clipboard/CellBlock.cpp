// The block of cells, the list that gathers its distinct formats, and the
// clipboard object that carries it in both forms.

#include "mgrids/CellBlock.h"

#include <QMimeData>

#include <limits>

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

const TCellFormat& TCellBlock::Format(int ACol, int ARow) const {
  static const TCellFormat None;
  return CarriesFormats() ? Formats[FormatPlaces[Index(ACol, ARow)]] : None;
}

TCellFormatList::TCellFormatList() : FFormats(1) { FPlaces.insert(TCellFormat{}, 0); }

int TCellFormatList::Place(const TCellFormat& Format) {
  if (const auto Found = FPlaces.constFind(Format); Found != FPlaces.cend()) return *Found;
  if (FFormats.size() > std::numeric_limits<std::uint16_t>::max()) return -1;
  const auto Place = static_cast<std::uint16_t>(FFormats.size());
  FFormats.push_back(Format);
  FPlaces.insert(Format, Place);
  return Place;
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
