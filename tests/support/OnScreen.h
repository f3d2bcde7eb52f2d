#pragma once
// What a control's window shows on screen (its backing store, after every
// pending paint ran) against a fresh full paint of the same state: pixels
// that an incremental repaint left stale show up as a difference.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBackingStore>
#include <QImage>

namespace MGridsTest {

// The client area as the window shows it now.
inline QImage OnScreen(QAbstractScrollArea& Control) {
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
  const auto* Store = static_cast<QImage*>(Control.window()->backingStore()->paintDevice());
  const QRect Client(Control.viewport()->mapTo(Control.window(), QPoint(0, 0)), Control.viewport()->size());
  return Store->copy(Client).convertToFormat(QImage::Format_RGB32);
}

// The client area painted afresh, children included.
inline QImage FreshPaint(QAbstractScrollArea& Control) {
  return Control.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box and number of the pixels in which two images differ,
// outside Ignored.
struct TDifference {
  QRect Box;
  int Pixels = 0;
};

inline TDifference DifferenceOf(const QImage& A, const QImage& B, const QRect& Ignored = {}) {
  TDifference D;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X)
      if (!Ignored.contains(X, Y) && A.pixel(X, Y) != B.pixel(X, Y)) {
        D.Box |= QRect(X, Y, 1, 1);
        ++D.Pixels;
      }
  return D;
}

}  // namespace MGridsTest
