/*
 * Builds a row of tool buttons that formats the grid's selected block. Each button or menu action
 * either fills a TCellFormat with just the field it changes or asks for a block outline. It then
 * hands the work to Record, which runs it inside RecordBlockChange under the action's name. The
 * Bold and Italic toggles follow the current cell through FollowCurrentCell, which runs at
 * construction and after each change of the grid's current cell or cell formats.
 */
#include "FormatBar.h"

#include "platform/Exceptions.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>

#include <utility>
#include <vector>

using namespace MGrids;

namespace {

// Runs Body as the form runs its handlers: an exception goes to the
// application's handler.
template <typename F>
auto Guarded(F Body) {
  // Signal arguments are ignored, and exceptions from Body go through Platform::Guarded.
  return [Body](auto&&...) { Platform::Guarded(Body); };
}

QToolButton* MakeButton(const QString& Caption, QWidget* Parent) {
  auto* Button = new QToolButton(Parent);
  Button->setText(Caption);
  Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return Button;
}

QIcon Swatch(const QColor& Color) {
  QPixmap Pixmap(12, 12);
  // Each colour is shown in its menu as a 12 by 12 pixel square.
  Pixmap.fill(Color);
  return QIcon(Pixmap);
}

// A button whose menu offers colours; Chosen receives the one picked.
template <typename F>
void OfferColors(QToolButton* Button, const std::vector<std::pair<QString, QColor>>& Colors, F Chosen) {
  auto* Menu = new QMenu(Button);
  for (const auto& [Name, Color] : Colors)
    Menu->addAction(Swatch(Color), Name, Button, Guarded([Chosen, Color] { Chosen(Color); }));
  Button->setMenu(Menu);
  // A click opens the colour menu at once, with no separate arrow to press.
  Button->setPopupMode(QToolButton::InstantPopup);
}

}  // namespace

TFormatBar::TFormatBar(TMStringGrid* Grid, QWidget* Parent)
    : QWidget(Parent),
      BoldButton(MakeButton(QStringLiteral("Bold"), this)),
      ItalicButton(MakeButton(QStringLiteral("Italic"), this)),
      TextColorButton(MakeButton(QStringLiteral("Colour"), this)),
      FillButton(MakeButton(QStringLiteral("Fill"), this)),
      BorderButton(MakeButton(QStringLiteral("Borders"), this)),
      FGrid(Grid) {
  auto* Row = new QHBoxLayout(this);
  Row->setContentsMargins(0, 0, 0, 0);
  for (QToolButton* Button : {BoldButton, ItalicButton, TextColorButton, FillButton, BorderButton})
    Row->addWidget(Button);
  Row->addStretch(1);

  QFont Bold = BoldButton->font();
  Bold.setBold(true);
  BoldButton->setFont(Bold);
  QFont Italic = ItalicButton->font();
  Italic.setItalic(true);
  ItalicButton->setFont(Italic);
  // Because the buttons are checkable, isChecked() in the clicked handler already holds the new
  // state: clicking an unchecked Bold applies Bold = true.
  for (QToolButton* Button : {BoldButton, ItalicButton}) Button->setCheckable(true);
  connect(BoldButton, &QToolButton::clicked, this, Guarded([this] {
            // Only Bold is set in Format; its other fields stay unset.
            TCellFormat Format;
            Format.Bold = BoldButton->isChecked();
            Apply(QStringLiteral("Bold"), Format);
          }));
  connect(ItalicButton, &QToolButton::clicked, this, Guarded([this] {
            TCellFormat Format;
            Format.Italic = ItalicButton->isChecked();
            Apply(QStringLiteral("Italic"), Format);
          }));

  OfferColors(TextColorButton,
              {{QStringLiteral("Black"), Qt::black},
               {QStringLiteral("Red"), QColor(192, 0, 0)},
               {QStringLiteral("Blue"), QColor(0, 64, 192)},
               {QStringLiteral("Green"), QColor(0, 128, 0)}},
              [this](const QColor& Color) {
                TCellFormat Format;
                Format.TextColor = Color;
                Apply(QStringLiteral("Text Colour"), Format);
              });
  OfferColors(FillButton,
              {{QStringLiteral("Yellow"), QColor(255, 242, 160)},
               {QStringLiteral("Blue"), QColor(205, 225, 250)},
               {QStringLiteral("Green"), QColor(210, 240, 200)},
               {QStringLiteral("Grey"), QColor(225, 225, 225)}},
              [this](const QColor& Color) {
                TCellFormat Format;
                Format.FillColor = Color;
                Apply(QStringLiteral("Fill"), Format);
              });
  auto* Borders = new QMenu(BorderButton);
  Borders->addAction(QStringLiteral("Thin Outline"), this, Guarded([this] { OutlineBlock(blsThin); }));
  Borders->addAction(QStringLiteral("Thick Outline"), this, Guarded([this] { OutlineBlock(blsThick); }));
  Borders->addAction(QStringLiteral("Double Outline"), this, Guarded([this] { OutlineBlock(blsDouble); }));
  Borders->addAction(QStringLiteral("No Borders"), this, Guarded([this] { RemoveBorders(); }));
  BorderButton->setMenu(Borders);
  BorderButton->setPopupMode(QToolButton::InstantPopup);

  connect(FGrid, &TMCustomGrid::currentCellChanged, this, Guarded([this] { FollowCurrentCell(); }));
  // A format change made elsewhere, such as by undo, also updates the toggles.
  connect(FGrid, &TMStringGrid::cellFormatsChanged, this, Guarded([this] { FollowCurrentCell(); }));
  // The first call sets the toggles for the cell that is current when the bar is built.
  FollowCurrentCell();
}

QRect TFormatBar::MarkedBlock() const {
  const TGridRect Block = FGrid->Selection();
  // The grid's corners are inclusive, like QRect's two-point form: Left 1, Top 2, Right 3, Bottom
  // 4 gives a rectangle at (1,2) that is 3 wide and 3 high.
  return QRect(QPoint(Block.Left, Block.Top), QPoint(Block.Right, Block.Bottom));
}

void TFormatBar::Record(const QString& Action, const std::function<void(const QRect&)>& Change) {
  // The selection is passed as the block the recorded change covers, and Change receives the same
  // block as a QRect.
  FGrid->RecordBlockChange(Action, FGrid->Selection(), [&] { Change(MarkedBlock()); });
}

void TFormatBar::Apply(const QString& Action, const TCellFormat& Format) {
  Record(Action, [&](const QRect& Block) { FGrid->SetCellFormats(Block, Format); });
}

void TFormatBar::OutlineBlock(TBorderLineStyle Style) {
  Record(QStringLiteral("Borders"), [&](const QRect& Block) {
    // Every outline is black, in the chosen line style.
    FGrid->SetBlockOutline(Block, {Style, Qt::black});
  });
}

void TFormatBar::RemoveBorders() {
  // An explicit "no border" on every edge, so that no row or column border
  // shows through either.
  TCellFormat Format;
  // Each edge in Format.Borders gets a set value of blsNone instead of staying unset.
  for (std::optional<TCellBorder>& Edge : Format.Borders) Edge = TCellBorder{blsNone, Qt::black};
  Apply(QStringLiteral("No Borders"), Format);
}

void TFormatBar::FollowCurrentCell() {
  // An unset Bold or Italic in the effective format reads as off.
  const TCellFormat Format = FGrid->EffectiveCellFormat(FGrid->Col(), FGrid->Row());
  BoldButton->setChecked(Format.Bold.value_or(false));
  ItalicButton->setChecked(Format.Italic.value_or(false));
}
