#include "files/line_reader.h"

#include <cmath>

#include "model/error.h"
#include "model/limits.h"
#include "model/numbers.h"
#include "model/text.h"

namespace kw {

namespace {

// An offending text as quoted in a message: short, and without control bytes.
std::string zitat(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 40)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (s.size() > 40) out += "...";
    return "\"" + out + "\"";
}

}  // namespace

Zeilenleser::Zeilenleser(std::string_view text) : text_(text) {}

bool Zeilenleser::nur_leerzeilen_uebrig() const {
    return text_.find_first_not_of("\r\n", pos_) == std::string_view::npos;
}

bool Zeilenleser::naechste_hat(std::string_view key) const {
    const std::string_view rest = text_.substr(pos_);
    return rest.size() > key.size() && rest.substr(0, key.size()) == key && rest[key.size()] == '=';
}

void Zeilenleser::fehler(const std::string& grund) const {
    throw Fehler(W("Die Datei ist beschädigt (Zeile ") + std::to_string(zeile_) + ": " + grund +
                 ").");
}

std::string_view Zeilenleser::zeile() {
    ++zeile_;
    if (am_ende()) fehler(W("die Datei endet vorzeitig"));
    const std::size_t ende = text_.find_first_of("\r\n", pos_);
    if (ende == std::string_view::npos) {
        const std::string_view z = text_.substr(pos_);
        pos_ = text_.size();
        return z;
    }
    const std::string_view z = text_.substr(pos_, ende - pos_);
    pos_ = ende + 1;
    if (text_[ende] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return z;
}

void Zeilenleser::erwarte(std::string_view erwartet) {
    const std::string_view z = zeile();
    if (z == erwartet) return;
    fehler(erwartet.empty() ? W("Leerzeile erwartet, gefunden ") + zitat(z)
                            : zitat(erwartet) + " erwartet, gefunden " + zitat(z));
}

std::pair<std::string_view, std::string_view> Zeilenleser::schluessel_und_wert() {
    const std::string_view z = zeile();
    const std::size_t gleich = z.find('=');
    if (gleich == std::string_view::npos) fehler("Zeile ohne \"=\": " + zitat(z));
    return {z.substr(0, gleich), z.substr(gleich + 1)};
}

std::string_view Zeilenleser::wert(std::string_view key) {
    const std::string_view z = zeile();
    if (z.size() <= key.size() || z.substr(0, key.size()) != key || z[key.size()] != '=')
        fehler(zitat(std::string(key) + "=") + " erwartet, gefunden " + zitat(z));
    return z.substr(key.size() + 1);
}

int32_t Zeilenleser::als_zahl(std::string_view element) const {
    if (element.find_first_not_of(' ') == std::string_view::npos) return 0;  // empty reads as 0
    const auto v = parse_int(element);
    if (!v) fehler(zitat(element) + W(" ist keine gültige Zahl"));
    return *v;
}

int32_t Zeilenleser::zahl(std::string_view key) {
    return als_zahl(wert(key));
}

int32_t Zeilenleser::zahl(std::string_view key, int32_t min, int32_t max) {
    const int32_t v = zahl(key);
    if (v < min || v > max)
        fehler(std::string(key) + " " + std::to_string(v) + " liegt nicht zwischen " +
               std::to_string(min) + " und " + std::to_string(max));
    return v;
}

std::string Zeilenleser::kurztext(std::string_view key, std::size_t n) {
    return cut(wert(key), n);
}

double Zeilenleser::gleitzahl(std::string_view key) {
    const std::string_view w = wert(key);
    if (w.empty()) return 0;
    const auto v = parse_float(w);
    if (!v || !std::isfinite(*v)) fehler(zitat(w) + W(" ist keine gültige Zahl"));
    return *v;
}

Version Zeilenleser::version(std::string_view key) {
    const std::string_view w = wert(key);
    const std::size_t p1 = w.find('.');
    const std::size_t p2 = p1 == std::string_view::npos ? p1 : w.find('.', p1 + 1);
    Version v;
    v.major = als_zahl(w.substr(0, p1));
    if (p1 != std::string_view::npos)
        v.minor = als_zahl(p2 == std::string_view::npos ? w.substr(p1 + 1)
                                                        : w.substr(p1 + 1, p2 - p1 - 1));
    if (p2 != std::string_view::npos) v.release = als_zahl(w.substr(p2 + 1));
    return v;
}

namespace {

// The list rule: calls `element` for each text before a ";", at most n times.
// What follows the n-th element is surplus and ignored; an unfinished element
// (text without its ";") is not something the writer produces.
template <typename F>
void zerlege(const Zeilenleser& leser, std::string_view wert, std::size_t n, F&& element) {
    std::size_t i = 0;
    while (i < n) {
        const std::size_t semikolon = wert.find(';');
        if (semikolon == std::string_view::npos) {
            if (!wert.empty()) leser.fehler(W("unvollständiger Listeneintrag ") + zitat(wert));
            return;
        }
        element(wert.substr(0, semikolon));
        wert.remove_prefix(semikolon + 1);
        ++i;
    }
}

}  // namespace

std::vector<int32_t> Zeilenleser::als_liste(std::string_view wert, std::size_t n) const {
    std::vector<int32_t> out;
    out.reserve(n);
    zerlege(*this, wert, n, [&](std::string_view e) { out.push_back(als_zahl(e)); });
    return out;
}

std::vector<int32_t> Zeilenleser::als_byteliste(std::string_view wert, std::size_t n) const {
    std::vector<int32_t> out = als_liste(wert, n);
    for (int32_t v : out)
        if (v < 0 || v > 255)
            fehler("Bytewert " + std::to_string(v) + " liegt nicht zwischen 0 und 255");
    return out;
}

std::vector<std::string> Zeilenleser::als_textliste(std::string_view wert, std::size_t n) const {
    std::vector<std::string> out;
    out.reserve(n);
    zerlege(*this, wert, n, [&](std::string_view e) { out.emplace_back(e); });
    return out;
}

std::vector<TTipp> Zeilenleser::als_tippliste(std::string_view wert) const {
    std::vector<TTipp> out;
    // A "#" at the second position or later closes one group.
    for (std::size_t raute = wert.find('#', 1); !wert.empty() && raute != std::string_view::npos;
         raute = wert.find('#', 1)) {
        const std::vector<int32_t> z = als_liste(wert.substr(0, raute), 7);
        if (z.size() != 6) fehler("Tipp mit " + std::to_string(z.size()) + " statt 6 Zahlen");
        for (int i = 3; i < 6; ++i)
            if (z[i] < 0 || z[i] > 255)
                fehler("Bytewert " + std::to_string(z[i]) + " liegt nicht zwischen 0 und 255");
        if (out.size() >= static_cast<std::size_t>(kMaxSpiele))
            fehler(W("mehr als ") + std::to_string(kMaxSpiele) + " Tipps an einem Spieltag");
        TTipp t;
        t.Spiel = z[0];
        t.Heim = z[1];
        t.Gast = z[2];
        t.Spieltagtore = static_cast<uint8_t>(z[3]);
        t.Joker = static_cast<uint8_t>(z[4]);
        t.Wertung = static_cast<uint8_t>(z[5]);
        out.push_back(t);
        wert.remove_prefix(raute + 1);
    }
    if (!wert.empty()) fehler(W("unvollständiger Tipp ") + zitat(wert));
    return out;
}

}  // namespace kw
