/*
 * Keeps item texts and spans in two vectors indexed by row. Each row method below changes both
 * vectors between its matching begin and end calls or layout signals, so a span moves, goes or
 * comes with the row it is anchored at. A row holds at most one span, with its column, size and
 * colour, and span() and data() answer from it for that anchor item only. A grid can call span()
 * item by item, with every call counted, or, when OffersAllSpans is set, read the whole list once
 * through AllSpansRole on an invalid index.
 */
#pragma once
// A small table model with spans for the model grid's tests: texts that name
// their item ("r3c1" for the item first placed at row 3, column 1), spans that
// travel with their rows, a background colour per span, counted span()
// calls, and rows that insert, remove, move and sort as real models do.

#include "mgrids/ModelGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <numeric>
#include <vector>

namespace MGridsTest {

class SpanTableModel : public QAbstractTableModel {
 public:
  // Texts and SpanOfRow start with one entry per row, and each row method below keeps the two the
  // same length.
  SpanTableModel(int Rows, int Cols) : Cols(Cols) {
    for (int Row = 0; Row < Rows; ++Row) Texts.push_back(RowTexts(Row));
    SpanOfRow.assign(static_cast<std::size_t>(Rows), {});
  }

  // A span anchored at a row travels with that row.
  struct RowSpan {
    // Col -1 marks a row with no span.
    int Col = -1;
    QSize Size;
    QColor Color;
  };

  void SetSpan(int Row, int Col, int RowSpanCount, int ColSpanCount, QColor Color = QColor(Qt::red)) {
    // Replaces any earlier span at that row; QSize takes columns as its width and rows as its
    // height. Row must be an existing row, since nothing checks it.
    SpanOfRow[static_cast<std::size_t>(Row)] = {Col, QSize(ColSpanCount, RowSpanCount), Color};
  }

  int rowCount(const QModelIndex& Parent = {}) const override {
    return Parent.isValid() ? 0 : static_cast<int>(Texts.size());
  }
  int columnCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : Cols; }

