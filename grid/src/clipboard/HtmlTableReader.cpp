// Reads the first table of the HTML that browsers and spreadsheets put on
// the clipboard. Markup from outside is often loose (unclosed cells, tags
// in odd places, nested tables), so this is a forgiving scan of tags and
// text, not a validating parser: whatever the input, it ends after one pass
// over it and allocates no more than MaxPastedCells allows.

#include "clipboard/CellCss.h"

#include "mgrids/CellBlock.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace MGrids {

namespace {

// Spans beyond these are cut to them, as browsers do.
constexpr int MostColSpan = 1000;
constexpr int MostRowSpan = 65534;

struct TTag {
  QString Name;  // lower case
  bool Closing = false;
  QString Attributes;  // the raw text after the name
};

struct TTableCell {
  int Row = 0;
  int ColSpan = 1;
  int RowSpan = 1;
  QString Text;
  TTextAlign Align = TO_EDITCONTROL;
  // Its format's place in the reader's list of formats.
  int FormatPlace = 0;
};

bool IsSpace(QChar Ch) { return Ch == u' ' || Ch == u'\t' || Ch == u'\n' || Ch == u'\r' || Ch == u'\f'; }

// The value of attribute Name in the raw attribute text, if it is there.
std::optional<QString> AttributeValue(const QString& Attributes, QLatin1String Name) {
  qsizetype I = 0;
  const qsizetype End = Attributes.size();
  while (I < End) {
    while (I < End && (IsSpace(Attributes[I]) || Attributes[I] == u'/')) ++I;
    const qsizetype NameStart = I;
    while (I < End && !IsSpace(Attributes[I]) && Attributes[I] != u'=' && Attributes[I] != u'/') ++I;
    const QString Found = Attributes.mid(NameStart, I - NameStart);
    while (I < End && IsSpace(Attributes[I])) ++I;
    QString Value;
    if (I < End && Attributes[I] == u'=') {
      ++I;
      while (I < End && IsSpace(Attributes[I])) ++I;
      if (I < End && (Attributes[I] == u'"' || Attributes[I] == u'\'')) {
        const QChar Quote = Attributes[I++];
        const qsizetype Start = I;
        while (I < End && Attributes[I] != Quote) ++I;
        Value = Attributes.mid(Start, I - Start);
        if (I < End) ++I;
      } else {
        const qsizetype Start = I;
        while (I < End && !IsSpace(Attributes[I])) ++I;
        Value = Attributes.mid(Start, I - Start);
      }
    }
    if (Found.compare(Name, Qt::CaseInsensitive) == 0) return Value;
    // A stray character that starts no name is passed over.
    if (I == NameStart) ++I;
  }
  return std::nullopt;
}

// A span attribute as browsers read it: leading digits, at least 1.
int SpanValue(const QString& Attributes, QLatin1String Name, int Most) {
  const std::optional<QString> Value = AttributeValue(Attributes, Name);
  if (!Value) return 1;
  long long Span = 0;
  for (QChar Ch : Value->trimmed()) {
    if (!Ch.isDigit() || Ch.unicode() > u'9') break;
    Span = std::min<long long>(Span * 10 + (Ch.unicode() - u'0'), Most);
  }
  return Span < 1 ? 1 : static_cast<int>(Span);
}

// The value of a property in an inline style, lower case.
QString StyleValue(const QString& Attributes, QLatin1String Property) {
  const std::optional<QString> Style = AttributeValue(Attributes, QLatin1String("style"));
  if (!Style) return {};
  for (const QString& Declaration : Style->split(u';')) {
    const qsizetype Colon = Declaration.indexOf(u':');
    if (Colon < 0) continue;
    if (Declaration.left(Colon).trimmed().compare(Property, Qt::CaseInsensitive) == 0)
      return Declaration.mid(Colon + 1).trimmed().toLower();
  }
  return {};
}

// The box position a format's alignment gives a text, the axes it does not
// set at the top and the left; none when it sets neither.
TTextAlign AlignOf(const TCellFormat& Format) {
  if (!Format.HorizontalAlignment && !Format.VerticalAlignment) return TO_EDITCONTROL;
  const Qt::Alignment H = Format.HorizontalAlignment.value_or(Qt::AlignLeft);
  const Qt::Alignment V = Format.VerticalAlignment.value_or(Qt::AlignTop);
  const int Col = H == Qt::AlignLeft ? 0 : (H == Qt::AlignHCenter ? 1 : 2);
  const int Row = V == Qt::AlignTop ? 0 : (V == Qt::AlignVCenter ? 1 : 2);
  return static_cast<TTextAlign>(3 * Row + Col);
}

template <typename T>
void SetWhenRead(std::optional<T>& Field, const std::optional<T>& Read) {
  if (Read) Field = Read;
}

QString NamedEntity(const QString& Name) {
  static const std::pair<const char16_t*, char16_t> Entities[] = {
      {u"amp", u'&'},         {u"lt", u'<'},          {u"gt", u'>'},          {u"quot", u'"'},
      {u"apos", u'\''},       {u"nbsp", u' '},        {u"copy", u'\u00A9'},   {u"reg", u'\u00AE'},
      {u"trade", u'\u2122'},  {u"euro", u'\u20AC'},   {u"pound", u'\u00A3'},  {u"yen", u'\u00A5'},
      {u"cent", u'\u00A2'},   {u"sect", u'\u00A7'},   {u"deg", u'\u00B0'},    {u"plusmn", u'\u00B1'},
      {u"times", u'\u00D7'},  {u"divide", u'\u00F7'}, {u"ndash", u'\u2013'},  {u"mdash", u'\u2014'},
      {u"hellip", u'\u2026'}, {u"laquo", u'\u00AB'},  {u"raquo", u'\u00BB'},  {u"lsquo", u'\u2018'},
      {u"rsquo", u'\u2019'},  {u"ldquo", u'\u201C'},  {u"rdquo", u'\u201D'},  {u"bull", u'\u2022'},
      {u"middot", u'\u00B7'}, {u"auml", u'\u00E4'},   {u"ouml", u'\u00F6'},   {u"uuml", u'\u00FC'},
      {u"Auml", u'\u00C4'},   {u"Ouml", u'\u00D6'},   {u"Uuml", u'\u00DC'},   {u"szlig", u'\u00DF'},
      {u"eacute", u'\u00E9'}, {u"egrave", u'\u00E8'}, {u"agrave", u'\u00E0'}, {u"ccedil", u'\u00E7'},
      {u"shy", u'\u00AD'},    {u"micro", u'\u00B5'},  {u"para", u'\u00B6'},   {u"frac12", u'\u00BD'},
  };
  for (const auto& [Entity, Ch] : Entities)
    if (Name == QStringView(Entity)) return QString(QChar(Ch));
  return {};
}

// The character a numeric reference stands for; U+FFFD for none.
QString NumericEntity(QStringView Digits, bool Hex) {
  char32_t Code = 0;
  bool Valid = !Digits.isEmpty();
  for (QChar Ch : Digits) {
    const int Digit =
        Hex ? QStringView(u"0123456789abcdef").indexOf(Ch.toLower()) : (Ch.isDigit() ? Ch.digitValue() : -1);
    if (Digit < 0) {
      Valid = false;
      break;
    }
    Code = std::min<char32_t>(Code * (Hex ? 16 : 10) + Digit, 0x110000);
  }
  if (!Valid || Code == 0 || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) Code = 0xFFFD;
  return QString::fromUcs4(&Code, 1);
}

// What the character reference at the start of Raw stands for, and how many
// characters it takes; nothing when Raw starts with no reference.
std::pair<QString, qsizetype> DecodeReference(QStringView Raw) {
  constexpr qsizetype LongestReference = 32;
  const qsizetype Semicolon = Raw.left(LongestReference).indexOf(u';');
  if (Semicolon <= 1) return {};
  const QStringView Body = Raw.mid(1, Semicolon - 1);
  QString Decoded;
  if (Body.startsWith(u'#')) {
    const bool Hex = Body.size() > 1 && (Body[1] == u'x' || Body[1] == u'X');
    Decoded = NumericEntity(Body.mid(Hex ? 2 : 1), Hex);
  } else {
    Decoded = NamedEntity(Body.toString());
  }
  if (Decoded.isEmpty()) return {};
  return {Decoded, Semicolon + 1};
}

// An attribute's value with its references decoded.
QString Decoded(const QString& Value) {
  if (!Value.contains(u'&')) return Value;
  QString Out;
  for (qsizetype I = 0; I < Value.size();) {
    const auto [Text, Taken] =
        Value[I] == u'&' ? DecodeReference(QStringView(Value).mid(I)) : std::pair<QString, qsizetype>{};
    Out += Taken > 0 ? Text : QString(Value[I]);
    I += Taken > 0 ? Taken : 1;
  }
  return Out;
}

// The format that the presentational attributes of a row or cell give.
void ReadFormatAttributes(const QString& Attributes, TCellFormat& Format) {
  const auto Value = [&](const char* Name) {
    return Decoded(AttributeValue(Attributes, QLatin1String(Name)).value_or(QString())).trimmed().toLower();
  };
  if (const QColor Fill = CssColor(Value("bgcolor")); Fill.isValid()) Format.FillColor = Fill;
  SetWhenRead(Format.HorizontalAlignment, CssHorizontalAlignment(Value("align")));
  SetWhenRead(Format.VerticalAlignment, CssVerticalAlignment(Value("valign")));
}

// The rules of a style sheet that name cells and rows by their element or
// a class: "td", "th", "tr", ".name", "td.name" and the like.
class TStyleRules {
 public:
  void Add(QStringView Sheet) {
    QString Text = Sheet.toString();
    // Comments go; the markers that hide a sheet from old browsers are no
    // part of a rule.
    for (qsizetype Start = Text.indexOf(QLatin1String("/*")); Start >= 0;
         Start = Text.indexOf(QLatin1String("/*"))) {
      const qsizetype End = Text.indexOf(QLatin1String("*/"), Start + 2);
      Text.remove(Start, End < 0 ? Text.size() - Start : End + 2 - Start);
    }
    Text.remove(QLatin1String("<!--")).remove(QLatin1String("-->"));
    for (const QString& Rule : Text.split(u'}')) {
      const qsizetype Open = Rule.indexOf(u'{');
      if (Open < 0) continue;
      const QString Declarations = Rule.mid(Open + 1);
      for (const QString& Selector : Rule.left(Open).split(u',')) {
        const QString Name = Selector.trimmed().toLower();
        const qsizetype Dot = Name.indexOf(u'.');
        // Rules for any element are kept: the formats come from those for
        // cells and rows, but any element's may hide what it holds.
        const QString Element = Dot < 0 ? Name : Name.left(Dot);
        if (Element.contains(u' ') || Element.contains(u':') || Element.contains(u'+') ||
            Element.contains(u'>'))
          continue;
        const QString Class = Dot < 0 ? QString() : Name.mid(Dot + 1);
        // Rules for a class only from the element it names, or from any.
        FRules[{Element, Class}] += Declarations + u';';
      }
    }
  }

