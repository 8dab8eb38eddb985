/*
 * Uploads a local folder tree to an FTP server over one libcurl session. Ausfuehren checks the
 * settings, lets a Sitzung log in and report its entry path and TLS state, and walks or creates
 * the target directory. It then hands the recursion to Lauf, which creates missing folders through
 * sorge_fuer_verzeichnis and uploads each regular file. Every Sitzung operation starts with
 * neu_einstellen, which resets the handle and sets login, TLS, timeouts and callbacks again, while
 * curl keeps the control connection open. Failures travel as Fehler or ZertifikatFehler and end as
 * the message of the FTPErgebnis.
 */
#include "net/ftp_sync.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "model/error.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/curl_handle.h"
#include "net/url_encoding.h"

namespace kw::net {

namespace fs = std::filesystem;

std::string FTPLogStart() {
    return W("FTP-Übertragung wird gestartet.");
}
std::string FTPLogWechselInOrdner(const std::string& dir) {
    return W("Wechsel in den Ordner: ") + dir;
}
std::string FTPLogErzeuge(const std::string& name) {
    return W("Erzeuge Verzeichnis:") + name;
}
std::string FTPLogWechselNach(const std::string& name) {
    return W("Wechsel Ordner nach ") + name;
}
std::string FTPLogUebertrage(const std::string& ordner, const std::string& datei) {
    return W("Übertrage:") + ordner + datei;
}
std::string FTPLogInsgesamt(uint64_t bytes) {
    return W("Insgesamt ") + std::to_string(bytes) + W(" Bytes hochgeladen.");
}
std::string FTPLogErfolg() {
    return W("FTP-Übertragung erfolgreich beendet.");
}
std::string FTPLogTLS() {
    return W("Die Verbindung ist mit TLS verschlüsselt.");
}
std::string FTPLogOhneTLS() {
    return W("Der Server bietet kein TLS an: Die Übertragung erfolgt unverschlüsselt.");
}
std::string FTPLogAbbruch() {
    return W("FTP-Übertragung abgebrochen.");
}

namespace {

// One logged-in FTP session on one curl handle; curl keeps the control
// connection open between the operations. Remote paths are absolute and end
// with "/"; names are the bytes the server sees (UTF-8).
class Sitzung {
  public:
    Sitzung(const FTPEinstellungen& e, const FTPSynchronisation& sync)
        : e_(e),
          sync_(sync),
          frist_(e.Gesamtzeit),
          tls_pruefung_(e.VertrauteZertifikate, e.ZertifikatVertrauen, e.CAFile),
          h_(neues_curl()) {
        basis_ = "ftp://" + cp1252_to_utf8(e.FTPServer) + ":" + std::to_string(e.FTPPort);
    }
    // Runs while Ausfuehren's try block unwinds, so on an exception the socket is already shut
    // down when the catch handler logs the abort.
    ~Sitzung() {
        // A run that failed or ran out of time does not wait for a slow
        // server's goodbye.
        if (!abgeschlossen_ || frist_.abgelaufen()) TrenneVerbindung(h_.get());
    }
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // Everything went through: the connection may end with a goodbye.
    void Abschliessen() { abgeschlossen_ = true; }

    // Connects and logs in (with TLS when offered).
    void Verbinde() {
        neu_einstellen();
        curl_easy_setopt(h_.get(), CURLOPT_URL, (basis_ + "/").c_str());
        // NOBODY on the root URL makes curl log in without listing or transferring anything.
        curl_easy_setopt(h_.get(), CURLOPT_NOBODY, 1L);
        fuehre_aus(W("beim Verbinden"));
        const char* pfad = nullptr;
        curl_easy_getinfo(h_.get(), CURLINFO_FTP_ENTRY_PATH, &pfad);
        // The entry path may be missing or relative, so it is made to start and end with "/":
        // "home/kw" becomes "/home/kw/", null or empty becomes "/".
        einstieg_ = pfad && *pfad ? pfad : "/";
        if (einstieg_.front() != '/') einstieg_ = "/" + einstieg_;
        if (einstieg_.back() != '/') einstieg_ += '/';
    }

