/*
 * Computes SHA-256 fingerprints, builds the messages about refused certificates, and lets
 * TLSPruefung verify the server of a curl handle. Einrichten sets the curl options and registers
 * ctx_einrichten, which curl calls when it prepares the TLS context. That callback stores the
 * object's address in the context and installs pruefe as OpenSSL's verify callback. pruefe finds
 * the object again through that slot, records the fingerprint in gesehen_, and accepts a failed
 * check when that fingerprint is trusted.
 */
#include "net/certificate_trust.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <memory>

#include "model/text.h"
#include "settings/fingerprint.h"

namespace kw::net {

namespace {

// Upper-case hex pairs separated by colons: 95 characters for the 32 bytes of SHA-256. Empty for
// no certificate or a failed digest.
std::string fingerabdruck(X509* zertifikat) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    if (!zertifikat || X509_digest(zertifikat, EVP_sha256(), digest, &laenge) != 1) return {};
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < laenge; ++i) {
        if (i > 0) out += ':';
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Where the verification finds the TLSPruefung of its handle.
int ablageplatz() {
    // A function-local static, so the index is taken from OpenSSL once per process and every
    // context uses the same slot.
    static const int platz = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return platz;
}

// The host of the address a handle is connecting to now (after redirects).
std::string ziel_host(CURL* h) {
    char* url = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || !url) return {};
    std::unique_ptr<CURLU, void (*)(CURLU*)> teile(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (!teile || curl_url_set(teile.get(), CURLUPART_URL, url, 0) != CURLUE_OK ||
        curl_url_get(teile.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    std::string h_text = host;
    curl_free(host);
    // curl returns an IPv6 host in brackets; removing them turns "[::1]" into "::1", the form that
    // inet_pton and the IP check accept.
    if (h_text.size() > 2 && h_text.front() == '[' && h_text.back() == ']')
        h_text = h_text.substr(1, h_text.size() - 2);
    return h_text;
}

bool ist_ip(const std::string& host) {
    // The buffer holds an IPv6 address and so also an IPv4 one; only the parse result is used.
    unsigned char puffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), puffer) == 1 ||
           inet_pton(AF_INET6, host.c_str(), puffer) == 1;
}

}  // namespace

std::string FingerabdruckAusDatei(const std::string& pfad) {
    std::unique_ptr<BIO, int (*)(BIO*)> datei(BIO_new_file(pfad.c_str(), "rb"), &BIO_free);
    if (!datei)
        throw Fehler(W("Die Zertifikatsdatei ") + utf8_to_cp1252(pfad) +
                     W(" kann nicht gelesen werden."));
    X509* zertifikat = PEM_read_bio_X509(datei.get(), nullptr, nullptr, nullptr);
    // PEM is tried first; when that fails, the file is rewound and read again as DER.
    if (!zertifikat && BIO_reset(datei.get()) == 0) zertifikat = d2i_X509_bio(datei.get(), nullptr);
    // Owns the certificate, so it is freed on the throwing path too.
    std::unique_ptr<X509, void (*)(X509*)> halter(zertifikat, &X509_free);
    const std::string fp = fingerabdruck(zertifikat);
    if (fp.empty())
        throw Fehler(W("Die Datei ") + utf8_to_cp1252(pfad) +
                     W(" enthält kein Zertifikat (PEM oder DER)."));
    return fp;
}

std::string SatzFingerabdruck(const std::string& fp) {
    if (fp.empty()) return {};
    // Starts with a blank so that it can follow another sentence of a message.
    return W(" Der SHA-256-Fingerabdruck seines Zertifikats ist ") + fp +
           W(". Ist es das Zertifikat Ihres eigenen Servers, können Sie genau diesem Zertifikat "
             "vertrauen (in den Einstellungen des Kontos oder mit --fingerabdruck).");
}

std::string FrageZertifikatVertrauen(const std::string& server, const std::string& fp) {
    return W("Dem Zertifikat des Servers ") + server +
           W(" wird nicht vertraut. Sein SHA-256-Fingerabdruck ist:\r\r") + fp +
           W("\r\rVergleichen Sie ihn mit dem Fingerabdruck des Zertifikats Ihres Servers. "
             "Möchten Sie genau diesem Zertifikat vertrauen? Ein anderes Zertifikat wird "
             "weiterhin abgelehnt.");
}

std::string HinweisAltesVertrauen() {
    return W(
        "Bisher wird das Zertifikat dieses Servers gar nicht geprüft. Nach \"OK\" wird es "
        "geprüft; ist es ein selbst ausgestelltes, vertrauen Sie beim nächsten Verbinden "
        "genau diesem Zertifikat.");
}

TLSPruefung::TLSPruefung(std::vector<std::string> vertraut, bool ohne_pruefung,
                         std::string ca_datei)
    : ohne_pruefung_(ohne_pruefung), ca_datei_(std::move(ca_datei)) {
    // Texts that do not normalise are dropped, and a fingerprint given twice is kept once, in the
    // order of its first appearance.
    for (const auto& text : vertraut)
        if (auto fp = NormiereFingerabdruck(text);
            fp && std::find(vertraut_.begin(), vertraut_.end(), *fp) == vertraut_.end())
            vertraut_.push_back(std::move(*fp));
}

void TLSPruefung::Einrichten(CURL* h) const {
    // Cleared first so that a fingerprint from an earlier handshake is not reported for this one.
    gesehen_.clear();
    if (!ca_datei_.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca_datei_.c_str());
    if (vertraut_.empty() && ohne_pruefung_) {
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 0L);
        return;
    }
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // With a trusted certificate OpenSSL checks the host name during the
    // verification (set up in ctx_einrichten), so that the trusted one may
    // name another host while every other certificate must name this one.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, vertraut_.empty() ? 2L : 0L);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &TLSPruefung::ctx_einrichten);
    // curl passes this pointer back to ctx_einrichten as its third argument; the cast only meets
    // curl's untyped data parameter.
    curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, const_cast<TLSPruefung*>(this));
}

