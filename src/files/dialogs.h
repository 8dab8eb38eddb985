// What a command of the core needs asked or shown midway: the window answers
// with message boxes and file dialogs, the command-line tool and the tests
// answer without any. The texts are the core's (Windows-1252).
#pragma once

#include <string>

namespace kw {

class Dialoge {
  public:
    virtual ~Dialoge() = default;

    // A warning with the buttons Yes and No; true means Yes.
    virtual bool frage(const std::string& text) = 0;
    // A message box with OK.
    virtual void meldung(const std::string& text) = 0;

    // The save dialog, starting at `start` (a file's path: its folder, its
    // name filled in; "" for the user's documents): the chosen path, or ""
    // when cancelled.
    virtual std::string datei_zum_speichern(const std::string& start) {
        (void)start;
        return {};
    }
    // The open dialog, starting at `start` likewise: the chosen path, or ""
    // when cancelled.
    virtual std::string datei_zum_oeffnen(const std::string& start) {
        (void)start;
        return {};
    }
};

}  // namespace kw
