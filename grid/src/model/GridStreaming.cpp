// The grid's properties in the component stream: the published ones that
// differ from their defaults, then the individually set line sizes.

#include "MGrids.h"

#include "platform/Stream.h"

#include <algorithm>
#include <array>

namespace MGrids {

namespace {

constexpr std::array<const char*, 18> OptionNames{
    "goFixedVertLine",     "goFixedHorzLine", "goVertLine",     "goHorzLine",         "goRangeSelect",
    "goDrawFocusSelected", "goRowSizing",     "goColSizing",    "goRowMoving",        "goColMoving",
    "goEditing",           "goTabs",          "goRowSelect",    "goAlwaysShowEditor", "goThumbTracking",
    "goFixedColClick",     "goFixedRowClick", "goFixedHotTrack"};

QStringList OptionsToNames(TGridOptions Options) {
  QStringList Names;
  for (std::size_t I = 0; I < OptionNames.size(); ++I)
    if (Options.Contains(static_cast<TGridOption>(I))) Names << QLatin1String(OptionNames[I]);
  return Names;
}

TGridOptions NamesToOptions(const QStringList& Names) {
  TGridOptions Options;
  for (const QString& Name : Names) {
    const auto Found = std::find_if(OptionNames.begin(), OptionNames.end(),
                                    [&](const char* Known) { return Name == QLatin1String(Known); });
    if (Found == OptionNames.end()) throw Platform::EReadError(QStringLiteral("Invalid property value"));
    Options += static_cast<TGridOption>(Found - OptionNames.begin());
  }
  return Options;
}

}  // namespace

void TMCustomGrid::DefineProperties(Platform::TFiler& Filer) {
  TCustomControl::DefineProperties(Filer);
  auto* Ancestor = dynamic_cast<TMCustomGrid*>(Filer.Ancestor());

  // A published property is written when it differs from the ancestor's
  // value, or without an ancestor from the grid's default. Counts come
  // before the sizes that are read against them.
  auto DefineInteger = [&](const char* Name, int (TMCustomGrid::*Get)() const, void (TMCustomGrid::*Set)(int),
                           int Default) {
    const int Reference = Ancestor ? (Ancestor->*Get)() : Default;
    Filer.DefineProperty(
        QLatin1String(Name), [this, Set](Platform::TReader& R) { (this->*Set)(R.ReadInteger()); },
        [this, Get](Platform::TWriter& W) { W.WriteInteger((this->*Get)()); }, (this->*Get)() != Reference);
  };
  DefineInteger("ColCount", &TMCustomGrid::ColCount, &TMCustomGrid::SetColCount, 5);
  DefineInteger("DefaultColWidth", &TMCustomGrid::DefaultColWidth, &TMCustomGrid::SetDefaultColWidth, 64);
  DefineInteger("DefaultRowHeight", &TMCustomGrid::DefaultRowHeight, &TMCustomGrid::SetDefaultRowHeight, 24);
  DefineInteger("FixedCols", &TMCustomGrid::FixedCols, &TMCustomGrid::SetFixedCols, 1);
  DefineInteger("RowCount", &TMCustomGrid::RowCount, &TMCustomGrid::SetRowCount, 5);
  DefineInteger("FixedRows", &TMCustomGrid::FixedRows, &TMCustomGrid::SetFixedRows, 1);
  const TGridOptions ReferenceOptions = Ancestor ? Ancestor->FOptions : DefaultGridOptions;
  Filer.DefineProperty(
      QStringLiteral("Options"), [this](Platform::TReader& R) { SetOptions(NamesToOptions(R.ReadSet())); },
      [this](Platform::TWriter& W) { W.WriteSet(OptionsToNames(FOptions)); }, FOptions != ReferenceOptions);

  if (!FSaveCellExtents) return;
  // With an inherited form, only sizes that differ from the ancestor's are
  // written; without one, any individually set size is.
  auto HasData = [Ancestor](TExtentArray TMCustomGrid::*Extents, const TMCustomGrid& Self) {
    return Ancestor ? !SameExtents(Ancestor->*Extents, Self.*Extents) : (Self.*Extents).Present();
  };
  Filer.DefineProperty(
      QStringLiteral("ColWidths"), [this](Platform::TReader& R) { ReadColWidths(R); },
      [this](Platform::TWriter& W) { WriteColWidths(W); }, HasData(&TMCustomGrid::FColWidths, *this));
  Filer.DefineProperty(
      QStringLiteral("RowHeights"), [this](Platform::TReader& R) { ReadRowHeights(R); },
      [this](Platform::TWriter& W) { WriteRowHeights(W); }, HasData(&TMCustomGrid::FRowHeights, *this));
}

}  // namespace MGrids
