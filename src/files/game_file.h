// Opening and saving game files: the game text inside the container, the
// safety copy, the size checks, the file names behind "Speichern", the window
// title and the recent files. The window calls these commands and shows what
// they ask and tell through its Dialoge; the command-line tool calls the same.
//
// Some things are sounder than the program has always been: a save replaces
// the target only by a complete new file that is already on the disk (a crash
// or a full disk leaves the old file whole), and never a file its owner made
// read-only; the game text, every password in it, never lands in a file
// (saving enciphers it from memory, opening reads the file as it is
// deciphered, a line and a text only up to a limit); and a file that cannot
// be read leaves the open round, its file names and the title as they were.
//
// Paths are the file system's (UTF-8 here); what the user reads (messages,
// the title, the recent files of the settings) is the core's Windows-1252.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/container.h"
#include "files/dialogs.h"
#include "model/round.h"
#include "settings/settings.h"

namespace kw {

constexpr int64_t kSicherheitskopieAb = 1000;  // bytes; smaller files get no ".bak"
constexpr int64_t kMindestgroesse = 50;        // bytes; a smaller container is a failed save

struct SpeicherErgebnis {
    bool gespeichert = false;  // the target holds the new file
    // Bytes of the game text, for the size display; -1 when none was written.
    int64_t textgroesse = -1;
};

class Spieldatei {
  public:
    // The recent files live in the settings record.
    Spieldatei(TTipprunde& runde, TKgwkCryptLib& kompressor, TEinstellungen& einstellungen,
               Dialoge& dialoge);

    // The file as opened (the open dialog's name); empty after opening a
    // safety copy or an older-layout file.
    std::string OeffnenName;
    // Where "Speichern" writes; empty means it asks for a name.
    std::string SpeichernName;
    // " - " and the path of the open file, or empty.
    std::string Titelzusatz;

    // "Kugelwerk BL", followed by the title suffix.
    std::string Titel() const;

    // "&Speichern" and the toolbar's save: asks for a name when there is
    // none (and whether to overwrite an existing file), makes the safety copy,
    // writes and checks the file, sets Gespeichert.
    SpeicherErgebnis Speichern();
    // "Speichern &unter...": always asks for the name; the title follows it.
    SpeicherErgebnis SpeichernUnter();

    // Opens `pfad`, whatever way it was chosen. True when the round was read;
    // the window then resets its current tipper and refreshes.
    bool Oeffnen(const std::string& pfad);
    // Opens `pfad` if it exists, else tells "Datei nicht gefunden!" (recent
    // files menu, command line).
    bool OeffnenFallsVorhanden(const std::string& pfad);
    // "&Öffnen": asks first when there are unsaved changes, then shows the
    // open dialog.
    bool OeffnenMitDialog();
    // Opens `pfad` as the start of a round of one's own (the demo season that
    // comes with the program): read like any game file, but without a name,
    // so "Speichern" asks for one and the original stays as it is. Asks first
    // when there are unsaved changes; not added to the recent files.
    bool OeffnenAlsVorlage(const std::string& pfad);
    // Files dropped on the window, in turn: other types get "Keine
    // Kugelwerk-Datei!". `danach` runs after each (the window refreshes).
    void DateienAbgelegt(const std::vector<std::string>& pfade,
                         const std::function<void()>& danach = {});
    // Closing the window: asks whether to save unsaved changes and saves on Yes.
    void Schliessen();

    // The next "Speichern" asks for a name (after a failed import).
    void VergissNamen();

  private:
    SpeicherErgebnis schreibe(const std::string& ziel);
    bool lies(const std::string& pfad);
    bool zweifach_verschluesselt(const std::string& pfad,
                                 const std::function<bool(ByteSource&)>& lade);

    TTipprunde& runde_;
    TKgwkCryptLib& kompressor_;
    TEinstellungen& einstellungen_;
    Dialoge& dialoge_;
};

// At the start of the program: clears what runs killed while saving left
// behind in the program's temporary folder and beside the recent files
// (files of runs still going stay).
void RaeumeResteAuf(const TEinstellungen& einstellungen);

// The path of a recent-files menu item: its caption without every "&".
std::string PfadAusMenuetext(std::string_view caption);

}  // namespace kw