  // The declarations for an element of the given classes, those naming
  // only the element first, as the more specific ones win.
  QString For(const QString& Element, const QString& Classes) const {
    if (FRules.isEmpty()) return {};
    QString Css = FRules.value({Element, QString()});
    for (const QString& Class : Classes.toLower().split(u' ', Qt::SkipEmptyParts))
      Css += FRules.value({QString(), Class}) + FRules.value({Element, Class});
    return Css;
  }

 private:
  QHash<std::pair<QString, QString>, QString> FRules;
};

class THtmlTableReader {
 public:
  explicit THtmlTableReader(const QString& Html) : FHtml(Html) {}

  TCellBlockReading Read() {
    while (FPos < FHtml.size() && !FDone) {
      const qsizetype Open = FHtml.indexOf(u'<', FPos);
      const qsizetype TextEnd = Open < 0 ? FHtml.size() : Open;
      if (TextEnd > FPos) AddText(QStringView(FHtml).mid(FPos, TextEnd - FPos));
      FPos = TextEnd;
      if (Open >= 0) ReadMarkup();
    }
    CloseCell();
    return Layout();
  }

 private:
  // The markup that starts at FPos: a comment, a declaration or a tag.
  void ReadMarkup() {
    // What "<![if ...]>" and "<![endif]>" enclose stands in for something a
    // spreadsheet shows its own way (the marker of a comment, a picture):
    // no part of the cell's text.
    if (QStringView(FHtml).mid(FPos, 5).compare(u"<![if", Qt::CaseInsensitive) == 0) FInFallback = true;
    if (QStringView(FHtml).mid(FPos, 8).compare(u"<![endif", Qt::CaseInsensitive) == 0) FInFallback = false;
    if (QStringView(FHtml).mid(FPos, 4) == u"<!--") {
      const qsizetype End = FHtml.indexOf(QStringLiteral("-->"), FPos + 4);
      FPos = End < 0 ? FHtml.size() : End + 3;
      return;
    }
    const QChar Next = FPos + 1 < FHtml.size() ? FHtml[FPos + 1] : QChar();
    if (Next == u'!' || Next == u'?') {
      const qsizetype End = FHtml.indexOf(u'>', FPos);
      FPos = End < 0 ? FHtml.size() : End + 1;
      return;
    }
    if (!Next.isLetter() && Next != u'/') {
      // A lone "<" is text.
      AddText(QStringView(FHtml).mid(FPos, 1));
      ++FPos;
      return;
    }
    const std::optional<TTag> Tag = ReadTag();
    if (Tag) HandleTag(*Tag);
  }

