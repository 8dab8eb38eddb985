/*
 * Downloads one HTTP or HTTPS address into a file with libcurl and reports the outcome through
 * callbacks, optionally from a worker thread. ZerlegeAdresse, ZerlegeProxy and ZielURL turn the
 * typed settings into a curl URL and proxy. THTTPGet::lade runs the transfer, with schreibe
 * insisting on an announced length within MaxGroesse, and maps each failure to a German text.
 * Ausfuehren raises OnDoneFile or OnError afterwards, outside libcurl. THTTPGetThread runs one
 * download at a time and queues its events, merging progress, until the owner calls Abarbeiten or
 * WarteUndArbeiteAb.
 */
#include "net/http_download.h"

#include <cstdio>
#include <memory>

#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/curl_handle.h"

namespace kw::net {

namespace {

bool beginnt_mit_ohne_fall(std::string_view text, std::string_view anfang) {
    if (text.size() < anfang.size()) return false;
    return upper_ascii(text.substr(0, anfang.size())) == upper_ascii(anfang);
}

// "name", "name:port", "[v6]" or "[v6]:port"; the port must be 1..65535.
bool trenne_host_port(std::string_view text, std::string& host, int& port) {
    // "proxy" gives host "proxy" and port 0, meaning none was given. "[::1]:8080" gives "[::1]"
    // with its brackets and 8080. "a:", "a:123456" and an unbracketed "::1", whose host before the
    // first ":" is empty, are refused.
    port = 0;
    std::string_view rest;
    if (!text.empty() && text.front() == '[') {
        const auto zu = text.find(']');
        if (zu == std::string_view::npos) return false;
        host = std::string(text.substr(0, zu + 1));
        rest = text.substr(zu + 1);
        if (!rest.empty() && rest.front() != ':') return false;
    } else {
        const auto doppelpunkt = text.find(':');
        host = std::string(text.substr(0, doppelpunkt));
        if (doppelpunkt != std::string_view::npos) rest = text.substr(doppelpunkt);
    }
    if (host.empty() || host == "[]") return false;
    // Blanks, control bytes and these characters are refused, so the host cannot be read as user
    // info, query or fragment.
    for (unsigned char c : host)
        if (c <= ' ' || c == '@' || c == '\\' || c == '?' || c == '#') return false;
    if (rest.empty()) return true;
    rest.remove_prefix(1);
    if (rest.empty() || rest.size() > 5) return false;
    int p = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return false;
        p = p * 10 + (c - '0');
    }
    if (p < 1 || p > 65535) return false;
    port = p;
    return true;
}

// The path as curl wants it: blanks, control bytes and everything beyond
// ASCII percent-encoded (as UTF-8); "%XX", "?", "&" and "=" stay as typed.
std::string pfad_fuer_curl(const std::string& cp1252_pfad) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Converted to UTF-8 first: "/a b/ä" becomes "/a%20b/%C3%A4", while a typed "%20" passes
    // unchanged because '%' is not in the list.
    for (unsigned char c : cp1252_to_utf8(cp1252_pfad)) {
        if (c <= ' ' || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' ||
            c == '`' || c == '{' || c == '|' || c == '}') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Shared by schreibe, fortschritt and lade. gesamt is the announced length, or -1 until known. The
// four flags record why schreibe stopped, because curl itself reports only a write error.
struct Lauf {
    const THTTPGet* get = nullptr;
    FILE* datei = nullptr;
    CURL* h = nullptr;
    const std::atomic<bool>* abbruch = nullptr;
    int64_t gesamt = -1;
    int64_t gelesen = 0;
    bool angefangen = false;
    bool ohne_laenge = false;
    bool zu_gross = false;
    bool zu_viel = false;
    bool schreibfehler = false;
    std::optional<std::string> handler_fehler;  // thrown by OnProgress
};

// On the first chunk the announced length is read, and a missing length or one above MaxGroesse
// stops at once. Each chunk is then checked against that length, written and reported. Returning 0
// instead of n makes curl end with CURLE_WRITE_ERROR. Example: with gesamt 1000 and 900 read, a
// chunk of 200 sets zu_viel.
size_t schreibe(char* daten, size_t, size_t n, void* nutzer) {
    auto& lauf = *static_cast<Lauf*>(nutzer);
    if (!lauf.angefangen) {
        lauf.angefangen = true;
        curl_off_t laenge = -1;
        curl_easy_getinfo(lauf.h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
        lauf.gesamt = laenge;
        if (laenge < 0) {
            lauf.ohne_laenge = true;
            return 0;
        }
        if (laenge > lauf.get->MaxGroesse) {
            lauf.zu_gross = true;
            return 0;
        }
    }
    if (lauf.gelesen + static_cast<int64_t>(n) > lauf.gesamt) {
        lauf.zu_viel = true;
        return 0;
    }
    if (n > 0 && std::fwrite(daten, 1, n, lauf.datei) != n) {
        lauf.schreibfehler = true;
        return 0;
    }
    lauf.gelesen += static_cast<int64_t>(n);
    if (lauf.get->OnProgress) {
        try {
            lauf.get->OnProgress(lauf.gesamt, lauf.gelesen);
        } catch (const std::exception& e) {
            lauf.handler_fehler = e.what();
            return 0;
        }
    }
    return n;
}

// A set flag returns 1 and curl ends with CURLE_ABORTED_BY_CALLBACK; a null flag never aborts.
int fortschritt(void* nutzer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& lauf = *static_cast<Lauf*>(nutzer);
    return lauf.abbruch && lauf.abbruch->load() ? 1 : 0;
}

std::string zahl(int64_t n) {
    return std::to_string(n);
}

}  // namespace

std::optional<Adresse> ZerlegeAdresse(std::string_view url) {
    const std::string text = trim(url);
    std::string_view rest = text;
    Adresse a;
    if (beginnt_mit_ohne_fall(rest, "http://")) {
        rest.remove_prefix(7);
    } else if (beginnt_mit_ohne_fall(rest, "https://")) {
        rest.remove_prefix(8);
        a.https = true;
    } else if (rest.find("://") != std::string_view::npos) {
        return std::nullopt;  // ftp://, file://, ...: not ours to fetch
    }
    const auto schraeg = rest.find('/');
    if (!trenne_host_port(rest.substr(0, schraeg), a.host, a.port)) return std::nullopt;
    a.pfad = schraeg == std::string_view::npos ? "/" : std::string(rest.substr(schraeg));
    return a;
}

std::string ZielURL(const Adresse& a) {
    const int port = a.port != 0 ? a.port : a.https ? 443 : 80;
    return std::string(a.https ? "https://" : "http://") + a.host + ":" + std::to_string(port) +
           pfad_fuer_curl(a.pfad);
}

std::optional<ProxyAdresse> ZerlegeProxy(std::string_view proxy_ip, int port_einstellung) {
    std::string text = trim(proxy_ip);
    if (beginnt_mit_ohne_fall(text, "http://")) text.erase(0, 7);
    while (!text.empty() && text.back() == '/') text.pop_back();
    ProxyAdresse p;
    if (port_einstellung >= 1 && port_einstellung <= 65535) p.port = port_einstellung;
    int port = 0;
    if (!trenne_host_port(text, p.host, port)) return std::nullopt;
    if (port != 0) p.port = port;
    return p;
}

bool THTTPGet::Ausfuehren(const std::atomic<bool>* abbruch) const {
    // The events are raised out here, so that nothing a caller's handler
    // throws ends up inside libcurl or turns a success into a second event.
    Ausgang ausgang;
    try {
        ausgang = lade(abbruch);
    } catch (const std::exception& e) {
        // An exception from lade, such as one from haenge_an, becomes an ordinary failure without
        // a fingerprint.
        ausgang = {false, e.what(), 0, {}};
    }
    if (ausgang.ok) {
        if (OnDoneFile) OnDoneFile(FileName, ausgang.groesse);
    } else {
        // OnZertifikat is raised before OnError, and only when a certificate was refused.
        if (!ausgang.fingerabdruck.empty() && OnZertifikat) OnZertifikat(ausgang.fingerabdruck);
        if (OnError) OnError(ausgang.grund);
    }
    return ausgang.ok;
}

// Each failure comes back as an Ausgang, not an exception. Address and proxy are checked before
// the file is touched. The file is then opened with "wb" before connecting, so an existing file is
// emptied even when the download fails.
THTTPGet::Ausgang THTTPGet::lade(const std::atomic<bool>* abbruch) const {
    auto fehler = [](const std::string& grund) { return Ausgang{false, grund, 0, {}}; };
    const Frist frist(Gesamtzeit);
    const auto adresse = ZerlegeAdresse(URL);
    if (!adresse) return fehler(W("Ungültige Adresse: \"") + URL + "\"");
    std::optional<ProxyAdresse> proxy;
    if (!trim(Proxy).empty()) {
        proxy = ZerlegeProxy(Proxy, Port);
        if (!proxy) return fehler(W("Ungültige Proxy-Angabe: \"") + Proxy + "\"");
    }

    std::unique_ptr<FILE, int (*)(FILE*)> datei(std::fopen(FileName.c_str(), "wb"), &std::fclose);
    if (!datei)
        return fehler(W("Die Datei ") + utf8_to_cp1252(FileName) +
                      W(" kann nicht geschrieben werden."));

    CurlEasy handle;
    try {
        handle = neues_curl();
    } catch (const std::exception& e) {
        return fehler(e.what());
    }
    CURL* h = handle.get();
    Lauf lauf;
    lauf.get = this;
    lauf.datei = datei.get();
    lauf.h = h;
    lauf.abbruch = abbruch;

    const std::string ziel = ZielURL(*adresse);
    CurlListe kopf;
    haenge_an(kopf, "Accept: " + AcceptTypes);
    if (!UseCache) {
        haenge_an(kopf, "Cache-Control: no-cache");
        haenge_an(kopf, "Pragma: no-cache");
    }
    char fehlertext[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_URL, ziel.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed at most 5 times and only to http or https; anything else ends below
    // as CURLE_TOO_MANY_REDIRECTS or CURLE_UNSUPPORTED_PROTOCOL.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(h, CURLOPT_USERAGENT, Agent.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, kopf.get());
    // A status of 400 or more becomes CURLE_HTTP_RETURNED_ERROR, so an error page is not kept as a
    // successful download.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, VerbindungsTimeoutSek);
    // Less than 1 byte per second for LeerlaufTimeoutSek seconds ends the transfer with
    // CURLE_OPERATION_TIMEDOUT.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, LeerlaufTimeoutSek);
    frist.setze(h);
    // Built before the transfer, so Gesehen() can name the refused certificate afterwards.
    const TLSPruefung tls(VertrauteZertifikate, false, CAFile);
    tls.Einrichten(h);
    // An empty proxy also keeps curl from taking one out of the environment.
    const std::string proxy_url = proxy ? "http://" + proxy->host : std::string();
    curl_easy_setopt(h, CURLOPT_PROXY, proxy_url.c_str());
    if (proxy) curl_easy_setopt(h, CURLOPT_PROXYPORT, static_cast<long>(proxy->port));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &schreibe);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &lauf);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &fortschritt);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &lauf);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, fehlertext);

    const CURLcode rc = curl_easy_perform(h);
    if (rc == CURLE_OK && !lauf.angefangen) {
        // No body at all: only an announced length of 0 is a complete file.
        curl_off_t laenge = -1;
        curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
        lauf.gesamt = laenge;
        lauf.ohne_laenge = laenge < 0;
    }
    // fclose is checked too, because buffered data can still fail to reach the disk there; release
    // keeps the unique_ptr from closing a second time.
    const bool geschlossen = std::fclose(datei.release()) == 0;

    const std::string server = adresse->host;
    // The flags come before rc, because rc alone would show only a write error for these reasons.
    if (lauf.handler_fehler) return fehler(*lauf.handler_fehler);
    if (lauf.ohne_laenge) return fehler(W("Der Server hat keine Dateigröße angegeben."));
    if (lauf.zu_gross) return fehler(W("Die Datei ist zu groß (") + zahl(lauf.gesamt) + " Bytes).");
    if (lauf.zu_viel) return fehler(W("Der Server hat mehr Daten gesendet als angekündigt."));
    if (lauf.schreibfehler || !geschlossen)
        return fehler(W("Die Datei ") + utf8_to_cp1252(FileName) +
                      W(" kann nicht geschrieben werden (Datenträger voll?)."));
    // Built once for the cases below, e.g. "(512 von 2048 Bytes)".
    const std::string unterbrochen =
        W("Die Verbindung wurde vor dem Ende der Datei unterbrochen (") + zahl(lauf.gelesen) +
        " von " + zahl(lauf.gesamt) + " Bytes).";
    switch (rc) {
        case CURLE_OK:
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            return fehler(W("Die Verbindung wurde abgebrochen."));
        case CURLE_HTTP_RETURNED_ERROR: {
            long status = 0;
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
            return fehler(W("Der Server antwortet mit dem HTTP-Status ") + std::to_string(status) +
                          ".");
        }
        case CURLE_COULDNT_RESOLVE_HOST:
            return fehler(W("Der Server ") + server + W(" wurde nicht gefunden."));
        case CURLE_COULDNT_RESOLVE_PROXY:
            return fehler(W("Der Proxy ") + proxy->host + W(" wurde nicht gefunden."));
        case CURLE_COULDNT_CONNECT:
            return fehler(proxy ? W("Keine Verbindung zum Proxy ") + proxy->host + ":" +
                                      std::to_string(proxy->port) + "."
                                : W("Keine Verbindung zum Server ") + server + ".");
        // Only when frist.beendete attributes the timeout to the overall deadline is that deadline
        // named; otherwise a connect or idle timeout struck.
        case CURLE_OPERATION_TIMEDOUT:
            if (frist.beendete(rc)) return fehler(frist.Meldung(W("Der Download von ") + server));
            return fehler(W("Zeitüberschreitung: Der Server ") + server + W(" antwortet nicht."));
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            return fehler(unterbrochen);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            // Only certificate failures carry the fingerprint, which Ausfuehren passes on to
            // OnZertifikat.
            return Ausgang{false,
                           W("Das Zertifikat des Servers ") + server +
                               W(" ist ungültig oder nicht vertrauenswürdig.") +
                               SatzFingerabdruck(tls.Gesehen()),
                           0, tls.Gesehen()};
        case CURLE_SSL_CONNECT_ERROR:
            return fehler(W("Die verschlüsselte Verbindung zum Server ") + server +
                          W(" ist fehlgeschlagen."));
        case CURLE_TOO_MANY_REDIRECTS:
            return fehler(W("Der Server leitet zu oft weiter."));
        case CURLE_UNSUPPORTED_PROTOCOL:
            return fehler(W("Der Server leitet auf eine nicht unterstützte Adresse weiter."));
        default:
            return fehler(W("Fehler beim Herunterladen: ") +
                          (fehlertext[0] ? std::string(fehlertext) : curl_easy_strerror(rc)));
    }
    // Reached only with CURLE_OK. A body shorter than announced still fails, while an announced
    // length of 0 with no body succeeds with size 0.
    if (lauf.gesamt < 0) return fehler(W("Der Server hat keine Dateigröße angegeben."));
    if (lauf.gelesen != lauf.gesamt) return fehler(unterbrochen);
    return Ausgang{true, {}, lauf.gesamt, {}};
}

