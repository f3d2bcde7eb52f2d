// The grid's properties in the component stream: the published ones that
// differ from their defaults, then the individually set line sizes.

#include "mgrids/AreaRules.h"
#include "mgrids/CustomGrid.h"
#include "mgrids/MergedRegistry.h"

#include "platform/Stream.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>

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

constexpr int LastTextAlign = TO_EDITCONTROL;

TGridRect ReadArea(Platform::TReader& Reader) {
  TGridRect Area;
  Area.Left = Reader.ReadInteger();
  Area.Top = Reader.ReadInteger();
  Area.Right = Reader.ReadInteger();
  Area.Bottom = Reader.ReadInteger();
  if (Area.Left < 0 || Area.Top < 0 || Area.Right < Area.Left || Area.Bottom < Area.Top)
    throw Platform::EReadError(QStringLiteral("Invalid merged area"));
  return Area;
}

}  // namespace

void TMCustomGrid::DefineLook(Platform::TFiler& Filer, const TMCustomGrid* Ancestor) {
  // Written when it differs from the ancestor's value or, without one, from
  // a new grid's; an enumeration or colour as its integer value. A value
  // outside the type's range is a damaged stream.
  auto DefineValue = [&](const char* Name, int Value, bool Stored, int Lowest, int Highest,
                         std::function<void(int)> Set) {
    Filer.DefineProperty(
        QLatin1String(Name),
        [Set = std::move(Set), Lowest, Highest](Platform::TReader& R) {
          const int Read = R.ReadInteger();
          if (Read < Lowest || Read > Highest)
            throw Platform::EReadError(QStringLiteral("Invalid property value"));
          Set(Read);
        },
        [Value](Platform::TWriter& W) { W.WriteInteger(Value); }, Stored);
  };
  auto Differs = [this, Ancestor](int TMCustomGrid::*Field, int Default) {
    return this->*Field != (Ancestor ? Ancestor->*Field : Default);
  };
  constexpr int AnyInt = std::numeric_limits<int>::min();
  constexpr int MaxInt = std::numeric_limits<int>::max();
  DefineValue("GridLineWidth", FGridLineWidth, Differs(&TMCustomGrid::FGridLineWidth, 1), AnyInt, MaxInt,
              [this](int V) { SetGridLineWidth(V); });
  DefineValue("DrawingStyle", FDrawingStyle,
              FDrawingStyle != (Ancestor ? Ancestor->FDrawingStyle : gdsThemed), gdsClassic, gdsGradient,
              [this](int V) { SetDrawingStyle(static_cast<TGridDrawingStyle>(V)); });
  DefineValue("BorderStyle", FBorderStyle,
              FBorderStyle != (Ancestor ? Ancestor->FBorderStyle : Platform::bsSingle), Platform::bsNone,
              Platform::bsSingle, [this](int V) { SetBorderStyle(static_cast<TBorderStyle>(V)); });
  DefineValue("ScrollBars", FScrollBars, FScrollBars != (Ancestor ? Ancestor->FScrollBars : Platform::ssBoth),
              Platform::ssNone, Platform::ssBoth,
              [this](int V) { SetScrollBars(static_cast<TScrollStyle>(V)); });
  DefineValue("FixedColor", FFixedColor, Differs(&TMCustomGrid::FFixedColor, Platform::clBtnFace), AnyInt,
              MaxInt, [this](int V) { SetFixedColor(V); });
  DefineValue("GradientStartColor", FGradientStartColor,
              Differs(&TMCustomGrid::FGradientStartColor, Platform::clWhite), AnyInt, MaxInt,
              [this](int V) { SetGradientStartColor(V); });
  // Without an ancestor the end colour is compared with the shade it starts
  // as, which the grid works out afresh.
  DefineValue("GradientEndColor", FGradientEndColor,
              Ancestor ? FGradientEndColor != Ancestor->FGradientEndColor : GradientEndColorStored(), AnyInt,
              MaxInt, [this](int V) { SetGradientEndColor(V); });
  DefineValue("Color", FColor, Differs(&TMCustomGrid::FColor, Platform::clWindow), AnyInt, MaxInt,
              [this](int V) { SetColor(V); });
  Filer.DefineProperty(
      QStringLiteral("DefaultDrawing"), [this](Platform::TReader& R) { SetDefaultDrawing(R.ReadBoolean()); },
      [this](Platform::TWriter& W) { W.WriteBoolean(FDefaultDrawing); },
      FDefaultDrawing != (Ancestor ? Ancestor->FDefaultDrawing : true));
}

