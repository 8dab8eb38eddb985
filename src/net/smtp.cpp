/*
 * Builds a mail with GMime and sends it over SMTP through libcurl. SmtpKontoAus turns the settings
 * into an account, and SmtpVersand keeps one Sitzung holding that account, the deadline and TLS
 * check derived from it, and a single easy handle that is reused for every mail. Sende checks both
 * addresses, refuses to start once the deadline has passed, builds the text with BaueMail,
 * configures the handle, streams the text through liefere and lets Sitzung::fehler turn any
 * failure into an SmtpFehler of one kind.
 */
#include "net/smtp.h"

#include <curl/curl.h>
#include <gmime/gmime.h>

#include <cstring>
#include <mutex>

#include "model/text.h"
#include "net/certificate_trust.h"
#include "net/curl_handle.h"

namespace kw {
namespace {

// g_mime_init runs once per process, even if several threads call this first at the same time, and
// always before BaueMail creates any GMime object.
void gmime_start() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { g_mime_init(); });
}

// Read cursor for libcurl's upload callback; daten points at the built mail in Sende, which must
// outlive the transfer.
struct Lesestand {
    const std::string* daten = nullptr;
    std::size_t pos = 0;
};

// Returns 0 once everything is sent, which ends the upload; e.g. a 1000-byte mail with a 640-byte
// buffer gives 640, then 360, then 0.
std::size_t liefere(char* ziel, std::size_t groesse, std::size_t anzahl, void* quelle) {
    auto* l = static_cast<Lesestand*>(quelle);
    const std::size_t n = std::min(groesse * anzahl, l->daten->size() - l->pos);
    std::memcpy(ziel, l->daten->data() + l->pos, n);
    l->pos += n;
    return n;
}

// Reporting the full count keeps libcurl from aborting, which it does when a write callback takes
// fewer bytes than it was given.
std::size_t verwirf(char*, std::size_t groesse, std::size_t anzahl, void*) {
    return groesse * anzahl;
}

// Releases a GMime object's reference on every path out of BaueMail, exceptions included.
template <class T>
struct GLoescher {
    void operator()(T* p) const { g_object_unref(p); }
};
template <class T>
using GZeiger = std::unique_ptr<T, GLoescher<T>>;

// For strings that GMime allocates and the caller must free with g_free.
struct GFrei {
    void operator()(char* p) const { g_free(p); }
};

std::string utf8(const std::string& cp1252) {
    return cp1252_to_utf8(cp1252);
}

}  // namespace

// SMTPTLS is cast as is, so 0, 1 and 2 become Keine, STARTTLS and TLS. The password comes from
// Connection3, and the trusted list always holds exactly the one fingerprint setting. CaDatei and
// both idle timeouts keep their defaults, and the time limit has no Spaetestens.
SmtpKonto SmtpKontoAus(const TEinstellungen& e) {
    SmtpKonto k;
    k.Server = trim(e.SMTPServer);
    k.Port = e.SMTPPort;
    k.Sicherheit = static_cast<SmtpSicherheit>(e.SMTPTLS);
    k.Benutzer = e.SMTPUser;
    k.Passwort = e.Connection3;
    k.VertrauteZertifikate = {e.SMTPFingerabdruck};
    k.Gesamtzeit = {e.SMTPZeitlimit, {}};
    return k;
}

// Only TLS gives 465; Keine and STARTTLS both give 587.
int StandardSmtpPort(SmtpSicherheit s) {
    return s == SmtpSicherheit::TLS ? 465 : 587;
}

// Needs exactly one '@' with something on both sides, at most 254 bytes, and no byte up to the
// blank, no DEL, and none of < > " , ;. For example "a@b" passes, while "@b", "a@" and "a@b@c"
// fail. The unsigned cast keeps bytes from 0x80 up from counting as control characters, so they
// are allowed.
bool GueltigeMailadresse(const std::string& adresse) {
    const auto at = adresse.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= adresse.size() || adresse.size() > 254)
        return false;
    for (char ch : adresse) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == '"' || c == ',' || c == ';')
            return false;
    }
    return adresse.find('@', at + 1) == std::string::npos;
}

