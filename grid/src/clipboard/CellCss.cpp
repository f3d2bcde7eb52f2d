// Writing a cell format as CSS declarations and reading the declarations
// that browsers and spreadsheets write for table cells.

#include "clipboard/CellCss.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <locale>

namespace MGrids {

namespace {

// The four edges in the order CSS names them.
constexpr std::array<std::pair<TCellEdge, const char*>, 4> CssEdges{
    {{ceTop, "border-top"}, {ceRight, "border-right"}, {ceBottom, "border-bottom"}, {ceLeft, "border-left"}}};

// Pairs a line style with the CSS written for it; blsNone and any style not listed have no entry,
// so BorderCss writes "none" for them.
struct TBorderLook {
  TBorderLineStyle Style;
  const char* Css;
};
// How each line is written; a reader takes each back to the same line.
constexpr std::array<TBorderLook, 6> BorderLooks{{{blsThin, "1px solid"},
                                                  {blsMedium, "2px solid"},
                                                  {blsThick, "3px solid"},
                                                  {blsDashed, "1px dashed"},
                                                  {blsDotted, "1px dotted"},
                                                  {blsDouble, "3px double"}}};

// The shortest text that reads back to the same double: 10.0 gives "10", 0.5 gives "0.5".
QString Number(double Value) { return QString::number(Value, 'g', QLocale::FloatingPointShortest); }

QString ColorCss(const QColor& Color) {
  // Opaque colours are written as #rrggbb; otherwise rgba() carries the alpha as a fraction, and
  // alpha 128 written as 128/255 reads back in Component as 128 after scaling and rounding.
  if (Color.alpha() == 255) return Color.name(QColor::HexRgb);
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(Color.red())
      .arg(Color.green())
      .arg(Color.blue())
      .arg(Number(Color.alpha() / 255.0));
}

QString BorderCss(const TCellBorder& Border) {
  const auto Look = std::find_if(BorderLooks.begin(), BorderLooks.end(),
                                 [&](const TBorderLook& L) { return L.Style == Border.Style; });
  // An explicit "no border" keeps its colour too, as CSS allows.
  const QLatin1String Line = Look == BorderLooks.end() ? QLatin1String("none") : QLatin1String(Look->Css);
  // A dashed red border gives "1px dashed #ff0000": BorderOf reads 1px as a thin width, and the
  // dashed line then sets the style.
  return Line + u' ' + ColorCss(Border.Color);
}

// A family as a CSS string, its quotes and backslashes escaped.
QString QuotedFamily(const QString& Family) {
  QString Quoted = Family;
  // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
  // not doubled again: O'Neil becomes 'O\'Neil'.
  Quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
  return u'\'' + Quoted + u'\'';
}

// Splits at Separator outside quotes and brackets.
QList<QStringView> SplitOutside(QStringView Text, QChar Separator) {
  QList<QStringView> Parts;
  QChar Quote;
  int Depth = 0;
  qsizetype Start = 0;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar Ch = Text[I];
    // Inside quotes a backslash skips the next character, so an escaped quote does not end the
    // string and separators inside it stay in the part.
    if (!Quote.isNull()) {
      if (Ch == u'\\')
        ++I;
      else if (Ch == Quote)
        Quote = QChar();
    } else if (Ch == u'"' || Ch == u'\'') {
      Quote = Ch;
    } else if (Ch == u'(') {
      ++Depth;
    } else if (Ch == u')') {
      // A stray closing bracket cannot take the depth below zero, which would stop every later
      // separator from splitting.
      Depth = std::max(Depth - 1, 0);
    } else if (Ch == Separator && Depth == 0) {
      Parts << Text.mid(Start, I - Start);
      Start = I + 1;
    }
  }
  // The rest is always added, so empty text gives one empty part; for "a:b;c:'x;y'" split at ';'
  // the parts are "a:b" and "c:'x;y'".
  Parts << Text.mid(Start);
  return Parts;
}

// The tokens of a value, split at whitespace outside brackets.
QStringList Tokens(QStringView Value) {
  QStringList Result;
  // Tabs and newlines become spaces so one separator covers them; brackets keep "rgb(1, 2, 3)" one
  // token.
  const QString Spaced = Value.toString().replace(u'\t', u' ').replace(u'\n', u' ');
  for (QStringView Part : SplitOutside(Spaced, u' ')) {
    Part = Part.trimmed();
    if (!Part.isEmpty()) Result << Part.toString();
  }
  return Result;
}

// A number of Unit, not negative.
std::optional<double> Measure(const QString& Token, QLatin1String Unit) {
  // The unit must end the token exactly, in lower case as callers pass it; "1.5pt" gives 1.5,
  // while a bare "pt" leaves nothing that reads as a number.
  if (!Token.endsWith(Unit)) return std::nullopt;
  bool Ok = false;
  const double Value = Token.chopped(Unit.size()).toDouble(&Ok);
  if (!Ok || !std::isfinite(Value) || Value < 0) return std::nullopt;
  return Value;
}

// A border width in pixels: in px or pt (spreadsheets write points), or one
// of the keywords.
std::optional<double> BorderWidth(const QString& Token) {
  if (Token == u"thin") return 1.0;
  if (Token == u"medium") return 2.0;
  if (Token == u"thick") return 3.0;
  if (Token == u"0") return 0.0;
  if (const auto Px = Measure(Token, QLatin1String("px"))) return Px;
  // CSS fixes a point at 4/3 of a pixel, so 1pt is about 1.33px and 0.75pt is 1px.
  if (const auto Pt = Measure(Token, QLatin1String("pt"))) return *Pt * 4.0 / 3.0;
  return std::nullopt;
}

// "width line colour" in any order, as the border properties take them.
std::optional<TCellBorder> BorderOf(QStringView Value) {
  std::optional<QString> Line;
  double Width = 2.0;  // CSS's medium when none is given
  QColor Color = Qt::black;
  for (const QString& Token : Tokens(Value)) {
    static const QLatin1String Lines[] = {
        QLatin1String("none"),   QLatin1String("hidden"), QLatin1String("solid"),   QLatin1String("dashed"),
        QLatin1String("dotted"), QLatin1String("double"), QLatin1String("groove"),  QLatin1String("ridge"),
        QLatin1String("inset"),  QLatin1String("outset"), QLatin1String("hairline")};
    // Tokens arrive lower-cased from ReadCellCss, so keywords are compared as written in this
    // list.
    if (std::find(std::begin(Lines), std::end(Lines), Token) != std::end(Lines)) {
      Line = Token;
    } else if (const auto Length = BorderWidth(Token)) {
      Width = *Length;
    } else if (const QColor Named = CssColor(Token); Named.isValid()) {
      Color = Named;
    } else {
      // One token that is neither a line, a width nor a colour drops the whole value, leaving the
      // edge as it was.
      return std::nullopt;
    }
  }
  // Without a line, or with a zero width, CSS draws no border.
  if (!Line || *Line == u"none" || *Line == u"hidden" || Width <= 0) return TCellBorder{blsNone, Color};
  // Spreadsheets write their medium line as 1pt, a little over a pixel.
  TBorderLineStyle Style = Width < 1.25 ? blsThin : (Width < 2.5 ? blsMedium : blsThick);
  if (*Line == u"dashed") Style = blsDashed;
  if (*Line == u"dotted" || *Line == u"hairline") Style = blsDotted;
  if (*Line == u"double") Style = blsDouble;
  return TCellBorder{Style, Color};
}

// Takes the first family of a comma list: a quoted name loses its quotes and escapes, an unquoted
// one is kept as written, so "'My Font', serif" gives My Font.
std::optional<QString> FirstFamily(QStringView Value) {
  const QList<QStringView> Families = SplitOutside(Value, u',');
  QStringView First = Families.front().trimmed();
  QString Family;
  if (First.startsWith(u'"') || First.startsWith(u'\'')) {
    const QChar Quote = First.front();
    for (qsizetype I = 1; I < First.size() && First[I] != Quote; ++I) {
      // A backslash keeps the next character, and one at the very end is kept itself; a missing
      // closing quote ends the name at the end of the text.
      if (First[I] == u'\\' && I + 1 < First.size()) ++I;
      Family += First[I];
    }
  } else {
    Family = First.toString();
  }
  // A blank name such as '' leaves the format's family as it was.
  if (Family.trimmed().isEmpty()) return std::nullopt;
  return Family;
}

// A font size in points, from points or pixels; the keywords (small,
// larger) depend on the reader's fonts and are passed over.
std::optional<double> PointSizeOf(const QString& Value) {
  std::optional<double> Points = Measure(Value, QLatin1String("pt"));
  // A pixel is 0.75pt, so 16px gives 12pt; a zero size is rejected, so "0pt" leaves the size as it
  // was.
  if (const auto Pixels = Measure(Value, QLatin1String("px"))) Points = *Pixels * 0.75;
  if (!Points || !(*Points > 0)) return std::nullopt;
  return Points;
}

std::optional<bool> WeightIsBold(const QString& Value) {
  if (Value == u"bold" || Value == u"bolder") return true;
  if (Value == u"normal" || Value == u"lighter") return false;
  bool Ok = false;
  const int Weight = Value.toInt(&Ok);
  if (!Ok) return std::nullopt;
  // Numeric weights from 600 up are bold: 700 is bold, 400 and 500 are not.
  return Weight >= 600;
}

void ReadDecoration(const QString& Value, TCellFormat& Format) {
  const QStringList Names = Tokens(Value);
  // none turns both lines off; otherwise only the lines named are turned on and the other keeps
  // its value, so a later "underline" after "line-through" leaves both on.
  if (Names.contains(u"none")) {
    Format.Underline = false;
    Format.StrikeOut = false;
    return;
  }
  if (Names.contains(u"underline")) Format.Underline = true;
  if (Names.contains(u"line-through")) Format.StrikeOut = true;
}

std::optional<bool> WrapOf(const QString& Value) {
  // Only nowrap and pre keep text on one line; unknown values give nothing.
  if (Value == u"nowrap" || Value == u"pre") return false;
  if (Value == u"normal" || Value == u"pre-wrap" || Value == u"pre-line" || Value == u"break-spaces")
    return true;
  return std::nullopt;
}

template <typename T>
void SetWhenRead(std::optional<T>& Field, const std::optional<T>& Read) {
  // An unreadable value leaves the field as it was, so it cannot erase what an earlier declaration
  // set.
  if (Read) Field = Read;
}

std::optional<QColor> ValidColor(QStringView Value) {
  const QColor Color = CssColor(Value);
  return Color.isValid() ? std::optional<QColor>(Color) : std::nullopt;
}

// A colour component of rgb(): 0 .. 255, or a percentage.
std::optional<int> Component(QStringView Text, bool IsAlpha) {
  Text = Text.trimmed();
  const bool Percent = Text.endsWith(u'%');
  bool Ok = false;
  const double Value = (Percent ? Text.chopped(1) : Text).toDouble(&Ok);
  if (!Ok || !std::isfinite(Value)) return std::nullopt;
  // A percentage scales by 2.55, so 100% is 255; a bare alpha is a fraction, so 0.5 gives 127.5,
  // rounded to 128; a bare channel is taken as is. Anything out of range is clamped to 0..255.
  const double Scale = Percent ? 2.55 : (IsAlpha ? 255.0 : 1.0);
  return std::clamp(static_cast<int>(std::lround(Value * Scale)), 0, 255);
}

}  // namespace

