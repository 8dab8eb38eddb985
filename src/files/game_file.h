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
// Two programs never save over each other's work: whoever saves holds the
// lock DATEI.lock (the window while its round has unsaved changes, a command
// for its whole run), and a save over a file that another program saved
// since it was read here is asked about first.
//
// Paths are the file system's (UTF-8 here); what the user reads (messages,
// the title, the recent files of the settings) is the core's Windows-1252.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/container.h"
#include "files/dialogs.h"
#include "files/file_lock.h"
#include "files/file_state.h"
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
    // writes and checks the file, sets Gespeichert. Saves nothing while
    // another program holds the file's lock, and asks before it saves over
    // a file another program saved since it was opened or saved here (No
    // offers another name).
    SpeicherErgebnis Speichern();
    // "Speichern &unter...": always asks for the name; the title follows it.
    SpeicherErgebnis SpeichernUnter();

    // Opens `pfad`, whatever way it was chosen. True when the round was read;
    // the window then resets its current tipper and refreshes.
    bool Oeffnen(const std::string& pfad);
    // Opens `pfad` if it exists, else tells "Datei nicht gefunden!" (the
    // command line, the commands of kugelwerkbl-cli).
    bool OeffnenFallsVorhanden(const std::string& pfad);
    // A recent file of the menu: asks first when there are unsaved changes,
    // then as OeffnenFallsVorhanden.
    bool OeffnenLetzteDatei(const std::string& pfad);
    // "&Öffnen": asks first when there are unsaved changes, then shows the
    // open dialog.
    bool OeffnenMitDialog();
    // Opens `pfad` as the start of a round of one's own (the demo season that
    // comes with the program): read like any game file, but without a name,
    // so "Speichern" asks for one and the original stays as it is. Asks first
    // when there are unsaved changes; not added to the recent files.
    bool OeffnenAlsVorlage(const std::string& pfad);
    // Files dropped on the window, in turn: other types get "Keine
    // Kugelwerk-Datei!". Asks first, once, when there are unsaved changes.
    // `danach` runs after each (the window refreshes).
    void DateienAbgelegt(const std::vector<std::string>& pfade,
                         const std::function<void()>& danach = {});
    // Closing the window: asks whether to save unsaved changes and saves on Yes.
    void Schliessen();
    // "Neu": asks first when there are unsaved changes; then forgets the
    // file name and clears the round (teams and tippers go, the rules
    // stay). False when the user answered No.
    bool Neu();

    // A command of kugelwerkbl-cli that changes the game file `pfad` and
    // saves it: takes DATEI.lock before it reads the file and holds it as
    // long as this Spieldatei lives, then opens the file.
    struct Bearbeitung {
        enum class Art {
            Nicht,     // not read, or not to be saved over: the command ends
            NurLesen,  // read, but another program holds the lock: the
                       // command only reads, saves nothing, deletes no mail
            Aendern,   // read and locked: the command may save
        };
        Art art = Art::Nicht;
        // Why not Aendern; empty when the file could not be read (that was
        // told through the Dialoge).
        std::string meldung;
    };
    // With `neu_erlaubt`, a missing file leaves the round as it is, to be
    // filled and saved under `pfad`.
    Bearbeitung OeffnenZumAendern(const std::string& pfad, bool neu_erlaubt = false);

    // The window holds the lock of its file exactly while its round has
    // unsaved changes; it calls this whenever that may have changed. A lock
    // another program holds is tried again with the next call.
    void SperreNachAenderungen();
    // Whether this Spieldatei holds the lock of the file "Speichern" writes.
    bool HaeltSperre() const;

    enum class Fremdaenderung {
        Keine,       // the file holds what was read or saved here, is gone, or
                     // does not read (that was told)
        NeuGeladen,  // read again; the round has no unsaved changes now
        Behalten,    // the user kept the round of the window
    };
    // The window's file may have been saved by another program. Without
    // unsaved changes the round is read again at once; with them the user
    // is asked first, once for each state of the file. The matchday shown
    // stays as it was.
    Fremdaenderung FremdaenderungPruefen();

    // The next "Speichern" asks for a name (after a failed import).
    void VergissNamen();
    // No file behind the window at all (a new round): the file dialogs start
    // in the user's documents again.
    void VergissDatei();

    // Where the file dialogs start: the game file behind the window as it
    // was opened or last saved, "" without one (after "Neu", or a round
    // started from the demo season). Saving after opening a safety copy or
    // an older-layout file offers the current layout's name beside it
    // ("Runde.bltip" for "Runde.bltip.bak" or "Runde.kgwk").
    std::string OeffnenStart() const;
    std::string SpeichernStart() const;
    // The folder of that file, "" without one: where exports and imports start.
    std::string Ordner() const;

  private:
    SpeicherErgebnis schreibe(const std::string& ziel);
    bool lies(const std::string& pfad);
    bool ungespeichertes_verwerfen(const std::string& frage);
    bool haelt_sperre_fuer(const std::string& pfad) const;
    // The state of `pfad` now when it is the file read or saved here and
    // holds other bytes than then; none when missing or unchanged.
    std::optional<Dateistand> fremder_stand(const std::string& pfad) const;
    bool zweifach_verschluesselt(const std::string& pfad,
                                 const std::function<bool(ByteSource&)>& lade);

    // The game file behind the window, as opened or saved.
    std::string aktuell_;
    TTipprunde& runde_;
    TKgwkCryptLib& kompressor_;
    TEinstellungen& einstellungen_;
    Dialoge& dialoge_;
    std::optional<Dateisperre> sperre_;
    // The file as read or saved here last, and a later state of it the user
    // chose not to load.
    std::string stand_pfad_;
    std::optional<Dateistand> stand_, behalten_;
};

// At the start of the program: clears what runs killed while saving left
// behind in the program's temporary folder and beside the recent files
// (files of runs still going stay).
void RaeumeResteAuf(const TEinstellungen& einstellungen);

// The path of a recent-files menu item: its caption without every "&".
std::string PfadAusMenuetext(std::string_view caption);

}  // namespace kw
