/*
 * Builds an OpenLigaDB request for a round, checks and assembles its address, fetches the answer
 * with libcurl and hands the JSON text to the answer reader. OpenLigaDBAbrufFuer fills a request
 * from the round's remembered origin and the settings. LadeOpenLigaDB then runs OpenLigaDBAdresse,
 * hole and LiesOpenLigaDBAntwort in that order. hole turns every curl failure, and every HTTP
 * status but 200, into an exception with a German text, so a caller gets either a complete answer
 * or a thrown error. Each fetch makes its own curl handle, and nothing is kept between calls.
 */
#include "net/openligadb.h"

#include <curl/curl.h>

#include <cctype>
#include <ctime>
#include <optional>

#include "files/openligadb_answer.h"
#include "model/error.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/curl_handle.h"
#include "net/http_download.h"

namespace kw {
namespace {

// 32u << 20 is 32 × 1,048,576 = 33,554,432 bytes, the limit that the too-large message calls 32
// MB.
constexpr std::size_t kMaxAntwort = 32u << 20;  // a whole season is some hundred kilobytes

// Passed to curl as its write data. zu_gross tells a CURLE_WRITE_ERROR caused by the size limit
// apart from any other write failure.
struct Empfang {
    std::string daten;
    bool zu_gross = false;
};

// curl write callback. Returning 0 instead of n makes curl abort with CURLE_WRITE_ERROR. The test
// adds the incoming chunk to what is already stored, so a chunk that would pass the limit is
// refused whole, not cut off at the limit.
std::size_t sammle(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel) {
    auto* e = static_cast<Empfang*>(ziel);
    const std::size_t n = groesse * anzahl;
    if (e->daten.size() + n > kMaxAntwort) {
        e->zu_gross = true;
        return 0;
    }
    e->daten.append(daten, n);
    return n;
}

// Only ASCII letters, digits, '_' and '-' pass, whatever the locale.
bool kuerzel_zeichen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// One GET of a text answer, with the reasons a user can act on. Unlike the
// results file, the answer needs no announced length: the service may send
// it in chunks, and the JSON reader finds an answer that was cut off.
std::string hole(const std::string& url, const OpenLigaDBAbruf& abruf) {
    // The proxy is parsed before any curl setup, so a malformed entry fails before any network
    // access.
    std::optional<net::ProxyAdresse> proxy;
    if (!trim(abruf.Proxy).empty()) {
        proxy = net::ZerlegeProxy(abruf.Proxy, abruf.ProxyPort);
        if (!proxy) throw Fehler(W("Ungültige Proxy-Angabe: \"") + abruf.Proxy + "\"");
    }
    net::CurlEasy curl = net::neues_curl();
    net::CurlListe kopf;
    net::haenge_an(kopf, "Accept: application/json");
    Empfang empfang;
    char fehlertext[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Both the first request and every redirect are limited to http and https.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // At most five redirects; a sixth ends in CURLE_TOO_MANY_REDIRECTS, which reaches the default
    // case below.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Kugelwerk BL");
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can unpack
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, sammle);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &empfang);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, abruf.VerbindungsTimeoutSek);
    // A transfer slower than 1 byte per second for LeerlaufTimeoutSek seconds aborts with
    // CURLE_OPERATION_TIMEDOUT. With the default of 30, half a minute of silence ends the fetch.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, abruf.LeerlaufTimeoutSek);
    const net::Frist frist(abruf.Gesamtzeit);
    frist.setze(c);
    const net::TLSPruefung tls(abruf.VertrauteZertifikate, false, abruf.CaDatei);
    tls.Einrichten(c);
    // An empty proxy also keeps curl from taking one out of the environment.
    const std::string proxy_url = proxy ? "http://" + proxy->host : std::string();
    curl_easy_setopt(c, CURLOPT_PROXY, proxy_url.c_str());
    if (proxy) curl_easy_setopt(c, CURLOPT_PROXYPORT, static_cast<long>(proxy->port));