  QVariant data(const QModelIndex& Index, int Role) const override {
    // An invalid index answers only AllSpansRole, and only when OffersAllSpans is set; each of
    // those answers is counted.
    if (!Index.isValid()) {
      if (Role != MGrids::AllSpansRole || !OffersAllSpans) return {};
      ++AllSpansAsked;
      return QVariant::fromValue(AllSpans());
    }
    const RowSpan& Span = SpanOfRow[static_cast<std::size_t>(Index.row())];
    if (Role == Qt::DisplayRole || Role == Qt::EditRole)
      return Texts[static_cast<std::size_t>(Index.row())][Index.column()];
    if (Role == Qt::BackgroundRole && Span.Col == Index.column()) return QBrush(Span.Color);
    return {};
  }

  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
    if (Role != Qt::DisplayRole) return {};
    return Orientation == Qt::Horizontal ? QStringLiteral("C%1").arg(Section)
                                         : QStringLiteral("R%1").arg(Section);
  }

  // Every call is counted. Only the anchor item of a row's span gets its size; every other item
  // gets 1 by 1.
  QSize span(const QModelIndex& Index) const override {
    ++SpanCalls;
    const RowSpan& Span = SpanOfRow[static_cast<std::size_t>(Index.row())];
    return Span.Col == Index.column() ? Span.Size : QSize(1, 1);
  }

  Qt::ItemFlags flags(const QModelIndex& Index) const override {
    Qt::ItemFlags Flags = QAbstractTableModel::flags(Index);
    // ReadOnlyCol stays -1 unless a test sets it, which leaves every column editable.
    if (Index.isValid() && Index.column() != ReadOnlyCol) Flags |= Qt::ItemIsEditable;
    return Flags;
  }

  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override {
    // A refused value returns false and leaves the text as it was; a value that is taken emits
    // dataChanged for that single item.
    if (!Index.isValid() || Role != Qt::EditRole || Value.toString() == RefusedText) return false;
    Texts[static_cast<std::size_t>(Index.row())][Index.column()] = Value.toString();
    Q_EMIT dataChanged(Index, Index, {Role});
    return true;
  }

  void InsertRowsAt(int Row, int Count) {
    beginInsertRows({}, Row, Row + Count - 1);
    for (int I = 0; I < Count; ++I) {
      // Inserted rows are named from 1000 plus their position, so InsertRowsAt(0, 2) adds r1000c0
      // and r1001c0 in column 0. They start with no span.
      Texts.insert(Texts.begin() + Row + I, RowTexts(1000 + Row + I));
      SpanOfRow.insert(SpanOfRow.begin() + Row + I, RowSpan{});
    }
    endInsertRows();
  }

  void RemoveRowsAt(int Row, int Count) {
    beginRemoveRows({}, Row, Row + Count - 1);
    Texts.erase(Texts.begin() + Row, Texts.begin() + Row + Count);
    SpanOfRow.erase(SpanOfRow.begin() + Row, SpanOfRow.begin() + Row + Count);
    endRemoveRows();
  }

  // Moves the row at From so that it comes before the row now at To.
  void MoveRow(int From, int To) {
    beginMoveRows({}, From, From, {}, To);
    // Erasing the row first shifts the later rows up one, so a later target drops by one:
    // MoveRow(0, 3) erases row 0 and inserts at 2, landing before the row that was at 3.
    const int Target = To > From ? To - 1 : To;
    auto MoveOne = [&](auto& List) {
      auto Item = List[static_cast<std::size_t>(From)];
      List.erase(List.begin() + From);
      List.insert(List.begin() + Target, Item);
    };
    MoveOne(Texts);
    MoveOne(SpanOfRow);
    endMoveRows();
  }

  // Reverses the rows as a sort does: a layout change with persistent
  // indexes moved along.
  void ReverseRows() {
    Q_EMIT layoutAboutToBeChanged();
    // Persistent indexes are remapped from row r to Rows - 1 - r before layoutChanged, so views
    // holding them keep their items.
    const QModelIndexList Before = persistentIndexList();
    const int Rows = rowCount();
    std::reverse(Texts.begin(), Texts.end());
    std::reverse(SpanOfRow.begin(), SpanOfRow.end());
    QModelIndexList After;
    for (const QModelIndex& Index : Before) After.push_back(index(Rows - 1 - Index.row(), Index.column()));
    changePersistentIndexList(Before, After);
    Q_EMIT layoutChanged();
  }

  void ResetTo(int Rows) {
    beginResetModel();
    Texts.clear();
    for (int Row = 0; Row < Rows; ++Row) Texts.push_back(RowTexts(2000 + Row));
    SpanOfRow.assign(static_cast<std::size_t>(Rows), {});
    endResetModel();
  }

  QList<QRect> AllSpans() const {
    QList<QRect> Spans;
    // QRect takes the column as x and the row as y, sized columns by rows as span() answers.
    for (std::size_t Row = 0; Row < SpanOfRow.size(); ++Row)
      if (SpanOfRow[Row].Col >= 0)
        Spans.push_back(QRect(QPoint(SpanOfRow[Row].Col, int(Row)), SpanOfRow[Row].Size));
    return Spans;
  }

  bool OffersAllSpans = false;
  int ReadOnlyCol = -1;
  QString RefusedText = QStringLiteral("refused");
  // Mutable because the const span() and data() count through them.
  mutable int SpanCalls = 0;
  mutable int AllSpansAsked = 0;

 private:
  std::vector<QString> RowTexts(int Row) const {
    std::vector<QString> Row_;
    for (int Col = 0; Col < Cols; ++Col) Row_.push_back(QStringLiteral("r%1c%2").arg(Row).arg(Col));
    return Row_;
  }

  int Cols;
  std::vector<std::vector<QString>> Texts;
  std::vector<RowSpan> SpanOfRow;
};

}  // namespace MGridsTest
