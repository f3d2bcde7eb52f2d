#include "GridDesignerPlugins.h"

#include "MGrids.h"

namespace MGrids {

TGridDesignerEntry::TGridDesignerEntry(QString ClassName, QString ToolTip, TFactory Factory, QObject* Parent)
    : QObject(Parent),
      FClassName(std::move(ClassName)),
      FToolTip(std::move(ToolTip)),
      FFactory(std::move(Factory)) {}

void TGridDesignerEntry::initialize(QDesignerFormEditorInterface* Core) {
  // Designer hands its form editor; QUiLoader initializes with none.
  FDesigner = Core;
  FInitialized = true;
}

QString TGridDesignerEntry::domXml() const {
  // A new grid comes in at a size that shows a few rows and columns.
  return QStringLiteral(
             "<ui language=\"c++\"><widget class=\"%1\" name=\"grid\">"
             "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>320</width><height>200</height></rect>"
             "</property></widget></ui>")
      .arg(FClassName);
}

namespace {

// On a form in Designer the grid is being designed: it sizes lines with the
// mouse but neither selects nor edits.
template <typename TGrid>
QWidget* NewGrid(QWidget* Parent, bool Designing) {
  auto* Grid = new TGrid(Parent);
  if (Designing) Grid->SetComponentState(Grid->ComponentState() + Platform::TComponentStateFlag::csDesigning);
  return Grid;
}

}  // namespace

TGridDesignerPlugins::TGridDesignerPlugins(QObject* Parent) : QObject(Parent) {
  FEntries = {
      new TGridDesignerEntry(QStringLiteral("MGrids::TMStringGrid"),
                             QStringLiteral("A string grid with merged cells"), NewGrid<TMStringGrid>, this),
      new TGridDesignerEntry(QStringLiteral("MGrids::TMDrawGrid"),
                             QStringLiteral("A grid with merged cells that the application draws"),
                             NewGrid<TMDrawGrid>, this)};
}

}  // namespace MGrids
