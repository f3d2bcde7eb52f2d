#pragma once
// The application of a fuzzing process: it catches whatever an event
// handler lets out of Qt's event dispatch, so that such an escape is counted
// as a fault instead of ending the process, and it counts what reaches the
// application's exception handler, where the grid must send errors instead.

#include <QApplication>

#include <string>
#include <vector>

namespace Fuzz {

class FuzzApplication : public QApplication {
 public:
  FuzzApplication(int& Argc, char** Argv);
  bool notify(QObject* Receiver, QEvent* Event) override;

  // What crossed the dispatch since the last call, described; emptied.
  static std::vector<std::string> TakeEscapes();
  // How many exceptions reached the application's handler so far.
  static long Handled();
};

// The exceptions that fuzzing handlers throw, each recognisable afterwards.
enum class ThrowKind { None, Standard, Grid, NonStandard };
[[noreturn]] void ThrowFromHandler(ThrowKind Kind);
inline constexpr int HandlerIntValue = 4242;
inline constexpr const char* HandlerMessage = "thrown by a fuzzing handler";

}  // namespace Fuzz