THTTPGetThread::THTTPGetThread(std::function<void()> wecker) : wecker_(std::move(wecker)) {}

// curl stops at its next progress call; events still queued are dropped unprocessed.
THTTPGetThread::~THTTPGetThread() {
    abbruch_ = true;
    if (thread_.joinable()) thread_.join();
}

// Refuses while a download runs. The caller's callbacks are replaced by wrappers that only queue a
// call, so the handlers run on the thread calling Abarbeiten, never on the worker. The worker owns
// the THTTPGet, then marks the end under the mutex and wakes the waiters and wecker_.
bool THTTPGetThread::Starte(THTTPGet download) {
    if (laeuft_) return false;
    // A finished worker must be joined before thread_ is assigned again, since assigning to a
    // joinable std::thread terminates the program.
    if (thread_.joinable()) thread_.join();
    auto bei_fortschritt = std::move(download.OnProgress);
    auto bei_fertig = std::move(download.OnDoneFile);
    auto bei_fehler = std::move(download.OnError);
    auto bei_zertifikat = std::move(download.OnZertifikat);
    download.OnProgress = [this, bei_fortschritt](int64_t gesamt, int64_t gelesen) {
        if (bei_fortschritt) Einreihen([=] { bei_fortschritt(gesamt, gelesen); }, true);
    };
    download.OnDoneFile = [this, bei_fertig](const std::string& datei, int64_t groesse) {
        if (bei_fertig) Einreihen([=] { bei_fertig(datei, groesse); }, false);
    };
    download.OnError = [this, bei_fehler](const std::string& grund) {
        if (bei_fehler) Einreihen([=] { bei_fehler(grund); }, false);
    };
    download.OnZertifikat = [this, bei_zertifikat](const std::string& fingerabdruck) {
        if (bei_zertifikat) Einreihen([=] { bei_zertifikat(fingerabdruck); }, false);
    };
    {
        std::lock_guard lock(mutex_);
        beendet_ = false;
    }
    abbruch_ = false;
    laeuft_ = true;
    thread_ = std::thread([this, d = std::move(download)] {
        try {
            d.Ausfuehren(&abbruch_);
        } catch (...) {
            // Only queuing can throw here (no memory); the worker must end cleanly.
        }
        {
            std::lock_guard lock(mutex_);
            beendet_ = true;
            laeuft_ = false;
        }
        fertig_.notify_all();
        if (wecker_) wecker_();
    });
    return true;
}

