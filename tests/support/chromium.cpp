/*
 * Runs a headless Chromium as a child process and speaks the DevTools protocol with it over two
 * pipes, as NUL-terminated JSON messages. The constructor forks the browser, then opens and
 * attaches one page target whose session id tags all later commands. befehl sends a command and
 * reads messages until the reply with its id arrives. Any event read in between goes to ereignis,
 * which counts load events and records errors and navigations. The page methods (oeffnen,
 * auswerten, bildschirm, screenshot) are each built on befehl, and the loading ones then wait on
 * the shared load counter.
 */
#include "support/chromium.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "support/dovecot_server.h"

namespace kw::test {

using Json = nlohmann::json;
using Uhr = std::chrono::steady_clock;

namespace {

std::string base64_decode(const std::string& text) {
    // The buffer is sized one block more than needed: every 4 input characters yield at most 3
    // bytes.
    std::string out((text.size() / 4 + 1) * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) throw std::runtime_error("screenshot: no base64");
    std::size_t laenge = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --laenge;
    out.resize(laenge);
    return out;
}

}  // namespace

Chromium::Chromium() {
    const std::string programm = find_program("chromium");
    if (programm.empty())
        throw std::runtime_error("chromium is not installed (tools/packages.txt: chromium)");
    int hin[2], zurueck[2];  // hin: we write, Chromium reads fd 3; zurueck: fd 4 to us
    if (pipe2(hin, O_CLOEXEC) != 0 || pipe2(zurueck, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    log_ = (profil_ / "chromium.log").string();
    const std::vector<std::string> args = {programm,
                                           "--headless",
                                           "--no-sandbox",
                                           "--disable-gpu",
                                           "--disable-quic",
                                           "--no-first-run",
                                           "--disable-background-networking",
                                           "--disable-component-update",
                                           "--disable-sync",
                                           "--disable-dev-shm-usage",
                                           "--hide-scrollbars",
                                           "--window-size=1000,800",
                                           "--remote-debugging-pipe",
                                           "--user-data-dir=" + (profil_ / "profil").string(),
                                           "about:blank"};
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Chromium expects the protocol on fds 3 and 4; move the pipe ends
        // out of the way first, since they may be 3 or 4 themselves.
        const int r = fcntl(hin[0], F_DUPFD, 10), w = fcntl(zurueck[1], F_DUPFD, 10);
        if (r < 0 || w < 0 || dup2(r, 3) < 0 || dup2(w, 4) < 0) _exit(126);
        const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        // A new process group lets the destructor's kill(-pid_) reach the helper processes too.
        setpgid(0, 0);  // its helper processes go with it
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent closes the child's pipe ends, so a read sees end-of-file once Chromium exits
    // instead of blocking forever.
    close(hin[0]);
    close(zurueck[1]);
    schreiben_ = hin[1];
    lesen_ = zurueck[0];
    try {
        // These two run without a session (false), because sitzung_ is only known after the
        // attach. Flatten mode lets later commands name the page by sessionId on this same pipe.
        const Json ziel = befehl("Target.createTarget", {{"url", "about:blank"}}, false);
        const Json an = befehl("Target.attachToTarget",
                               {{"targetId", ziel.at("targetId")}, {"flatten", true}}, false);
        sitzung_ = an.at("sessionId").get<std::string>();
        befehl("Page.enable");
        befehl("Runtime.enable");
    } catch (const std::exception& e) {
        std::string log;
        try {
            log = read_file(log_);
        } catch (...) {
        }
        // Only the last 2000 characters of the browser log are attached, to keep the message
        // short.
        throw std::runtime_error(std::string("chromium did not start: ") + e.what() + "\n" +
                                 log.substr(log.size() > 2000 ? log.size() - 2000 : 0));
    }
}

Chromium::~Chromium() {
    if (schreiben_ >= 0) close(schreiben_);  // Chromium ends when its pipe closes
    if (lesen_ >= 0) close(lesen_);
    if (pid_ <= 0) return;
    // Waits up to 50 × 100 ms = 5 s for Chromium to exit after its pipe closes, then kills the
    // whole group and reaps it.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

// Returns the next whole message. Bytes read past a NUL stay in puffer_ for the next call, so
// several messages from one read are handed out one at a time.
Json Chromium::naechste(Uhr::time_point bis) {
    for (;;) {
        const auto null = puffer_.find('\0');
        if (null != std::string::npos) {
            Json m = Json::parse(puffer_.substr(0, null));
            puffer_.erase(0, null + 1);
            return m;
        }
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now());
        // The remaining time is measured again on each pass, so interrupted or empty polls still
        // end at the single deadline bis.
        if (rest.count() <= 0) throw std::runtime_error("chromium: no answer in time");
        pollfd p{lesen_, POLLIN, 0};
        const int n = poll(&p, 1, static_cast<int>(rest.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) continue;
        char buf[65536];
        const ssize_t k = read(lesen_, buf, sizeof buf);
        // A read of 0 means Chromium closed its end of the pipe.
        if (k <= 0) throw std::runtime_error("chromium closed the protocol pipe");
        puffer_.append(buf, static_cast<std::size_t>(k));
    }
}

// Unknown events and other console types are ignored. An uncaught exception is recorded as its
// text plus the exception's description when one is present.
void Chromium::ereignis(const Json& m) {
    const std::string methode = m.value("method", "");
    if (methode == "Page.loadEventFired") {
        ++geladen_;
    } else if (methode == "Runtime.exceptionThrown") {
        const Json& d = m["params"]["exceptionDetails"];
        std::string text = d.value("text", "");
        if (d.contains("exception")) text += " " + d["exception"].value("description", "");
        fehler_.push_back(text);
    } else if (methode == "Page.frameRequestedNavigation") {
        navigationen_.push_back(m["params"].value("url", ""));
    } else if (methode == "Runtime.consoleAPICalled" && m["params"].value("type", "") == "error") {
        fehler_.push_back("console.error: " + m["params"]["args"].dump());
    }
}

// sitzung false sends the command to the browser itself rather than the attached page. Ids
// increase by one per command, and a reply is matched to its command by id.
Json Chromium::befehl(const std::string& methode, Json params, bool sitzung) {
    const int id = naechste_id_++;
    Json m = {{"id", id}, {"method", methode}, {"params", std::move(params)}};
    if (sitzung) m["sessionId"] = sitzung_;
    const std::string text = m.dump() + '\0';
    for (std::size_t off = 0; off < text.size();) {
        const ssize_t n = write(schreiben_, text.data() + off, text.size() - off);
        if (n <= 0) throw std::runtime_error("chromium: cannot send " + methode);
        off += static_cast<std::size_t>(n);
    }
    const auto bis = Uhr::now() + std::chrono::seconds(30);
    for (;;) {
        Json a = naechste(bis);
        // Events that arrive before the reply are not lost: ereignis records them, including load
        // events that warte_auf_laden is waiting for.
        if (a.contains("id") && a["id"] == id) {
            if (a.contains("error")) throw std::runtime_error(methode + ": " + a["error"].dump());
            return a["result"];
        }
        ereignis(a);
    }
}

void Chromium::warte_auf_laden(std::chrono::seconds zeit) {
    const auto bis = Uhr::now() + zeit;
    while (geladen_ == 0) ereignis(naechste(bis));
}

void Chromium::oeffnen(const std::string& url) {
    geladen_ = 0;
    const Json r = befehl("Page.navigate", {{"url", url}});
    if (r.contains("errorText")) throw std::runtime_error("cannot open " + url + ": " + r.dump());
    warte_auf_laden(std::chrono::seconds(30));
}

Json Chromium::auswerten(const std::string& ausdruck) {
    const Json r = befehl("Runtime.evaluate", {{"expression", ausdruck}, {"returnByValue", true}});
    if (r.contains("exceptionDetails"))
        throw std::runtime_error("JavaScript failed: " + r["exceptionDetails"].dump());
    // returnByValue makes the result's value plain JSON. A result without a value, such as
    // undefined, comes back as JSON null.
    return r["result"].value("value", Json());
}

Json Chromium::auswerten_asynchron(const std::string& ausdruck) {
    const Json r =
        befehl("Runtime.evaluate",
               {{"expression", ausdruck}, {"returnByValue", true}, {"awaitPromise", true}});
    if (r.contains("exceptionDetails"))
        throw std::runtime_error("JavaScript failed: " + r["exceptionDetails"].dump());
    return r["result"].value("value", Json());
}

void Chromium::bildschirm(int breite, int hoehe, bool mobil) {
    // Screen size equals the viewport, with a scale factor of 1, so screenshots are exactly breite
    // × hoehe pixels.
    befehl("Emulation.setDeviceMetricsOverride", {{"width", breite},
                                                  {"height", hoehe},
                                                  {"screenWidth", breite},
                                                  {"screenHeight", hoehe},
                                                  {"deviceScaleFactor", 1},
                                                  {"mobile", mobil}});
    befehl("Emulation.setTouchEmulationEnabled", {{"enabled", mobil}});
}

void Chromium::auswerten_und_warten(const std::string& ausdruck) {
    // The counter is reset before the expression runs, because the load it triggers may be
    // reported before the evaluate reply.
    geladen_ = 0;
    auswerten(ausdruck);
    warte_auf_laden(std::chrono::seconds(30));
}

std::string Chromium::screenshot() {
    const Json r = befehl("Page.captureScreenshot", {{"format", "png"}});
    // The protocol sends the image base64-encoded in "data".
    return base64_decode(r.at("data").get<std::string>());
}

}  // namespace kw::test