QString CellFormatToCss(const TCellFormat& Format) {
  QStringList Declarations;
  const auto Add = [&](const char* Name, const QString& Value) {
    Declarations << QLatin1String(Name) + u':' + Value;
  };
  if (const auto H = Format.HorizontalAlignment)
    Add("text-align",
        QLatin1String(*H == Qt::AlignLeft ? "left" : (*H == Qt::AlignHCenter ? "center" : "right")));
  if (const auto V = Format.VerticalAlignment)
    Add("vertical-align",
        QLatin1String(*V == Qt::AlignTop ? "top" : (*V == Qt::AlignVCenter ? "middle" : "bottom")));
  if (Format.Bold) Add("font-weight", QLatin1String(*Format.Bold ? "bold" : "normal"));
  if (Format.Italic) Add("font-style", QLatin1String(*Format.Italic ? "italic" : "normal"));
  if (Format.Underline || Format.StrikeOut) {
    QStringList Lines;
    if (Format.Underline.value_or(false)) Lines << QStringLiteral("underline");
    if (Format.StrikeOut.value_or(false)) Lines << QStringLiteral("line-through");
    Add("text-decoration", Lines.isEmpty() ? QStringLiteral("none") : Lines.join(u' '));
  }
  if (Format.FontFamily) Add("font-family", QuotedFamily(*Format.FontFamily));
  // A size of 10.5 is written "10.5pt"; PointSizeOf reads points back unchanged.
  if (Format.PointSize) Add("font-size", Number(*Format.PointSize) + QStringLiteral("pt"));
  if (Format.TextColor) Add("color", ColorCss(*Format.TextColor));
  if (Format.FillColor) Add("background-color", ColorCss(*Format.FillColor));
  for (const auto& [Edge, Name] : CssEdges)
    if (const auto& Border = Format.Borders[Edge]) Add(Name, BorderCss(*Border));
  // pre-wrap and pre are the two values WrapOf reads back as on and off.
  if (Format.WrapText) Add("white-space", QLatin1String(*Format.WrapText ? "pre-wrap" : "pre"));
  // Declarations are written as name:value with no spaces, joined without a trailing ';'.
  return Declarations.join(u';');
}

