#include "files/exchange_file.h"

#include <filesystem>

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
        const TempFile text(temp_folder(), "~tipper", false);
        SchreibeDatei(text.path(), [&](std::ostream& out) {
            SchreibeAustauschtext(out, runde, abwaertskompatibel ? Layout::Alt : Layout::Aktuell,
                                  eintrag - 1);
        });
        std::optional<TempFile> neu;
        LegeNebenZielAn(neu, pfad, "~2tipper");
        Verschluessele(kompressor, text.path(), neu->path());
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
    const Layout layout = pfad.find(".kexd") != std::string::npos ? Layout::Alt : Layout::Aktuell;
    try {
        const TempFile a(temp_folder(), "~tipper", false);
        const TempFile b(temp_folder(), "~tipper", false);
        KopiereDatei(pfad, a.path());
        if (!Entschluessele(kompressor, a.path(), b.path())) {
            datei.VergissNamen();
            dialoge.meldung(meldung_austauschdatei_beschaedigt());
            return false;
        }
        return LeseAustauschtext(LeseDatei(b.path()), layout, runde, manipulationen_importieren,
                                 dialoge);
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
    ImportiereAustauschdatei(runde, kompressor, datei, pfad, manipulationen_importieren, dialoge);
    return true;
}

}  // namespace kw
