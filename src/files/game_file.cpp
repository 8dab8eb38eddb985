/*
 * Ties the round in memory to its game file: opening deciphers the file as a stream straight into
 * the round, and saving enciphers the in-memory game text beside the target and then replaces it.
 * SpeichernName is the target of Speichern (empty means a dialog asks), aktuell_ only seeds the
 * dialogs, and stand_ records the bytes last read or written so fremder_stand can notice another
 * program's save. sperre_ holds a Dateisperre while changes are unsaved or a command edits the
 * file.
 */
#include "files/game_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "files/container_calls.h"
#include "files/file_io.h"
#include "files/file_messages.h"
#include "files/game_text.h"
#include "files/safe_file.h"
#include "files/temp_file.h"
#include "model/error.h"
#include "model/text.h"
#include "model/tip_closing.h"

namespace fs = std::filesystem;

namespace kw {

namespace {

bool enthaelt(std::string_view text, std::string_view teil) {
    return text.find(teil) != std::string_view::npos;
}

bool vorhanden(const std::string& pfad) {
    std::error_code ec;
    return fs::exists(pfad, ec);
}

// A bare file name has an empty parent, so "." is used and remove_leftovers still gets a folder.
fs::path ordner_von(const std::string& pfad) {
    const fs::path ordner = fs::path(pfad).parent_path();
    return ordner.empty() ? fs::path(".") : ordner;
}

}  // namespace

// Only references are kept; all four objects must outlive this one.
Spieldatei::Spieldatei(TTipprunde& runde, TKgwkCryptLib& kompressor, TEinstellungen& einstellungen,
                       Dialoge& dialoge)
    : runde_(runde), kompressor_(kompressor), einstellungen_(einstellungen), dialoge_(dialoge) {}

std::string Spieldatei::Titel() const {
    return "Kugelwerk BL" + Titelzusatz;
}

// Runs at most twice: a second pass follows only when the user declines overwriting another
// program's save and accepts another name. vorher restores the old target when that offer is
// cancelled or the file is locked.
SpeicherErgebnis Spieldatei::Speichern() {
    const std::string vorher = SpeichernName;
    bool anderer_name_angeboten = false;
    for (;;) {
        if (SpeichernName.empty()) {
            std::string gewaehlt = dialoge_.datei_zum_speichern(SpeichernStart());
            if (!gewaehlt.empty() && vorhanden(gewaehlt) &&
                !dialoge_.frage(frage_ueberschreiben(gewaehlt)))
                gewaehlt.clear();
            // Cancelling the other name offered instead of a changed file
            // keeps the file the round belongs to.
            if (gewaehlt.empty() && anderer_name_angeboten) {
                SpeichernName = vorher;
                return {};
            }
            SpeichernName = gewaehlt;
            if (!gewaehlt.empty()) aktuell_ = gewaehlt;
        }
        if (SpeichernName.empty()) return {};

        // The lock for the write, unless it is held already.
        std::optional<Dateisperre> fuer_das_schreiben;
        // Only Besetzt stops the save; with Unmoeglich the write goes ahead and reports its own
        // failure. A lock taken here is let go at the end of the pass.
        if (!haelt_sperre_fuer(SpeichernName)) {
            fuer_das_schreiben.emplace(SpeichernName);
            if (fuer_das_schreiben->Nimm() == Dateisperre::Stand::Besetzt) {
                dialoge_.meldung(meldung_speichern_gesperrt(SpeichernName));
                SpeichernName = vorher;
                return {};
            }
        }
        // fremder_stand answers only for the recorded file, so a new name never raises this
        // question.
        if (fremder_stand(SpeichernName) &&
            !dialoge_.frage(frage_fremd_geaendert_ueberschreiben(SpeichernName))) {
            if (anderer_name_angeboten || !dialoge_.frage(frage_unter_anderem_namen())) return {};
            anderer_name_angeboten = true;
            SpeichernName.clear();
            continue;
        }

        SpeicherErgebnis ergebnis;
        try {
            ergebnis = schreibe(SpeichernName);
        } catch (const Fehler& f) {
            dialoge_.meldung(f.what());
        }
        // Runs after a failed write too; only a name cleared by schreibe for a too-small container
        // keeps the file out of the recent list.
        if (!SpeichernName.empty()) einstellungen_.DateiBenutzt(path_text(SpeichernName));
        if (anderer_name_angeboten)
            Titelzusatz = SpeichernName.empty() ? "" : " - " + path_text(SpeichernName);
        return ergebnis;
    }
}

// The protection check comes before anything is touched, and the safety copy before the target
// changes; the container is size-checked before it replaces the target, so a too-small one never
// overwrites it.
SpeicherErgebnis Spieldatei::schreibe(const std::string& ziel) {
    SpeicherErgebnis ergebnis;
    // A file its owner made read-only keeps its content, as a copy over it
    // would have failed.
    if (const std::string schutz = write_protection(ziel); !schutz.empty())
        throw Fehler(meldung_kann_nicht_schreiben(ziel) + "\r" + schutz);
    remove_leftovers(ordner_von(ziel));
    if (vorhanden(ziel)) {
        // An unreadable size (negative) is told, and the save goes on without a safety copy.
        const int64_t alt = Dateigroesse(ziel);
        if (alt < 0)
            dialoge_.meldung(meldung_kann_nicht_schreiben(ziel));
        else if (alt > kSicherheitskopieAb)
            KopiereSicher(ziel, ziel + ".bak");
    }

    // The game text (every password in clear) stays in memory; only the
    // container reaches the disk, beside the target, which it replaces when
    // it is complete and on the disk.
    std::string text;
    {
        std::ostringstream out;
        SchreibeSpieltext(out, runde_, LayoutZumSchreiben(ziel));
        text = std::move(out).str();
    }
    ergebnis.textgroesse = static_cast<int64_t>(text.size());
    std::optional<TempFile> neu;
    // Set on every save, since lies shares the compressor.
    kompressor_.SetPassword(kProgrammPasswort);
    VerschluesseleNebenZiel(kompressor_, text, ziel, neu);
    if (Dateigroesse(neu->path()) < kMindestgroesse) {
        dialoge_.meldung(meldung_moeglicher_speicherfehler());
        SpeichernName.clear();
        Titelzusatz.clear();
        return ergebnis;
    }
    // Taken from the temporary file before Ersetze, so the next fremder_stand compares against
    // exactly the bytes this save put at ziel.
    const std::optional<Dateistand> geschrieben = LiesDateistand(neu->path().string());
    Ersetze(*neu, ziel);
    runde_.Gespeichert = true;
    ergebnis.gespeichert = true;
    stand_pfad_ = ziel;
    stand_ = geschrieben;
    behalten_.reset();

    const int64_t groesse = Dateigroesse(ziel);
    // By now the target is already replaced; clearing the name makes the next Speichern ask for
    // another.
    if (groesse < kMindestgroesse) {
        dialoge_.meldung(meldung_speicherfehler(groesse));
        SpeichernName.clear();
        Titelzusatz.clear();
    }
    return ergebnis;
}

// A cancelled dialog leaves an empty name and so an empty title suffix.
SpeicherErgebnis Spieldatei::SpeichernUnter() {
    SpeichernName.clear();
    const SpeicherErgebnis ergebnis = Speichern();
    Titelzusatz = SpeichernName.empty() ? "" : " - " + path_text(SpeichernName);
    return ergebnis;
}

// The file joins the recent list even when reading it fails.
bool Spieldatei::Oeffnen(const std::string& pfad) {
    einstellungen_.DateiBenutzt(path_text(pfad));
    if (!lies(pfad)) return false;
    aktuell_ = pfad;
    // A safety copy or an older-layout file is never overwritten by "Speichern".
    OeffnenName = enthaelt(pfad, ".bltip.bak") || enthaelt(pfad, ".kgwk") ? "" : pfad;
    // With an empty name Speichern asks, and SpeichernStart turns this path into the dialog's
    // proposal.
    SpeichernName = OeffnenName;
    Titelzusatz = OeffnenName.empty() ? "" : " - " + path_text(OeffnenName);
    return true;
}

// Only a successful read updates stand_ and clears behalten_. A Fehler in the text is kept in
// grund for the damaged-file message; one from opening or deciphering is shown as it is.
bool Spieldatei::lies(const std::string& pfad) {
    const Layout layout = LayoutZumLesen(pfad);
    std::string grund;  // what is wrong inside the text, for the damaged-file message
    std::vector<std::string> hinweise;
    bool gelesen = false;
    std::optional<Dateistand> gelesener_stand;
    // A mismatching header gives false with grund empty, which is what leads to the second
    // deciphering.
    const auto lade = [&](ByteSource& text) {
        try {
            const Lesebefund befund = LadeSpieltext(text, layout, runde_);
            hinweise = befund.hinweise;
            return befund.kopf_passt;
        } catch (const Fehler& f) {
            grund = f.what();
            return false;
        }
    };
    try {
        remove_leftovers(ordner_von(pfad));
        kompressor_.SetPassword(kProgrammPasswort);
        // What the file holds now, before it is opened: a save that replaces
        // it in between makes the window read the newer file and later take
        // it for changed, which only reads it once more.
        gelesener_stand = LiesDateistand(pfad);
        // Read as it is deciphered: the plain text lands in no file, and a
        // huge file costs no more memory than a small one. A file that cannot
        // be read at all (a folder, no permission) is not damaged: that
        // failure is told as it is.
        InputFile datei(pfad);
        if (const auto klartext = EntschluesselterStrom(kompressor_, datei)) {
            gelesen = lade(*klartext);
            // A file enciphered twice opens through a second deciphering.
            if (!gelesen && grund.empty()) gelesen = zweifach_verschluesselt(pfad, lade);
        }
    } catch (const Fehler& f) {
        dialoge_.meldung(f.what());
        return false;
    }
    if (!gelesen) {
        dialoge_.meldung(meldung_datei_beschaedigt(pfad) + (grund.empty() ? "" : "\r\r" + grund));
        return false;
    }
    if (!hinweise.empty()) dialoge_.meldung(meldung_gekuerzt(hinweise));
    stand_pfad_ = pfad;
    stand_ = gelesener_stand;
    behalten_.reset();
    return true;
}

// The outer layer is deciphered whole into a temporary file, and the second deciphering streams
// from there into lade.
bool Spieldatei::zweifach_verschluesselt(const std::string& pfad,
                                         const std::function<bool(ByteSource&)>& lade) {
    // The inner container must be whole for its header check: it waits in a
    // file of the program's own folder (it is no plain text).
    std::optional<TempFile> innen;
    std::optional<InputFile> datei;
    try {
        innen.emplace(temp_folder(), "~tipper", false);
        Entschluessele(kompressor_, pfad, innen->path().string());
        datei.emplace(innen->path());
    } catch (const Fehler& f) {
        throw Fehler(file_error_text(pfad, "lesen", f));  // the user knows no temporary name
    }
    const auto klartext = EntschluesselterStrom(kompressor_, *datei);
    return klartext && lade(*klartext);
}

// Checking first gives a missing file the short not-found message instead of an open error.
bool Spieldatei::OeffnenFallsVorhanden(const std::string& pfad) {
    if (!vorhanden(pfad)) {
        dialoge_.meldung(meldung_datei_nicht_gefunden());
        return false;
    }
    return Oeffnen(pfad);
}

bool Spieldatei::ungespeichertes_verwerfen(const std::string& frage) {
    return runde_.Gespeichert || dialoge_.frage(frage);
}

bool Spieldatei::OeffnenLetzteDatei(const std::string& pfad) {
    return ungespeichertes_verwerfen(frage_trotzdem_oeffnen()) && OeffnenFallsVorhanden(pfad);
}

bool Spieldatei::OeffnenMitDialog() {
    if (!ungespeichertes_verwerfen(frage_trotzdem_oeffnen())) return false;
    const std::string pfad = dialoge_.datei_zum_oeffnen(OeffnenStart());
    return !pfad.empty() && OeffnenFallsVorhanden(pfad);
}

// lies records the file's state, but VergissDatei drops it with every name, so Speichern asks for
// a name and no foreign-change check applies.
bool Spieldatei::OeffnenAlsVorlage(const std::string& pfad) {
    if (!ungespeichertes_verwerfen(frage_trotzdem_oeffnen())) return false;
    if (!vorhanden(pfad)) {
        dialoge_.meldung(meldung_datei_nicht_gefunden());
        return false;
    }
    if (!lies(pfad)) return false;
    VergissDatei();
    Titelzusatz.clear();
    return true;
}

// The discard question comes once, and only if some path looks like a game file; each such path is
// then opened in turn, later ones replacing earlier, and danach runs after each attempt.
void Spieldatei::DateienAbgelegt(const std::vector<std::string>& pfade,
                                 const std::function<void()>& danach) {
    const bool spieldatei_dabei = std::any_of(pfade.begin(), pfade.end(), [](const auto& p) {
        return enthaelt(p, ".kgwk") || enthaelt(p, ".bltip");
    });
    if (spieldatei_dabei && !ungespeichertes_verwerfen(frage_trotzdem_oeffnen())) return;
    for (const std::string& pfad : pfade) {
        if (!enthaelt(pfad, ".kgwk") && !enthaelt(pfad, ".bltip")) {
            dialoge_.meldung(meldung_keine_kugelwerk_datei());
            continue;
        }
        OeffnenFallsVorhanden(pfad);
        if (danach) danach();
    }
}

void Spieldatei::Schliessen() {
    if (!runde_.Gespeichert && dialoge_.frage(frage_jetzt_speichern())) Speichern();
}

bool Spieldatei::Neu() {
    if (!ungespeichertes_verwerfen(frage_trotzdem_neu())) return false;
    VergissDatei();
    Titelzusatz.clear();
    ClearRound(runde_);
    return true;
}

// Resetting sperre_ lets the lock go through the Dateisperre destructor; aktuell_ stays, so the
// dialogs still start at the last file.
void Spieldatei::VergissNamen() {
    OeffnenName.clear();
    SpeichernName.clear();
    stand_pfad_.clear();
    stand_.reset();
    behalten_.reset();
    sperre_.reset();
}

// The lock is taken before reading, so while it is held no other program saves between this read
// and the command's save. The refusal for a safety copy or older layout is checked before the lock
// result, so it wins even on a locked file.
Spieldatei::Bearbeitung Spieldatei::OeffnenZumAendern(const std::string& pfad, bool neu_erlaubt) {
    Bearbeitung b;
    sperre_.emplace(pfad);
    // Where no lock file can be made, nobody can save either.
    const bool darf_speichern = sperre_->Nimm() != Dateisperre::Stand::Besetzt;
    if (neu_erlaubt && !vorhanden(pfad)) {
        NeueRundeVoreinstellungen(runde_);
        SpeichernName = pfad;
    } else if (!OeffnenFallsVorhanden(pfad)) {
        return b;
    } else if (SpeichernName.empty()) {
        b.meldung = meldung_nicht_ueberschreibbar(pfad);
        return b;
    }
    if (!darf_speichern) {
        b.art = Bearbeitung::Art::NurLesen;
        b.meldung = meldung_datei_gesperrt(pfad);
        return b;
    }
    b.art = Bearbeitung::Art::Aendern;
    return b;
}

bool Spieldatei::haelt_sperre_fuer(const std::string& pfad) const {
    return sperre_ && sperre_->gehalten() && GleicheDatei(sperre_->datei(), pfad);
}

bool Spieldatei::HaeltSperre() const {
    return !SpeichernName.empty() && haelt_sperre_fuer(SpeichernName);
}

// A saved round or one without a target lets the lock go; a new target swaps it. If another
// program holds it, sperre_ stays unheld, Speichern takes its own lock, and each later call tries
// again.
void Spieldatei::SperreNachAenderungen() {
    if (runde_.Gespeichert || SpeichernName.empty()) {
        sperre_.reset();
        return;
    }
    if (sperre_ && !GleicheDatei(sperre_->datei(), SpeichernName)) sperre_.reset();
    if (!sperre_) sperre_.emplace(SpeichernName);
    sperre_->Nimm();
}

// A missing or unreadable file gives an empty jetzt, which is what is returned, so it never counts
// as changed by another program.
std::optional<Dateistand> Spieldatei::fremder_stand(const std::string& pfad) const {
    if (!stand_ || stand_pfad_.empty() || !GleicheDatei(stand_pfad_, pfad)) return std::nullopt;
    std::optional<Dateistand> jetzt = LiesDateistand(pfad);
    if (jetzt == stand_) return std::nullopt;
    return jetzt;
}

// An unsaved round asks before reloading; a saved one reloads at once. behalten_ is set before
// lies, so a file that fails to read answers Behalten until it changes again; a successful lies
// clears it.
Spieldatei::Fremdaenderung Spieldatei::FremdaenderungPruefen() {
    if (SpeichernName.empty()) return Fremdaenderung::Keine;
    const std::optional<Dateistand> jetzt = fremder_stand(SpeichernName);
    if (!jetzt) return Fremdaenderung::Keine;
    if (jetzt == behalten_) return Fremdaenderung::Behalten;
    if (!runde_.Gespeichert && !dialoge_.frage(frage_fremd_geaendert_laden(SpeichernName))) {
        behalten_ = jetzt;
        return Fremdaenderung::Behalten;
    }
    // A file that does not read (it was told) is not tried again until it
    // changes once more.
    behalten_ = jetzt;
    const int spieltag = runde_.AktuellerSpieltag;
    if (!lies(SpeichernName)) return Fremdaenderung::Keine;
    // The shown match day survives the reload, and the round now equals the file.
    runde_.AktuellerSpieltag = spieltag;
    runde_.Gespeichert = true;
    return Fremdaenderung::NeuGeladen;
}

void Spieldatei::VergissDatei() {
    VergissNamen();
    aktuell_.clear();
}

std::string Spieldatei::OeffnenStart() const {
    return aktuell_;
}

std::string Spieldatei::SpeichernStart() const {
    fs::path p(aktuell_);
    if (aktuell_.empty()) return {};
    if (p.extension() == ".bak") p.replace_extension();
    if (p.extension() == ".kgwk") p.replace_extension(".bltip");
    return p.string();
}

std::string Spieldatei::Ordner() const {
    return aktuell_.empty() ? std::string() : fs::path(aktuell_).parent_path().string();
}

// LastFiles holds Windows-1252 text, converted to UTF-8 for the file system; empty entries are
// skipped.
void RaeumeResteAuf(const TEinstellungen& e) {
    remove_leftovers(temp_folder());
    for (const std::string& datei : e.LastFiles)
        if (!datei.empty()) remove_leftovers(ordner_von(cp1252_to_utf8(datei)));
}

// Drops every '&' of a menu caption: a/R&unde.bltip becomes a/Runde.bltip.
std::string PfadAusMenuetext(std::string_view caption) {
    std::string pfad;
    for (char c : caption)
        if (c != '&') pfad += c;
    return pfad;
}

}  // namespace kw
