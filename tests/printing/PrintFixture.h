#pragma once
// A string grid to print, its cells holding "c<col>r<row>" (a swapped axis
// shows), on small pages whose sizes make the layout easy to follow: 5 x 4
// inches of room, 480 x 384 pixels of the grid at 96 dots per inch.

#include "PdfText.h"

#include "MGrids.h"
#include "mgrids/GridPrinting.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>

namespace MGridsTest {

inline QString CellName(int Col, int Row) { return QStringLiteral("c%1r%2").arg(Col).arg(Row); }

inline MGrids::TPrintOptions SmallPages() {
  MGrids::TPrintOptions Options;
  Options.PageLayout = QPageLayout(QPageSize(QSizeF(6, 5), QPageSize::Inch), QPageLayout::Portrait,
                                   QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
  return Options;
}

class PrintTest : public ::testing::Test {
 protected:
  // Cols x Rows cells of 64 x 24 pixels with one fixed line on each axis.
  void MakeGrid(int Cols, int Rows) {
    Grid = std::make_unique<MGrids::TMStringGrid>();
    Grid->resize(400, 300);
    Grid->SetColCount(Cols);
    Grid->SetRowCount(Rows);
    for (int Row = 0; Row < Rows; ++Row)
      for (int Col = 0; Col < Cols; ++Col) Grid->SetCells(Col, Row, CellName(Col, Row));
  }

  // The grid printed to a PDF file with Options, read back.
  TPdfText PrintToPdf(const MGrids::TPrintOptions& Options) {
    MGrids::TGridPrinter Printer(*Grid, Options);
    EXPECT_TRUE(Printer.ExportPdf(PdfPath()));
    PrintedScale = Printer.Scale();
    return ReadPdfText(PdfPath());
  }

  QString PdfPath() const { return Folder.filePath(QStringLiteral("grid.pdf")); }

  QTemporaryDir Folder;
  std::unique_ptr<MGrids::TMStringGrid> Grid;
  double PrintedScale = 0;
};

}  // namespace MGridsTest
