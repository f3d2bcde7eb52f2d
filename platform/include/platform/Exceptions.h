#pragma once
// The exception family of the component library: one base with a message, and
// the specific classes that callers catch by type.

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace Platform {

class Exception : public std::exception {
 public:
  explicit Exception(QString Message) : FMessage(std::move(Message)), FUtf8(FMessage.toStdString()) {}
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.c_str(); }

 private:
  QString FMessage;
  std::string FUtf8;
};

// Index errors of lists and collections: "List index out of bounds (%d)".
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Malformed or truncated component streams.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// Values that the component stream cannot represent, such as a property
// name longer than 255 bytes.
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

[[noreturn]] void ListIndexError(int Index);

// The application-wide handler of exceptions that reach an event handler
// boundary. Unset, a program with windows shows the message in a message
// box; otherwise it goes to standard error.
using TExceptionHandler = std::function<void(const std::exception&)>;
void SetApplicationExceptionHandler(TExceptionHandler Handler);
void HandleApplicationException(const std::exception& E);
// Called inside a catch (...) block: hands the exception being handled to
// the application's handler, with its type named in the message when it
// does not derive from std::exception.
void HandleCurrentException();

// Runs Body and hands any exception to the application's handler, so that no
// exception crosses a Qt event handler.
template <typename F>
void Guarded(F&& Body) {
  try {
    Body();
  } catch (...) {
    HandleCurrentException();
  }
}

}  // namespace Platform