    // The detail prefers curl's specific error buffer over the generic text for the code,
    // converted for the German messages.
    const CURLcode ergebnis = curl_easy_perform(c);
    const std::string detail =
        utf8_to_cp1252(fehlertext[0] ? fehlertext : curl_easy_strerror(ergebnis));
    switch (ergebnis) {
        case CURLE_OK:
            break;
        // Only a write error that comes from the size limit gets the too-large message.
        case CURLE_WRITE_ERROR:
            if (empfang.zu_gross)
                throw Fehler(
                    W("Die Antwort von OpenLigaDB ist größer als 32 MB; so groß ist "
                      "keine Saison. Es wurde nichts übernommen."));
            [[fallthrough]];
        // The message and the exception carry the fingerprint that tls.Gesehen() reports for the
        // certificate the server showed.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
            throw net::ZertifikatFehler(W("Die verschlüsselte Verbindung zu OpenLigaDB unter ") +
                                            url + W(" kam nicht zustande (") + detail + ")." +
                                            net::SatzFingerabdruck(tls.Gesehen()),
                                        tls.Gesehen());
        // The same code comes from the whole-fetch limit, the connect timeout and the low-speed
        // check. Only the first of these gets the Frist's own message; the others are reported as
        // a broken connection.
        case CURLE_OPERATION_TIMEDOUT:
            if (frist.beendete(ergebnis))
                throw Fehler(frist.Meldung("Der Abruf von OpenLigaDB") +
                             W(" Es wurde nichts übernommen."));
            [[fallthrough]];
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            throw Fehler(W("Die Verbindung zu OpenLigaDB brach ab, bevor die Antwort vollständig "
                           "war (") +
                         detail + W("). Es wurde nichts übernommen."));
        default:
            throw Fehler(W("Keine Verbindung zu OpenLigaDB unter ") + url + " (" + detail + ").");
    }
    // curl reports success whatever the HTTP status is, so the status is checked here. A 404 gets
    // a hint because league and season are part of the address.
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status == 404)
        throw Fehler("OpenLigaDB kennt die Adresse " + url +
                     W(" nicht (HTTP 404). Stimmen Liga "
                       "und Saison?"));
    if (status != 200)
        throw Fehler("OpenLigaDB antwortet unter " + url + " mit dem HTTP-Status " +
                     std::to_string(status) + ".");
    return std::move(empfang.daten);
}

}  // namespace

// A season starts in July: (2025, 6) gives 2024, and (2025, 7) gives 2025.
int AktuelleSaison(int jahr, int monat) {
    return monat >= 7 ? jahr : jahr - 1;
}

// tm counts years from 1900 and months from 0. March 2026 gives tm_year 126 and tm_mon 2, so
// AktuelleSaison(2026, 3) = 2025.
int AktuelleSaison() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    return AktuelleSaison(t.tm_year + 1900, t.tm_mon + 1);
}

// At each stage a Saison of 0 counts as unset. A round with no remembered season, whose settings
// also hold 0, falls back to the running season.
OpenLigaDBAbruf OpenLigaDBAbrufFuer(const TTipprunde& runde, const TEinstellungen& e) {
    const Spielplanherkunft herkunft = ErinnerteHerkunft(runde, "OpenLigaDB");
    OpenLigaDBAbruf a;
    a.Liga = !herkunft.Liga.empty() ? herkunft.Liga : e.OpenLigaDBLiga;
    a.Saison = herkunft.Saison      ? herkunft.Saison
               : e.OpenLigaDBSaison ? e.OpenLigaDBSaison
                                    : AktuelleSaison();
    a.Basis = e.OpenLigaDBURL;
    a.Proxy = e.ProxyIP;
    a.ProxyPort = e.Port;
    a.VertrauteZertifikate = {e.OpenLigaDBFingerabdruck};
    a.Gesamtzeit = {e.OpenLigaDBZeitlimit, {}};
    return a;
}

bool VonOpenLigaDB(const TTipprunde& runde) {
    return !ErinnerteHerkunft(runde, "OpenLigaDB").Liga.empty();
}

std::string OpenLigaDBAdresse(const OpenLigaDBAbruf& abruf) {
    std::string basis = trim(abruf.Basis);
    while (!basis.empty() && basis.back() == '/') basis.pop_back();
    const std::string klein = [&] {
        std::string k = basis.substr(0, 8);
        for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return k;
    }();
    if (klein.rfind("http://", 0) != 0 && klein.rfind("https://", 0) != 0)
        throw Fehler("Die Adresse von OpenLigaDB muss mit http:// oder https:// beginnen.");
    for (char ch : basis)
        if (static_cast<unsigned char>(ch) <= ' ' || static_cast<unsigned char>(ch) >= 0x7F)
            throw Fehler(W("Die Adresse von OpenLigaDB enthält Leerzeichen oder Sonderzeichen."));
    const std::string liga = trim(abruf.Liga);
    if (liga.empty() || liga.size() > 40)
        throw Fehler(W("Bitte geben Sie das Kürzel der Liga an (z.B. bl1)."));
    for (char ch : liga)
        if (!kuerzel_zeichen(ch))
            throw Fehler(W("Das Kürzel der Liga darf nur Buchstaben, Ziffern, _ und - enthalten."));
    if (abruf.Saison < 1900 || abruf.Saison > 2100)
        throw Fehler(W("Die Saison ist das Jahr, in dem sie beginnt (z.B. 2025)."));
    return basis + "/getmatchdata/" + liga + "/" + std::to_string(abruf.Saison);
}

// League and season in the plan are taken from the request, not from the answer.
Spielplan LadeOpenLigaDB(const OpenLigaDBAbruf& abruf) {
    const std::string url = OpenLigaDBAdresse(abruf);
    Spielplan plan = LiesOpenLigaDBAntwort(hole(url, abruf));
    plan.Liga = trim(abruf.Liga);
    plan.Saison = abruf.Saison;
    return plan;
}

}  // namespace kw