// Runs on the worker. A progress event replaces the one still waiting, at its place: [P1, E] plus
// P2 gives [P2, E]. Other events are appended. wecker_ is called from the worker, so it must be
// callable from there.
void THTTPGetThread::Einreihen(std::function<void()> ereignis, bool ist_fortschritt) {
    {
        std::lock_guard lock(mutex_);
        if (ist_fortschritt && fortschritt_platz_) {
            warteschlange_[*fortschritt_platz_] = std::move(ereignis);
        } else {
            if (ist_fortschritt) fortschritt_platz_ = warteschlange_.size();
            warteschlange_.push_back(std::move(ereignis));
        }
    }
    fertig_.notify_all();
    if (wecker_) wecker_();
}

// The queue is taken under the lock and run outside it, so a handler may queue or start a download
// without deadlock. Clearing the slot makes the next progress event start a new one.
std::size_t THTTPGetThread::Abarbeiten() {
    std::vector<std::function<void()>> jetzt;
    {
        std::lock_guard lock(mutex_);
        jetzt.swap(warteschlange_);
        fortschritt_platz_.reset();
    }
    for (auto& ereignis : jetzt) ereignis();
    return jetzt.size();
}

// Blocks until the worker ends, running events as they arrive. Everything queued before beendet_
// is set is already in the queue the next Abarbeiten takes, and the last call after the join
// empties whatever remains.
void THTTPGetThread::WarteUndArbeiteAb() {
    for (;;) {
        bool ende;
        {
            std::unique_lock lock(mutex_);
            fertig_.wait(lock, [this] { return beendet_ || !warteschlange_.empty(); });
            ende = beendet_;
        }
        Abarbeiten();
        if (ende) break;
    }
    if (thread_.joinable()) thread_.join();
    Abarbeiten();
}

}  // namespace kw::net