  std::optional<TTag> ReadTag() {
    TTag Tag;
    qsizetype I = FPos + 1;
    if (FHtml[I] == u'/') {
      Tag.Closing = true;
      ++I;
    }
    const qsizetype NameStart = I;
    while (I < FHtml.size() && (FHtml[I].isLetterOrNumber())) ++I;
    Tag.Name = FHtml.mid(NameStart, I - NameStart).toLower();
    const qsizetype AttributesStart = I;
    // The tag ends at the first ">" outside quoted attribute values.
    QChar Quote;
    while (I < FHtml.size() && (!Quote.isNull() || FHtml[I] != u'>')) {
      if (Quote.isNull() && (FHtml[I] == u'"' || FHtml[I] == u'\'') && I > 0 && FHtml[I - 1] == u'=')
        Quote = FHtml[I];
      else if (FHtml[I] == Quote)
        Quote = QChar();
      ++I;
    }
    Tag.Attributes = FHtml.mid(AttributesStart, I - AttributesStart);
    FPos = std::min(I + 1, FHtml.size());
    if (Tag.Name.isEmpty()) return std::nullopt;
    if (!Tag.Closing) SkipRawText(Tag.Name);
    return Tag;
  }

  // The contents of these elements are no text of the page; a style
  // sheet's rules may give cells their formats.
  void SkipRawText(const QString& Name) {
    if (Name != u"script" && Name != u"style" && Name != u"title") return;
    const qsizetype End = FHtml.indexOf(QStringLiteral("</") + Name, FPos, Qt::CaseInsensitive);
    const qsizetype ContentEnd = End < 0 ? FHtml.size() : End;
    if (Name == u"style") FStyleRules.Add(QStringView(FHtml).mid(FPos, ContentEnd - FPos));
    FPos = ContentEnd;
  }

