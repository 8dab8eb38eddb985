#include "net/mailbox.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <sstream>

#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/curl_handle.h"
#include "net/url_encoding.h"

namespace kw {
namespace {

constexpr std::size_t kMaxNachricht = 64u << 20;  // no tip mail comes near this

void curl_start() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the data of one command goes, and who hears of its progress.
struct Empfang {
    std::string daten;
    const Fortschritt* rueckruf = nullptr;
    const std::function<bool()>* abbrechen = nullptr;
    long erwartet = 0;  // POP3 tells no size while it sends: the LIST size stands in
    long gesamt = 0;    // IMAP4 announces the size of a fetched message
    bool abgebrochen = false;
    bool zu_gross = false;

    bool melden() {
        if (!rueckruf || !*rueckruf) return true;
        const long g = gesamt > 0 ? gesamt : erwartet;
        abgebrochen = !(*rueckruf)(static_cast<long>(daten.size()), g);
        return !abgebrochen;
    }
};

std::size_t empfange(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel) {
    auto* e = static_cast<Empfang*>(ziel);
    const std::size_t n = groesse * anzahl;
    if (e->daten.size() + n > kMaxNachricht) {
        e->zu_gross = true;
        return 0;  // ends the transfer with a write error
    }
    e->daten.append(daten, n);
    return e->melden() ? n : 0;
}

std::size_t sammle(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel) {
    auto* s = static_cast<std::string*>(ziel);
    const std::size_t n = groesse * anzahl;
    if (s->size() + n > kMaxNachricht) return 0;
    s->append(daten, n);
    return n;
}

int fortschritt_cb(void* ziel, curl_off_t gesamt, curl_off_t, curl_off_t, curl_off_t) {
    auto* e = static_cast<Empfang*>(ziel);
    if (gesamt > 0) e->gesamt = static_cast<long>(gesamt);
    if (!e->abgebrochen && e->abbrechen && *e->abbrechen && (*e->abbrechen)())
        e->abgebrochen = true;
    return e->abgebrochen ? 1 : 0;
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string z;
    while (std::getline(in, z)) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        out.push_back(z);
    }
    return out;
}

long zahl(std::string_view s) {
    long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string imap_quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int StandardPort(Postfachart art, bool tls) {
    if (art == Postfachart::POP3) return tls ? 995 : 110;
    return tls ? 993 : 143;
}

struct Postfach::Sitzung {
    Postfachkonto konto;
    const net::Frist frist{konto.Gesamtzeit};
    const net::TLSPruefung tls{konto.VertrauteZertifikate, konto.ZertifikatVertrauen,
                               konto.CaDatei};
    CURL* curl = nullptr;
    bool angemeldet = false;
    bool beendet = false;
    bool gebrochen = false;  // the connection failed while logged in
    bool geloescht = false;  // IMAP4: marked mails await their expunging
    std::vector<PostfachNachricht> nachrichten;
    std::function<bool()> abbrechen;
    Empfang empfang;
    std::string kopf;
    char fehlertext[CURL_ERROR_SIZE] = {};  // outlives every command: cleanup may write to it

    explicit Sitzung(Postfachkonto k) : konto(std::move(k)) {
        curl_start();
        curl = curl_easy_init();
        if (!curl)
            throw PostfachFehler(PostfachFehler::Art::Verbindung,
                                 W("Die Netzwerkbibliothek ließ sich nicht starten."));
        // What stays the same for every command of the session.
        curl_easy_setopt(curl, CURLOPT_USERNAME, konto.Benutzer.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, konto.Passwort.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlertext);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(konto.VerbindungsTimeoutMs));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(konto.StilleTimeoutSekunden));
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
        if (konto.TLS) {
            curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
            tls.Einrichten(curl);
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, empfange);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &empfang);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, sammle);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &kopf);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, fortschritt_cb);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &empfang);
    }
    ~Sitzung() {
        if (!curl) return;
        // Cleanup would close a live connection with QUIT, and a POP3 QUIT
        // carries out the marked deletions. A session that did not end
        // properly must not delete anything (nor wait for a slow server's
        // goodbye): cut the connection first.
        if (angemeldet && (!beendet || gebrochen)) net::TrenneVerbindung(curl);
        curl_easy_cleanup(curl);
    }

    // The server has closed the connection (or it is gone).
    bool verbindung_zu() {
        curl_socket_t sock = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &sock) != CURLE_OK ||
            sock == CURL_SOCKET_BAD)
            return true;
        pollfd p{sock, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return false;  // nothing pending: alive
        if (p.revents & (POLLHUP | POLLERR)) return true;
        char c;
        return recv(sock, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    bool pop3() const { return konto.Art == Postfachart::POP3; }

    std::string basis() const {
        std::string schema = pop3() ? "pop3" : "imap";
        if (konto.TLS) schema += 's';
        const std::string host =
            konto.Server.find(':') != std::string::npos ? "[" + konto.Server + "]" : konto.Server;
        return schema + "://" + host + ":" + std::to_string(konto.Port) + "/";
    }
    std::string ordner_url() const { return basis() + url_kodiert(konto.Ordner); }

    std::string ort() const { return konto.Server + ":" + std::to_string(konto.Port); }

    [[noreturn]] void fehler(CURLcode c, const char* puffer) {
        using A = PostfachFehler::Art;
        const std::string detail =
            utf8_to_cp1252(puffer && *puffer ? puffer : curl_easy_strerror(c));
        switch (c) {
            case CURLE_LOGIN_DENIED:
                throw PostfachFehler(A::Anmeldung,
                                     W("Unberechtigter Zugriff. Überprüfen Sie Serveradresse, "
                                       "Login und Passwort!"));
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_ISSUER_ERROR:
            case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
                throw PostfachFehler(A::Zertifikat,
                                     W("Das Zertifikat des Servers ") + ort() +
                                         W(" konnte nicht überprüft werden (") + detail + ")." +
                                         net::SatzFingerabdruck(tls.Gesehen()),
                                     tls.Gesehen());
            case CURLE_OPERATION_TIMEDOUT:
                if (frist.beendete(c)) zeitlimit();
                break;
            case CURLE_ABORTED_BY_CALLBACK:
                throw PostfachFehler(A::Abgebrochen, W("Der Abruf wurde abgebrochen."));
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT:
                throw PostfachFehler(A::Verbindung, W("Keine Verbindung zum Mail-Server ") + ort() +
                                                        " (" + detail + ").");
            case CURLE_REMOTE_ACCESS_DENIED:
            case CURLE_QUOTE_ERROR:
                throw PostfachFehler(A::Protokoll,
                                     W("Der Mail-Server lehnt den Befehl ab: ") + detail);
            default:
                break;
        }
        if (!angemeldet)
            throw PostfachFehler(A::Verbindung, W("Keine Verbindung zum Mail-Server ") + ort() +
                                                    " (" + detail + ").");
        throw PostfachFehler(A::Abbruch, W("Die Verbindung zum Mail-Server ") + ort() +
                                             W(" wurde unterbrochen (") + detail + ").");
    }

    [[noreturn]] void zeitlimit() {
        throw PostfachFehler(PostfachFehler::Art::Zeitlimit,
                             frist.Meldung(W("Die Verbindung zum Mail-Server ") + ort()));
    }

    // One command of the session; its answer lands in `koerper` (data) and
    // `kopf` (the server's response lines).
    void befehl(const std::string& url, const char* eigener_befehl, bool ohne_daten,
                const Fortschritt* fortschritt = nullptr, long erwartet = 0,
                bool schliesst = false) {
        if (beendet)
            throw PostfachFehler(PostfachFehler::Art::Abbruch,
                                 W("Die Sitzung mit dem Mail-Server ist bereits beendet."));
        kopf.clear();
        empfang = Empfang{};
        empfang.rueckruf = fortschritt;
        empfang.abbrechen = &abbrechen;
        empfang.erwartet = erwartet;
        if (erwartet > 0 && static_cast<std::size_t>(erwartet) < kMaxNachricht)
            empfang.daten.reserve(static_cast<std::size_t>(erwartet) + 64);
        fehlertext[0] = '\0';
        if (frist.abgelaufen()) {
            // The connection stays as it is: the session's end cuts it.
            gebrochen = angemeldet;
            zeitlimit();
        }
        frist.setze(curl);
        // The handle keeps its options from command to command: these are
        // all that differ.
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, eigener_befehl);
        curl_easy_setopt(curl, CURLOPT_NOBODY, ohne_daten ? 1L : 0L);

        const CURLcode c = curl_easy_perform(curl);
        long neue_verbindungen = 0;
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &neue_verbindungen);
        if (c != CURLE_OK) {
            if (angemeldet) beendet = gebrochen = true;  // a broken session is not resumed
            if (empfang.abgebrochen) fehler(CURLE_ABORTED_BY_CALLBACK, nullptr);
            if (empfang.zu_gross)
                throw PostfachFehler(PostfachFehler::Art::Protokoll,
                                     W("Die Nachricht ist zu groß und wurde nicht abgerufen."));
            fehler(c, fehlertext);
        }
        // libcurl takes a POP3 connection that closes in the middle of a
        // message for the message's end: a command after which the server
        // has closed the connection broke off (only QUIT and LOGOUT end it
        // on purpose).
        if (!schliesst && verbindung_zu()) {
            beendet = gebrochen = angemeldet;
            fehler(CURLE_RECV_ERROR, nullptr);
        }
        // libcurl would quietly log in again after a dropped connection; a
        // POP3 session that starts over has lost its marks and maybe its
        // numbering, so that counts as a break.
        if (angemeldet && neue_verbindungen > 0 && pop3()) {
            beendet = gebrochen = true;
            throw PostfachFehler(
                PostfachFehler::Art::Abbruch,
                W("Die Verbindung zum Mail-Server ") + ort() + W(" wurde unterbrochen."));
        }
        angemeldet = true;
    }

    int neu_imap = 0;
    int gesamt_imap = 0;
};

