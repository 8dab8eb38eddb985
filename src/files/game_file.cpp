#include "files/game_file.h"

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

fs::path ordner_von(const std::string& pfad) {
    const fs::path ordner = fs::path(pfad).parent_path();
    return ordner.empty() ? fs::path(".") : ordner;
}

}  // namespace

Spieldatei::Spieldatei(TTipprunde& runde, TKgwkCryptLib& kompressor, TEinstellungen& einstellungen,
                       Dialoge& dialoge)
    : runde_(runde), kompressor_(kompressor), einstellungen_(einstellungen), dialoge_(dialoge) {}

std::string Spieldatei::Titel() const {
    return "Kugelwerk BL" + Titelzusatz;
}

SpeicherErgebnis Spieldatei::Speichern() {
    if (SpeichernName.empty()) {
        std::string gewaehlt = dialoge_.datei_zum_speichern();
        if (!gewaehlt.empty() && vorhanden(gewaehlt) &&
            !dialoge_.frage(frage_ueberschreiben(gewaehlt)))
            gewaehlt.clear();
        SpeichernName = gewaehlt;
    }
    SpeicherErgebnis ergebnis;
    if (SpeichernName.empty()) return ergebnis;
    try {
        ergebnis = schreibe(SpeichernName);
    } catch (const Fehler& f) {
        dialoge_.meldung(f.what());
    }
    if (!SpeichernName.empty()) einstellungen_.DateiBenutzt(path_text(SpeichernName));
    return ergebnis;
}

SpeicherErgebnis Spieldatei::schreibe(const std::string& ziel) {
    SpeicherErgebnis ergebnis;
    // A file its owner made read-only keeps its content, as a copy over it
    // would have failed.
    if (const std::string schutz = write_protection(ziel); !schutz.empty())
        throw Fehler(meldung_kann_nicht_schreiben(ziel) + "\r" + schutz);
    remove_leftovers(ordner_von(ziel));
    if (vorhanden(ziel)) {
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
    kompressor_.SetPassword(kProgrammPasswort);
    VerschluesseleNebenZiel(kompressor_, text, ziel, neu);
    if (Dateigroesse(neu->path()) < kMindestgroesse) {
        dialoge_.meldung(meldung_moeglicher_speicherfehler());
        SpeichernName.clear();
        Titelzusatz.clear();
        return ergebnis;
    }
    Ersetze(*neu, ziel);
    runde_.Gespeichert = true;
    ergebnis.gespeichert = true;

    const int64_t groesse = Dateigroesse(ziel);
    if (groesse < kMindestgroesse) {
        dialoge_.meldung(meldung_speicherfehler(groesse));
        SpeichernName.clear();
        Titelzusatz.clear();
    }
    return ergebnis;
}

SpeicherErgebnis Spieldatei::SpeichernUnter() {
    SpeichernName.clear();
    const SpeicherErgebnis ergebnis = Speichern();
    Titelzusatz = SpeichernName.empty() ? "" : " - " + path_text(SpeichernName);
    return ergebnis;
}

bool Spieldatei::Oeffnen(const std::string& pfad) {
    einstellungen_.DateiBenutzt(path_text(pfad));
    if (!lies(pfad)) return false;
    // A safety copy or an older-layout file is never overwritten by "Speichern".
    OeffnenName = enthaelt(pfad, ".bltip.bak") || enthaelt(pfad, ".kgwk") ? "" : pfad;
    SpeichernName = OeffnenName;
    Titelzusatz = OeffnenName.empty() ? "" : " - " + path_text(OeffnenName);
    return true;
}

bool Spieldatei::lies(const std::string& pfad) {
    const Layout layout = LayoutZumLesen(pfad);
    std::string grund;  // what is wrong inside the text, for the damaged-file message
    std::vector<std::string> hinweise;
    bool gelesen = false;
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
    if (!gelesen)
        dialoge_.meldung(meldung_datei_beschaedigt(pfad) + (grund.empty() ? "" : "\r\r" + grund));
    else if (!hinweise.empty())
        dialoge_.meldung(meldung_gekuerzt(hinweise));
    return gelesen;
}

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

bool Spieldatei::OeffnenFallsVorhanden(const std::string& pfad) {
    if (!vorhanden(pfad)) {
        dialoge_.meldung(meldung_datei_nicht_gefunden());
        return false;
    }
    return Oeffnen(pfad);
}

bool Spieldatei::OeffnenMitDialog() {
    if (!runde_.Gespeichert && !dialoge_.frage(frage_trotzdem_oeffnen())) return false;
    const std::string pfad = dialoge_.datei_zum_oeffnen();
    return !pfad.empty() && OeffnenFallsVorhanden(pfad);
}

bool Spieldatei::OeffnenAlsVorlage(const std::string& pfad) {
    if (!runde_.Gespeichert && !dialoge_.frage(frage_trotzdem_oeffnen())) return false;
    if (!vorhanden(pfad)) {
        dialoge_.meldung(meldung_datei_nicht_gefunden());
        return false;
    }
    if (!lies(pfad)) return false;
    VergissNamen();
    Titelzusatz.clear();
    return true;
}

void Spieldatei::DateienAbgelegt(const std::vector<std::string>& pfade,
                                 const std::function<void()>& danach) {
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

void Spieldatei::VergissNamen() {
    OeffnenName.clear();
    SpeichernName.clear();
}

void RaeumeResteAuf(const TEinstellungen& e) {
    remove_leftovers(temp_folder());
    for (const std::string& datei : e.LastFiles)
        if (!datei.empty()) remove_leftovers(ordner_von(cp1252_to_utf8(datei)));
}

std::string PfadAusMenuetext(std::string_view caption) {
    std::string pfad;
    for (char c : caption)
        if (c != '&') pfad += c;
    return pfad;
}

}  // namespace kw
