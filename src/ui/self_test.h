// "kugelwerkbl --selbsttest [DATEI]": checks an installation with no one at
// the screen (a package's smoke test; the offscreen platform will do).
#pragma once

#include <QStringList>

namespace kw::ui {

// Builds the main window with settings of its own (the user's stay as they
// are), opens DATEI as a double-click would, and prints the window title, the
// file's type as the desktop names it, the round's size, and where the help
// and the demo season were found. Every message the window would show goes to
// stderr instead; questions are answered with No. Returns the exit code: 0
// when nothing had to be told and help and demo season were found.
int Selbsttest(const QStringList& argumente);

}  // namespace kw::ui
