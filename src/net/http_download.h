// THTTPGet: fetches one file over HTTP or HTTPS into a target file, with an
// optional proxy, and reports progress, completion and failure through its
// events. `Ausfuehren` runs the download on the calling thread; THTTPGetThread
// runs it on a worker thread and hands the events back to the thread that
// pumps its queue (the window's).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/time_limit.h"
#include "settings/settings.h"

namespace kw::net {

// An address split into its parts. "http://" or "https://" (any case) in
// front select the scheme; an address without one is plain HTTP. The host is
// the text before the first "/" and may carry ":port"; the path runs from that
// "/" to the end ("/" when the address has none).
struct Adresse {
    bool https = false;
    std::string host;
    int port = 0;  // 0: none in the address
    std::string pfad;
};
std::optional<Adresse> ZerlegeAdresse(std::string_view url);

// The address curl fetches: the port of the address, or the standard port of
// its scheme (80, 443).
std::string ZielURL(const Adresse& adresse);

// "ProxyIP": a name or address, optionally with ":port"; without one the
// proxy listens on `port_einstellung` ("Port" of the update settings, which
// sits beside the proxy name in the dialog), or on 80 when that is unusable.
struct ProxyAdresse {
    std::string host;
    int port = 80;
};
std::optional<ProxyAdresse> ZerlegeProxy(std::string_view proxy_ip, int port_einstellung = 80);

class THTTPGet {
  public:
    std::string AcceptTypes = "*/*";
    std::string Agent = "Kugelwerk BL";
    bool UseCache = false;  // false: ask every cache on the way to reload

    std::string URL;       // the address to fetch (Windows-1252 as typed)
    std::string FileName;  // the target file, overwritten
    std::string Proxy;     // "ProxyIP"; empty for a direct connection
    int Port = 80;         // "Port": the proxy's port when "ProxyIP" names none

    // Certificates to trust besides the system's (a private server; tests).
    std::string CAFile;
    // SHA-256 fingerprints of server certificates trusted as they are.
    std::vector<std::string> VertrauteZertifikate;
    long VerbindungsTimeoutSek = 20;             // to set up the connection
    long LeerlaufTimeoutSek = 30;                // without a single byte arriving
    Zeitlimit Gesamtzeit{kZeitlimitUpdate, {}};  // the whole download, from its start
    // A results file is a few kilobytes: a server that announces more than
    // this is refused instead of filling the disk.
    int64_t MaxGroesse = 64LL * 1024 * 1024;

    // Content length and bytes so far, after every piece received.
    std::function<void(int64_t gesamt, int64_t gelesen)> OnProgress;
    // Target file and its size, when the whole announced length arrived.
    std::function<void(const std::string& datei, int64_t groesse)> OnDoneFile;
    // A German reason (Windows-1252) of the failure. The target file is left
    // empty or partial; removing it is the caller's.
    std::function<void(const std::string& grund)> OnError;
    // Before OnError when the server's certificate was refused: its SHA-256
    // fingerprint, for the offer to trust exactly it.
    std::function<void(const std::string& fingerabdruck)> OnZertifikat;

    // Runs the download on the calling thread and raises exactly one of
    // OnDoneFile and OnError; true on success. Setting `abbruch` stops it
    // (OnError with the cancel reason).
    bool Ausfuehren(const std::atomic<bool>* abbruch = nullptr) const;

  private:
    struct Ausgang {
        bool ok = false;
        std::string grund;
        int64_t groesse = 0;
        std::string fingerabdruck;  // of a refused certificate
    };
    Ausgang lade(const std::atomic<bool>* abbruch) const;
};

// Runs one download at a time on a worker thread. The download's events are
// queued and run by `Abarbeiten` on the thread that calls it; `wecker` (may be
// empty) is called from the worker whenever something was queued, so that a
// window can schedule a call of Abarbeiten on its own thread.
class THTTPGetThread {
  public:
    explicit THTTPGetThread(std::function<void()> wecker = {});
    ~THTTPGetThread();  // cancels a running download and waits for it
    THTTPGetThread(const THTTPGetThread&) = delete;
    THTTPGetThread& operator=(const THTTPGetThread&) = delete;

    // Starts the download; does nothing and returns false while one runs.
    bool Starte(THTTPGet download);
    bool Laeuft() const { return laeuft_; }
    // Asks a running download to stop; its OnError still arrives.
    void Abbrechen() { abbruch_ = true; }

    // Runs the queued events in order on the calling thread; returns how many.
    std::size_t Abarbeiten();
    // Waits until the running download has queued its last event, then runs
    // the queue (for callers without an event loop: the CLI, tests).
    void WarteUndArbeiteAb();

  private:
    void Einreihen(std::function<void()> ereignis, bool ist_fortschritt);

    std::function<void()> wecker_;
    std::thread thread_;
    std::atomic<bool> laeuft_{false};
    std::atomic<bool> abbruch_{false};
    std::mutex mutex_;
    std::condition_variable fertig_;
    std::vector<std::function<void()>> warteschlange_;
    // Progress events are merged: only the newest waits in the queue.
    std::optional<std::size_t> fortschritt_platz_;
    bool beendet_ = true;  // the worker queued its final event
};

}  // namespace kw::net
