// Headless Chromium for a test, driven through the DevTools protocol over a
// pipe (no network port, no WebSocket): opens pages, runs JavaScript in them,
// takes screenshots and collects the JavaScript errors they raise. Started
// with a fresh profile in a temporary folder and stopped with the object.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kw::test {

class Chromium {
  public:
    // Throws std::runtime_error with the reason when it cannot start.
    Chromium();
    ~Chromium();
    Chromium(const Chromium&) = delete;
    Chromium& operator=(const Chromium&) = delete;

    // Loads the address in the page and waits until it has loaded.
    void oeffnen(const std::string& url);
    // Runs a JavaScript expression in the page; its value as JSON.
    nlohmann::json auswerten(const std::string& ausdruck);
    // Runs an expression that makes the page load another document (a form
    // sent) and waits until that document has loaded.
    void auswerten_und_warten(const std::string& ausdruck);
    // Runs an expression whose value is a promise; the promise's value as JSON.
    nlohmann::json auswerten_asynchron(const std::string& ausdruck);
    // Lays the pages out as a screen of this size: a phone's (mobile: the
    // page's viewport counts, touch input) or a desktop's.
    void bildschirm(int breite, int hoehe, bool mobil);
    // A screenshot of the page as PNG bytes.
    std::string screenshot();
    // The addresses the pages asked to navigate to so far (also those the
    // browser hands to other programs, such as the "mailto:" of a mail form).
    const std::vector<std::string>& navigationen() const { return navigationen_; }
    // Uncaught exceptions and console.error messages of the pages so far.
    const std::vector<std::string>& fehler() const { return fehler_; }

  private:
    nlohmann::json befehl(const std::string& methode,
                          nlohmann::json params = nlohmann::json::object(), bool sitzung = true);
    nlohmann::json naechste(std::chrono::steady_clock::time_point bis);
    void ereignis(const nlohmann::json& m);
    void warte_auf_laden(std::chrono::seconds zeit);

    TempDir profil_;
    pid_t pid_ = -1;
    int schreiben_ = -1, lesen_ = -1;
    std::string puffer_;
    int naechste_id_ = 1;
    std::string sitzung_;
    int geladen_ = 0;  // load events seen
    std::vector<std::string> fehler_;
    std::vector<std::string> navigationen_;
    std::string log_;
};

}  // namespace kw::test
