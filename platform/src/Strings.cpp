/*
 * TStrings builds adding, moving, exchanging, assigning, searching, text conversion and streaming
 * out of a few primitives a subclass supplies: Get, GetCount, Insert, Delete, Clear and the object
 * accessors. TStringList supplies them over a vector of string and object pairs, and raises
 * ListIndexError for a bad index. Batch operations hold a TStringsUpdate while they run.
 * BeginUpdate and EndUpdate nest through FUpdateCount and call SetUpdateState only for the
 * outermost pair. TStringList reports each single edit through OnChanging and OnChange only while
 * UpdateCount() is zero.
 */
#include "platform/Strings.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <utility>

namespace Platform {

// ---- TStrings ----

TObject* TStrings::GetObject(int Index) const {
  (void)Index;
  // The base keeps no objects: every index reads as null and PutObject drops what it is given, so
  // a list that stores objects must override both.
  return nullptr;
}

void TStrings::PutObject(int Index, TObject* AObject) {
  (void)Index;
  (void)AObject;
}

// Replacing is a delete and a reinsert, so the object is read before Delete takes it away and is
// put back with the new string.
void TStrings::Put(int Index, const QString& S) {
  TObject* const Object = GetObject(Index);
  Delete(Index);
  InsertObject(Index, S, Object);
}

void TStrings::SetUpdateState(bool Updating) { (void)Updating; }

int TStrings::Add(const QString& S) {
  const int Index = GetCount();
  Insert(Index, S);
  return Index;
}

int TStrings::AddObject(const QString& S, TObject* AObject) {
  const int Index = Add(S);
  PutObject(Index, AObject);
  return Index;
}

void TStrings::InsertObject(int Index, const QString& S, TObject* AObject) {
  Insert(Index, S);
  PutObject(Index, AObject);
}

// The match ignores case and the first one wins, so -1 means absent or an empty list; Equals, by
// contrast, compares case-sensitively.
int TStrings::IndexOf(const QString& S) const {
  const int N = GetCount();
  for (int I = 0; I < N; ++I) {
    if (Get(I).compare(S, Qt::CaseInsensitive) == 0) return I;
  }
  return -1;
}

int TStrings::IndexOfObject(TObject* AObject) const {
  const int N = GetCount();
  for (int I = 0; I < N; ++I) {
    if (GetObject(I) == AObject) return I;
  }
  return -1;
}

// The first pair is saved before Index1 is overwritten; without the copy, the second Put would
// only copy Index2 back onto itself.
void TStrings::Exchange(int Index1, int Index2) {
  const QString String1 = Get(Index1);
  TObject* const Object1 = GetObject(Index1);
  TStringsUpdate Update(*this);
  Put(Index1, Get(Index2));
  PutObject(Index1, GetObject(Index2));
  Put(Index2, String1);
  PutObject(Index2, Object1);
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  // Read before the update opens, so that a bad index reports no change.
  const QString S = Get(CurIndex);
  TObject* const Object = GetObject(CurIndex);
  TStringsUpdate Update(*this);
  // NewIndex counts in the shortened list, so the string ends up there: moving 0 to 2 in [a,b,c]
  // gives [b,c] and then [b,c,a].
  Delete(CurIndex);
  try {
    InsertObject(NewIndex, S, Object);
  } catch (...) {
    // A bad target index must not lose the string that was taken out.
    InsertObject(CurIndex, S, Object);
    throw;
  }
}

void TStrings::Assign(const TStrings& Source) {
  // Without this guard, Clear would empty Source before it could be copied.
  if (&Source == this) return;
  TStringsUpdate Update(*this);
  Clear();
  AddStrings(Source);
}

void TStrings::AddStrings(const TStrings& Strings) {
  TStringsUpdate Update(*this);
  // Counted once, so that adding a list to itself doubles it instead of looping.
  const int N = Strings.GetCount();
  for (int I = 0; I < N; ++I) AddObject(Strings.Get(I), Strings.GetObject(I));
}

// Only the first of nested calls opens the update state: after two BeginUpdate calls and one
// EndUpdate the count is 1, and SetUpdateState(false) has not been called yet.
void TStrings::BeginUpdate() {
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  if (FUpdateCount == 0) return;
  --FUpdateCount;
  if (FUpdateCount == 0) SetUpdateState(false);
}

QString TStrings::Text() const {
  QString Result;
  const int N = GetCount();
  // Every line, the last included, ends with CR LF: ["a","b"] gives "a\r\nb\r\n", and an empty
  // list gives an empty string.
  for (int I = 0; I < N; ++I) Result += Get(I) + QStringLiteral("\r\n");
  return Result;
}

// A lone CR, a lone LF or a CR LF pair each end a line, and a break at the very end adds no empty
// line, so "a\r\nb\r\n" reads back as two lines while "a\n\nb" gives "a", "" and "b".
void TStrings::SetText(const QString& Value) {
  TStringsUpdate Update(*this);
  Clear();
  qsizetype Start = 0;
  while (Start < Value.size()) {
    qsizetype End = Start;
    while (End < Value.size() && Value[End] != u'\r' && Value[End] != u'\n') ++End;
    Add(Value.mid(Start, End - Start));
    Start = End;
    if (Start < Value.size() && Value[Start] == u'\r') ++Start;
    if (Start < Value.size() && Value[Start] == u'\n') ++Start;
  }
}

QStringList TStrings::ToStringList() const {
  QStringList Result;
  const int N = GetCount();
  Result.reserve(N);
  for (int I = 0; I < N; ++I) Result.append(Get(I));
  return Result;
}

bool TStrings::Equals(const TStrings& Strings) const {
  const int N = GetCount();
  if (N != Strings.GetCount()) return false;
  for (int I = 0; I < N; ++I) {
    if (Get(I) != Strings.Get(I)) return false;
  }
  return true;
}

void TStrings::DefineProperties(TFiler& Filer) {
  const auto* Ancestor = dynamic_cast<const TStrings*>(Filer.Ancestor());
  // When there is an ancestor, the list is written only if it differs from it; when there is none,
  // only if it is non-empty.
  const bool HasData = Ancestor ? !Equals(*Ancestor) : GetCount() > 0;
  Filer.DefineProperty(
      QStringLiteral("Strings"), [this](TReader& Reader) { ReadData(Reader); },
      [this](TWriter& Writer) { WriteData(Writer); }, HasData);
}

void TStrings::ReadData(TReader& Reader) {
  // The whole list is read before anything changes, so a damaged stream
  // leaves the strings as they were.
  QStringList Strings;
  Reader.ReadListBegin();
  while (!Reader.EndOfList()) Strings.append(Reader.ReadString());
  Reader.ReadListEnd();
  TStringsUpdate Update(*this);
  Clear();
  for (const QString& S : Strings) Add(S);
}

void TStrings::WriteData(TWriter& Writer) const {
  Writer.WriteListBegin();
  const int N = GetCount();
  for (int I = 0; I < N; ++I) Writer.WriteString(Get(I));
  Writer.WriteListEnd();
}

// ---- TStringList ----

void TStringList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
}