Postfach::Postfach(Postfachkonto konto) : s_(std::make_unique<Sitzung>(std::move(konto))) {}
Postfach::~Postfach() = default;

void Postfach::AbbruchPruefen(std::function<bool()> abbrechen) {
    s_->abbrechen = std::move(abbrechen);
}

void Postfach::Anmelden() {
    s_->befehl(s_->basis(), "NOOP", true);
}

Postfachstand Postfach::Oeffnen() {
    Sitzung& s = *s_;
    s.nachrichten.clear();
    Postfachstand stand;
    if (s.pop3()) {
        s.befehl(s.basis(), "STAT", true);
        for (const auto& z : zeilen(s.kopf))
            if (z.rfind("+OK ", 0) == 0) stand.Gesamt = static_cast<int>(zahl(z.substr(4)));
        stand.Neu = stand.Gesamt;  // POP3 knows no read marks
        if (stand.Gesamt > 0) {
            s.befehl(s.basis(), nullptr, false);  // LIST
            for (const auto& z : zeilen(s.empfang.daten)) {
                const auto blank = z.find(' ');
                if (blank == std::string::npos) continue;
                s.nachrichten.push_back(
                    {static_cast<int>(zahl(z)), {}, zahl(std::string_view(z).substr(blank + 1))});
            }
            s.befehl(s.basis(), "UIDL", false);
            for (const auto& z : zeilen(s.empfang.daten)) {
                const auto blank = z.find(' ');
                if (blank == std::string::npos) continue;
                const int n = static_cast<int>(zahl(z));
                for (auto& m : s.nachrichten)
                    if (m.Nummer == n) m.Kennung = z.substr(blank + 1);
            }
        }
        return stand;
    }
    s.befehl(s.basis(), ("SELECT " + imap_quote(s.konto.Ordner)).c_str(), false);
    for (const auto& z : zeilen(s.empfang.daten)) {
        if (z.find(" EXISTS") != std::string::npos)
            stand.Gesamt = static_cast<int>(zahl(z.substr(2)));
        if (z.find(" RECENT") != std::string::npos) stand.Neu = static_cast<int>(zahl(z.substr(2)));
    }
    // The UIDs in one line: libcurl counts every answer line of a command
    // of its own against a limit of 300 KB in a way that grows with the
    // square of the line count, so a FETCH listing of a few hundred mails
    // would fail. UIDs ascend with the message numbers.
    if (stand.Gesamt > 0) {
        s.befehl(s.ordner_url(), "UID SEARCH ALL", false);
        for (const auto& z : zeilen(s.empfang.daten)) {
            if (z.rfind("* SEARCH", 0) != 0) continue;
            std::istringstream in(z.substr(8));
            std::string uid;
            while (in >> uid)
                s.nachrichten.push_back({static_cast<int>(s.nachrichten.size()) + 1, uid, 0});
        }
    }
    return stand;
}

