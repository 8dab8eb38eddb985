// Writing the positional line format of the game and exchange texts: lines end
// with CR LF, integers in plain decimal, lists with a ";" after every element,
// tips as six numbers closed by "#".
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/round.h"
#include "model/version.h"

namespace kw {

class Zeilenschreiber {
  public:
    explicit Zeilenschreiber(std::ostream& out) : out_(out) {}

    void zeile(std::string_view text);  // a section line, or "" for an empty line
    void text(std::string_view key, std::string_view wert);
    void zahl(std::string_view key, int64_t wert);
    void gleitzahl(std::string_view key, double wert);
    void version(std::string_view key, Version v);

    template <typename T, std::size_t N>
    void liste(std::string_view key, const std::array<T, N>& werte) {
        beginne(key);
        for (const T& v : werte) element(static_cast<int64_t>(v));
        beende();
    }
    template <std::size_t N>
    void textliste(std::string_view key, const std::array<std::string, N>& werte) {
        beginne(key);
        for (const std::string& v : werte) {
            zeile_ += v;
            zeile_ += ';';
        }
        beende();
    }
    // "Tipps=" k ";" followed by the payment list.
    void tippanzahl(int anzahl, const std::array<int32_t, kTage>& bezahlt);
    // "Tipps [" d "]=" and the tips of one matchday.
    void tipps(int d, const std::vector<TTipp>& tipps);

  private:
    void beginne(std::string_view key);
    void element(int64_t v);
    void beende();

    std::ostream& out_;
    std::string zeile_;  // the line being built, reused
};

// Number of matchdays whose tip list is not empty: the count of the "Tipps="
// line, which must match the tip lines that follow it.
int ZaehleTippSpieltage(const TTipper& t);

}  // namespace kw
