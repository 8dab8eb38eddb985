#include "files/exchange_file.h"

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
        const TempDatei text = TempDatei::im_temp_ordner("~tipper");
        SchreibeDatei(text.pfad(), [&](std::ostream& out) {
            SchreibeAustauschtext(out, runde, abwaertskompatibel ? Layout::Alt : Layout::Aktuell,
                                  eintrag - 1);
        });
        TempDatei neu = TempDatei::neben(pfad, "~2tipper");
        Verschluessele(kompressor, text.pfad(), neu.pfad());
        neu.ersetze(pfad);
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
        const TempDatei a = TempDatei::im_temp_ordner("~tipper");
        const TempDatei b = TempDatei::im_temp_ordner("~tipper");
        KopiereDatei(pfad, a.pfad());
        if (!Entschluessele(kompressor, a.pfad(), b.pfad())) {
            datei.VergissNamen();
            dialoge.meldung(meldung_austauschdatei_beschaedigt());
            return false;
        }
        return LeseAustauschtext(LeseDatei(b.pfad()), layout, runde, manipulationen_importieren,
                                 dialoge);
    } catch (const Fehler& f) {
        dialoge.meldung(f.what());
        return false;
    }
}

}  // namespace kw