  void HandleTag(const TTag& Tag) {
    const QString& Name = Tag.Name;
    const bool Structure = Name == u"table" || Name == u"tr" || Name == u"td" || Name == u"th";
    if (!FHiddenName.isEmpty()) {
      // Inside a hidden element only its own end, or the table's structure
      // (which closes it as it closes any element), counts.
      if (Name == FHiddenName) {
        FHiddenDepth += Tag.Closing ? -1 : 1;
        if (FHiddenDepth == 0) FHiddenName.clear();
        return;
      }
      if (!Structure) return;
      FHiddenName.clear();
    }
    if (FInFallback && !Structure) return;
    if (Name == u"table") return Tag.Closing ? CloseTable() : OpenTable(Tag);
    if (FDepth == 0) return;
    if (FDepth > 1) return HandleNestedTag(Tag);
    if (Name == u"tr") {
      CloseCell();
      FRowOpen = false;
      if (!Tag.Closing) OpenRow(Tag.Attributes);
    } else if (Name == u"td" || Name == u"th") {
      CloseCell();
      if (!Tag.Closing) OpenCell(Tag);
    } else if (Name == u"thead" || Name == u"tbody" || Name == u"tfoot" || Name == u"caption" ||
               Name == u"colgroup") {
      CloseCell();
      FRowOpen = false;
    } else if (FCell) {
      HandleTextTag(Tag);
    }
  }

