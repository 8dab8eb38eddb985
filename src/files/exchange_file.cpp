/*
 * Drives exchange-file export and import. Export renders the exchange text in memory, enciphers it
 * into a temporary file beside the target and swaps that in with Ersetze. Import deciphers the
 * file as a stream straight into LeseAustauschtext. Every Fehler raised on the way is shown
 * through Dialoge and becomes a false return. OeffneStartdatei opens a game file directly, or
 * opens the last game file before merging an exchange file into it.
 */
#include "files/exchange_file.h"

#include <filesystem>
#include <sstream>

#include "files/container_calls.h"
#include "files/exchange_text.h"
#include "files/file_messages.h"
#include "files/safe_file.h"
#include "model/error.h"

namespace kw {

bool ExportiereAustauschdatei(const TTipprunde& runde, TKgwkCryptLib& kompressor,
                              const std::string& pfad, int eintrag, bool abwaertskompatibel,
                              Dialoge& dialoge) {
    try {
        // The plain text stays in memory; only the container reaches the disk.
        std::ostringstream text;
        // eintrag 0 becomes id -1, which SchreibeAustauschtext writes in results mode; eintrag 3
        // writes tipper index 2.
        SchreibeAustauschtext(text, runde, abwaertskompatibel ? Layout::Alt : Layout::Aktuell,
                              eintrag - 1);
        std::optional<TempFile> neu;
        VerschluesseleNebenZiel(kompressor, text.view(), pfad, neu);
        Ersetze(*neu, pfad);
        return true;
    } catch (const Fehler& f) {
        dialoge.meldung(f.what());
        return false;
    }
}

bool ImportiereAustauschdatei(TTipprunde& runde, TKgwkCryptLib& kompressor, Spieldatei& datei,
                              const std::string& pfad, bool manipulationen_importieren,
                              Dialoge& dialoge) {
    // The layout is chosen by substring, so a path containing ".kexd" anywhere, not only at its
    // end, is read in the older layout.
    const Layout layout = pfad.find(".kexd") != std::string::npos ? Layout::Alt : Layout::Aktuell;
    try {
        // Read as it is deciphered: no plain text in a file.
        InputFile eingabe(pfad);
        const auto text = EntschluesselterStrom(kompressor, eingabe);
        if (!text) {
            datei.VergissNamen();
            dialoge.meldung(meldung_austauschdatei_beschaedigt());
            return false;
        }
        return LeseAustauschtext(*text, layout, runde, manipulationen_importieren, dialoge);
    } catch (const Fehler& f) {
        dialoge.meldung(f.what());
        return false;
    }
}

bool IstAustauschdatei(const std::string& pfad) {
    return pfad.find(".blexd") != std::string::npos || pfad.find(".kexd") != std::string::npos;
}

bool OeffneStartdatei(TTipprunde& runde, TKgwkCryptLib& kompressor, Spieldatei& datei,
                      const std::string& pfad, const std::string& letzte_spieldatei,
                      bool manipulationen_importieren, Dialoge& dialoge) {
    if (!IstAustauschdatei(pfad)) return datei.OeffnenFallsVorhanden(pfad);
    std::error_code ec;
    if (!std::filesystem::exists(pfad, ec)) {
        dialoge.meldung(meldung_datei_nicht_gefunden());
        return false;
    }
    if (letzte_spieldatei.empty() || IstAustauschdatei(letzte_spieldatei) ||
        !datei.OeffnenFallsVorhanden(letzte_spieldatei)) {
        dialoge.meldung(meldung_austausch_ohne_runde(pfad));
        return false;
    }
    // Its result is ignored: once the game file has opened, the start counts as successful even if
    // the import fails or is declined.
    ImportiereAustauschdatei(runde, kompressor, datei, pfad, manipulationen_importieren, dialoge);
    return true;
}

}  // namespace kw
