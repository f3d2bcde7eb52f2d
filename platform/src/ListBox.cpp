/*
 * Gives index-checked access to the text of FList's items, raising ListIndexError before the list
 * is touched.
 */
#include "platform/ListBox.h"
#include "platform/Exceptions.h"

namespace Platform {

// Limit is inclusive, so Insert passes the count and the others pass count-1: with 3 items Insert
// accepts 0..3 and Get accepts 0..2, while an empty list rejects every Get, Put and Delete.
void TListBoxStrings::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index > Limit) ListIndexError(Index);
}

QString TListBoxStrings::Get(int Index) const {
  CheckIndex(Index, FList.count() - 1);
  return FList.item(Index)->text();
}

void TListBoxStrings::Insert(int Index, const QString& S) {
  CheckIndex(Index, FList.count());
  FList.insertItem(Index, S);
}

void TListBoxStrings::Delete(int Index) {
  CheckIndex(Index, FList.count() - 1);
  delete FList.takeItem(Index);
}

void TListBoxStrings::Put(int Index, const QString& S) {
  CheckIndex(Index, FList.count() - 1);
  FList.item(Index)->setText(S);
}

}  // namespace Platform
