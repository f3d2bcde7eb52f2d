#pragma once
// Images a person may want to look at after a run: screenshots, and the two
// sides of a failed pixel comparison.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QString>

namespace MGridsTest {

// Saves Image as Name.png under $MGRIDS_ARTIFACTS (or the working folder);
// returns the path.
inline QString SaveScreenshot(const QImage& Image, const QString& Name) {
  const QString Folder = qEnvironmentVariableIsEmpty("MGRIDS_ARTIFACTS")
                             ? QDir::currentPath()
                             : qEnvironmentVariable("MGRIDS_ARTIFACTS");
  QDir().mkpath(Folder);
  const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".png"));
  EXPECT_TRUE(Image.save(Path)) << Path.toStdString();
  return Path;
}

}  // namespace MGridsTest
