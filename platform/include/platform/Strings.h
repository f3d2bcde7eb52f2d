#pragma once
// String lists: the abstract TStrings, whose shared behaviour is built on a
// handful of primitive operations that each kind of list supplies, and the
// plain TStringList kept in memory.

#include "platform/Classes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Platform {

class TStrings : public TPersistent {
 public:
  // The primitives a concrete list implements.
  virtual QString Get(int Index) const = 0;
  virtual int GetCount() const = 0;
  virtual void Insert(int Index, const QString& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;

  // Lists that keep objects override these; by default there are none.
  virtual TObject* GetObject(int Index) const;
  virtual void PutObject(int Index, TObject* AObject);
  // Replaces the string at Index and keeps its object.
  virtual void Put(int Index, const QString& S);
  // Called when the update nesting leaves zero (true) and returns to it (false).
  virtual void SetUpdateState(bool Updating);

  virtual int Add(const QString& S);
  virtual int AddObject(const QString& S, TObject* AObject);
  virtual void InsertObject(int Index, const QString& S, TObject* AObject);
  // Case-insensitive search; -1 when absent.
  virtual int IndexOf(const QString& S) const;
  virtual int IndexOfObject(TObject* AObject) const;
  virtual void Exchange(int Index1, int Index2);
  // Takes the string and object at CurIndex out and inserts both at NewIndex.
  virtual void Move(int CurIndex, int NewIndex);
  // Replaces the contents by Source's strings and objects.
  virtual void Assign(const TStrings& Source);
  virtual void AddStrings(const TStrings& Strings);

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  int Count() const { return GetCount(); }
  QString Strings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const QString& S) { Put(Index, S); }
  TObject* Objects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, TObject* AObject) { PutObject(Index, AObject); }

  // Every string followed by a line break "\r\n".
  QString Text() const;
  // One string per line; lines end at "\r\n", "\n" or "\r".
  void SetText(const QString& Value);
  QStringList ToStringList() const;
  // Same strings in the same order (objects are not compared).
  bool Equals(const TStrings& Strings) const;

  // Streams the strings as the property "Strings": a list of string values,
  // written when the list is not empty (or differs from the ancestor's).
  void DefineProperties(TFiler& Filer) override;

 private:
  void ReadData(TReader& Reader);
  void WriteData(TWriter& Writer) const;

  int FUpdateCount = 0;
};

// Runs BeginUpdate now and EndUpdate when the scope ends, also by an exception.
class TStringsUpdate {
 public:
  explicit TStringsUpdate(TStrings& Strings) : FStrings(Strings) { FStrings.BeginUpdate(); }
  ~TStringsUpdate() { FStrings.EndUpdate(); }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

 private:
  TStrings& FStrings;
};

class TStringList : public TStrings {
 public:
  QString Get(int Index) const override;
  int GetCount() const override { return static_cast<int>(FItems.size()); }
  void Insert(int Index, const QString& S) override;
  void Delete(int Index) override;
  void Clear() override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;
  void Put(int Index, const QString& S) override;
  void InsertObject(int Index, const QString& S, TObject* AObject) override;
  void Exchange(int Index1, int Index2) override;

  // Outside an update, OnChanging fires before and OnChange after every
  // change; an update fires OnChanging when it opens and OnChange when it closes.
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void SetUpdateState(bool Updating) override;
  void Changing();
  void Changed();

 private:
  struct TStringItem {
    QString String;
    TObject* Object = nullptr;
  };
  void CheckIndex(int Index) const;

  std::vector<TStringItem> FItems;
};

}  // namespace Platform