QString TStringList::Get(int Index) const {
  CheckIndex(Index);
  return FItems[static_cast<std::size_t>(Index)].String;
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return FItems[static_cast<std::size_t>(Index)].Object;
}

void TStringList::Insert(int Index, const QString& S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(int Index, const QString& S, TObject* AObject) {
  // Unlike CheckIndex, this accepts GetCount() itself, so that inserting there appends.
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  Changing();
  FItems.insert(FItems.begin() + Index, TStringItem{S, AObject});
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  Changing();
  FItems.erase(FItems.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  FItems.clear();
  Changed();
}

void TStringList::Put(int Index, const QString& S) {
  CheckIndex(Index);
  Changing();
  FItems[static_cast<std::size_t>(Index)].String = S;
  Changed();
}

void TStringList::PutObject(int Index, TObject* AObject) {
  CheckIndex(Index);
  Changing();
  FItems[static_cast<std::size_t>(Index)].Object = AObject;
  Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  Changing();
  std::swap(FItems[static_cast<std::size_t>(Index1)], FItems[static_cast<std::size_t>(Index2)]);
  Changed();
}

// BeginUpdate calls this while FUpdateCount is still zero, and EndUpdate calls it after the count
// has returned to zero, so both calls fall outside the counted span.
void TStringList::SetUpdateState(bool Updating) {
  if (Updating) {
    Changing();
  } else {
    Changed();
  }
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

}  // namespace Platform