const std::vector<PostfachNachricht>& Postfach::Nachrichten() const {
    return s_->nachrichten;
}

int Postfach::NummerVon(const std::string& kennung) const {
    for (const auto& m : s_->nachrichten)
        if (m.Kennung == kennung) return m.Nummer;
    return 0;
}

namespace {
const PostfachNachricht& finde(const std::vector<PostfachNachricht>& liste, int nummer) {
    // Numbered from 1 in order, as a rule.
    if (nummer >= 1 && nummer <= static_cast<int>(liste.size()) &&
        liste[static_cast<std::size_t>(nummer - 1)].Nummer == nummer)
        return liste[static_cast<std::size_t>(nummer - 1)];
    for (const auto& m : liste)
        if (m.Nummer == nummer) return m;
    throw PostfachFehler(PostfachFehler::Art::Protokoll, "Nachricht #" + std::to_string(nummer) +
                                                             W(" gibt es auf dem Server nicht."));
}
}  // namespace

std::string Postfach::Abrufen(int nummer, const Fortschritt& fortschritt) {
    Sitzung& s = *s_;
    const PostfachNachricht& m = finde(s.nachrichten, nummer);
    const std::string url =
        s.pop3() ? s.basis() + std::to_string(nummer) : s.ordner_url() + "/;UID=" + m.Kennung;
    s.befehl(url, nullptr, false, &fortschritt, m.Groesse);
    if (s.empfang.gesamt <= 0) s.empfang.gesamt = static_cast<long>(s.empfang.daten.size());
    s.empfang.melden();  // the last word: all of it is here
    return std::move(s.empfang.daten);
}

