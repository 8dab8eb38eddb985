/*
 * Downloads the published results file, takes its content over into a round, and checks the same
 * file for a newer program version. ErgebnisUpdate prepares a THTTPGet whose callbacks capture a
 * run number, so only the latest download changes its state. BeiFertig keeps the downloaded temp
 * file until Uebernehmen or PruefeVersion deciphers it into a second temp file and then forgets
 * it. The target of a stopped or superseded run is parked in verwaist_ until that run's late
 * callback removes it. Versionspruefung chains the steps without the completion log line: reset,
 * download, check.
 */
#include "net/results_update.h"

#include <cmath>

#include "files/file_messages.h"
#include "files/line_reader.h"
#include "files/safe_file.h"
#include "files/text_blocks.h"
#include "model/error.h"
#include "model/text.h"
#include "net/internet_settings.h"

namespace kw::net {

std::string MeldungPasswortFalsch() {
    return W("Datei schreibgeschützt oder das Passwort ist falsch!");
}
std::string MeldungNichtKorrekt() {
    return W("Datei nicht korrekt empfangen!");
}
std::string ProtokollFehler() {
    return W("Es ist ein Fehler aufgetreten!");
}
std::string ProtokollAbgeschlossen() {
    return W("Bundesliga-Ergebnisupdate abgeschlossen!");
}
std::string ProtokollGroesse(int64_t bytes) {
    return W("Dateigröße: ") + std::to_string(bytes) + " Bytes";
}
std::string MeldungKeineVerbindung() {
    return W("Verbindung konnte nicht hergestellt werden!");
}
std::string MeldungLesefehler() {
    return W("Lesefehler!");
}
std::string MeldungKeineNeuereVersion() {
    return W("Es gibt zur Zeit keine neuere Version von Kugelwerk BL!");
}

ErgebnisUpdate::ErgebnisUpdate() = default;
ErgebnisUpdate::~ErgebnisUpdate() = default;

// An empty heruntergeladen_pfad_ is what Uebernehmen and PruefeVersion take to mean that nothing
// was downloaded.
void ErgebnisUpdate::VergissDatei() {
    heruntergeladen_.reset();
    heruntergeladen_pfad_.clear();
}

// Releases the parked TempFile of a superseded run once that run reports its end.
void ErgebnisUpdate::entferne_verwaist(const std::string& pfad) {
    std::erase_if(verwaist_, [&](const auto& datei) { return datei->path().string() == pfad; });
}

// Resets the state of a new showing and returns the remembered choice whether to keep
// manipulations.
bool ErgebnisUpdate::BeimZeigen(const TEinstellungen& e) {
    VergissDatei();
    Ereignisprotokoll.clear();
    ZuKurz = false;
    UnbekanntesZertifikat.clear();
    return e.KeepManipulation;
}

// Advancing lauf_ makes every callback of earlier runs fail its lauf == lauf_ test. The current
// target is parked rather than destroyed, because that run may still be writing to it.
void ErgebnisUpdate::verwerfe_lauf() {
    ++lauf_;
    if (ziel_) verwaist_.push_back(std::move(ziel_));
}

// Each run gets a fresh target file. The trusted fingerprints are WeitereZertifikate plus the
// update fingerprint from the settings. ImportManipulationen is set to the opposite of the keep
// choice; Uebernehmen later stores that choice back into KeepManipulation.
THTTPGet ErgebnisUpdate::BereiteDownloadVor(TEinstellungen& e, bool manipulationen_behalten) {
    verwerfe_lauf();
    ziel_ = std::make_unique<TempFile>(temp_folder(), "~bundesliga", false);
    url_ = e.UpdateURL;
    Fortschritt = 0;
    UnbekanntesZertifikat.clear();

    THTTPGet d;
    d.URL = e.UpdateURL;
    d.FileName = ziel_->path().string();
    d.Proxy = e.ProxyIP;
    d.Port = e.Port;
    d.CAFile = CAFile;
    d.VertrauteZertifikate = WeitereZertifikate;
    d.VertrauteZertifikate.push_back(e.UpdateFingerabdruck);
    d.Gesamtzeit = {e.UpdateZeitlimit, Spaetestens};
    // A download that was stopped may still report; only the current one counts.
    const unsigned lauf = lauf_;
    d.OnProgress = [this, lauf](int64_t gesamt, int64_t gelesen) {
        if (lauf == lauf_) BeiFortschritt(gesamt, gelesen);
    };
    d.OnDoneFile = [this, lauf](const std::string& datei, int64_t groesse) {
        if (lauf == lauf_)
            BeiFertig(datei, groesse);
        else
            entferne_verwaist(datei);
    };
    d.OnZertifikat = [this, lauf](const std::string& fingerabdruck) {
        if (lauf == lauf_) UnbekanntesZertifikat = fingerabdruck;
    };
    // The file name is captured because, once the run is superseded, its target is no longer in
    // ziel_.
    d.OnError = [this, lauf, ziel = d.FileName](const std::string& grund) {
        if (lauf == lauf_)
            BeiFehler(grund);
        else
            entferne_verwaist(ziel);
    };
    e.ImportManipulationen = !manipulationen_behalten;
    return d;
}

bool ErgebnisUpdate::Starte(THTTPGetThread& thread, TEinstellungen& e,
                            bool manipulationen_behalten) {
    // Returns false without preparing anything while a download runs, so lauf_ and ziel_ stay as
    // they are.
    if (thread.Laeuft()) return false;
    return thread.Starte(BereiteDownloadVor(e, manipulationen_behalten));
}

bool ErgebnisUpdate::LadeHerunter(TEinstellungen& e, bool manipulationen_behalten,
                                  const std::atomic<bool>* abbruch) {
    // Same preparation, but the download runs within this call through Ausfuehren, and its result
    // is returned.
    return BereiteDownloadVor(e, manipulationen_behalten).Ausfuehren(abbruch);
}

// The percentage is rounded: 1500 of 4000 bytes gives 37.5, which becomes 38. An unknown total (0
// or less) leaves the previous value.
void ErgebnisUpdate::BeiFortschritt(int64_t gesamt, int64_t gelesen) {
    if (gesamt > 0)
        Fortschritt = static_cast<int>(
            std::lround(static_cast<double>(gelesen) * 100.0 / static_cast<double>(gesamt)));
}

// Takes ownership of the target only if the finished path is that target; the path is kept in
// either case. A file smaller than kMindestGroesse sets ZuKurz. Still suppresses the completion
// line once and is then cleared, so the next run logs normally.
void ErgebnisUpdate::BeiFertig(const std::string& datei, int64_t groesse) {
    VergissDatei();
    if (ziel_ && ziel_->path().string() == datei) heruntergeladen_ = std::move(ziel_);
    heruntergeladen_pfad_ = datei;
    if (groesse < kMindestGroesse) ZuKurz = true;
    Ereignisprotokoll.push_back(ProtokollGroesse(groesse));
    if (Still)
        Still = false;
    else
        Ereignisprotokoll.push_back(ProtokollAbgeschlossen());
}

// Drops the target and clears Still. An empty reason adds only the generic error line.
void ErgebnisUpdate::BeiFehler(const std::string& grund) {
    Ereignisprotokoll.push_back(ProtokollFehler());
    if (!grund.empty()) Ereignisprotokoll.push_back(grund);
    ziel_.reset();
    if (Still) Still = false;
}

// Cancels the thread if one is given. Advancing the run then means the cancelled download's late
// callbacks only clean up.
void ErgebnisUpdate::BeiStop(THTTPGetThread* thread) {
    if (thread) thread->Abbrechen();
    verwerfe_lauf();
    VergissDatei();
}

namespace {

// Deciphers `ein` into a new "~tipper" file; a file-system error becomes a
// message instead of ending the update with files left behind.
bool entschluessele(const Entschluessler& entschluessler, const std::string& ein,
                    const std::string& aus, std::vector<std::string>& meldungen) {
    // Any std::exception becomes a message and a false result, so the temp files are still
    // released by their owners.
    try {
        return entschluessler(ein, aus);
    } catch (const std::exception& e) {
        meldungen.push_back(e.what());
        return false;
    }
}

}  // namespace

UpdateErgebnis ErgebnisUpdate::Uebernehmen(TTipprunde& runde, TEinstellungen& e,
                                           const Entschluessler& entschluessler,
                                           const ErgebnisLeser& leser) {
    // Without a downloaded file, only ImportManipulationen is reset. Otherwise messages come in
    // this order: a decipher failure (its exception text, or the password message), then too
    // short. The reader runs only if neither happened. An address containing ".kexd" selects
    // legacy reading. The file is forgotten and the settings are flagged for writing whatever the
    // outcome.
    UpdateErgebnis ergebnis;
    if (!heruntergeladen_pfad_.empty()) {
        try {
            const TempFile klartext_datei(temp_folder(), "~tipper", false);
            const std::string klartext = klartext_datei.path().string();
            std::vector<std::string> fehler;
            const bool ok = entschluessele(entschluessler, heruntergeladen_pfad_, klartext, fehler);
            if (!ok)
                ergebnis.meldungen.push_back(fehler.empty() ? MeldungPasswortFalsch()
                                                            : fehler.front());
            if (ZuKurz) ergebnis.meldungen.push_back(MeldungNichtKorrekt());
            if (ok && !ZuKurz) {
                const bool legacy = url_.find(".kexd") != std::string::npos;
                auto befund = leser(runde, klartext, legacy, e.ImportManipulationen);
                ergebnis.uebernommen = befund.uebernommen;
                for (auto& m : befund.meldungen) ergebnis.meldungen.push_back(std::move(m));
            }
        } catch (const std::exception& fehler) {
            ergebnis.meldungen.push_back(fehler.what());
        }
        VergissDatei();
        // Keeps the choice made when the download started, for the next showing.
        e.KeepManipulation = !e.ImportManipulationen;
        ergebnis.einstellungen_schreiben = true;
    }
    // Reset to true whether or not a file was taken over.
    e.ImportManipulationen = true;
    return ergebnis;
}

namespace {

// Only the first two lines count: the section line and the writer's version.
std::string versionsmeldung(const std::string& text, Version eigene) {
    // The first line must equal the current layout's heading. The version must be strictly greater
    // than the program's own, compared as versionsnummer_breit, to count as newer. Any Fehler
    // while reading gives the read-error message.
    try {
        Zeilenleser leser(text);
        if (leser.zeile() != kopfzeile(Layout::Aktuell)) return MeldungLesefehler();
        return versionsnummer_breit(leser.version("Version")) > versionsnummer_breit(eigene)
                   ? meldung_neuere_version()
                   : MeldungKeineNeuereVersion();
    } catch (const Fehler&) {
        return MeldungLesefehler();
    }
}

}  // namespace

std::vector<std::string> PruefeVersion(ErgebnisUpdate& update, const Entschluessler& entschluessler,
                                       Version eigene) {
    // Without a downloaded file, the only message is the no-connection text. Either way the file
    // is forgotten at the end.
    if (update.HeruntergeladeneDatei().empty()) return {MeldungKeineVerbindung()};
    std::vector<std::string> meldungen;
    try {
        const TempFile klartext_datei(temp_folder(), "~tipper", false);
        const std::string klartext = klartext_datei.path().string();
        std::vector<std::string> fehler;
        const bool ok =
            entschluessele(entschluessler, update.HeruntergeladeneDatei(), klartext, fehler);
        if (!ok) meldungen.push_back(MeldungNichtKorrekt());
        if (update.ZuKurz) meldungen.push_back(MeldungNichtKorrekt());
        if (ok && !update.ZuKurz) meldungen.push_back(versionsmeldung(LeseDatei(klartext), eigene));
    } catch (const std::exception& fehler) {
        meldungen.push_back(fehler.what());
    }
    update.VergissDatei();
    return meldungen;
}

std::vector<std::string> Versionspruefung(ErgebnisUpdate& update, TEinstellungen& e,
                                          const Entschluessler& entschluessler, Version eigene,
                                          const std::atomic<bool>* abbruch) {
    // Still is set first so that BeiFertig writes no completion line. LadeHerunter's result is not
    // needed, because PruefeVersion reports a missing file as no connection.
    update.Still = true;
    update.VergissDatei();
    const bool behalten = update.BeimZeigen(e);
    update.LadeHerunter(e, behalten, abbruch);
    return PruefeVersion(update, entschluessler, eigene);
}

}  // namespace kw::net
