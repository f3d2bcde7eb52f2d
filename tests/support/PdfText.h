#pragma once
// Reading a printed PDF back as a person's tools see it: the words on each
// page with their boxes (pdftotext -bbox), the pages as images (pdftoppm),
// the pictures embedded in it (pdfimages), all from Debian's poppler-utils.

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace MGridsTest {

// A word of a page, its box in points from the page's top-left corner.
struct TPdfWord {
  int Page = 0;
  QString Text;
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  double CentreX() const { return (Left + Right) / 2; }
};

struct TPdfText {
  int Pages = 0;
  std::vector<TPdfWord> Words;

  std::vector<TPdfWord> All(const QString& Text) const {
    std::vector<TPdfWord> Found;
    for (const TPdfWord& W : Words)
      if (W.Text == Text) Found.push_back(W);
    return Found;
  }
  // The pages (from 1) that show Text, once per word.
  std::vector<int> PagesOf(const QString& Text) const {
    std::vector<int> Found;
    for (const TPdfWord& W : All(Text)) Found.push_back(W.Page);
    return Found;
  }
};

// Runs a poppler tool; an absent tool fails the test with what to install.
inline QByteArray RunPoppler(const QString& Tool, const QStringList& Arguments) {
  QProcess Process;
  Process.start(Tool, Arguments);
  if (!Process.waitForStarted()) {
    ADD_FAILURE() << Tool.toStdString() << " is missing: scripts/setup installs poppler-utils";
    return {};
  }
  Process.waitForFinished(60000);
  EXPECT_EQ(Process.exitCode(), 0) << Tool.toStdString() << ": "
                                   << Process.readAllStandardError().toStdString();
  return Process.readAllStandardOutput();
}

inline TPdfText ReadPdfText(const QString& Path) {
  const QString Html = QString::fromUtf8(RunPoppler(QStringLiteral("pdftotext"), {"-bbox", Path, "-"}));
  TPdfText Text;
  static const QRegularExpression Tag(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto It = Tag.globalMatch(Html); It.hasNext();) {
    const QRegularExpressionMatch M = It.next();
    if (M.captured(0).startsWith(QStringLiteral("<page"))) {
      ++Text.Pages;
      continue;
    }
    Text.Words.push_back({Text.Pages, M.captured(5), M.captured(1).toDouble(), M.captured(2).toDouble(),
                          M.captured(3).toDouble(), M.captured(4).toDouble()});
  }
  return Text;
}

// Page Page (from 1) rendered at Dpi.
inline QImage RenderPdfPage(const QString& Path, int Page, int Dpi) {
  QTemporaryDir Folder;
  const QString Prefix = Folder.filePath(QStringLiteral("page"));
  RunPoppler(QStringLiteral("pdftoppm"), {"-png", "-singlefile", "-r", QString::number(Dpi), "-f",
                                          QString::number(Page), "-l", QString::number(Page), Path, Prefix});
  return QImage(Prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// How many pictures the PDF embeds: none, when its cells are drawn as text
// and vector lines.
inline int EmbeddedImages(const QString& Path) {
  const QStringList Lines = QString::fromUtf8(RunPoppler(QStringLiteral("pdfimages"), {"-list", Path}))
                                .split('\n', Qt::SkipEmptyParts);
  // Two heading lines, then one line per picture.
  return static_cast<int>(Lines.size()) - 2;
}

}  // namespace MGridsTest
