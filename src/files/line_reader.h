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
//
// The lines are read one by one from a source (a deciphered file as it is
// decoded, or a text in memory), and a line is kept up to kMaxZeile bytes:
// the rest of a longer one is passed over and noted, so a hostile file with a
// line of 100 MB costs neither the memory nor the time of holding it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/byte_stream.h"
#include "model/round.h"
#include "model/version.h"

namespace kw {

class Zeilenleser {
  public:
    // Longest line kept: far beyond any line the writer produces.
    static constexpr std::size_t kMaxZeile = std::size_t(1) << 20;

    explicit Zeilenleser(std::string_view text);
    // Reads from `quelle`, which must outlive the reader.
    explicit Zeilenleser(ByteSource& quelle);

    // True when no line is left.
    bool am_ende();
    // True when nothing but empty lines is left (a file may end with them).
    bool nur_leerzeilen_uebrig();
    // Number of the line read last (1-based), for messages.
    int zeilennummer() const { return zeile_; }

    // True when the next line is "key=…" (it is not consumed).
    bool naechste_hat(std::string_view key);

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
    // A text kept up to `max` characters; a longer text is cut, and a note
    // names it as `was` ("Der Name der Tipprunde").
    std::string text(std::string_view key, std::size_t max, std::string_view was);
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
    // Text list, every element kept up to `max` characters; when one is
    // longer, a note names the list as `was`.
    std::vector<std::string> als_textliste(std::string_view wert, std::size_t n, std::size_t max,
                                           std::string_view was);
    // Tip list rule: groups of six numbers, each group closed by "#".
    std::vector<TTipp> als_tippliste(std::string_view wert) const;

    // Throws Fehler "… beschädigt (Zeile n: grund)".
    [[noreturn]] void fehler(const std::string& grund) const;

    // Whether the line read last was longer than kMaxZeile (only its start
    // was kept), and the length it had.
    bool gekuerzt() const { return aktuell_.laenge > aktuell_.text.size(); }
    uint64_t laenge() const { return aktuell_.laenge; }

    // Notes for the user about what was shortened on reading, in German, in
    // the order of the lines. hinweis() adds one for the line read last.
    void hinweis(const std::string& text);
    const std::vector<std::string>& hinweise();

    // The longest line the reader ever held, in bytes (its memory apart from
    // fixed buffers is twice that at most).
    std::size_t groesste_zeile() const { return groesste_; }

  private:
    struct Zeile {
        std::string text;
        uint64_t laenge = 0;  // before it was cut to kMaxZeile
    };
    // Reads the next line of the source into `z`; false at its end.
    bool hole(Zeile& z);
    // Looks ahead: counts the empty lines that come next and reads the
    // first line after them that is not empty.
    void vorausschauen();
    // A line cut to kMaxZeile that no reader noted otherwise.
    void kuerzung_notieren();

    std::unique_ptr<ByteSource> eigene_quelle_;  // for a text in memory
    ByteSource& quelle_;
    std::vector<uint8_t> puffer_;
    std::size_t puffer_pos_ = 0, puffer_len_ = 0;
    bool quelle_leer_ = false;
    bool cr_davor_ = false;  // the last line ended in CR: an LF right after belongs to it

    Zeile aktuell_;
    uint64_t leerzeilen_ = 0;  // empty lines waiting before naechste_
    bool hat_naechste_ = false;
    Zeile naechste_;
    int zeile_ = 0;
    int gemeldet_ = 0;  // the line a note was given for last
    std::size_t groesste_ = 0;
    std::vector<std::string> hinweise_;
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
