/*
 * Builds the decipherer and results reader that ErgebnisUpdate::Uebernehmen takes as callbacks.
 * Both lambdas capture by reference, so the compressor and the Dialoge object must outlive the
 * functions returned.
 */
#include "net/update_wiring.h"

#include "files/container_calls.h"
#include "files/exchange_text.h"
#include "files/safe_file.h"
#include "model/text.h"

namespace kw::net {

namespace {

// Collects the reader's messages for the update's list; questions go on.
class Sammler : public Dialoge {
  public:
    explicit Sammler(Dialoge& fragen) : fragen_(fragen) {}
    bool frage(const std::string& text) override { return fragen_.frage(text); }
    void meldung(const std::string& text) override { meldungen.push_back(text); }
    std::vector<std::string> meldungen;

  private:
    Dialoge& fragen_;
};

}  // namespace

std::string MeldungKeineErgebnisse() {
    return W(
        "Die heruntergeladene Datei enthält keine Bundesliga-Ergebnisse, sondern die Tipps "
        "eines Tippers. Sie wird nicht übernommen.");
}

Entschluessler KompressorEntschluessler(TKgwkCryptLib& kompressor) {
    return [&kompressor](const std::string& ein, const std::string& aus) {
        return Entschluessele(kompressor, ein, aus);
    };
}

ErgebnisLeser AustauschLeser(Dialoge& fragen) {
    return [&fragen](TTipprunde& runde, const std::string& pfad, bool legacy,
                     bool import_manipulationen) {
        const std::string text = LeseDatei(pfad);
        const Layout layout = legacy ? Layout::Alt : Layout::Aktuell;
        Sammler sammler(fragen);
        // A tipper file at the results address would add or change a
        // participant's tips behind the organiser's back.
        const auto daten = ZerlegeAustauschtext(text, layout);
        // An id of 0 or more marks a tipper's file, which is refused before the round is touched.
        // When the text cannot be split at all, it still goes to LeseAustauschtext to judge.
        if (daten && daten->id >= 0) return LeseBefund{false, {MeldungKeineErgebnisse()}};
        const bool uebernommen =
            LeseAustauschtext(text, layout, runde, import_manipulationen, sammler);
        return LeseBefund{uebernommen, std::move(sammler.meldungen)};
    };
}

}  // namespace kw::net