void ReadCellCss(QStringView Css, TCellFormat& Format) {
  // Declarations are applied in order, so a later one for the same field wins; a ';' inside quotes
  // or brackets does not end a declaration.
  for (const QStringView Declaration : SplitOutside(Css, u';')) {
    const qsizetype Colon = Declaration.indexOf(u':');
    if (Colon < 0) continue;
    const QString Name = Declaration.left(Colon).trimmed().toString().toLower();
    QString Value = Declaration.mid(Colon + 1).trimmed().toString();
    // Ten is the length of "!important": "bold !important" becomes "bold".
    if (Value.endsWith(QLatin1String("!important"), Qt::CaseInsensitive)) Value = Value.chopped(10).trimmed();
    if (Value.isEmpty()) continue;
    // Families keep their case; every other value is a keyword, a number or
    // a colour.
    const QString Lower = Value.toLower();
    if (Name == u"font-weight") {
      SetWhenRead(Format.Bold, WeightIsBold(Lower));
    } else if (Name == u"font-style") {
      if (Lower == u"italic" || Lower == u"oblique") Format.Italic = true;
      if (Lower == u"normal") Format.Italic = false;
    } else if (Name == u"text-decoration" || Name == u"text-decoration-line") {
      ReadDecoration(Lower, Format);
    } else if (Name == u"font-family") {
      SetWhenRead(Format.FontFamily, FirstFamily(Value));
    } else if (Name == u"font-size") {
      SetWhenRead(Format.PointSize, PointSizeOf(Lower));
    } else if (Name == u"color") {
      SetWhenRead(Format.TextColor, ValidColor(Lower));
    } else if (Name == u"background-color" || Name == u"background") {
      // The background shorthand is read only when its whole value is one colour: "#fff" sets the
      // fill, while a value with an image in it leaves the fill as it was.
      SetWhenRead(Format.FillColor, ValidColor(Lower));
    } else if (Name == u"border") {
      // border sets all four edges to the same line, and only when its value reads.
      if (const auto Border = BorderOf(Lower))
        for (std::optional<TCellBorder>& Edge : Format.Borders) Edge = Border;
    } else if (const auto Edge = std::find_if(CssEdges.begin(), CssEdges.end(),
                                              [&](const auto& E) { return Name == QLatin1String(E.second); });
               Edge != CssEdges.end()) {
      SetWhenRead(Format.Borders[Edge->first], BorderOf(Lower));
    } else if (Name == u"text-align") {
      SetWhenRead(Format.HorizontalAlignment, CssHorizontalAlignment(Lower));
    } else if (Name == u"vertical-align") {
      SetWhenRead(Format.VerticalAlignment, CssVerticalAlignment(Lower));
    } else if (Name == u"white-space") {
      SetWhenRead(Format.WrapText, WrapOf(Lower));
    }
  }
}

