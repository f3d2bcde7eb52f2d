#pragma once
// The grid program a bus test reads, run as a process of its own: a reader's
// calls into it are synchronous, and made from the same process they would
// wait for themselves.

#include <sys/types.h>
#include <string>

namespace MGridsBusTest {

class TSubjectProcess {
 public:
  // Starts Program on the X display and the accessibility bus, with Qt's
  // bridge on, and waits until it shows its grid; throws when it does not.
  explicit TSubjectProcess(const std::string& Program);
  // Asks the program to quit, and ends it when it does not.
  ~TSubjectProcess();

  TSubjectProcess(const TSubjectProcess&) = delete;
  TSubjectProcess& operator=(const TSubjectProcess&) = delete;

  pid_t Pid() const { return FPid; }
  // Sends one command and waits for its answer; throws on an error, an
  // answer that never comes or a program that ended.
  void Command(const std::string& Line);

 private:
  // The next line the program writes, or a throw.
  std::string ReadLine();

  pid_t FPid = -1;
  int FToChild = -1;
  int FFromChild = -1;
  std::string FPending;
};

}  // namespace MGridsBusTest
