#include "files/game_file.h"

#include <filesystem>

#include "files/container_calls.h"
#include "files/file_io.h"
#include "files/file_messages.h"
#include "files/game_text.h"
#include "files/safe_file.h"
#include "model/error.h"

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

}  // namespace

Spieldatei::Spieldatei(TTipprunde& runde, TKgwkCryptLib& kompressor, TEinstellungen& einstellungen,
                       Dialoge& dialoge)
    : runde_(runde), kompressor_(kompressor), einstellungen_(einstellungen), dialoge_(dialoge) {}

std::string Spieldatei::Titel() const {
    return "Kugelwerk BL" + Titelzusatz;
}

SpeicherErgebnis Spieldatei::Speichern() {
    if (SpeichernName.empty()) {
        std::string gewaehlt = dialoge_.datei_zum_speichern(SpeichernStart());
        if (!gewaehlt.empty() && vorhanden(gewaehlt) &&
            !dialoge_.frage(frage_ueberschreiben(gewaehlt)))
            gewaehlt.clear();
        SpeichernName = gewaehlt;
        if (!gewaehlt.empty()) aktuell_ = gewaehlt;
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
    if (vorhanden(ziel)) {
        const int64_t alt = Dateigroesse(ziel);
        if (alt < 0)
            dialoge_.meldung(meldung_kann_nicht_schreiben(ziel));
        else if (alt > kSicherheitskopieAb)
            KopiereSicher(ziel, ziel + ".bak");
    }

    std::optional<TempFile> text, neu;
    try {
        text.emplace(temp_folder(), "~tipper", false);
        SchreibeDatei(text->path(), [&](std::ostream& out) {
            SchreibeSpieltext(out, runde_, LayoutZumSchreiben(ziel));
        });
        ergebnis.textgroesse = Dateigroesse(text->path());

        // Enciphered straight into a file beside the target, which takes the
        // target's name only when it is complete and on the disk.
        LegeNebenZielAn(neu, ziel, "~2tipper");
        kompressor_.SetPassword(kProgrammPasswort);
        Verschluessele(kompressor_, text->path(), neu->path());
    } catch (const Fehler& f) {
        // The temporary files are the program's business; the user chose `ziel`.
        throw Fehler(meldung_kann_nicht_schreiben(ziel, f));
    }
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
    aktuell_ = pfad;
    // A safety copy or an older-layout file is never overwritten by "Speichern".
    OeffnenName = enthaelt(pfad, ".bltip.bak") || enthaelt(pfad, ".kgwk") ? "" : pfad;
    SpeichernName = OeffnenName;
    Titelzusatz = OeffnenName.empty() ? "" : " - " + path_text(OeffnenName);
    return true;
}

bool Spieldatei::lies(const std::string& pfad) {
    const Layout layout = LayoutZumLesen(pfad);
    std::string grund;  // what is wrong inside the text, for the damaged-file message
    bool gelesen = false;
    try {
        kompressor_.SetPassword(kProgrammPasswort);
        const TempFile a(temp_folder(), "~tipper", false);
        const TempFile b(temp_folder(), "~tipper", false);
        // A file that cannot be read at all (a folder, no permission) is not
        // damaged: that failure is told as it is.
        KopiereDatei(pfad, a.path());
        const auto lade = [&] {
            const std::string text = LeseDatei(b.path());
            try {
                return LadeSpieltext(text, layout, runde_).kopf_passt;
            } catch (const Fehler& f) {
                grund = f.what();
                return false;
            }
        };
        if (Entschluessele(kompressor_, a.path(), b.path())) {
            gelesen = lade();
            // A file enciphered twice opens through a second deciphering.
            if (!gelesen && grund.empty() && Entschluessele(kompressor_, b.path(), b.path()))
                gelesen = lade();
        }
    } catch (const Fehler& f) {
        dialoge_.meldung(f.what());
        return false;
    }
    if (!gelesen)
        dialoge_.meldung(meldung_datei_beschaedigt(pfad) + (grund.empty() ? "" : "\r\r" + grund));
    return gelesen;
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
    const std::string pfad = dialoge_.datei_zum_oeffnen(OeffnenStart());
    return !pfad.empty() && OeffnenFallsVorhanden(pfad);
}

bool Spieldatei::OeffnenAlsVorlage(const std::string& pfad) {
    if (!runde_.Gespeichert && !dialoge_.frage(frage_trotzdem_oeffnen())) return false;
    if (!vorhanden(pfad)) {
        dialoge_.meldung(meldung_datei_nicht_gefunden());
        return false;
    }
    if (!lies(pfad)) return false;
    VergissDatei();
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

std::string PfadAusMenuetext(std::string_view caption) {
    std::string pfad;
    for (char c : caption)
        if (c != '&') pfad += c;
    return pfad;
}

}  // namespace kw
