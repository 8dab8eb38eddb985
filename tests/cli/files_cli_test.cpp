/*
 * Drives the tool's pruefen and demo commands and checks what pruefen reports about a file:
 * whether it is encrypted, what it holds, its format, and counts of teams, tippers and matchdays.
 * Inputs come from the demo command, from the sample round exported as exchange files, and from
 * plain texts written by spieltext. enthaelt searches stdout for whole labelled lines. One test
 * rewrites line ends three ways and checks that pruefen and the import agree on each file kind;
 * the last two tests cover error messages and --help.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "files/exchange_file.h"
#include "files/exchange_text.h"
#include "files/game_text.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"
#include "support/sample_round.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

using test::run_program;
using test::TempDir;

// The expected lines include their label padding and trailing newline, so a match pins the whole
// line, not just a value.
bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

TEST(FilesCli, DemoSeasonIsWrittenAndDescribed) {
    TempDir dir;
    const std::string ziel = (dir / "demo.bltip").string();
    // demo writes a season file; pruefen then opens it and prints one aligned line per property.
    const auto d = run_program(KW_CLI, {"demo", ziel});
    ASSERT_EQ(d.exit_code, 0) << d.err;
    const auto p = run_program(KW_CLI, {"pruefen", ziel});
    ASSERT_EQ(p.exit_code, 0) << p.err;
    for (const char* zeile :
         {"Verschlüsselt:             ja\n", "Inhalt:                    Spieldatei\n",
          "Format:                    aktuell ([Kugelwerk-BL])\n",
          "Version:                   4.5.10\n",
          "Tipprunde:                 Demo-Tipprunde Saison 2024/25\n",
          "Teams:                     18\n", "Tipper:                    12\n",
          "Spieltage:                 34\n", "Spieltage mit Ergebnissen: 17 (1–17)\n",
          "Spieltage mit Tipps:       18 (1–18)\n"})
        EXPECT_TRUE(enthaelt(p.out, zeile)) << zeile << "\n" << p.out;

    // The season is the same every time; only the container's salt differs.
    const std::string zweite = (dir / "zwei.bltip").string();
    // A tipper count of 30 is accepted here, while the same option with 31 is refused in
    // CheckNamesWhyAFileCannotBeRead.
    ASSERT_EQ(run_program(KW_CLI, {"demo", zweite, "--tipper", "30"}).exit_code, 0);
    EXPECT_TRUE(
        enthaelt(run_program(KW_CLI, {"pruefen", zweite}).out, "Tipper:                    30\n"));
}

TEST(FilesCli, BundledDemoSeasonOpens) {
    // The demo file shipped in the source tree must open with its 18 teams and 12 tippers.
    const auto p =
        run_program(KW_CLI, {"pruefen", std::string(KW_SOURCE_DIR) + "/data/demo.bltip"});
    ASSERT_EQ(p.exit_code, 0) << p.err;
    EXPECT_TRUE(enthaelt(p.out, "Teams:                     18\n")) << p.out;
    EXPECT_TRUE(enthaelt(p.out, "Tipper:                    12\n")) << p.out;
}

TEST(FilesCli, CheckDescribesExchangeFilesAndPlainTexts) {
    TempDir dir;
    auto runde = test::BeispielRunde();
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    test::AufzeichnendeDialoge dlg;
    // The two exports differ only in their last arguments. pruefen must report the first as one
    // tipper's exchange file in the older format and the second as an exchange file with results.
    ASSERT_TRUE(
        ExportiereAustauschdatei(*runde, kompressor, (dir / "hans.kexd").string(), 1, true, dlg));
    ASSERT_TRUE(
        ExportiereAustauschdatei(*runde, kompressor, (dir / "erg.blexd").string(), 0, false, dlg));
    // The plain text is written in Layout::Alt; pruefen must still count its three tippers and
    // report it as unencrypted.
    test::write_file(dir / "klar.txt", test::spieltext(*runde, Layout::Alt));

    const auto t = run_program(KW_CLI, {"pruefen", (dir / "hans.kexd").string()});
    EXPECT_EQ(t.exit_code, 0) << t.err;
    EXPECT_TRUE(enthaelt(t.out, "Inhalt:                    Austauschdatei eines Tippers\n"))
        << t.out;
    EXPECT_TRUE(enthaelt(t.out, "Format:                    älter ([Kugelwerk])\n")) << t.out;
    EXPECT_TRUE(enthaelt(t.out, "Tipper:                    Hans Müller\n")) << t.out;
    EXPECT_TRUE(enthaelt(t.out, "Spieltage mit Tipps:       2 (1–2)\n")) << t.out;

    const auto e = run_program(KW_CLI, {"pruefen", (dir / "erg.blexd").string()});
    EXPECT_TRUE(enthaelt(e.out, "Austauschdatei mit Ergebnissen\n")) << e.out;
    EXPECT_TRUE(enthaelt(e.out, "Teams:                     4\n")) << e.out;

    const auto k = run_program(KW_CLI, {"pruefen", (dir / "klar.txt").string()});
    EXPECT_EQ(k.exit_code, 0) << k.err;
    EXPECT_TRUE(enthaelt(k.out, "Verschlüsselt:             nein (Klartext)\n")) << k.out;
    EXPECT_TRUE(enthaelt(k.out, "Tipper:                    3\n")) << k.out;
}

// Line ends CR LF, LF or CR: what the window imports or opens, the check
// describes as the same kind of file.
TEST(FilesCli, CheckReadsTheFileKindsAsTheWindowReadsThem) {
    TempDir dir;
    auto runde = test::BeispielRunde();
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    std::ostringstream tipper, ergebnisse;
    // Both exchange texts use the current layout, once with 0 and once with kErgebnisModus, giving
    // the tipper file and the results file.
    SchreibeAustauschtext(tipper, *runde, Layout::Aktuell, 0);
    SchreibeAustauschtext(ergebnisse, *runde, Layout::Aktuell, kErgebnisModus);
    struct Text {
        const char* name;
        std::string text;
        const char* inhalt;
    };
    const Text texte[] = {
        {"tipper", tipper.str(), "Austauschdatei eines Tippers"},
        {"ergebnisse", ergebnisse.str(), "Austauschdatei mit Ergebnissen"},
        {"spiel", test::spieltext(*runde), "Spieldatei"},
    };
    const std::pair<const char*, const char*> enden[] = {
        {"crlf", "\r\n"}, {"lf", "\n"}, {"cr", "\r"}};
    for (const Text& t : texte) {
        for (const auto& [ende_name, ende] : enden) {
            SCOPED_TRACE(std::string(t.name) + " " + ende_name);
            std::string text;
            // Every CR LF pair becomes the chosen ending, and the extra ++i skips the pair's LF.
            // For example, "a\r\nb" with the "cr" ending gives "a\rb"; a lone CR or LF passes
            // through unchanged.
            for (std::size_t i = 0; i < t.text.size(); ++i) {
                if (t.text.compare(i, 2, "\r\n") == 0) {
                    text += ende;
                    ++i;
                } else {
                    text += t.text[i];
                }
            }
            // Texts containing "[ETP]" get the .blexd extension and the rest .bltip, so each
            // file's name matches its kind.
            const std::string pfad =
                (dir / (std::string(t.name) + "-" + ende_name +
                        (t.text.find("[ETP]") != std::string::npos ? ".blexd" : ".bltip")))
                    .string();
            // EncryptData wraps the rewritten text in a container, so pruefen sees an encrypted
            // file for each kind and ending.
            test::write_file(pfad, kompressor.EncryptData(text));
            const auto p = run_program(KW_CLI, {"pruefen", pfad});
            EXPECT_EQ(p.exit_code, 0) << p.err;
            EXPECT_TRUE(
                enthaelt(p.out, std::string("Inhalt:                    ") + t.inhalt + "\n"))
                << p.out;
            // The game text is only checked by pruefen; the two exchange texts also go through the
            // import.
            if (std::string(t.name) == "spiel") continue;
            // The window's import takes the same file.
            auto ziel = test::BeispielRunde();
            TEinstellungen e;
            test::AufzeichnendeDialoge dlg;
            Spieldatei datei(*ziel, kompressor, e, dlg);
            // The import must succeed and record no dialog message, so it accepts the same bytes
            // pruefen described.
            EXPECT_TRUE(ImportiereAustauschdatei(*ziel, kompressor, datei, pfad, true, dlg));
            EXPECT_TRUE(dlg.meldungen.empty());
        }
    }
}

TEST(FilesCli, CheckNamesWhyAFileCannotBeRead) {
    TempDir dir;
    auto runde = test::BeispielRunde();
    std::string text = test::spieltext(*runde);
    // Replaces the first "Tipps [1]" (9 characters) with "Tipps [999]", a matchday outside 0 to
    // 200. pruefen must name the line, 65 in this text, along with the reason.
    text.replace(text.find("Tipps [1]"), 9, "Tipps [999]");
    test::write_file(dir / "zeile.txt", text);
    test::write_file(dir / "muell.bltip", "kein Container, kein Text");

    struct Fall {
        std::vector<std::string> args;
        const char* meldung;
    };
    // A parse error, a file that cannot be decrypted and a missing file each get their own
    // message, as do calls without a file and a tipper count of 31.
    const std::vector<Fall> faelle = {
        {{"pruefen", (dir / "zeile.txt").string()},
         "Die Datei ist beschädigt (Zeile 65: Spieltag \"999\" liegt nicht zwischen 0 und 200)."},
        {{"pruefen", (dir / "muell.bltip").string()}, "lässt sich nicht entschlüsseln"},
        {{"pruefen", (dir / "fehlt.bltip").string()}, "nicht lesen!"},
        {{"pruefen"}, "Aufruf: kugelwerkbl-cli pruefen DATEI"},
        {{"demo"}, "Aufruf: kugelwerkbl-cli demo DATEI"},
        {{"demo", (dir / "x.bltip").string(), "--tipper", "31"}, "--tipper erwartet"},
    };
    // Every case must exit non-zero with its message on stderr and nothing on stdout.
    for (const Fall& f : faelle) {
        const auto r = run_program(KW_CLI, f.args);
        EXPECT_NE(r.exit_code, 0) << f.meldung;
        EXPECT_TRUE(enthaelt(r.err, f.meldung)) << r.err;
        EXPECT_EQ(r.out, "") << f.meldung;
    }
}

TEST(FilesCli, HelpOfTheFileCommands) {
    // rfind with position 0 returns 0 only when the help text starts with that command's usage
    // line; --help itself must exit with 0.
    for (const char* befehl : {"pruefen", "demo"}) {
        const auto h = run_program(KW_CLI, {befehl, "--help"});
        EXPECT_EQ(h.exit_code, 0);
        EXPECT_EQ(h.out.rfind(std::string("Aufruf: kugelwerkbl-cli ") + befehl, 0), 0u) << h.out;
    }
}

}  // namespace
}  // namespace kw