CURLcode TLSPruefung::ctx_einrichten(CURL* h, void* ssl_ctx, void* selbst) {
    auto* ctx = static_cast<SSL_CTX*>(ssl_ctx);
    const auto* pruefung = static_cast<const TLSPruefung*>(selbst);
    // Stores the object in the context so that the static pruefe, which receives only the chain,
    // can reach it.
    SSL_CTX_set_ex_data(ctx, ablageplatz(), selbst);
    // Keeps the verify mode curl chose and only adds the callback.
    SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), &TLSPruefung::pruefe);
    if (!pruefung->vertraut_.empty()) {
        const std::string host = ziel_host(h);
        X509_VERIFY_PARAM* param = SSL_CTX_get0_param(ctx);
        // An IP address and a host name go through different OpenSSL calls; an empty host yields
        // 0.
        const int ok = host.empty()   ? 0
                       : ist_ip(host) ? X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str())
                                      : X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0);
        // Without a host to check, nothing but the trusted certificate passes.
        if (ok != 1) return CURLE_SSL_CERTPROBLEM;
    }
    return CURLE_OK;
}

int TLSPruefung::pruefe(int ok, X509_STORE_CTX* kette) {
    // Goes from the chain to its SSL connection, then to that connection's context and the slot
    // set in ctx_einrichten.
    auto* ssl =
        static_cast<SSL*>(X509_STORE_CTX_get_ex_data(kette, SSL_get_ex_data_X509_STORE_CTX_idx()));
    const auto* selbst = ssl ? static_cast<const TLSPruefung*>(
                                   SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), ablageplatz()))
                             : nullptr;
    // Without the object, OpenSSL's own verdict stands.
    if (!selbst) return ok;
    // Called for every certificate of the chain and every fault found; the
    // server's own certificate is what counts.
    selbst->gesehen_ = fingerabdruck(X509_STORE_CTX_get0_cert(kette));
    if (ok) return 1;
    const auto& v = selbst->vertraut_;
    // A failure stands unless the certificate's fingerprint is one of the trusted ones; an empty
    // fingerprint never matches.
    if (selbst->gesehen_.empty() || std::find(v.begin(), v.end(), selbst->gesehen_) == v.end())
        return 0;
    // Exactly this certificate is trusted: whatever the chain lacks (an
    // authority, a matching name, a date) does not count against it.
    X509_STORE_CTX_set_error(kette, X509_V_OK);
    return 1;
}

}  // namespace kw::net