// Display names, subject and body are converted to UTF-8, while addresses go in unchanged. The
// date is in local time. The message ID's domain is whatever follows the first '@' of the sender;
// with no '@', npos + 1 wraps to 0 and the whole address is used.
std::string BaueMail(const AusgehendeMail& mail, std::time_t datum) {
    gmime_start();
    GZeiger<GMimeMessage> nachricht(g_mime_message_new(TRUE));
    GMimeMessage* m = nachricht.get();
    g_mime_message_add_mailbox(m, GMIME_ADDRESS_TYPE_FROM, utf8(mail.AbsenderName).c_str(),
                               mail.Absender.c_str());
    g_mime_message_add_mailbox(m, GMIME_ADDRESS_TYPE_TO, utf8(mail.EmpfaengerName).c_str(),
                               mail.Empfaenger.c_str());
    if (!mail.AntwortAn.empty())
        g_mime_message_add_mailbox(m, GMIME_ADDRESS_TYPE_REPLY_TO, nullptr, mail.AntwortAn.c_str());
    g_mime_message_set_subject(m, utf8(mail.Betreff).c_str(), "utf-8");
    GDateTime* zeit = g_date_time_new_from_unix_local(static_cast<gint64>(datum));
    g_mime_message_set_date(m, zeit);
    g_date_time_unref(zeit);
    const std::string domain = mail.Absender.substr(mail.Absender.find('@') + 1);
    std::unique_ptr<char, GFrei> kennung(g_mime_utils_generate_message_id(domain.c_str()));
    g_mime_message_set_message_id(m, kennung.get());
    g_mime_object_set_header(GMIME_OBJECT(m), "X-Mailer", "Kugelwerk BL", nullptr);

    GZeiger<GMimeTextPart> text(g_mime_text_part_new_with_subtype("plain"));
    g_mime_text_part_set_text(text.get(), utf8(mail.Text).c_str());
    // Quoted-printable keeps non-ASCII UTF-8 and long lines intact on 7-bit mail paths.
    g_mime_part_set_content_encoding(GMIME_PART(text.get()),
                                     GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    g_mime_message_set_mime_part(m, GMIME_OBJECT(text.get()));

    GMimeFormatOptions* format = g_mime_format_options_new();
    // DOS newlines give the CRLF line ends that SMTP needs.
    g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
    std::unique_ptr<char, GFrei> roh(g_mime_object_to_string(GMIME_OBJECT(m), format));
    g_mime_format_options_free(format);
    // When GMime returns nothing, the result is an empty string.
    return roh ? std::string(roh.get()) : std::string();
}

// Members are initialised in declaration order, so konto has to come first: frist and tls are
// built from it. frist starts when the session is constructed, so the time limit covers all mails
// of the object together.
struct SmtpVersand::Sitzung {
    SmtpKonto konto;
    const net::Frist frist{konto.Gesamtzeit};
    const net::TLSPruefung tls{konto.VertrauteZertifikate, false, konto.CaDatei};
    net::CurlEasy handle = net::neues_curl();
    CURL* curl = handle.get();
    char fehlertext[CURL_ERROR_SIZE] = {};  // outlives every transfer of the handle

    explicit Sitzung(SmtpKonto k) : konto(std::move(k)) {}
    ~Sitzung() {
        // The goodbye to the server must not outlast the session's time.
        if (frist.abgelaufen()) net::TrenneVerbindung(curl);
    }

    [[noreturn]] void zeitlimit() {
        throw SmtpFehler(SmtpFehler::Art::Zeitlimit,
                         frist.Meldung(W("Der Versand über den Mail-Server ") + ort()));
    }

    std::string ort() const { return konto.Server + ":" + std::to_string(konto.Port); }

    // detail prefers the text libcurl wrote to fehlertext and falls back to curl's generic
    // message, converted to Windows-1252. Codes not matched below count as a refusal of this mail
    // when the server's last reply was 400 or higher, for example 550, which makes betrifft_alle
    // false. Otherwise they count as a broken connection.
    [[noreturn]] void fehler(CURLcode c, const AusgehendeMail& mail) {
        using A = SmtpFehler::Art;
        const std::string detail =
            utf8_to_cp1252(fehlertext[0] ? fehlertext : curl_easy_strerror(c));
        long antwort = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &antwort);
        switch (c) {
            case CURLE_LOGIN_DENIED:
                throw SmtpFehler(A::Anmeldung,
                                 W("Der Mail-Server ") + ort() +
                                     W(" lehnt die Anmeldung ab. Überprüfen Sie Benutzer und "
                                       "Passwort!"));
            case CURLE_USE_SSL_FAILED:
                throw SmtpFehler(A::Zertifikat, W("Der Mail-Server ") + ort() +
                                                    W(" bietet keine Verschlüsselung (STARTTLS) "
                                                      "an."));
            // These carry the fingerprint that tls saw, so the caller can offer to trust that
            // certificate.
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_ISSUER_ERROR:
            case CURLE_SSL_CONNECT_ERROR:
                throw SmtpFehler(A::Zertifikat,
                                 W("Die verschlüsselte Verbindung zum Mail-Server ") + ort() +
                                     W(" kam nicht zustande (") + detail + ")." +
                                     net::SatzFingerabdruck(tls.Gesehen()),
                                 tls.Gesehen());
            // The deadline ending the transfer gives Zeitlimit. A silent server that hits the
            // low-speed limit reports the same curl code and is treated as no connection.
            case CURLE_OPERATION_TIMEDOUT:
                if (frist.beendete(c)) zeitlimit();
                [[fallthrough]];
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT:
                throw SmtpFehler(A::Verbindung, W("Keine Verbindung zum Mail-Server ") + ort() +
                                                    " (" + detail + ").");
            default:
                break;
        }
        if (antwort >= 400)
            throw SmtpFehler(A::Abgelehnt, W("Der Mail-Server lehnt die Mail an ") +
                                               mail.Empfaenger + " ab (" + std::to_string(antwort) +
                                               ", " + detail + ").");
        throw SmtpFehler(A::Abbruch, W("Die Verbindung zum Mail-Server ") + ort() +
                                         W(" wurde unterbrochen (") + detail + ").");
    }
};