  // Inside a cell, a table's rows break lines and its cells are spaced.
  void HandleNestedTag(const TTag& Tag) {
    if (!FCell) return;
    if (Tag.Name == u"tr" && !Tag.Closing) {
      BreakLine();
    } else if ((Tag.Name == u"td" || Tag.Name == u"th") && !Tag.Closing) {
      if (!FCell->Text.isEmpty() && !FCell->Text.endsWith(u'\n')) FPendingSpace = true;
    } else {
      HandleTextTag(Tag);
    }
  }

  // Phrase tags inside a cell give it their format: a cell has one, so a
  // word in bold makes the cell bold.
  void ReadPhraseTag(const TTag& Tag) {
    const QString& Name = Tag.Name;
    if (Name == u"b" || Name == u"strong") FCellFormat.Bold = true;
    if (Name == u"i" || Name == u"em") FCellFormat.Italic = true;
    if (Name == u"u") FCellFormat.Underline = true;
    if (Name == u"s" || Name == u"strike" || Name == u"del") FCellFormat.StrikeOut = true;
    if (Name == u"font") {
      const QColor Color =
          CssColor(Decoded(AttributeValue(Tag.Attributes, QLatin1String("color")).value_or(QString())));
      if (Color.isValid()) FCellFormat.TextColor = Color;
      ReadCellCss(QStringLiteral("font-family:") +
                      Decoded(AttributeValue(Tag.Attributes, QLatin1String("face")).value_or(QString())),
                  FCellFormat);
    }
    if (Name == u"font" || Name == u"span")
      ReadCellCss(Decoded(AttributeValue(Tag.Attributes, QLatin1String("style")).value_or(QString())),
                  FCellFormat);
  }

  // Whether the element's contents are never seen: hidden by its inline
  // style or by the style sheet's rules for it or its classes, or a note
  // that shows only when the pointer rests on its cell.
  bool HiddenElement(const TTag& Tag) const {
    const auto Value = [&](const char* Name) {
      return Decoded(AttributeValue(Tag.Attributes, QLatin1String(Name)).value_or(QString()));
    };
    return Tag.Name == u"comment" || CssHidesContent(Value("style")) ||
           CssHidesContent(FStyleRules.For(Tag.Name, Value("class")));
  }

  void HandleTextTag(const TTag& Tag) {
    static const QLatin1String Empty[] = {QLatin1String("br"), QLatin1String("img"), QLatin1String("hr"),
                                          QLatin1String("wbr"), QLatin1String("input")};
    if (!Tag.Closing && std::find(std::begin(Empty), std::end(Empty), Tag.Name) == std::end(Empty) &&
        !Tag.Attributes.trimmed().endsWith(u'/') && HiddenElement(Tag)) {
      FHiddenName = Tag.Name;
      FHiddenDepth = 1;
      return;
    }
    if (!Tag.Closing) ReadPhraseTag(Tag);
    static const QLatin1String Blocks[] = {
        QLatin1String("p"),  QLatin1String("div"), QLatin1String("li"),         QLatin1String("h1"),
        QLatin1String("h2"), QLatin1String("h3"),  QLatin1String("h4"),         QLatin1String("h5"),
        QLatin1String("h6"), QLatin1String("pre"), QLatin1String("blockquote"), QLatin1String("ul"),
        QLatin1String("ol"), QLatin1String("dl"),  QLatin1String("dt"),         QLatin1String("dd")};
    if (Tag.Name == u"br") {
      if (!Tag.Closing) FCell->Text += u'\n';
      FPendingSpace = false;
    } else if (std::find(std::begin(Blocks), std::end(Blocks), Tag.Name) != std::end(Blocks)) {
      BreakLine();
    }
  }

  // A new line unless the text is empty or already ends in one.
  void BreakLine() {
    if (!FCell->Text.isEmpty() && !FCell->Text.endsWith(u'\n')) FCell->Text += u'\n';
    FPendingSpace = false;
  }

  void OpenTable(const TTag& Tag) {
    if (FDepth == 0) {
      FKeepSpaces = StyleValue(Tag.Attributes, QLatin1String("white-space")).startsWith(u"pre");
    } else {
      CloseNestedStructure();
    }
    ++FDepth;
  }

