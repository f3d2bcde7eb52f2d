#pragma once
// The exception family of the component library: one base with a message, and
// the specific classes that callers catch by type.

#include <QString>

#include <exception>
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

}  // namespace Platform
