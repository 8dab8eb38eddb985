// libcurl plumbing shared by the download and the FTP upload: the one global
// initialisation and owning handles that clean up on every path.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace kw::net {

// Initialises libcurl once per process (safe from any thread).
void curl_bereit();

struct CurlEasyLoescher {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyLoescher>;
// A new easy handle; throws Fehler when libcurl cannot give one.
CurlEasy neues_curl();

struct CurlListeLoescher {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlListe = std::unique_ptr<curl_slist, CurlListeLoescher>;
void haenge_an(CurlListe& liste, const std::string& eintrag);

// Cuts the live connection of a handle, so that its cleanup neither says
// goodbye to the server (a POP3 QUIT would carry out deletions) nor waits
// for a slow server's answer.
void TrenneVerbindung(CURL* h);

}  // namespace kw::net
