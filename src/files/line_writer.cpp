/*
 * Each line is built in the reused string zeile_ and then written in one piece with its CR LF
 * ending. The key-and-value writers follow the same order: beginne starts "key=", element appends
 * a number and ";", and beende ends and writes the line. The private helpers never write partial
 * lines, so nothing reaches the stream before beende.
 */
#include "files/line_writer.h"

#include <charconv>

namespace kw {

namespace {

// An integer in plain decimal, or a float in the shortest form that reads
// back as the same value ("0", "2.5", "1e+20").
template <typename T>
void haenge_an(std::string& zeile, T wert) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, wert);
    // Only the characters to_chars produced, up to r.ptr, are appended.
    zeile.append(buf, r.ptr);
}

}  // namespace

void Zeilenschreiber::beginne(std::string_view key) {
    zeile_.assign(key);
    zeile_ += '=';
}

void Zeilenschreiber::element(int64_t v) {
    haenge_an(zeile_, v);
    zeile_ += ';';
}

// zeile_ keeps its capacity after the write, so later lines reuse its memory.
void Zeilenschreiber::beende() {
    zeile_ += "\r\n";
    out_.write(zeile_.data(), static_cast<std::streamsize>(zeile_.size()));
}

void Zeilenschreiber::zeile(std::string_view text) {
    zeile_.assign(text);
    beende();
}

void Zeilenschreiber::text(std::string_view key, std::string_view wert) {
    beginne(key);
    zeile_ += wert;
    beende();
}

void Zeilenschreiber::zahl(std::string_view key, int64_t wert) {
    beginne(key);
    haenge_an(zeile_, wert);
    beende();
}

void Zeilenschreiber::gleitzahl(std::string_view key, double wert) {
    beginne(key);
    haenge_an(zeile_, wert);
    beende();
}

void Zeilenschreiber::version(std::string_view key, Version v) {
    text(key, version_text(v));
}

// Example: anzahl 3 and payments 10, 0 give "Tipps=3;10;0;" and so on, with one entry for each of
// the kTage payments.
void Zeilenschreiber::tippanzahl(int anzahl, const std::array<int32_t, kTage>& bezahlt) {
    beginne("Tipps");
    element(anzahl);
    for (int32_t b : bezahlt) element(b);
    beende();
}

// Example: d 2 and one tip {5, 2, 1, 3, 0, 10} give "Tipps [2]=5;2;1;3;0;10;#", followed by CR LF.
void Zeilenschreiber::tipps(int d, const std::vector<TTipp>& tipps) {
    zeile_.assign("Tipps [");
    zeile_ += std::to_string(d);
    zeile_ += "]=";
    for (const TTipp& t : tipps) {
        element(t.Spiel);
        element(t.Heim);
        element(t.Gast);
        element(t.Spieltagtore);
        element(t.Joker);
        element(t.Wertung);
        zeile_ += '#';
    }
    beende();
}

int ZaehleTippSpieltage(const TTipper& t) {
    int k = 0;
    for (const auto& liste : t.Tipps)
        if (!liste.empty()) ++k;
    return k;
}

}  // namespace kw
