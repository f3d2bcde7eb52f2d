/*
 * Backs FuzzApplication's static queries with two file-level values: notify records a description
 * of each exception an event handler lets out of Qt's dispatch, and the exception handler
 * installed in the constructor counts what reaches it. ThrowFromHandler raises the exceptions that
 * fuzzing handlers use, carrying HandlerMessage or HandlerIntValue, so that Harness::Step can tell
 * them from the grid's own errors.
 */
#include "Escapes.h"

#include "MGrids.h"
#include "platform/Controls.h"

#include <stdexcept>

namespace Fuzz {

namespace {

std::vector<std::string> Escapes;
long HandledCount = 0;

std::string EventName(QEvent* Event) {
  return "event type " + std::to_string(static_cast<int>(Event->type()));
}

}  // namespace

FuzzApplication::FuzzApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
  // Unset, the handler would open a message box that nobody closes.
  Platform::SetApplicationExceptionHandler([](const std::exception&) { ++HandledCount; });
}

bool FuzzApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception& E) {
    Escapes.push_back("std::exception '" + std::string(E.what()) + "' out of " + EventName(Event));
  } catch (int) {
    Escapes.push_back("int out of " + EventName(Event));
  } catch (...) {
    Escapes.push_back("unknown exception out of " + EventName(Event));
  }
  // After a caught exception the event is reported as not handled.
  return false;
}

std::vector<std::string> FuzzApplication::TakeEscapes() { return std::exchange(Escapes, {}); }

long FuzzApplication::Handled() { return HandledCount; }

void ThrowFromHandler(ThrowKind Kind) {
  switch (Kind) {
    case ThrowKind::Standard:
      throw std::runtime_error(HandlerMessage);
    case ThrowKind::Grid:
      throw MGrids::EInvalidGridOperation(QString::fromLatin1(HandlerMessage));
    case ThrowKind::NonStandard:
    case ThrowKind::None:
      break;
  }
  // NonStandard, and None if it is ever passed, fall through to here and throw the int.
  throw HandlerIntValue;
}

}  // namespace Fuzz
