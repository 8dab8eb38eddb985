/*
 * Validates and applies the edits of the tipper page. NeuerTipper checks the address with
 * EmailGueltig and maps the password with PasswortAusFeld before AddTipper; TipperUebernehmen only
 * maps the password before RenameTipper. NeuerTipper clears Gespeichert only once its checks pass.
 * TipperUebernehmen clears it always, even for an index that names no tipper.
 */
#include "model/tipper_editing.h"

#include <cstring>

#include "model/text.h"

namespace kw {

namespace {

bool atom_zeichen(unsigned char c) {
    // Controls, space and DEL are never atom characters, and this check also keeps 0 from matching
    // the terminator of the strchr string. Bytes from 128 pass.
    if (c < 33 || c == 127) return false;
    return std::strchr("()<>[]@,;:\\\"./", c) == nullptr;
}

bool buchstabe_oder_ziffer(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool EmailGueltig(std::string_view adresse) {
    int zustand = 0;
    int punkte = 0;
    for (const char ch : adresse) {
        const auto c = static_cast<unsigned char>(ch);
        int neu = -1;
        switch (zustand) {
            case 0:
            case 5:
                if (atom_zeichen(c))
                    neu = 1;
                else if (c == '"')
                    neu = 2;
                break;
            case 1:
                if (c == '@')
                    neu = 6;
                else if (c == '.')
                    neu = 5;
                else if (atom_zeichen(c))
                    neu = 1;
                break;
            case 2:
                if (c == '"')
                    neu = 4;
                else if (c == '\\')
                    neu = 3;
                else if (c != '\r')
                    neu = 2;
                break;
            case 3:
                neu = 2;
                break;
            case 4:
                if (c == '@')
                    neu = 6;
                else if (c == '.')
                    neu = 5;
                break;
            case 6:
                if (buchstabe_oder_ziffer(c)) neu = 7;
                break;
            case 7:
                if (buchstabe_oder_ziffer(c))
                    neu = 7;
                else if (c == '-')
                    neu = 8;
                else if (c == '.')
                    neu = 6, ++punkte;
                break;
            case 8:
                if (c == '-')
                    neu = 8;
                else if (buchstabe_oder_ziffer(c))
                    neu = 7;
                break;
        }
        if (neu < 0) return false;
        zustand = neu;
    }
    return zustand == 7 && punkte >= 1;
}

std::string PasswortAusFeld(std::string_view feld, const std::string& gemerkt) {
    // An empty field is not a field of stars only, so it gives an empty password rather than the
    // remembered one.
    if (!feld.empty() && feld.find_first_not_of('*') == std::string_view::npos) return gemerkt;
    return std::string(feld);
}

std::string Sternchen(std::string_view passwort) {
    return std::string(passwort.size(), '*');
}

std::optional<std::string> NeuerTipper(TTipprunde& r, TipperFelder& f, const std::string& gemerkt) {
    f.name = trim(f.name);
    f.email = trim(f.email);
    f.passwort = trim(f.passwort);
    const bool email_ok = f.email.empty() || EmailGueltig(f.email);
    // The round-name message is checked first and the address second; any other refusal by
    // TipperNameZulaessig gets the "schon vergeben" message.
    if (!TipperNameZulaessig(r, f.name) || !email_ok) {
        if (!f.name.empty() && f.name == r.Rundenname)
            return W("Der Tippername ") + r.Rundenname + W(" ist nicht zulässig!");
        if (!email_ok) return W("Ungültiges Format der E-Mailadresse!");
        return W("Der Tippername ist schon vergeben!");
    }
    // Cleared before AddTipper, so a full list still leaves the round marked as changed; the
    // fields are emptied only on success.
    r.Gespeichert = false;
    if (auto voll = AddTipper(r, f.name, f.email, PasswortAusFeld(f.passwort, gemerkt)))
        return voll;
    f = {};
    return std::nullopt;
}

void TipperUebernehmen(TTipprunde& r, int index, const TipperFelder& f,
                       const std::string& gemerkt) {
    r.Gespeichert = false;
    if (index < 0 || index >= r.anzahl_tipper()) return;
    RenameTipper(r, index, f.name, f.email, PasswortAusFeld(f.passwort, gemerkt));
}

// Example: with three tippers left after a deletion, aktuell 3 becomes -1 while 2 stays 2.
int AktuellerTipperNachLoeschen(const TTipprunde& r, int aktuell) {
    return aktuell >= 0 && aktuell < r.anzahl_tipper() ? aktuell : -1;
}

}  // namespace kw
