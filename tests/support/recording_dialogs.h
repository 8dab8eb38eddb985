// Dialogs for tests: every question and message is recorded (as UTF-8), the
// questions are answered from a list (Yes when the list runs out), and the
// file dialogs return the paths the test sets.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "files/dialogs.h"
#include "model/text.h"

namespace kw::test {

class AufzeichnendeDialoge : public Dialoge {
  public:
    std::vector<std::string> fragen;
    std::vector<std::string> meldungen;
    std::deque<bool> antworten;
    std::string speichern_pfad;
    std::string oeffnen_pfad;
    int speichern_dialoge = 0;

    bool frage(const std::string& text) override {
        fragen.push_back(cp1252_to_utf8(text));
        if (antworten.empty()) return true;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void meldung(const std::string& text) override { meldungen.push_back(cp1252_to_utf8(text)); }
    std::string datei_zum_speichern(const std::string& start) override {
        ++speichern_dialoge;
        starts.push_back(start);
        return speichern_pfad;
    }
    std::string datei_zum_oeffnen(const std::string& start) override {
        starts.push_back(start);
        return oeffnen_pfad;
    }
    std::vector<std::string> starts;  // where the file dialogs started, in order
};

}  // namespace kw::test
