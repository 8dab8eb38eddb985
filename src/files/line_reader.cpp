/*
 * Reads the game text line by line from a ByteSource in 64 KiB chunks, taking CR, LF or CRLF as a
 * line break. It keeps at most kMaxZeile bytes of a line but counts its full length. One non-empty
 * line is held in lookahead, together with a count of the blank lines before it, so callers can
 * test for the end without consuming. Each accessor consumes one line, checks its shape and throws
 * Fehler naming the line number. Truncated lines and texts cut to their cap are collected as
 * German notes, and list values are split at ";" and tips at "#".
 */
#include "files/line_reader.h"

#include <algorithm>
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
    // Bytes below 0x20 become "?". For example, "a\tb" is quoted as "a?b", and anything past 40
    // bytes is replaced by "...".
    for (char c : s.substr(0, 40)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (s.size() > 40) out += "...";
    return "\"" + out + "\"";
}

}  // namespace

Zeilenleser::Zeilenleser(std::string_view text)
    : eigene_quelle_(std::make_unique<MemorySource>(text)), quelle_(*eigene_quelle_) {}

Zeilenleser::Zeilenleser(ByteSource& quelle) : quelle_(quelle) {}

// Returns false only when the source ends before a single byte of a new line. A final line without
// a break still counts. A CR sets cr_davor_ so that an LF right after it, even one in the next
// chunk, is skipped, which makes CRLF a single break.
bool Zeilenleser::hole(Zeile& z) {
    z.text.clear();
    z.laenge = 0;
    bool etwas = false;
    for (;;) {
        if (puffer_pos_ == puffer_len_) {
            if (quelle_leer_) return etwas;
            if (puffer_.empty()) puffer_.resize(std::size_t(1) << 16);
            puffer_len_ = quelle_.read(puffer_.data(), puffer_.size());
            puffer_pos_ = 0;
            if (puffer_len_ == 0) {
                quelle_leer_ = true;
                return etwas;
            }
        }
        const uint8_t* anfang = puffer_.data() + puffer_pos_;
        const std::size_t vorrat = puffer_len_ - puffer_pos_;
        if (cr_davor_) {
            cr_davor_ = false;
            if (anfang[0] == '\n') {
                ++puffer_pos_;
                continue;
            }
        }
        etwas = true;
        std::size_t k = 0;
        while (k < vorrat && anfang[k] != '\r' && anfang[k] != '\n') ++k;
        // Once the kept text is full, platz is 0 and later segments of the same line are only
        // counted in laenge.
        const std::size_t platz = kMaxZeile - z.text.size();
        z.text.append(reinterpret_cast<const char*>(anfang), std::min(k, platz));
        z.laenge += k;
        puffer_pos_ += k;
        if (k < vorrat) {
            cr_davor_ = anfang[k] == '\r';
            ++puffer_pos_;
            groesste_ = std::max(groesste_, z.text.size());
            return true;
        }
    }
}

// Zero-length lines are only counted; a line holding spaces is not blank and stops the lookahead.
void Zeilenleser::vorausschauen() {
    while (!hat_naechste_ && !(quelle_leer_ && puffer_pos_ == puffer_len_)) {
        if (!hole(naechste_)) break;
        if (naechste_.laenge == 0) {
            ++leerzeilen_;
        } else {
            hat_naechste_ = true;
            groesste_ = std::max(groesste_, naechste_.text.size());
        }
    }
}

bool Zeilenleser::am_ende() {
    vorausschauen();
    // True only when neither a pending blank line nor a held line remains; nur_leerzeilen_uebrig
    // also accepts pending blank lines.
    return leerzeilen_ == 0 && !hat_naechste_;
}

bool Zeilenleser::nur_leerzeilen_uebrig() {
    vorausschauen();
    return !hat_naechste_;
}

bool Zeilenleser::naechste_hat(std::string_view key) {
    vorausschauen();
    // A pending blank line means the next line to be consumed is empty, so no key can match.
    if (leerzeilen_ > 0 || !hat_naechste_) return false;
    const std::string_view z = naechste_.text;
    return z.size() > key.size() && z.substr(0, key.size()) == key && z[key.size()] == '=';
}

// zeile_ is the 1-based number of the last line consumed, because zeile() counts before it reads.
void Zeilenleser::fehler(const std::string& grund) const {
    throw Fehler(W("Die Datei ist beschädigt (Zeile ") + std::to_string(zeile_) + ": " + grund +
                 ").");
}

void Zeilenleser::hinweis(const std::string& text) {
    hinweise_.push_back(text);
    // Marks the line as reported so that kuerzung_notieren adds no second note for a line already
    // reported.
    gemeldet_ = zeile_;
}