    bool Verschluesselt() const { return tls_; }
    const std::string& Einstieg() const { return einstieg_; }

    // Returns the bare names NLST sends for dir. The reply "a.htm\r\nbilder/x.jpg\r\n\r\n" yields
    // "a.htm" and "x.jpg": the CR is dropped, any path up to the last "/" is cut and empty lines
    // are skipped. A last line without "\n" still counts, because ende then falls back to the end
    // of the buffer.
    std::vector<std::string> Namen(const std::string& dir) {
        neu_einstellen();
        std::string liste;
        curl_easy_setopt(h_.get(), CURLOPT_URL, dir_url(dir).c_str());
        curl_easy_setopt(h_.get(), CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(h_.get(), CURLOPT_WRITEFUNCTION, &sammle);
        curl_easy_setopt(h_.get(), CURLOPT_WRITEDATA, &liste);
        fuehre_aus(W("beim Auflisten von ") + utf8_to_cp1252(dir));
        std::vector<std::string> namen;
        std::size_t anfang = 0;
        while (anfang < liste.size()) {
            auto ende = liste.find('\n', anfang);
            if (ende == std::string::npos) ende = liste.size();
            std::string name = liste.substr(anfang, ende - anfang);
            if (!name.empty() && name.back() == '\r') name.pop_back();
            // Some servers answer NLST with paths.
            if (const auto s = name.find_last_of('/'); s != std::string::npos) name.erase(0, s + 1);
            if (!name.empty()) namen.push_back(std::move(name));
            anfang = ende + 1;
        }
        return namen;
    }

    // pfad is absolute, e.g. "/www/bilder". MKD goes out as a QUOTE command before the bodiless
    // request on the root, so a refusal arrives as CURLE_QUOTE_ERROR.
    void ErzeugeVerzeichnis(const std::string& pfad) {
        neu_einstellen();
        CurlListe befehle;
        haenge_an(befehle, "MKD " + pfad);
        curl_easy_setopt(h_.get(), CURLOPT_URL, (basis_ + "/").c_str());
        curl_easy_setopt(h_.get(), CURLOPT_NOBODY, 1L);
        curl_easy_setopt(h_.get(), CURLOPT_QUOTE, befehle.get());
        fuehre_aus(W("beim Anlegen von ") + utf8_to_cp1252(pfad));
        // befehle is freed when this method returns, so the handle must not keep pointing at it.
        curl_easy_setopt(h_.get(), CURLOPT_QUOTE, nullptr);
    }

    // The file is opened before the handle is touched, so an unreadable file fails without network
    // traffic. Without a size, curl sends until lies reports the end. The result is curl's count
    // of bytes sent.
    uint64_t LadeHoch(const fs::path& lokal, const std::string& dir, const std::string& name) {
        std::unique_ptr<FILE, int (*)(FILE*)> datei(std::fopen(lokal.c_str(), "rb"), &std::fclose);
        if (!datei)
            throw Fehler(W("Die Datei ") + utf8_to_cp1252(lokal.string()) +
                         W(" kann nicht gelesen werden."));
        std::error_code ec;
        const auto groesse = fs::file_size(lokal, ec);
        neu_einstellen();
        const std::string url = dir_url(dir) + url_kodiert(name);
        curl_easy_setopt(h_.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(h_.get(), CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h_.get(), CURLOPT_READFUNCTION, &lies);
        curl_easy_setopt(h_.get(), CURLOPT_READDATA, datei.get());
        if (!ec) curl_easy_setopt(h_.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(groesse));
        fuehre_aus(W("beim Hochladen von ") + utf8_to_cp1252(lokal.string()));
        curl_off_t gesendet = 0;
        curl_easy_getinfo(h_.get(), CURLINFO_SIZE_UPLOAD_T, &gesendet);
        return static_cast<uint64_t>(gesendet);
    }

  private:
    std::string dir_url(const std::string& dir) const {
        // "%2F" makes the path absolute: curl changes to "/…" instead of
        // below the directory the login put us in.
        if (dir == "/") return basis_ + "/%2F/";
        return basis_ + "/%2F" + url_kodiert(dir.substr(1), "/");
    }

    // Every operation sets what it needs on top of this.
    void neu_einstellen() {
        CURL* h = h_.get();
        // curl_easy_reset clears every option, including the last operation's upload mode, quote
        // list and error buffer, but keeps the open connection, so the login survives.
        curl_easy_reset(h);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(h, CURLOPT_USERNAME, cp1252_to_utf8(e_.FTPUser).c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, cp1252_to_utf8(e_.Connection2).c_str());
        // TLS is requested with AUTH TLS and skipped when the server refuses; protokoll records
        // which of the two happened.
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        // An unverifiable server is refused, never used in clear; a
        // certificate the user trusts exactly still encrypts.
        tls_pruefung_.Einrichten(h);
        curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(h, CURLOPT_FTPPORT, nullptr);  // passive mode
        curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
        // An empty proxy keeps curl from taking one from the environment. NOSIGNAL keeps libcurl's
        // timeouts from using signals.
        curl_easy_setopt(h, CURLOPT_PROXY, "");
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // The reply timeout below is cut to the rest of the deadline when one is set: with
        // AntwortTimeoutSek 60 and 25 seconds left, it is 25.
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, sync_.VerbindungsTimeoutSek);
        // Also what the goodbye at the end may wait for the server's answer.
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         frist_.gesetzt()
                             ? std::min(sync_.AntwortTimeoutSek, frist_.rest_sekunden())
                             : sync_.AntwortTimeoutSek);
        frist_.setze(h);
        // Less than 1 byte per second for AntwortTimeoutSek seconds aborts with
        // CURLE_OPERATION_TIMEDOUT. TRANSFERTEXT 0 sends files as binary, and NOPROGRESS 0 is what
        // lets fortschritt run at all.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, sync_.AntwortTimeoutSek);
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &fortschritt);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
        // The protocol trace tells whether TLS came up and keeps the server's
        // last reply for messages; it is never shown as it is.
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &protokoll);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, this);
        // The error buffer and the last reply are emptied, so meldung never shows a text from an
        // earlier operation.
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, fehlertext_);
        fehlertext_[0] = 0;
        letzte_antwort_.clear();
    }

    // The deadline is checked before each operation, not only by curl during one. Certificate
    // failures become ZertifikatFehler carrying the fingerprint tls_pruefung_ saw, so the caller
    // can offer to trust exactly that certificate.
    void fuehre_aus(const std::string& wobei) {
        if (frist_.abgelaufen()) throw Fehler(zeitlimit());
        const CURLcode rc = curl_easy_perform(h_.get());
        if (rc == CURLE_OK) return;
        if (rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CACERT_BADFILE ||
            rc == CURLE_SSL_CERTPROBLEM)
            throw ZertifikatFehler(meldung(rc, wobei), tls_pruefung_.Gesehen());
        throw Fehler(meldung(rc, wobei));
    }

    std::string zeitlimit() const { return frist_.Meldung(W("Die FTP-Übertragung")); }

    // wobei names the operation, e.g. "beim Hochladen von …". A timeout becomes the deadline
    // message only when frist_.beendete attributes it to the deadline. Unknown codes fall back to
    // curl's error buffer, or to curl_easy_strerror when that is empty.
    std::string meldung(CURLcode rc, const std::string& wobei) const {
        const std::string server = e_.FTPServer;
        std::string text;
        switch (rc) {
            case CURLE_COULDNT_RESOLVE_HOST:
                text = W("Der FTP-Server ") + server + W(" wurde nicht gefunden.");
                break;
            case CURLE_COULDNT_CONNECT:
                text = W("Keine Verbindung zum FTP-Server ") + server + " (Port " +
                       std::to_string(e_.FTPPort) + ").";
                break;
            case CURLE_LOGIN_DENIED:
                text =
                    W("Anmeldung am FTP-Server fehlgeschlagen: Benutzername oder Kennwort "
                      "falsch.");
                break;
            case CURLE_OPERATION_TIMEDOUT:
                if (frist_.beendete(rc)) return zeitlimit();
                text = W("Zeitüberschreitung ") + wobei + W(": Der FTP-Server antwortet nicht.");
                break;
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_CERTPROBLEM:
                text = W("Das Zertifikat des FTP-Servers ") + server +
                       W(" ist ungültig oder nicht vertrauenswürdig.") +
                       SatzFingerabdruck(tls_pruefung_.Gesehen());
                break;
            case CURLE_SSL_CONNECT_ERROR:
                text = W("Die verschlüsselte Verbindung zum FTP-Server ist fehlgeschlagen.");
                break;
            case CURLE_PARTIAL_FILE:
            case CURLE_RECV_ERROR:
            case CURLE_SEND_ERROR:
            case CURLE_GOT_NOTHING:
            case CURLE_WEIRD_SERVER_REPLY:
            case CURLE_FTP_WEIRD_PASV_REPLY:
            case CURLE_FTP_WEIRD_227_FORMAT:
            case CURLE_FTP_CANT_GET_HOST:
            case CURLE_FTP_ACCEPT_FAILED:
            case CURLE_FTP_ACCEPT_TIMEOUT:
                text = W("Die Verbindung zum FTP-Server wurde ") + wobei + W(" unterbrochen.");
                break;
            case CURLE_UPLOAD_FAILED:
                text = W("Der FTP-Server hat das Speichern abgelehnt (") + wobei + ").";
                break;
            case CURLE_REMOTE_ACCESS_DENIED:
            case CURLE_REMOTE_FILE_NOT_FOUND:
                text = W("Der FTP-Server verweigert den Zugriff (") + wobei + ").";
                break;
            case CURLE_QUOTE_ERROR:
                text = W("Verzeichnis konnte nicht angelegt werden (") + wobei + ").";
                break;
            case CURLE_ABORTED_BY_CALLBACK:
                text = W("Die FTP-Übertragung wurde abgebrochen.");
                break;
            case CURLE_READ_ERROR:
                text = W("Eine lokale Datei konnte nicht gelesen werden (") + wobei + ").";
                break;
            default:
                text = W("FTP-Fehler ") + wobei + ": " +
                       utf8_to_cp1252(fehlertext_[0] ? fehlertext_ : curl_easy_strerror(rc));
        }
        // Only replies of FTP classes 4xx and 5xx are appended: a last reply "550 …" is added, a
        // "226 …" is not.
        if (!letzte_antwort_.empty() &&
            (letzte_antwort_.front() == '4' || letzte_antwort_.front() == '5'))
            text += W(" Antwort des Servers: ") + ohne_passwort(letzte_antwort_);
        return text;
    }

    // The server's words are shown; a server that echoes the password must
    // not put it on the screen.
    std::string ohne_passwort(const std::string& text) const {
        std::string out = utf8_to_cp1252(text);
        if (out.size() > 200) out.resize(200);
        const std::string& pw = e_.Connection2;
        // An empty password would match everywhere, so nothing is masked.
        if (pw.empty()) return out;
        for (auto p = out.find(pw); p != std::string::npos; p = out.find(pw, p))
            out.replace(p, pw.size(), "********");
        return out;
    }

    // Returning 0 instead of n makes curl stop with a write error, which meldung reports through
    // its default case.
    static size_t sammle(char* daten, size_t, size_t n, void* nutzer) {
        auto& liste = *static_cast<std::string*>(nutzer);
        if (liste.size() + n > (16u << 20)) return 0;  // no listing of ours is that long
        liste.append(daten, n);
        return n;
    }

    // fread returns 0 both at the end of the file and on error; ferror tells them apart, so the
    // end finishes the upload and an error aborts it.
    static size_t lies(char* puffer, size_t groesse, size_t n, void* nutzer) {
        FILE* datei = static_cast<FILE*>(nutzer);
        const size_t r = std::fread(puffer, groesse, n, datei);
        if (r == 0 && std::ferror(datei)) return CURL_READFUNC_ABORT;
        return r;
    }

    // A nonzero return makes curl abort with CURLE_ABORTED_BY_CALLBACK. Without a Zwischendurch
    // handler the transfer always goes on.
    static int fortschritt(void* nutzer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        const auto& self = *static_cast<Sitzung*>(nutzer);
        if (!self.sync_.Zwischendurch) return 0;
        try {
            return self.sync_.Zwischendurch() ? 0 : 1;
        } catch (...) {
            return 1;  // nothing may be thrown through libcurl: the run stops
        }
    }

    // Fed by CURLOPT_VERBOSE. Each command sent overwrites auth_gesendet_, so only a reply
    // directly after "AUTH" can set tls_, and only with code 234. Each incoming line, without CR
    // and LF, replaces letzte_antwort_.
    static int protokoll(CURL*, curl_infotype art, char* daten, size_t n, void* nutzer) {
        auto& self = *static_cast<Sitzung*>(nutzer);
        if (art == CURLINFO_HEADER_OUT) {
            self.auth_gesendet_ = n >= 4 && std::string(daten, 4) == "AUTH";
        } else if (art == CURLINFO_HEADER_IN) {
            std::string zeile(daten, n);
            while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r'))
                zeile.pop_back();
            if (self.auth_gesendet_ && zeile.rfind("234", 0) == 0) self.tls_ = true;
            self.letzte_antwort_ = zeile;
        }
        return 0;
    }

    const FTPEinstellungen& e_;
    const FTPSynchronisation& sync_;
    const Frist frist_;
    const TLSPruefung tls_pruefung_;
    CurlEasy h_;
    bool abgeschlossen_ = false;
    std::string basis_;
    std::string einstieg_ = "/";
    std::string letzte_antwort_;
    bool auth_gesendet_ = false;
    bool tls_ = false;
    char fehlertext_[CURL_ERROR_SIZE] = {0};
};

