// Where the program's own files lie: the help, the demo season, the web
// host's scripts.
#pragma once

#include <QString>

namespace kw::ui {

// The absolute path of `relativ` (e.g. "help/index.html") among the program's
// data, or empty when it is nowhere. Looked for beside the program, under
// ../share/kugelwerkbl next to its bin folder (an installation, wherever it
// was unpacked), in the source tree's data/ (the program run from its build
// folder), and in the folder the build installs to.
QString datendatei(const QString& relativ);

}  // namespace kw::ui