void TMCustomGrid::DefineMergedCells(Platform::TFiler& Filer, const TMCustomGrid* Ancestor) {
  // Each area as its four edges and its text alignment. Without an ancestor
  // the property is written only when there are areas.
  const bool HasData = Ancestor ? Ancestor->MergedAreas() != MergedAreas() : FMergedObjects->Count() > 0;
  Filer.DefineProperty(
      QStringLiteral("MergedCells"),
      [this](Platform::TReader& R) {
        // Read whole before the registry changes: a damaged list leaves the
        // areas as they were.
        std::vector<TGridRect> Areas;
        std::vector<TTextAlign> Aligns;
        R.ReadListBegin();
        while (!R.EndOfList()) {
          const TGridRect Area = ReadArea(R);
          if (CrossesFixedLines(Area, FFixedCols, FFixedRows))
            throw Platform::EReadError(QStringLiteral("Invalid merged area"));
          const int Align = R.ReadInteger();
          if (Align < 0 || Align > LastTextAlign)
            throw Platform::EReadError(QStringLiteral("Invalid merged area"));
          Areas.push_back(Area);
          Aligns.push_back(static_cast<TTextAlign>(Align));
        }
        R.ReadListEnd();
        if (!AreasDisjoint(Areas)) throw Platform::EReadError(QStringLiteral("Invalid merged area"));
        FMergedObjects->ClearAreas();
        for (std::size_t I = 0; I < Areas.size(); ++I) {
          FMergedObjects->AddArea(Areas[I]);
          FMergedObjects->ItemAt(FMergedObjects->Count() - 1)->FTextAlign = Aligns[I];
        }
        Invalidate();
        Q_EMIT mergedAreasChanged();
      },
      [this](Platform::TWriter& W) {
        W.WriteListBegin();
        for (int Index = 0; Index < FMergedObjects->Count(); ++Index) {
          const TMergedCellsItem& Item = *FMergedObjects->ItemAt(Index);
          W.WriteInteger(Item.FMergedGridRect.Left);
          W.WriteInteger(Item.FMergedGridRect.Top);
          W.WriteInteger(Item.FMergedGridRect.Right);
          W.WriteInteger(Item.FMergedGridRect.Bottom);
          W.WriteInteger(Item.FTextAlign);
        }
        W.WriteListEnd();
      },
      HasData);
}

void TMCustomGrid::DefineProperties(Platform::TFiler& Filer) {
  TCustomControl::DefineProperties(Filer);
  auto* Ancestor = dynamic_cast<TMCustomGrid*>(Filer.Ancestor());

  // A published property is written when it differs from the ancestor's
  // value, or without an ancestor from the grid's default. Counts come
  // before the sizes that are read against them.
  // A stream's value above Limit is refused as a read error: a count no
  // grid line can be addressed at is damage, not a grid to build.
  auto DefineInteger = [&](const char* Name, int (TMCustomGrid::*Get)() const, void (TMCustomGrid::*Set)(int),
                           int Default, int Limit = std::numeric_limits<int>::max()) {
    const int Reference = Ancestor ? (Ancestor->*Get)() : Default;
    Filer.DefineProperty(
        QLatin1String(Name),
        [this, Set, Limit](Platform::TReader& R) {
          const int Value = R.ReadInteger();
          if (Value > Limit) throw Platform::EReadError(QStringLiteral("Invalid property value"));
          (this->*Set)(Value);
        },
        [this, Get](Platform::TWriter& W) { W.WriteInteger((this->*Get)()); }, (this->*Get)() != Reference);
  };
  DefineInteger("ColCount", &TMCustomGrid::ColCount, &TMCustomGrid::SetColCount, 5, MaxExtentCount - 1);
  DefineInteger("DefaultColWidth", &TMCustomGrid::DefaultColWidth, &TMCustomGrid::SetDefaultColWidth, 64);
  DefineInteger("DefaultRowHeight", &TMCustomGrid::DefaultRowHeight, &TMCustomGrid::SetDefaultRowHeight, 24);
  DefineInteger("FixedCols", &TMCustomGrid::FixedCols, &TMCustomGrid::SetFixedCols, 1);
  DefineInteger("RowCount", &TMCustomGrid::RowCount, &TMCustomGrid::SetRowCount, 5, MaxExtentCount - 1);
  DefineInteger("FixedRows", &TMCustomGrid::FixedRows, &TMCustomGrid::SetFixedRows, 1);
  const TGridOptions ReferenceOptions = Ancestor ? Ancestor->FOptions : DefaultGridOptions;
  Filer.DefineProperty(
      QStringLiteral("Options"), [this](Platform::TReader& R) { SetOptions(NamesToOptions(R.ReadSet())); },
      [this](Platform::TWriter& W) { W.WriteSet(OptionsToNames(FOptions)); }, FOptions != ReferenceOptions);
  DefineLook(Filer, Ancestor);
  DefineMergedCells(Filer, Ancestor);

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