SmtpVersand::SmtpVersand(SmtpKonto konto) : s_(std::make_unique<Sitzung>(std::move(konto))) {}
SmtpVersand::~SmtpVersand() = default;

// The addresses are checked before any network step, and an expired session throws Zeitlimit
// without contacting the server.
void SmtpVersand::Sende(const AusgehendeMail& mail) {
    using A = SmtpFehler::Art;
    if (!GueltigeMailadresse(mail.Absender))
        throw SmtpFehler(A::Abgelehnt, W("Die Absenderadresse „") + mail.Absender +
                                           W("“ ist keine gültige E-Mail-Adresse."));
    if (!GueltigeMailadresse(mail.Empfaenger))
        throw SmtpFehler(A::Abgelehnt, W("Die Adresse „") + mail.Empfaenger +
                                           W("“ ist keine gültige E-Mail-Adresse."));
    const SmtpKonto& k = s_->konto;
    if (s_->frist.abgelaufen()) s_->zeitlimit();
    const std::string roh = BaueMail(mail, std::time(nullptr));
    Lesestand lesen{&roh, 0};
    // TLS speaks TLS from the first byte through smtps. STARTTLS starts as plain smtp and upgrades
    // through CURLOPT_USE_SSL.
    const std::string schema = k.Sicherheit == SmtpSicherheit::TLS ? "smtps://" : "smtp://";
    // A server containing ':' is taken as an IPv6 literal, so "::1" with port 587 becomes
    // "[::1]:587".
    const std::string host =
        k.Server.find(':') != std::string::npos ? "[" + k.Server + "]" : k.Server;
    const std::string url = schema + host + ":" + std::to_string(k.Port);
    const std::string von = "<" + mail.Absender + ">";
    net::CurlListe an;
    net::haenge_an(an, "<" + mail.Empfaenger + ">");

    CURL* c = s_->curl;
    s_->fehlertext[0] = 0;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With CURLUSESSL_ALL, a server without STARTTLS fails with CURLE_USE_SSL_FAILED, which fehler
    // reports as a certificate error. For TLS, the smtps scheme already encrypts.
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     k.Sicherheit == SmtpSicherheit::STARTTLS ? static_cast<long>(CURLUSESSL_ALL)
                                                              : static_cast<long>(CURLUSESSL_NONE));
    // Without a user name there is no login, and the password is not used.
    if (!k.Benutzer.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, k.Benutzer.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, k.Passwort.c_str());
    }
    s_->tls.Einrichten(c);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, an.get());
    // The mail is uploaded through liefere from lesen, a local that lives until perform returns.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, liefere);
    curl_easy_setopt(c, CURLOPT_READDATA, &lesen);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(roh.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, verwirf);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, s_->fehlertext);
    // Keeps libcurl from using signals for its timeouts, which matters when it runs outside the
    // main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, k.VerbindungsTimeoutSek);
    // A transfer that moves less than 1 byte per second for StilleTimeoutSek seconds (60 by
    // default) fails.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, k.StilleTimeoutSek);
    // Each mail gets only what is left of the session's deadline, not a fresh allowance.
    s_->frist.setze(c);
    // Also what the goodbye at the end may wait for the server's answer.
    if (s_->frist.gesetzt())
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, s_->frist.rest_sekunden());
    const CURLcode ergebnis = curl_easy_perform(c);
    // The list dies with this call: libcurl must not keep pointing at it.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    if (ergebnis != CURLE_OK) s_->fehler(ergebnis, mail);
}

}  // namespace kw
