#include "platform/Exceptions.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Platform {

void ListIndexError(int Index) {
  throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

namespace {
TExceptionHandler& ApplicationExceptionHandler() {
  static TExceptionHandler Handler;
  return Handler;
}
}  // namespace

void SetApplicationExceptionHandler(TExceptionHandler Handler) {
  ApplicationExceptionHandler() = std::move(Handler);
}

namespace {
// Qt's headless platforms have no screen for a message box, and a modal box
// there would wait for a click that never comes, as in a test run.
bool CanShowMessageBox() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString Name = QGuiApplication::platformName();
  return Name != QLatin1String("offscreen") && Name != QLatin1String("minimal");
}
}  // namespace

void HandleApplicationException(const std::exception& E) {
  if (auto& Handler = ApplicationExceptionHandler()) {
    Handler(E);
    return;
  }
  // Without a handler of the program's own, the developer still sees the
  // message. An error raised while the box is up (by a paint under it, say)
  // goes to standard error instead of stacking a second box.
  static bool BoxShown = false;
  if (CanShowMessageBox() && !BoxShown) {
    const QScopedValueRollback<bool> ShownWhileOpen(BoxShown, true);
    QWidget* Window = QApplication::activeWindow();
    QMessageBox::critical(Window, Window ? Window->windowTitle() : QGuiApplication::applicationDisplayName(),
                          QString::fromUtf8(E.what()));
  } else {
    std::fprintf(stderr, "%s\n", E.what());
  }
}

namespace {
// The type of the exception being handled, as a person reads it ("int").
QString CurrentExceptionTypeName() {
  const std::type_info* Type = abi::__cxa_current_exception_type();
  if (!Type) return QStringLiteral("unknown type");
  int Status = 0;
  std::unique_ptr<char, void (*)(void*)> Demangled(
      abi::__cxa_demangle(Type->name(), nullptr, nullptr, &Status), std::free);
  return QString::fromUtf8(Status == 0 && Demangled ? Demangled.get() : Type->name());
}
}  // namespace

void HandleCurrentException() {
  // Whatever the handler does, nothing thrown here may leave: this runs at
  // the boundary to Qt's event dispatch.
  try {
    try {
      throw;
    } catch (const std::exception& E) {
      HandleApplicationException(E);
    } catch (...) {
      HandleApplicationException(
          Exception(QStringLiteral("An exception of type %1 was raised and not handled")
                        .arg(CurrentExceptionTypeName())));
    }
  } catch (...) {
    std::fprintf(stderr, "The application's exception handler raised an exception\n");
  }
}

}  // namespace Platform