void Postfach::Loeschen(int nummer) {
    Sitzung& s = *s_;
    const PostfachNachricht& m = finde(s.nachrichten, nummer);
    if (s.pop3()) {
        s.befehl(s.basis(), ("DELE " + std::to_string(nummer)).c_str(), true);
    } else {
        s.befehl(s.ordner_url(), ("UID STORE " + m.Kennung + " +FLAGS (\\Deleted)").c_str(), false);
        s.geloescht = true;
    }
}

void Postfach::Beenden() {
    Sitzung& s = *s_;
    if (s.gebrochen)
        throw PostfachFehler(PostfachFehler::Art::Abbruch,
                             W("Die Verbindung zum Mail-Server ") + s.ort() +
                                 W(" war unterbrochen; auf dem Server wurde nichts gelöscht."));
    if (s.beendet || !s.angemeldet) return;
    if (s.pop3()) {
        s.befehl(s.basis(), "QUIT", true, nullptr, 0, true);
    } else {
        // CLOSE expunges the marked mails as EXPUNGE does, but without an
        // answer line per mail: libcurl's limit on the answer of a command
        // would refuse a few hundred of them.
        if (s.geloescht) s.befehl(s.ordner_url(), "CLOSE", false);
        s.befehl(s.basis(), "LOGOUT", false, nullptr, 0, true);
    }
    s.beendet = true;
}

}  // namespace kw
