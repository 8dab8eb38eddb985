// The INI reader against the texts QSettings writes and a few a user edits
// by hand. That it reads what the window's store really wrote is checked in
// tests/ui/settings_store_qt_test.cpp.
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "model/text.h"

namespace kw {
namespace {

std::optional<std::string> lies(const std::string& ini, const char* sektion, const char* key) {
    const MemorySettingsStore s = LiesIniText(ini);
    const auto v = s.read(sektion, key);
    if (!v) return std::nullopt;
    return cp1252_to_utf8(*v);
}

TEST(IniDatei, ValuesAsQSettingsWritesThem) {
    struct Fall {
        const char* zeile;  // below "[Internet]"
        std::optional<std::string> wert;
    };
    const Fall faelle[] = {
        {"K=mail.example.org", "mail.example.org"},
        {"K=", ""},
        {"K = a b ", "a b"},
        {"K=\" x \"", " x "},
        {"K=\"a,b\"", "a,b"},
        {"K=a, b ,c", "a, b, c"},  // a list, as the window's store joins it
        {"K=\\\"q\\\"", "\"q\""},
        {"K=Jörg ß €", "Jörg ß €"},
        {"K=\"a;b=c\"", "a;b=c"},
        {"K=a ; Kommentar", "a"},
        {"K=@@foo", "@foo"},
        {"K=@String(\\0\\x1\\t\\n\\r\\x7f)", std::string("\0\x01\t\n\r\x7F", 6)},
        {"K=\\x81\\xe4\\x20ac", "\xC2\x81\xC3\xA4\xE2\x82\xAC"},
        {"K=\\x31\\x32", "12"},  // a digit after an escape is escaped too
        {"K=\\101\\60", "A0"},
        {"K=\\x20", " "},  // an escaped blank is no blank to trim
        {"K=\\ x", "x"},   // an unknown escape is dropped
        {"K=@Variant(\\0\\0\\0\\x7f)", std::nullopt},
        {"K=@Rect(1 2 3 4)", std::nullopt},
        {"K=a,@Variant(x)", std::nullopt},
        {"K=a\\\nb", "ab"},  // continued on the next line
        {"K=\"a\nb\"", "a\nb"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(lies(std::string("[Internet]\n") + f.zeile + "\nNach=1\n", "Internet", "K"),
                  f.wert);
        EXPECT_EQ(
            lies(std::string("[Internet]\r\n") + f.zeile + "\r\nNach=1\r\n", "Internet", "Nach"),
            "1");
    }
}

TEST(IniDatei, SectionsKeysAndDamage) {
    const std::string ini =
        "\xEF\xBB\xBF; a comment\n"
        "[General]\n"
        "Oben=1\n"
        "Internet\\PopPort=995\n"
        "[Internet]\n"
        "  PopServer  =  host  \n"
        "ohne Gleichheitszeichen\n"
        "=ohne Schluessel\n"
        "%55ml%U00e4ut=2\n"
        "[Options]\n"
        "Tief/er=3\n"
        "[Sch%U00f6n]\n"
        "X=4\n";
    const MemorySettingsStore s = LiesIniText(ini);
    EXPECT_EQ(s.read("", "Oben"), "1");
    EXPECT_EQ(s.read("Internet", "PopPort"), "995");
    EXPECT_EQ(s.read("Internet", "PopServer"), "host");
    EXPECT_EQ(s.read("Internet", W("Umläut")), "2");
    EXPECT_EQ(s.read("Options", "Tief/er"), "3");
    EXPECT_EQ(s.read(W("Schön"), "X"), "4");
    std::size_t n = 0;
    for (const auto& [sektion, keys] : s.sections) n += keys.size();
    EXPECT_EQ(n, 6u);
}

TEST(IniDatei, UserFileFollowsXdgConfigHome) {
    const char* alt = std::getenv("XDG_CONFIG_HOME");
    const std::string gemerkt = alt ? alt : "";
    setenv("XDG_CONFIG_HOME", "/tmp/kfg", 1);
    EXPECT_EQ(BenutzerEinstellungsdatei(), "/tmp/kfg/Kugelwerk/Kugelwerk BL.conf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(BenutzerEinstellungsdatei().filename(), "Kugelwerk BL.conf");
    if (alt) setenv("XDG_CONFIG_HOME", gemerkt.c_str(), 1);
}

}  // namespace
}  // namespace kw