QColor CssColor(QStringView Value) {
  const QString Text = Value.trimmed().toString().toLower();
  if (Text.startsWith(QLatin1String("rgb"))) {
    const qsizetype Open = Text.indexOf(u'(');
    if (Open < 0 || !Text.endsWith(u')')) return {};
    QString Inside = Text.mid(Open + 1, Text.size() - Open - 2);
    // rgb(1 2 3 / 50%) as well as rgb(1, 2, 3, 0.5).
    Inside.replace(u'/', u',');
    // A value with commas is split at them, one without into whitespace tokens: "rgba(255, 0, 0,
    // 0.5)" gives four parts, "rgb(255 0 0)" three.
    QStringList Parts = Inside.contains(u',') ? Inside.split(u',') : Tokens(Inside);
    if (Parts.size() != 3 && Parts.size() != 4) return {};
    int Values[4] = {0, 0, 0, 255};
    for (qsizetype I = 0; I < Parts.size(); ++I) {
      const auto Part = Component(Parts[I], I == 3);
      if (!Part) return {};
      Values[I] = *Part;
    }
    return QColor(Values[0], Values[1], Values[2], Values[3]);
  }
  // What Windows programs write for the text colour.
  if (Text == u"windowtext") return Qt::black;
  // Six hex digits with no '#' are read as #rrggbb: "ff8000" becomes "#ff8000".
  const bool BareHex = Text.size() == 6 && std::all_of(Text.begin(), Text.end(), [](QChar Ch) {
                         return Ch.isDigit() || (Ch >= u'a' && Ch <= u'f');
                       });
  const QString Name = BareHex ? u'#' + Text : Text;
  // #aarrggbb would be read with its alpha first, which CSS puts last.
  if (Name.startsWith(u'#') && Name.size() != 4 && Name.size() != 7) return {};
  // Names such as "red" go to QColor's own parser; an unknown name gives an invalid colour.
  return QColor::fromString(Name);
}