  void CloseTable() {
    if (FDepth == 0) return;
    if (--FDepth == 0) {
      FDone = true;
    } else {
      CloseNestedStructure();
    }
  }

  void CloseNestedStructure() {
    if (FCell) BreakLine();
  }

  void OpenRow(const QString& Attributes) {
    ++FRowCount;
    FRowOpen = true;
    FRowFormat = {};
    ReadElementFormat(Attributes, QStringLiteral("tr"), FRowFormat);
  }

  // What an element's attributes, the rules for it and its classes, and its
  // inline style give, each over the one before, laid onto Format.
  void ReadElementFormat(const QString& Attributes, const QString& Element, TCellFormat& Format) const {
    ReadFormatAttributes(Attributes, Format);
    const auto Value = [&](const char* Name) {
      return Decoded(AttributeValue(Attributes, QLatin1String(Name)).value_or(QString()));
    };
    ReadCellCss(FStyleRules.For(Element, Value("class")), Format);
    ReadCellCss(Value("style"), Format);
  }

  void OpenCell(const TTag& Tag) {
    const QString& Attributes = Tag.Attributes;
    if (!FRowOpen) OpenRow({});
    FCell.emplace();
    FCell->Row = FRowCount - 1;
    FCell->ColSpan = SpanValue(Attributes, QLatin1String("colspan"), MostColSpan);
    FCell->RowSpan = SpanValue(Attributes, QLatin1String("rowspan"), MostRowSpan);
    FCellFormat = FRowFormat;
    ReadElementFormat(Attributes, Tag.Name, FCellFormat);
    FCell->Align = AlignOf(FCellFormat);
    FPendingSpace = false;
    FCellKeepsSpaces = FKeepSpaces || StyleValue(Attributes, QLatin1String("white-space")).startsWith(u"pre");
    // A hidden cell keeps its place in the table, without its text.
    FCellHidden = HiddenElement(Tag);
  }

  void CloseCell() {
    if (!FCell) return;
    // A merged area keeps its alignment as the area's own; the grid holds
    // a format's alignment only for cells that hold none.
    if (FCell->ColSpan > 1 || FCell->RowSpan > 1) {
      FCellFormat.HorizontalAlignment.reset();
      FCellFormat.VerticalAlignment.reset();
    }
    FCell->FormatPlace = FFormats.Place(FCellFormat);
    if (FCell->FormatPlace < 0) FTooManyFormats = true;
    if (!FCellKeepsSpaces)
      while (FCell->Text.endsWith(u'\n')) FCell->Text.chop(1);
    FCells.push_back(std::move(*FCell));
    FCell.reset();
  }

  // Text between tags; outside a cell it is no cell's and is dropped.
  void AddText(QStringView Raw) {
    if (!FCell || FCellHidden || FInFallback || !FHiddenName.isEmpty()) return;
    qsizetype I = 0;
    while (I < Raw.size()) {
      const QChar Ch = Raw[I];
      if (Ch == u'&') {
        I += AddEntity(Raw.mid(I));
      } else if (!FCellKeepsSpaces && IsSpace(Ch)) {
        FPendingSpace = true;
        ++I;
      } else if (Ch == u'\r') {
        // Kept spaces: a CR LF or a lone CR is one line break.
        I += I + 1 < Raw.size() && Raw[I + 1] == u'\n' ? 2 : 1;
        FCell->Text += u'\n';
      } else {
        // A run of ordinary characters goes in at once.
        qsizetype End = I + 1;
        while (End < Raw.size() && Raw[End] != u'&' && Raw[End] != u'\r' &&
               (FCellKeepsSpaces || !IsSpace(Raw[End])))
          ++End;
        AddVisible(Raw.mid(I, End - I));
        I = End;
      }
    }
  }

  void AddVisible(QStringView Text) {
    if (FPendingSpace && !FCell->Text.isEmpty() && !FCell->Text.endsWith(u'\n')) FCell->Text += u' ';
    FPendingSpace = false;
    FCell->Text += Text;
  }

  // Decodes the reference at the start of Raw; returns how much it took.
  qsizetype AddEntity(QStringView Raw) {
    const auto [Text, Taken] = DecodeReference(Raw);
    if (Taken == 0) {
      AddVisible(u"&");
      return 1;
    }
    AddVisible(Text);
    return Taken;
  }

