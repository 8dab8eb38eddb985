/*
 * Carries the core's dialogs to the terminal. fuer_terminal turns Windows-1252 text into UTF-8
 * with LF breaks; frage echoes the question together with the preset answer, and meldung counts
 * every message.
 */
#include "cli/console_dialogs.h"

#include <iostream>

#include "model/text.h"

namespace kw::cli {

std::string fuer_terminal(const std::string& cp1252) {
    std::string s = cp1252_to_utf8(cp1252);
    // A CR followed by LF is dropped, and a lone CR becomes LF, so "a\r\nb" and "a\rb" both end as
    // "a\nb"; the search resumes at p because the string may have shrunk.
    for (std::size_t p = 0; (p = s.find('\r', p)) != std::string::npos;) {
        if (p + 1 < s.size() && s[p + 1] == '\n')
            s.erase(p, 1);
        else
            s[p] = '\n';
    }
    return s;
}

bool KonsolenDialoge::frage(const std::string& text) {
    std::cerr << fuer_terminal(text) << " -> " << (antwort_ ? "Ja" : "Nein") << "\n";
    return antwort_;
}

void KonsolenDialoge::meldung(const std::string& text) {
    ++meldungen_;
    std::cerr << fuer_terminal(text) << "\n";
}

}  // namespace kw::cli