std::optional<Qt::Alignment> CssHorizontalAlignment(QStringView Value) {
  if (Value == u"center" || Value == u"middle") return Qt::AlignHCenter;
  if (Value == u"right" || Value == u"end") return Qt::AlignRight;
  if (Value == u"left" || Value == u"start" || Value == u"justify") return Qt::AlignLeft;
  return std::nullopt;
}

std::optional<Qt::Alignment> CssVerticalAlignment(QStringView Value) {
  if (Value == u"middle" || Value == u"center") return Qt::AlignVCenter;
  if (Value == u"bottom" || Value == u"baseline") return Qt::AlignBottom;
  if (Value == u"top" || Value == u"text-top") return Qt::AlignTop;
  return std::nullopt;
}

bool CssHidesContent(QStringView Css) {
  for (const QStringView Declaration : Css.split(u';')) {
    const qsizetype Colon = Declaration.indexOf(u':');
    if (Colon < 0) continue;
    const QString Name = Declaration.left(Colon).trimmed().toString().toLower();
    QString Value = Declaration.mid(Colon + 1).trimmed().toString().toLower();
    // The first hiding declaration is enough: "display: none !important" hides, since "!important"
    // is removed wherever it appears before the comparison.
    Value.remove(QLatin1String("!important"));
    Value = Value.trimmed();
    if ((Name == u"display" && Value == u"none") || (Name == u"visibility" && Value == u"hidden") ||
        (Name == u"mso-hide" && Value == u"all"))
      return true;
  }
  return false;
}

}  // namespace MGrids