bool gleich_ohne_fall(const std::string& a, const std::string& b) {
    return upper_ascii(a) == upper_ascii(b);
}

// The remote name of `name` in `dir`: an existing entry that differs only in
// case counts; otherwise the directory is created.
std::string sorge_fuer_verzeichnis(Sitzung& s, const std::string& dir, const std::string& name,
                                   const std::function<void(const std::string&)>& log) {
    // The first case-insensitive match wins, compared with upper_ascii on both sides, and its
    // server spelling is returned so that deeper paths use it.
    for (const auto& vorhanden : s.Namen(dir))
        if (gleich_ohne_fall(vorhanden, name)) return vorhanden;
    s.ErzeugeVerzeichnis(dir + name);
    log(FTPLogErzeuge(utf8_to_cp1252(name)));
    return name;
}

// bytes adds up what LadeHoch reports, so a failed run can still tell how much went up.
struct Lauf {
    Sitzung& s;
    const FTPSynchronisation& sync;
    const std::function<void(const std::string&)>& log;
    uint64_t bytes = 0;

    // Copies lokal into the absolute remote dir, which ends with "/", depth first. All entries are
    // read before any upload, so an unreadable folder fails early. They are sorted by name, so
    // every run uploads in the same order.
    void lade_ordner(const fs::path& lokal, const std::string& dir) {
        std::vector<fs::directory_entry> eintraege;
        std::error_code ec;
        fs::directory_iterator it(lokal, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) eintraege.push_back(*it);
        if (ec)
            throw Fehler(W("Der Ordner ") + utf8_to_cp1252(lokal.string()) +
                         W(" kann nicht gelesen werden."));
        std::sort(eintraege.begin(), eintraege.end(), [](const auto& a, const auto& b) {
            return a.path().filename() < b.path().filename();
        });
        const std::string anzeige = utf8_to_cp1252((lokal / "").string());
        for (const auto& eintrag : eintraege) {
            // is_directory, is_symlink and is_regular_file answer false when they fail, so an
            // entry whose type cannot be read is skipped.
            const std::string name = eintrag.path().filename().string();
            // A linked folder could lead back up the tree: only real folders count.
            if (eintrag.is_directory(ec) && !eintrag.is_symlink(ec)) {
                const std::string remote = sorge_fuer_verzeichnis(s, dir, name, log);
                log(FTPLogWechselNach(utf8_to_cp1252(name)));
                // The recursion goes on in the server's spelling, which may differ in case from
                // the local one.
                lade_ordner(eintrag.path(), dir + remote + "/");
            } else if (eintrag.is_regular_file(ec)) {
                log(FTPLogUebertrage(anzeige, utf8_to_cp1252(name)));
                bytes += s.LadeHoch(eintrag.path(), dir, name);
                // Zwischendurch is asked after each file as well as during transfers; a false
                // answer ends the run through the catch in Ausfuehren.
                if (sync.Zwischendurch && !sync.Zwischendurch())
                    throw Fehler(W("Die FTP-Übertragung wurde abgebrochen."));
            }
        }
    }
};

}  // namespace

