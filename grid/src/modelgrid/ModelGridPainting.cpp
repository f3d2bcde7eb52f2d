// Drawing a model's items: the background, font, colour, check box, icon and
// text an item's roles ask for, and the headings from headerData.

#include "mgrids/ModelGrid.h"

#include "mgrids/StringGrid.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace MGrids {

namespace {

// The box position a Qt alignment names; an alignment without a vertical
// part is centred vertically, as Qt's item views centre it.
TTextAlign BoxAlignOf(Qt::Alignment Align) {
  const int Row = Align & Qt::AlignTop ? 0 : (Align & Qt::AlignBottom ? 2 : 1);
  const int Col = Align & Qt::AlignHCenter ? 1 : (Align & (Qt::AlignRight | Qt::AlignTrailing) ? 2 : 0);
  return static_cast<TTextAlign>(Row * 3 + Col);
}

TTextAlign AlignOf(const QVariant& Role, TTextAlign Default) {
  return Role.isValid() ? BoxAlignOf(Qt::Alignment(Role.toInt())) : Default;
}

// The colour a brush or colour role holds; invalid when it holds neither.
QColor ColorOf(const QVariant& Role) {
  if (Role.metaType() == QMetaType::fromType<QBrush>()) return Role.value<QBrush>().color();
  if (Role.metaType() == QMetaType::fromType<QColor>()) return Role.value<QColor>();
  return {};
}

}  // namespace

TGridCoord TMModelGrid::ItemCell(int ACol, int ARow) const {
  const TGridRect Area = MergedAreaAt(ACol, ARow);
  return Area == NoMergedRect ? TGridCoord{ACol, ARow} : Area.TopLeft();
}

void TMModelGrid::PaintCellBackground(const TRect& ARect, TColor AColor, TGridDrawState AState, int ACol,
                                      int ARow) {
  if (!AState.Contains(gdFixed)) {
    const TGridCoord Item = ItemCell(ACol, ARow);
    if (const QModelIndex Index = IndexAt(Item.X, Item.Y); Index.isValid()) {
      if (const QColor Color = ColorOf(Index.data(Qt::BackgroundRole)); Color.isValid())
        AColor = Platform::FromQColor(Color);
    }
  }
  TMCustomDrawGrid::PaintCellBackground(ARect, AColor, AState, ACol, ARow);
}

void TMModelGrid::PaintCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  // Outside a paint there is no canvas to draw on.
  if (FDefaultDrawing && Canvas() && FModel) {
    if (IsFixedCell(ACol, ARow) && (ACol < FHeaderLines || ARow < FHeaderLines)) {
      PaintHeader(ACol, ARow, ARect);
    } else if (const TMergedLookup Found = FindMergedArea(ACol, ARow); !Found.Found()) {
      PaintItem(IndexAt(ACol, ARow), ARect, AState);
    } else if (IsMergedPaintCell(Found, ACol, ARow)) {
      // An area shows its top-left item once, over the whole area.
      PaintItem(IndexAt(Found.Rect().Left, Found.Rect().Top), ARect, AState);
    }
  }
  TMCustomDrawGrid::PaintCell(ACol, ARow, ARect, AState);
}

void TMModelGrid::PaintHeader(int ACol, int ARow, const TRect& ARect) {
  // The corner belongs to neither heading.
  if (ACol < FHeaderLines && ARow < FHeaderLines) return;
  const bool Horizontal = ARow < FHeaderLines;
  const int Section = Horizontal ? ACol - FHeaderLines : ARow - FHeaderLines;
  const Qt::Orientation Orientation = Horizontal ? Qt::Horizontal : Qt::Vertical;
  const QString Text = FModel->headerData(Section, Orientation, Qt::DisplayRole).toString();
  if (Text.isEmpty()) return;
  int Width = 0;
  int Height = 0;
  PaintCellText(*Canvas(), Text,
                AlignOf(FModel->headerData(Section, Orientation, Qt::TextAlignmentRole), TO_CENTERCENTER),
                ARect, Width, Height);
}

void TMModelGrid::PaintItem(const QModelIndex& Index, const TRect& ARect, TGridDrawState AState) {
  if (!Index.isValid()) return;
  Platform::TCanvas& C = *Canvas();
  const int Saved = C.SaveDC();
  TRect TextRect = ARect;
  const int Gap = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;

  if (const QVariant Check = Index.data(Qt::CheckStateRole); Check.isValid()) {
    QStyleOptionViewItem Option;
    Option.initFrom(this);
    const int Side = style()->pixelMetric(QStyle::PM_IndicatorWidth, &Option, this);
    const TRect Box{TextRect.Left + Gap, ARect.Top + (ARect.Height() - Side) / 2, TextRect.Left + Gap + Side,
                    ARect.Top + (ARect.Height() - Side) / 2 + Side};
    const auto State = static_cast<Qt::CheckState>(Check.toInt());
    C.DrawClipped(Box, ARect, [&](QPainter& Painter, const QRect& Device) {
      Option.rect = Device;
      Option.state = State == Qt::Checked            ? Option.state | QStyle::State_On
                     : State == Qt::PartiallyChecked ? Option.state | QStyle::State_NoChange
                                                     : Option.state | QStyle::State_Off;
      style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &Option, &Painter, this);
    });
    TextRect.Left = Box.Right;
  }

  if (const QVariant Decoration = Index.data(Qt::DecorationRole); Decoration.isValid()) {
    const int Side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const TRect Box{TextRect.Left + Gap, ARect.Top + (ARect.Height() - Side) / 2, TextRect.Left + Gap + Side,
                    ARect.Top + (ARect.Height() - Side) / 2 + Side};
    C.DrawClipped(Box, ARect, [&](QPainter& Painter, const QRect& Device) {
      if (Decoration.metaType() == QMetaType::fromType<QIcon>()) {
        Decoration.value<QIcon>().paint(&Painter, Device);
      } else if (Decoration.metaType() == QMetaType::fromType<QPixmap>()) {
        Painter.drawPixmap(Device, Decoration.value<QPixmap>());
      } else if (const QColor Color = ColorOf(Decoration); Color.isValid()) {
        Painter.fillRect(Device, Color);
      }
    });
    TextRect.Left = Box.Right;
  }

  const QString Text = Index.data(Qt::DisplayRole).toString();
  if (!Text.isEmpty()) {
    // An item's own font size is scaled by the zoom as the grid's is.
    if (const QVariant Font = Index.data(Qt::FontRole); Font.metaType() == QMetaType::fromType<QFont>())
      C.Font().Font = ZoomedFont(Font.value<QFont>().resolve(font()));
    // A selected item keeps the highlight's text colour, as it keeps its
    // background.
    if (!AState.Contains(gdSelected)) {
      if (const QColor Color = ColorOf(Index.data(Qt::ForegroundRole)); Color.isValid())
        C.Font().Color = Platform::FromQColor(Color);
    }
    int Width = 0;
    int Height = 0;
    // Without an alignment of its own an item sits as in Qt's item views.
    PaintCellText(C, Text, AlignOf(Index.data(Qt::TextAlignmentRole), TO_CENTERLEFT), TextRect, Width,
                  Height);
  }
  C.RestoreDC(Saved);
}

}  // namespace MGrids
