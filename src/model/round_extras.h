// Data of a round that the game file has no line of its own for: the team
// mapping of a fixtures source, the matchday last reminded of. It lives in the
// reserved text "SpaceString", which every reader of the game file carries
// unchanged, so older programs keep it and it travels with the file (to a
// second computer, into the safety copy, to a cron job on a server).
//
// The text is "KWZ1" followed by ";key=value" entries; "%", ";", "=" and
// control bytes inside keys and values are written as %XX. A text from
// elsewhere that is not in this form is kept whole as the value of "Frei".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/round.h"

namespace kw {

class Rundenzusatz {
  public:
    // The entries of the round's SpaceString.
    static Rundenzusatz aus(const TTipprunde& runde);
    static Rundenzusatz aus_text(std::string_view space_string);

    std::optional<std::string> wert(std::string_view key) const;
    void setze(std::string_view key, std::string_view wert);
    void entferne(std::string_view key);
    // Every entry whose key begins with `praefix`, the key without it.
    std::map<std::string, std::string> mit_praefix(std::string_view praefix) const;
    // Removes every entry whose key begins with `praefix`.
    void entferne_praefix(std::string_view praefix);

    std::string text() const;
    // Writes the entries back; clears Gespeichert when the text changes.
    void speichere_in(TTipprunde& runde) const;

  private:
    std::map<std::string, std::string, std::less<>> werte_;
};

}  // namespace kw
