// Starting the grid program, talking to it through its standard input and
// output, and ending it.

#include "SubjectProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace MGridsBusTest {

namespace {

// How long the program may take to answer before the test gives up on it:
// far beyond a working program, so only a hung one reaches it.
constexpr int AnswerTimeoutMs = 30000;

std::runtime_error SystemError(const std::string& What) {
  return std::runtime_error(What + ": " + std::strerror(errno));
}

// The environment with Qt's accessibility bridge on over a real X display,
// whatever platform the suite runs the other tests on.
std::vector<std::string> SubjectEnvironment() {
  std::vector<std::string> Environment;
  for (char** E = environ; *E; ++E) {
    const std::string Entry = *E;
    if (Entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || Entry.rfind("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=", 0) == 0)
      continue;
    Environment.push_back(Entry);
  }
  Environment.push_back("QT_QPA_PLATFORM=xcb");
  Environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
  return Environment;
}

}  // namespace

TSubjectProcess::TSubjectProcess(const std::string& Program) {
  int In[2];
  int Out[2];
  if (pipe(In) != 0 || pipe(Out) != 0) throw SystemError("pipe");
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, In[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&Actions, Out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&Actions, In[1]);
  posix_spawn_file_actions_addclose(&Actions, Out[0]);
  std::vector<std::string> Environment = SubjectEnvironment();
  std::vector<char*> Envp;
  for (std::string& E : Environment) Envp.push_back(E.data());
  Envp.push_back(nullptr);
  std::string Path = Program;
  char* Argv[] = {Path.data(), nullptr};
  const int Spawned = posix_spawn(&FPid, Path.c_str(), &Actions, nullptr, Argv, Envp.data());
  posix_spawn_file_actions_destroy(&Actions);
  close(In[0]);
  close(Out[1]);
  FToChild = In[1];
  FFromChild = Out[0];
  if (Spawned != 0) {
    errno = Spawned;
    throw SystemError("starting " + Program);
  }
  const std::string First = ReadLine();
  if (First != "ready") throw std::runtime_error("the grid program said \"" + First + "\" instead of ready");
}

TSubjectProcess::~TSubjectProcess() {
  if (FPid > 0) {
    const char Quit[] = "quit\n";
    if (write(FToChild, Quit, sizeof Quit - 1) < 0) kill(FPid, SIGKILL);
    close(FToChild);
    int Status = 0;
    // A program that does not quit within the answer timeout is ended.
    for (int Waited = 0; waitpid(FPid, &Status, WNOHANG) == 0; Waited += 10) {
      if (Waited >= AnswerTimeoutMs) {
        kill(FPid, SIGKILL);
        waitpid(FPid, &Status, 0);
        break;
      }
      usleep(10000);
    }
  }
  close(FFromChild);
}

void TSubjectProcess::Command(const std::string& Line) {
  const std::string Sent = Line + "\n";
  if (write(FToChild, Sent.data(), Sent.size()) != static_cast<ssize_t>(Sent.size()))
    throw SystemError("sending \"" + Line + "\"");
  const std::string Answer = ReadLine();
  if (Answer != "ok") throw std::runtime_error("\"" + Line + "\": " + Answer);
}

std::string TSubjectProcess::ReadLine() {
  for (;;) {
    if (const auto End = FPending.find('\n'); End != std::string::npos) {
      std::string Line = FPending.substr(0, End);
      FPending.erase(0, End + 1);
      return Line;
    }
    pollfd Fd{FFromChild, POLLIN, 0};
    const int Ready = poll(&Fd, 1, AnswerTimeoutMs);
    if (Ready == 0) throw std::runtime_error("the grid program did not answer");
    if (Ready < 0) throw SystemError("waiting for the grid program");
    char Buffer[512];
    const ssize_t Read = read(FFromChild, Buffer, sizeof Buffer);
    if (Read <= 0) throw std::runtime_error("the grid program ended");
    FPending.append(Buffer, static_cast<size_t>(Read));
  }
}

}  // namespace MGridsBusTest
