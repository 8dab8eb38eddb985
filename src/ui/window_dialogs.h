// The core's questions and messages midway through a command (opening,
// saving, importing), answered by the window's message boxes and file
// dialogs. Whatever Meldungen the window holds at the moment answers, so that
// a test's recorder sees the exact texts.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "files/dialogs.h"
#include "files/game_file.h"

namespace kw::ui {

class Meldungen;

class FensterDialoge : public Dialoge {
  public:
    explicit FensterDialoge(std::function<Meldungen&()> meldungen)
        : meldungen_(std::move(meldungen)) {}

    bool frage(const std::string& text) override;
    void meldung(const std::string& text) override;
    std::string datei_zum_speichern(const std::string& start) override;
    std::string datei_zum_oeffnen(const std::string& start) override;

  private:
    std::function<Meldungen&()> meldungen_;
};

// A path of the file system as Qt shows it, and back.
QString qpfad(const std::string& pfad);
std::string pfad(const QString& text);

// Where imports, exports and web pages start: `gewaehlt` (a folder the user
// chose for them before) when there is one, else the folder of the game
// file behind the window, else the user's documents; never the program's
// own folder (which the settings give while nothing was chosen).
QString arbeitsordner(const Spieldatei& datei, const std::string& gewaehlt = {});
// A folder the user chose: it exists and is not the program's own folder.
bool gewaehlter_ordner(const QString& ordner);

}  // namespace kw::ui
