// Trust in one certificate instead of no verification: a server whose
// certificate no trusted authority vouches for (the organiser's own server
// with a self-signed certificate) is accepted when its certificate is exactly
// one the user trusts by its SHA-256 fingerprint. Any other certificate is
// verified as usual, host name included, and a refused one is reported with
// its fingerprint, so that the user can compare it and trust it.
#pragma once

#include <curl/curl.h>

#include <string>
#include <vector>

#include "model/error.h"

struct x509_store_ctx_st;  // OpenSSL's X509_STORE_CTX

namespace kw::net {

// The fingerprint of the certificate in a file (PEM, the first certificate,
// or DER); Fehler when the file holds none.
std::string FingerabdruckAusDatei(const std::string& pfad);

// The sentences for a refused certificate (Windows-1252): its fingerprint
// and how to trust exactly it. Empty without a fingerprint.
std::string SatzFingerabdruck(const std::string& fingerabdruck);

// The dialogs' question whether to trust exactly this certificate of `server`.
std::string FrageZertifikatVertrauen(const std::string& server, const std::string& fingerabdruck);

// The settings dialogs' note while the old switch is still on.
std::string HinweisAltesVertrauen();

// A connection refused because the server's certificate is not trusted.
class ZertifikatFehler : public Fehler {
  public:
    ZertifikatFehler(const std::string& text, std::string fingerabdruck)
        : Fehler(text), fingerabdruck_(std::move(fingerabdruck)) {}
    // The refused certificate's; empty when the server showed none.
    const std::string& fingerabdruck() const { return fingerabdruck_; }

  private:
    std::string fingerabdruck_;
};

// The verification of the server's certificate for the transfers of one
// curl handle. The object must outlive those transfers.
class TLSPruefung {
  public:
    // `vertraut`: fingerprints of certificates accepted as they are (any
    // form; what is no fingerprint is ignored). `ohne_pruefung`: the old
    // switch of settings written before trust in one certificate existed; it
    // turns verification off, but only while no certificate is trusted.
    // `ca_datei`: further authorities (PEM); empty: the system's.
    TLSPruefung(std::vector<std::string> vertraut = {}, bool ohne_pruefung = false,
                std::string ca_datei = {});
    TLSPruefung(const TLSPruefung&) = delete;
    TLSPruefung& operator=(const TLSPruefung&) = delete;

    // Sets the handle up (again after curl_easy_reset).
    void Einrichten(CURL* h) const;

    // The fingerprint of the certificate the server showed in the last
    // handshake; empty when there was none.
    const std::string& Gesehen() const { return gesehen_; }

  private:
    static CURLcode ctx_einrichten(CURL* h, void* ssl_ctx, void* selbst);
    static int pruefe(int ok, ::x509_store_ctx_st* kette);

    std::vector<std::string> vertraut_;
    bool ohne_pruefung_ = false;
    std::string ca_datei_;
    mutable std::string gesehen_;
};

}  // namespace kw::net
