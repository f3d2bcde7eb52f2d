// Sizing columns and rows to the texts they hold. Only the cells the sparse
// store holds are visited, so an empty stretch of the grid costs nothing,
// and every text is measured as the drawing lays it out.

#include "tools/TextExtents.h"

#include "stringgrid/CellTextLayout.h"

#include "mgrids/MergedRegistry.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include <algorithm>

namespace MGrids {

// The sizes that lines First .. Last of one axis need for their texts.
class TContentFit {
 public:
  TContentFit(TMStringGrid& Grid, bool Cols, int First, int Last)
      : FGrid(Grid),
        FCols(Cols),
        FFirst(First),
        FLast(Last),
        FNeeds(static_cast<std::size_t>(Last - First + 1), NoText),
        FExtents(Grid.Font().Font, Grid.DrawMnemonics()) {
    Grid.ComputeFixedMetrics(FMetrics);
  }

  // The lines whose size changes, with their new sizes.
  TMStringGrid::TLineSizes ChangedSizes() {
    MeasureCells();
    MeasureAreas();
    TMStringGrid::TLineSizes Sizes;
    for (int I = FFirst; I <= FLast; ++I) {
      const int Need = FNeeds[static_cast<std::size_t>(I - FFirst)];
      if (Need != NoText && Shown(Along(), I) && Need != StoredSize(I)) Sizes.emplace_back(I, Need);
    }
    return Sizes;
  }

 private:
  static constexpr int NoText = -1;

  const TAxisMetrics& Along() const { return FCols ? FMetrics.Horz : FMetrics.Vert; }
  const TAxisMetrics& Across() const { return FCols ? FMetrics.Vert : FMetrics.Horz; }
  static bool Shown(const TAxisMetrics& Axis, int Index) { return Axis.CellExtent(Index) > 0; }
  int StoredSize(int Index) const { return FCols ? FGrid.ColWidths(Index) : FGrid.RowHeights(Index); }
  void Demand(int Index, int Size) {
    int& Need = FNeeds[static_cast<std::size_t>(Index - FFirst)];
    Need = std::max(Need, Size);
  }

  // The room along the fitted axis that a text needs in a cell or area
  // Width pixels wide, or NoText when it asks for none: a column keeps its
  // width for a text its format wraps.
  int Needed(const QString& Text, const TCellFormat* Format, TTextAlign Align, int ACol, int ARow,
             int Width) {
    const bool Wrap = Format ? Format->WrapText.value_or(true) : true;
    if (FCols) return Format && Format->WrapText.value_or(false) ? NoText : FExtents.Width(Text, Format);
    if (Format) Align = FormattedTextAlign(Align, *Format);
    return FExtents.Height(Text, Format, FGrid.TextAlignFor(Align, ACol, ARow), Wrap, Width);
  }

  // The cells outside merged areas, straight from the store.
  void MeasureCells() {
    const bool HasAreas = FGrid.FMergedObjects->Count() > 0;
    FGrid.FData->ForAll([&](int ARow, void* RowItem) {
      const auto* Row = static_cast<const TStringSparseList*>(RowItem);
      if (ARow >= FGrid.RowCount() || (!FCols && (ARow < FFirst || ARow > FLast))) return 0;
      if (!Shown(FMetrics.Vert, ARow)) return 0;
      Row->List().ForAll([&](int ACol, void* CellItem) {
        const QString& Text = static_cast<const TStrItem*>(CellItem)->FString;
        if (Text.isEmpty() || ACol >= FGrid.ColCount()) return 0;
        if (FCols && (ACol < FFirst || ACol > FLast)) return 0;
        if (!Shown(FMetrics.Horz, ACol) || (HasAreas && FGrid.FMergedObjects->AreaAt(ACol, ARow))) return 0;
        const TCellFormat* Format = FGrid.ShownCellFormat(ACol, ARow);
        const int Need = Needed(Text, Format, TO_EDITCONTROL, ACol, ARow, FMetrics.Horz.CellExtent(ACol));
        if (Need != NoText) Demand(FCols ? ACol : ARow, Need);
        return 0;
      });
      return 0;
    });
  }

  // Each area's text needs the room its other lines do not give it, shared
  // evenly by its lines being fitted.
  void MeasureAreas() {
    const TMergedObjects& Areas = *FGrid.FMergedObjects;
    for (int I = 0; I < Areas.Count(); ++I) {
      const TMergedCellsItem& Area = *Areas.ItemAt(I);
      // An area may reach past counts that shrank after it was merged.
      TGridRect R = Area.FMergedGridRect;
      R.Right = std::min(R.Right, FGrid.ColCount() - 1);
      R.Bottom = std::min(R.Bottom, FGrid.RowCount() - 1);
      const int From = FCols ? R.Left : R.Top;
      const int To = FCols ? R.Right : R.Bottom;
      if (To < FFirst || From > FLast || R.Right < R.Left || R.Bottom < R.Top) continue;
      const QString Text = FGrid.Cells(R.Left, R.Top);
      const std::int64_t Breadth =
          (FCols ? FMetrics.Vert : FMetrics.Horz).SpanOf(FCols ? R.Top : R.Left, FCols ? R.Bottom : R.Right) -
          Across().LineWidth;
      if (Text.isEmpty() || Breadth <= 0) continue;
      std::int64_t Given = Along().SpanOf(From, To) - Along().LineWidth;
      int Fitted = 0;
      for (int Line = std::max(From, FFirst); Line <= std::min(To, FLast); ++Line) {
        if (!Shown(Along(), Line)) continue;
        Given -= Along().CellExtent(Line);
        ++Fitted;
      }
      if (Fitted == 0) continue;
      const int Width = FCols ? 0 : ClampToInt(Breadth);
      const int Need =
          Needed(Text, FGrid.ShownCellFormat(R.Left, R.Top), Area.FTextAlign, R.Left, R.Top, Width);
      const std::int64_t Extra = std::int64_t{Need} - Given;
      if (Need == NoText || Extra <= 0) continue;
      const int Share = ClampToInt((Extra + Fitted - 1) / Fitted);
      for (int Line = std::max(From, FFirst); Line <= std::min(To, FLast); ++Line)
        if (Shown(Along(), Line)) Demand(Line, Share);
    }
  }

  TMStringGrid& FGrid;
  bool FCols;
  int FFirst;
  int FLast;
  std::vector<int> FNeeds;
  TTextExtents FExtents;
  TGridMetrics FMetrics;
};

namespace {

void CheckFitRange(int First, int Last, int Count) {
  if (First > Last) return;
  if (First < 0 || Last >= Count) RaiseGridError(QString::fromLatin1(SIndexOutOfRange));
}

}  // namespace

void TMStringGrid::AutoFitColumns(int First, int Last) {
  CheckFitRange(First, Last, FColCount);
  if (First > Last) return;
  SetLineSizes(tr("Fit Column Widths"), true, TContentFit(*this, true, First, Last).ChangedSizes());
}

void TMStringGrid::AutoFitRows(int First, int Last) {
  CheckFitRange(First, Last, FRowCount);
  if (First > Last) return;
  SetLineSizes(tr("Fit Row Heights"), false, TContentFit(*this, false, First, Last).ChangedSizes());
}

void TMStringGrid::FitLineToContent(bool IsCol, int Index) {
  if (IsCol) {
    AutoFitColumns(Index, Index);
  } else {
    AutoFitRows(Index, Index);
  }
}

}  // namespace MGrids
