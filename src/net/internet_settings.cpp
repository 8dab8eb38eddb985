/*
 * Turns the text fields of the update and FTP settings dialogs into TEinstellungen values, and
 * builds from those settings the FTP account a run uses. Both dialog handlers check the
 * trusted-certificate field through FingerabdruckFeld before they write anything, so a refused
 * fingerprint returns its message and leaves the settings untouched. Only after that check are the
 * fields written and the time limit clamped.
 */
#include "net/internet_settings.h"

#include <algorithm>
#include <limits>

#include "model/numbers.h"
#include "model/text.h"
#include "settings/fingerprint.h"

namespace kw::net {

// Accumulates in int64_t so that a digit pushing the value past INT32_MAX is caught before it is
// kept; "$1F" gives 31 and "-12ab" gives -12.
int32_t praefix_zahl(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    int basis = 10;
    if (i < s.size() && s[i] == '$') {
        basis = 16;
        ++i;
    }
    int64_t wert = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int ziffer;
        if (c >= '0' && c <= '9')
            ziffer = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        else
            break;
        const int64_t neu = wert * basis + ziffer;
        if (neu > std::numeric_limits<int32_t>::max()) break;  // the digits up to here count
        wert = neu;
    }
    return static_cast<int32_t>(negativ ? -wert : wert);
}

FTPEinstellungen FTPKonto(const TEinstellungen& e) {
    FTPEinstellungen k;
    k.FTPServer = e.FTPServer;
    k.FTPPort = e.FTPPort;
    k.FTPUser = e.FTPUser;
    k.Connection2 = e.Connection2;
    k.FTPRemoteDir = e.FTPRemoteDir;
    k.BrowseFolder = e.BrowseFolder;
    // The settings hold a single fingerprint, and it becomes the only entry of the account's list.
    k.VertrauteZertifikate = {e.FTPFingerabdruck};
    k.ZertifikatVertrauen = e.FTPZertifikatVertrauen;
    k.Gesamtzeit = {e.FTPZeitlimit, {}};
    return k;
}

std::optional<std::string> FingerabdruckFeld(const std::string& text, std::string& fehler) {
    const std::string t = trim(text);
    // An empty field is accepted as meaning no fingerprint and is returned as it is, with no
    // message.
    if (t.empty()) return t;
    auto fp = NormiereFingerabdruck(t);
    // `fehler` is written only on failure; otherwise the caller's string stays as it was.
    if (!fp) fehler = MeldungKeinFingerabdruck(t);
    return fp;
}

std::optional<std::string> UpdateSetupUebernehmen(TEinstellungen& e, const std::string& url,
                                                  const std::string& proxy, const std::string& port,
                                                  const std::string& fingerabdruck, int zeitlimit) {
    std::string fehler;
    const auto fp = FingerabdruckFeld(fingerabdruck, fehler);
    if (!fp) return fehler;
    e.UpdateURL = url;
    e.ProxyIP = proxy;
    // Unlike the FTP port, any text is taken here: "8080x" stores 8080 and "abc" stores 0.
    e.Port = praefix_zahl(port);
    e.UpdateFingerabdruck = *fp;
    // A limit below 1 becomes 1, and one above kMaxZeitlimit becomes kMaxZeitlimit.
    e.UpdateZeitlimit = std::clamp(zeitlimit, 1, kMaxZeitlimit);
    return std::nullopt;
}

std::optional<std::string> FTPSetupUebernehmen(TEinstellungen& e, const std::string& server,
                                               const std::string& user, const std::string& passwort,
                                               const std::string& port,
                                               const std::string& verzeichnis,
                                               const std::string& ordner,
                                               const std::string& fingerabdruck, int zeitlimit) {
    std::string fehler;
    const auto fp = FingerabdruckFeld(fingerabdruck, fehler);
    if (!fp) return fehler;
    e.FTPServer = trim(server);
    e.FTPUser = trim(user);
    e.Connection2 = trim(passwort);
    // A port the store would not take back counts as no number.
    if (const auto p = parse_int(trim(port)); p && *p >= 1 && *p <= 65535) e.FTPPort = *p;
    e.FTPRemoteDir = trim(verzeichnis);
    e.BrowseFolder = trim(ordner);
    e.FTPFingerabdruck = *fp;
    // Taking the dialog over clears the old switch that turned certificate verification off.
    e.FTPZertifikatVertrauen = false;
    e.FTPZeitlimit = std::clamp(zeitlimit, 1, kMaxZeitlimit);
    return std::nullopt;
}

bool FTPEinstellungenFehlen(const TEinstellungen& e) {
    // Only these three fields decide; the port, folders and fingerprint do not count.
    return e.FTPServer.empty() || e.FTPUser.empty() || e.Connection2.empty();
}

}  // namespace kw::net
