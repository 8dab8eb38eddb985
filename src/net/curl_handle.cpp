/*
 * Shared libcurl helpers: each new easy handle first passes the once-only global initialisation,
 * slist appends keep one owner, and a socket shutdown leaves cleanup nothing to send.
 */
#include "net/curl_handle.h"

#include <sys/socket.h>

#include <mutex>

#include "model/error.h"
#include "model/text.h"

namespace kw::net {

void curl_bereit() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy neues_curl() {
    curl_bereit();
    CurlEasy h(curl_easy_init());
    if (!h) throw Fehler(W("Die Netzwerkbibliothek konnte nicht gestartet werden."));
    return h;
}

void haenge_an(CurlListe& liste, const std::string& eintrag) {
    curl_slist* neu = curl_slist_append(liste.get(), eintrag.c_str());
    if (!neu) throw Fehler(W("Nicht genügend Arbeitsspeicher."));
    // curl_slist_append links into the existing list and returns its head, so the old pointer is
    // let go unfreed before that head is owned again.
    liste.release();
    liste.reset(neu);
}

void TrenneVerbindung(CURL* h) {
    curl_socket_t sock = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(h, CURLINFO_ACTIVESOCKET, &sock) == CURLE_OK && sock != CURL_SOCKET_BAD)
        shutdown(sock, SHUT_RDWR);
}

}  // namespace kw::net
