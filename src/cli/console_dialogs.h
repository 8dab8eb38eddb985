// The core's questions and messages on the terminal: messages go to stderr
// as UTF-8, questions are answered as the command decided beforehand (a
// command line has no one to ask).
#pragma once

#include <string>

#include "files/dialogs.h"

namespace kw::cli {

class KonsolenDialoge : public Dialoge {
  public:
    explicit KonsolenDialoge(bool antwort = false) : antwort_(antwort) {}

    bool frage(const std::string& text) override;
    void meldung(const std::string& text) override;

    int meldungen() const { return meldungen_; }

  private:
    bool antwort_;
    int meldungen_ = 0;
};

// A core text for the terminal: UTF-8, the message boxes' CR line breaks as LF.
std::string fuer_terminal(const std::string& cp1252);

}  // namespace kw::cli
