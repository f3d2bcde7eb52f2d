#pragma once
// The demo program's run, apart from main so the tests can drive it: it
// reads the command line, shows the main form and either runs the event
// loop or renders the form into a picture and ends.

#include <QStringList>

// Arguments as QCoreApplication::arguments() gives them, Qt's own options
// (-reverse, -platform, ...) already taken out. Returns the exit code.
int RunDemo(const QStringList& Arguments);