// Failures of the run never leave this method: each std::exception becomes meldung, and the log
// wrapper tolerates an empty OnLog.
FTPErgebnis FTPSynchronisation::Ausfuehren(const FTPEinstellungen& e) {
    FTPErgebnis ergebnis;
    const std::function<void(const std::string&)> log = [this](const std::string& zeile) {
        if (OnLog) OnLog(zeile);
    };
    // Declared outside the try so that the catch can read the byte total; only bytes is read
    // there, after the Sitzung has been destroyed.
    std::optional<Lauf> lauf;
    try {
        const fs::path lokal = cp1252_to_utf8(e.BrowseFolder);
        std::error_code ec;
        if (e.BrowseFolder.empty() || !fs::is_directory(lokal, ec))
            throw Fehler(W("Der Ordner \"") + e.BrowseFolder +
                         W("\" existiert nicht. Bitte wählen Sie in den FTP-Einstellungen den "
                           "Ordner der Homepage."));
        if (e.FTPServer.empty()) throw Fehler(W("Es ist kein FTP-Server eingestellt."));

        log(FTPLogStart());
        Sitzung s(e, *this);
        s.Verbinde();
        ergebnis.verschluesselt = s.Verschluesselt();
        log(s.Verschluesselt() ? FTPLogTLS() : FTPLogOhneTLS());

        std::string dir = s.Einstieg();
        std::string ziel = e.FTPRemoteDir;
        // Backslashes become slashes, and the target becomes relative with one trailing "/":
        // "\www\bilder" becomes "www/bilder/", walked from "/" as "www" then "bilder". "/" alone
        // leaves no parts, so the upload goes to the root.
        std::replace(ziel.begin(), ziel.end(), '\\', '/');
        if (!ziel.empty()) {
            if (ziel.front() == '/') ziel.erase(0, 1);
            if (ziel.empty() || ziel.back() != '/') ziel += '/';
            dir = "/";
            log(FTPLogWechselInOrdner(ziel));
            std::size_t anfang = 0;
            for (auto ende = ziel.find('/'); ende != std::string::npos;
                 anfang = ende + 1, ende = ziel.find('/', anfang)) {
                const std::string teil = cp1252_to_utf8(ziel.substr(anfang, ende - anfang));
                if (teil.empty()) continue;  // "a//b" names two folders, not three
                // dir grows in the server's spelling, e.g. "/" then "/WWW/" then "/WWW/bilder/",
                // creating each missing folder.
                dir += sorge_fuer_verzeichnis(s, dir, teil, log) + "/";
            }
        }
        lauf.emplace(Lauf{s, *this, log});
        lauf->lade_ordner(lokal, dir);
        ergebnis.bytes = lauf->bytes;
        // Once marked complete, the destructor lets curl end the session with its goodbye, unless
        // the deadline has passed.
        s.Abschliessen();
        log(FTPLogInsgesamt(ergebnis.bytes));
        log(FTPLogErfolg());
        ergebnis.erfolgreich = true;
    } catch (const std::exception& fehler) {
        if (lauf) ergebnis.bytes = lauf->bytes;
        ergebnis.meldung = fehler.what();
        if (const auto* z = dynamic_cast<const ZertifikatFehler*>(&fehler))
            ergebnis.unbekanntes_zertifikat = z->fingerabdruck();
        log(FTPLogAbbruch());
    }
    return ergebnis;
}

}  // namespace kw::net
