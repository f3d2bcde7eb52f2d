// The names of the demo's heading lines: letters that go on past Z as a
// spreadsheet's do, and row numbers counted from one.

#include "Headings.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct THeadingCase {
  int Index;
  const char* Column;
  const char* Row;
};

TEST(Headings, NameLinesAsSpreadsheetsDo) {
  const THeadingCase Cases[] = {
      {0, "A", "1"},           {1, "B", "2"},
      {25, "Z", "26"},         {26, "AA", "27"},
      {51, "AZ", "52"},        {52, "BA", "53"},
      {701, "ZZ", "702"},      {702, "AAA", "703"},
      {16383, "XFD", "16384"}, {INT_MAX, "FXSHRXX", "2147483648"},
  };
  for (const THeadingCase& Case : Cases) {
    EXPECT_EQ(ColumnHeading(Case.Index), QLatin1String(Case.Column)) << Case.Index;
    EXPECT_EQ(RowHeading(Case.Index), QLatin1String(Case.Row)) << Case.Index;
  }
}

}  // namespace
