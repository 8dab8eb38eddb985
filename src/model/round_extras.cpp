/*
 * Keeps the key/value entries of a round's SpaceString in the sorted map werte_. aus_text splits
 * the text and unescapes it. The query, edit and prefix methods work only on the map, and nothing
 * reaches the round until speichere_in writes text() back. So entries set by another part of the
 * program survive a read, an edit and a write.
 */
#include "model/round_extras.h"

#include <cstdio>

namespace kw {
namespace {

constexpr std::string_view kKennung = "KWZ1";

bool maskiert(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '%' || c == ';' || c == '=';
}

std::string maskiere(std::string_view s) {
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!maskiert(c)) {
            out += ch;
            continue;
        }
        char puffer[4];
        // ';' becomes "%3B" and '%' becomes "%25". The four chars hold "%XX" and the terminating
        // zero.
        std::snprintf(puffer, sizeof puffer, "%%%02X", c);
        out += puffer;
    }
    return out;
}

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A broken escape stays as it stands: the entry is damaged, not the round.
std::string demaskiere(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int h = hexwert(s[i + 1]), l = hexwert(s[i + 2]);
            if (h >= 0 && l >= 0) {
                out += static_cast<char>(h * 16 + l);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace

Rundenzusatz Rundenzusatz::aus(const TTipprunde& runde) {
    return aus_text(runde.SpaceString);
}

Rundenzusatz Rundenzusatz::aus_text(std::string_view text) {
    Rundenzusatz z;
    if (text.empty()) return z;
    // "KWZ12" begins with the marker but is no entry list, so the marker must be followed by ';'
    // or by nothing. A plain "KWZ1" gives no entries.
    if (text.substr(0, kKennung.size()) != kKennung ||
        (text.size() > kKennung.size() && text[kKennung.size()] != ';')) {
        z.werte_["Frei"] = std::string(text);
        return z;
    }
    std::size_t pos = kKennung.size();
    while (pos < text.size()) {
        ++pos;  // the ";"
        // Trace "KWZ1;a=1;b=2": pos 5 yields "a=1" up to 8; pos 9 finds no ';' and takes "b=2" to
        // the end. An entry without '=', such as the empty one after a trailing ';', is dropped. A
        // repeated key keeps its last value.
        const std::size_t ende = std::min(text.find(';', pos), text.size());
        const std::string_view eintrag = text.substr(pos, ende - pos);
        const std::size_t gleich = eintrag.find('=');
        if (gleich != std::string_view::npos)
            z.werte_[demaskiere(eintrag.substr(0, gleich))] =
                demaskiere(eintrag.substr(gleich + 1));
        pos = ende;
    }
    return z;
}

std::optional<std::string> Rundenzusatz::wert(std::string_view key) const {
    const auto it = werte_.find(key);
    if (it == werte_.end()) return std::nullopt;
    return it->second;
}

void Rundenzusatz::setze(std::string_view key, std::string_view wert) {
    werte_.insert_or_assign(std::string(key), std::string(wert));
}

void Rundenzusatz::entferne(std::string_view key) {
    const auto it = werte_.find(key);
    if (it != werte_.end()) werte_.erase(it);
}

std::map<std::string, std::string> Rundenzusatz::mit_praefix(std::string_view praefix) const {
    std::map<std::string, std::string> out;
    // Keys that begin with praefix sort together from lower_bound(praefix) on, so the scan ends at
    // the first key that doesn't match. Prefix "m." over "m.A", "m.B" and "mz" yields "A" and "B".
    for (auto it = werte_.lower_bound(praefix);
         it != werte_.end() && std::string_view(it->first).substr(0, praefix.size()) == praefix;
         ++it)
        out.emplace(it->first.substr(praefix.size()), it->second);
    return out;
}

void Rundenzusatz::entferne_praefix(std::string_view praefix) {
    auto it = werte_.lower_bound(praefix);
    while (it != werte_.end() && std::string_view(it->first).substr(0, praefix.size()) == praefix)
        it = werte_.erase(it);
}

std::string Rundenzusatz::text() const {
    // An empty map writes an empty SpaceString rather than a lone marker.
    if (werte_.empty()) return {};
    std::string out(kKennung);
    for (const auto& [key, wert] : werte_) out += ";" + maskiere(key) + "=" + maskiere(wert);
    return out;
}

void Rundenzusatz::speichere_in(TTipprunde& runde) const {
    std::string neu = text();
    if (neu == runde.SpaceString) return;
    runde.SpaceString = std::move(neu);
    runde.Gespeichert = false;
}

}  // namespace kw
