/*
 * Builds the model page. TGeneratedOrders computes every cell, span, colour and alignment from the
 * row number alone. TCityFilter sits between it and the model grid and keeps only the rows whose
 * city holds the search text. TModelDemoForm wires them together. Typing restarts a 250 ms
 * single-shot timer whose timeout hands the text to the proxy and refreshes the row count, and a
 * click on a column heading asks the proxy to sort.
 */
#include "ModelDemo.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int GeneratedRows = 1'000'000;
// Six headings give six columns. Column 5, "Note", falls to the default case and is always empty;
// only the spans from column 3 cover it.
constexpr std::array<const char*, 6> Headings = {"Order", "City", "Product", "Quantity", "Price", "Note"};
constexpr std::array<const char*, 8> Cities = {"Berlin", "Lisbon", "Oslo",  "Porto",
                                               "Quito",  "Rome",   "Sofia", "Tokyo"};
constexpr std::array<const char*, 5> Products = {"anchor", "bolt", "cable", "drill", "engine"};

// A table computed from the row number, nothing stored: every seventh order
// carries a note that spans its row's last three cells and the next row's,
// and every hundredth order a city that spans three rows.
class TGeneratedOrders : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : GeneratedRows; }
  int columnCount(const QModelIndex& Parent = {}) const override {
    return Parent.isValid() ? 0 : static_cast<int>(Headings.size());
  }

  QVariant data(const QModelIndex& Index, int Role) const override {
    const int Row = Index.row();
    if (Role == Qt::BackgroundRole) {
      // Note rows colour the whole span's top-left cell. City blocks colour the first of their
      // three rows.
      if (Index.column() == 3 && HasNote(Row)) return QBrush(QColor(255, 236, 179));
      if (Index.column() == 1 && HasCityBlock(Row)) return QBrush(QColor(200, 230, 255));
      return {};
    }
    // Quantity, price and note columns are right-aligned as numbers, except on note rows, whose
    // spanning text keeps the default alignment.
    if (Role == Qt::TextAlignmentRole && Index.column() >= 3 && !HasNote(Row))
      return int(Qt::AlignRight | Qt::AlignVCenter);
    if (Role != Qt::DisplayRole) return {};
    switch (Index.column()) {
      case 0:
        return Row + 1;
      case 1:
        // Row 0 gives Berlin, row 1 gives index 7 (Tokyo), row 2 gives 14 % 8 = 6 (Sofia). Row * 7
        // stays near seven million, well inside int.
        return QString::fromLatin1(Cities[static_cast<std::size_t>(Row * 7 % 8)]);
      case 2:
        return QString::fromLatin1(Products[static_cast<std::size_t>(Row * 3 % 5)]);
      case 3:
        return HasNote(Row) ? QStringLiteral("order %1 ships with the next one").arg(Row + 1)
                            : QVariant(1 + Row * 13 % 40);
      case 4:
        // Row 1 gives 5 + 31 = 36 and cents 01, so "36.01". Row 0 gives "5.00".
        return QStringLiteral("%1.%2").arg(5 + Row * 31 % 200).arg(Row % 100, 2, 10, QLatin1Char('0'));
      default:
        return QString();
    }
  }

  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
    if (Role != Qt::DisplayRole) return {};
    // Vertical headings number the rows from 1.
    if (Orientation == Qt::Vertical) return Section + 1;
    return QString::fromLatin1(Headings[static_cast<std::size_t>(Section)]);
  }

  QSize span(const QModelIndex& Index) const override {
    // Width counts columns and height rows. A note at row 3 covers columns 3 to 5 of rows 3 and 4.
    if (Index.column() == 3 && HasNote(Index.row())) return {3, 2};
    if (Index.column() == 1 && HasCityBlock(Index.row())) return {1, 3};
    return {1, 1};
  }

 private:
  // Notes fall on rows 3, 10, 17, seven apart, so no two-row note span overlaps the next one. City
  // blocks start at rows 50, 150 and so on.
  static bool HasNote(int Row) { return Row % 7 == 3; }
  static bool HasCityBlock(int Row) { return Row % 100 == 50; }
};

}  // namespace

void TCityFilter::SetSearch(const QString& Text) {
  // An unchanged text returns early, so the costly rebuild below runs only on a real change.
  if (Text == FSearch) return;
  FSearch = Text;
  invalidate();
}

bool TCityFilter::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const {
  // An empty search keeps every row. Otherwise the match is case-insensitive on column 1: "to"
  // keeps Porto, Quito and Tokyo.
  return FSearch.isEmpty() || sourceModel()
                                  ->index(SourceRow, 1, SourceParent)
                                  .data()
                                  .toString()
                                  .contains(FSearch, Qt::CaseInsensitive);
}

TModelDemoForm::TModelDemoForm(QWidget* Parent)
    : QWidget(Parent),
      FSource(new TGeneratedOrders(this)),
      FProxy(new TCityFilter(this)),
      FGrid(new MGrids::TMModelGrid(this)),
      FSearch(new QLineEdit(this)),
      FCount(new QLabel(this)) {
  setWindowTitle(tr("MGrids: a model grid over a million rows"));
  FProxy->setSourceModel(FSource);
  FGrid->SetModel(FProxy);
  FGrid->SetOptions(FGrid->Options() + MGrids::goColSizing + MGrids::goRangeSelect + MGrids::goFixedRowClick +
                    MGrids::goFixedHotTrack);
  // Grid column N shows model column N - 1, as the heading click below shows. These widths go to
  // Product, Quantity and Note.
  FGrid->SetColWidths(3, 90);
  FGrid->SetColWidths(4, 80);
  FGrid->SetColWidths(6, 140);
  // A click on a column heading sorts by it, a second one the other way.
  FGrid->OnFixedCellClick = [this](Platform::TObject*, int ACol, int ARow) {
    // Row 0 is the heading row. Column 0 is the corner above the row numbers, which sorts nothing.
    if (ARow == 0 && ACol > 0) SortBy(ACol - 1);
  };

  FSearch->setPlaceholderText(tr("Filter by city"));
  FSearch->setClearButtonEnabled(true);
  FFilterPause.setSingleShot(true);
  FFilterPause.setInterval(250);
  // Each keystroke restarts the timer, so the filter runs 250 ms after the last one.
  connect(FSearch, &QLineEdit::textChanged, &FFilterPause, qOverload<>(&QTimer::start));
  connect(&FFilterPause, &QTimer::timeout, this, &TModelDemoForm::ApplyFilter);

  auto* Bar = new QHBoxLayout;
  Bar->addWidget(new QLabel(tr("Search:"), this));
  Bar->addWidget(FSearch, 1);
  Bar->addWidget(FCount);
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Bar);
  Layout->addWidget(FGrid, 1);
  resize(760, 520);
  // Before any search the label shows all 1,000,000 rows, grouped by the locale.
  ShowRowCount();
}

void TModelDemoForm::ApplyFilter() {
  FProxy->SetSearch(FSearch->text());
  ShowRowCount();
}

void TModelDemoForm::SortBy(int Column) {
  // A second click on the same column turns ascending into descending. A third click, or a click
  // on any other column, starts ascending again. FSortColumn begins at -1, so the first click is
  // always ascending.
  FSortOrder =
      Column == FSortColumn && FSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  FSortColumn = Column;
  // Only the proxy's order changes; the generated source has no order to change.
  FProxy->sort(Column, FSortOrder);
}

void TModelDemoForm::ShowRowCount() { FCount->setText(tr("%L1 rows").arg(FProxy->rowCount())); }