  // Places the cells as the table model does: each in the first column of
  // its row that no cell from a row above still covers; a span that would
  // run into such a cell is cut short there, so areas never overlap.
  TCellBlockReading Layout() {
    TCellBlockReading Result;
    if (FDepth == 0 && !FDone) {
      Result.Error = QStringLiteral("The HTML holds no table");
      return Result;
    }
    if (FCells.empty()) {
      Result.Error = QStringLiteral("The table has no cells");
      return Result;
    }
    if (FTooManyFormats) {
      Result.Error = QStringLiteral("The table has more distinct cell formats than a grid holds");
      return Result;
    }
    if (FRowCount > MaxPastedCells) {
      Result.Error = QStringLiteral("The table is too large to paste");
      return Result;
    }
    const long long MostCols = std::max<long long>(1, MaxPastedCells / std::max(1, FRowCount));
    std::vector<int> BusyUntil;  // per column: the first row no cell above covers
    std::vector<TGridRect> Placed;
    Placed.reserve(FCells.size());
    int Row = -1;
    int Col = 0;
    for (TTableCell& Cell : FCells) {
      if (Cell.Row != Row) {
        Row = Cell.Row;
        Col = 0;
      }
      while (Col < static_cast<int>(BusyUntil.size()) && BusyUntil[Col] > Row) ++Col;
      int Span = Cell.ColSpan;
      for (int C = Col; C < Col + Span && C < static_cast<int>(BusyUntil.size()); ++C)
        if (BusyUntil[C] > Row) Span = C - Col;
      if (Col + Span > MostCols) {
        Result.Error = QStringLiteral("The table is too large to paste");
        return Result;
      }
      const int RowSpan = std::min(Cell.RowSpan, FRowCount - Row);
      if (static_cast<int>(BusyUntil.size()) < Col + Span) BusyUntil.resize(Col + Span, 0);
      for (int C = Col; C < Col + Span; ++C) BusyUntil[C] = Row + RowSpan;
      Placed.push_back(MakeGridRect(Col, Row, Col + Span - 1, Row + RowSpan - 1));
      Col += Span;
    }
    Result.Block = TCellBlock::OfSize(static_cast<int>(BusyUntil.size()), FRowCount);
    Result.Block.Formats = FFormats.Take();
    Result.Block.FormatPlaces.assign(Result.Block.Texts.size(), 0);
    for (std::size_t I = 0; I < FCells.size(); ++I) {
      const TGridRect& Rect = Placed[I];
      Result.Block.Text(Rect.Left, Rect.Top) = std::move(FCells[I].Text);
      Result.Block.Align(Rect.Left, Rect.Top) = FCells[I].Align;
      Result.Block.FormatPlaces[std::size_t(Rect.Top) * Result.Block.ColCount + Rect.Left] =
          static_cast<std::uint16_t>(FCells[I].FormatPlace);
      if (Rect.Right > Rect.Left || Rect.Bottom > Rect.Top) Result.Block.Areas.push_back(Rect);
    }
    Result.Ok = true;
    return Result;
  }

  const QString& FHtml;
  qsizetype FPos = 0;
  // Table nesting at FPos: 1 inside the table read, more inside a table in
  // one of its cells.
  int FDepth = 0;
  bool FDone = false;
  bool FKeepSpaces = false;
  bool FCellKeepsSpaces = false;
  bool FRowOpen = false;
  TStyleRules FStyleRules;
  TCellFormat FRowFormat;
  // The format of the cell open, which its phrase tags still add to.
  TCellFormat FCellFormat;
  TCellFormatList FFormats;
  bool FTooManyFormats = false;
  int FRowCount = 0;
  std::optional<TTableCell> FCell;
  bool FPendingSpace = false;
  std::vector<TTableCell> FCells;
  // The hidden element inside a cell whose end is awaited, and how many of
  // its name are open; whether the open cell is hidden itself; whether the
  // scan is inside a "<![if ...]>" fallback.
  QString FHiddenName;
  int FHiddenDepth = 0;
  bool FCellHidden = false;
  bool FInFallback = false;
};

}  // namespace

TCellBlockReading CellBlockFromHtml(const QString& Html) { return THtmlTableReader(Html).Read(); }

}  // namespace MGrids