// Runs when the reader moves past a line and when the notes are fetched, so each truncated line is
// noted once. Only the key part up to "=" is quoted.
void Zeilenleser::kuerzung_notieren() {
    if (!gekuerzt() || gemeldet_ == zeile_) return;
    const std::string_view z = aktuell_.text;
    const std::size_t gleich = z.find('=');
    hinweis("Zeile " + std::to_string(zeile_) + " (" +
            zitat(gleich == std::string_view::npos ? z : z.substr(0, gleich + 1)) + ") war " +
            std::to_string(aktuell_.laenge) + " Zeichen lang; gelesen wurden nur die ersten " +
            std::to_string(kMaxZeile) + ".");
}

const std::vector<std::string>& Zeilenleser::hinweise() {
    kuerzung_notieren();
    return hinweise_;
}

// Pending blank lines are served first as empty views. The returned view points into aktuell_ and
// stays valid until the next call of zeile().
std::string_view Zeilenleser::zeile() {
    kuerzung_notieren();
    ++zeile_;
    vorausschauen();
    if (leerzeilen_ > 0) {
        --leerzeilen_;
        aktuell_.text.clear();
        aktuell_.laenge = 0;
        return aktuell_.text;
    }
    if (!hat_naechste_) {
        aktuell_.text.clear();
        aktuell_.laenge = 0;
        fehler(W("die Datei endet vorzeitig"));
    }
    std::swap(aktuell_, naechste_);
    hat_naechste_ = false;
    return aktuell_.text;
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
    // The key must be followed directly by "=": for key "Joker", "Joker=3" gives "3", "Joker="
    // gives an empty value and "JokerX=3" throws.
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

std::string Zeilenleser::text(std::string_view key, std::size_t max, std::string_view was) {
    const std::string_view w = wert(key);
    // For a truncated line the full length is rebuilt from the raw count. A 5000-byte
    // "Rundenname=" line reports 4989 characters, not the shortened length.
    const uint64_t laenge = gekuerzt() ? aktuell_.laenge - key.size() - 1 : w.size();
    if (laenge > max)
        hinweis(std::string(was) + " (Zeile " + std::to_string(zeile_) + ") war " +
                std::to_string(laenge) + " Zeichen lang und wurde auf " + std::to_string(max) +
                W(" Zeichen gekürzt."));
    return std::string(w.substr(0, max));
}

double Zeilenleser::gleitzahl(std::string_view key) {
    const std::string_view w = wert(key);
    if (w.empty()) return 0;
    const auto v = parse_float(w);
    // A value that parses but is infinite or NaN is rejected as well.
    if (!v || !std::isfinite(*v)) fehler(zitat(w) + W(" ist keine gültige Zahl"));
    return *v;
}

Version Zeilenleser::version(std::string_view key) {
    const std::string_view w = wert(key);
    // "4.1.6" gives 4, 1 and 6; "4.1" sets no release and "4" sets only the major number. An empty
    // part such as the middle of "3..2" reads as 0.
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
    // With n = 2, "1;2;3;" yields 1 and 2, and "3;" is ignored. With n = 5, "1;2" yields 1 and
    // then throws on "2" unless the line was truncated.
    std::size_t i = 0;
    while (i < n) {
        const std::size_t semikolon = wert.find(';');
        if (semikolon == std::string_view::npos) {
            // A line cut for its length loses its last, unfinished element.
            if (!wert.empty() && !leser.gekuerzt())
                leser.fehler(W("unvollständiger Listeneintrag ") + zitat(wert));
            return;
        }
        element(wert.substr(0, semikolon));
        wert.remove_prefix(semikolon + 1);
        ++i;
    }
}

}  // namespace

// May return fewer than n values when the line holds fewer.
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

std::vector<std::string> Zeilenleser::als_textliste(std::string_view wert, std::size_t n,
                                                    std::size_t max, std::string_view was) {
    std::vector<std::string> out;
    out.reserve(n);
    std::size_t laengste = 0;
    zerlege(*this, wert, n, [&](std::string_view e) {
        laengste = std::max(laengste, e.size());
        out.emplace_back(e.substr(0, max));
    });
    if (laengste > max)
        hinweis(std::string(was) + " (Zeile " + std::to_string(zeile_) + "): ein Eintrag war " +
                std::to_string(laengste) + " Zeichen lang und wurde auf " + std::to_string(max) +
                W(" Zeichen gekürzt."));
    return out;
}

std::vector<TTipp> Zeilenleser::als_tippliste(std::string_view wert) const {
    std::vector<TTipp> out;
    // A "#" at the second position or later closes one group.
    for (std::size_t raute = wert.find('#', 1); !wert.empty() && raute != std::string_view::npos;
         raute = wert.find('#', 1)) {
        // Asking for up to 7 numbers makes a seventh visible as an error instead of letting it
        // pass as ignored surplus. For example, "1;2;0;0;0;0;#" gives one tip for game 1 at 2:0.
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
    // Text after the last "#" is an unfinished tip, tolerated only when the line was cut for its
    // length.
    if (!wert.empty() && !gekuerzt()) fehler(W("unvollständiger Tipp ") + zitat(wert));
    return out;
}

}  // namespace kw
