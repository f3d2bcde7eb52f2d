#pragma once
// The list box of the component library: a list widget whose items are
// reached as a string list.

#include "platform/Strings.h"

#include <QListWidget>

namespace Platform {

// The items of a list widget as a string list: reads and writes go straight
// to the widget. Objects are not kept.
class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(QListWidget& AList) : FList(AList) {}

  QString Get(int Index) const override;
  int GetCount() const override { return FList.count(); }
  void Insert(int Index, const QString& S) override;
  void Delete(int Index) override;
  void Clear() override { FList.clear(); }
  void Put(int Index, const QString& S) override;

 private:
  void CheckIndex(int Index, int Limit) const;

  QListWidget& FList;
};

}  // namespace Platform
