// Reading the positional line format of the game and exchange texts: one item
// per line, "Key=value", section lines and empty lines in a fixed order.
//
// The format itself never looks at keys, but a reader that trusts positions
// alone turns one missing line into a file full of misplaced values. So every
// line is checked against what the writer puts there (key, section, empty
// line, value syntax) and anything else stops the reading with a German
// message naming the line. The value encodings stay as lenient as the format
// has always been: leading blanks, "$" hex numbers, short lists (missing
// entries keep their values), surplus list entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/round.h"
#include "model/version.h"

namespace kw {

class Zeilenleser {
  public:
    explicit Zeilenleser(std::string_view text);

    // True when no line is left.
    bool am_ende() const { return pos_ >= text_.size(); }
    // True when nothing but empty lines is left (a file may end with them).
    bool nur_leerzeilen_uebrig() const;
    // Number of the line read last (1-based), for messages.
    int zeilennummer() const { return zeile_; }

    // True when the next line is "key=…" (it is not consumed).
    bool naechste_hat(std::string_view key) const;

    // The next line without its line end (CR LF, LF or CR). A file that ends
    // here is damaged.
    std::string_view zeile();
    // The next line, which must be exactly `erwartet` (a section line such as
    // "[Teams]", or "" for an empty line).
    void erwarte(std::string_view erwartet);
    // The value of the next line, which must be "key=value" with this key.
    std::string_view wert(std::string_view key);
    // The key and value of the next line, which must hold a "=".
    std::pair<std::string_view, std::string_view> schluessel_und_wert();

    // Values of the next line with this key.
    int32_t zahl(std::string_view key);
    int32_t zahl(std::string_view key, int32_t min, int32_t max);
    std::string text(std::string_view key) { return std::string(wert(key)); }
    std::string kurztext(std::string_view key, std::size_t n);
    double gleitzahl(std::string_view key);
    Version version(std::string_view key);

    // The value encodings, for values taken apart by the caller. Each throws
    // Fehler naming the current line.
    int32_t als_zahl(std::string_view element) const;
    // List rule: elements before each ";", at most n of them; returns those
    // present (a short list leaves the remaining entries to the caller).
    std::vector<int32_t> als_liste(std::string_view wert, std::size_t n) const;
    std::vector<int32_t> als_byteliste(std::string_view wert, std::size_t n) const;
    std::vector<std::string> als_textliste(std::string_view wert, std::size_t n) const;
    // Tip list rule: groups of six numbers, each group closed by "#".
    std::vector<TTipp> als_tippliste(std::string_view wert) const;

    // Throws Fehler "… beschädigt (Zeile n: grund)".
    [[noreturn]] void fehler(const std::string& grund) const;

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int zeile_ = 0;
};

// Copies the entries present in a short list over the first entries of a
// fixed array; the rest keep their values.
template <typename T, std::size_t N, typename V>
void uebernehme(std::array<T, N>& ziel, const std::vector<V>& werte) {
    for (std::size_t i = 0; i < werte.size() && i < N; ++i) ziel[i] = static_cast<T>(werte[i]);
}

// Versionsnummer of a version as read from a file, widened so that absurd
// parts cannot overflow.
inline int64_t versionsnummer_breit(Version v) {
    return int64_t{v.major} * 65536 + int64_t{v.minor} * 256 + v.release;
}

}  // namespace kw
