// Hostile game and exchange files (tests/files/hostile/, written by
// make_hostile.py there) through the commands the window and the command-line
// tool use to open and import them: each file either opens or gives a clear
// German message, and one that does not open leaves the open round, its file
// names and the title exactly as they were, with no temporary file left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "files/exchange_file.h"
#include "files/game_file.h"
#include "files/safe_file.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/sample_round.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace kw {
namespace {

using test::AufzeichnendeDialoge;
using test::read_file;
using test::spieltext;
using test::TempDir;

const fs::path kOrdner = fs::path(KW_SOURCE_DIR) / "tests/files/hostile";

std::string pfad(const std::string& name) {
    return (kOrdner / name).string();
}

// Builds the whole message expected for a refused game file. Its lines are split by '\r', and it
// names the backup as the given path plus ".bak". With an empty `grund` the message stops after
// the backup hint; otherwise a blank line and the reason follow.
std::string beschaedigt(const std::string& datei, const std::string& grund) {
    return "Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an "
           "reparatur@kugelwerk.example\roder versuchen Sie die Sicherheitskopie \r\"" +
           datei + ".bak\"\reinzulesen." + (grund.empty() ? "" : "\r\r" + grund);
}

// Formats the line-numbered reason, e.g. zeile(6, "x") gives "Die Datei ist beschädigt (Zeile 6:
// x).".
std::string zeile(int n, const std::string& grund) {
    return "Die Datei ist beschädigt (Zeile " + std::to_string(n) + ": " + grund + ").";
}

// The plain lines a truncated file was cut from.
std::vector<std::string> zeilen(const std::string& basis) {
    // Splits the base text at CRLF. For "A\r\nB\r\n" the loop yields {"A", "B"} and stops when `a`
    // reaches the size, so a trailing CRLF adds no empty element.
    std::vector<std::string> out;
    const std::string text = read_file(kOrdner / basis);
    for (std::size_t a = 0, e; a < text.size(); a = e + 2) {
        e = text.find("\r\n", a);
        out.push_back(text.substr(a, e - a));
    }
    return out;
}

// One window's open round, with the temporary folder redirected so that any
// file left behind shows.
class FeindlicheDateien : public ::testing::Test {
  protected:
    // Saves the sample round into a private folder and reopens it from there. Every case then
    // starts from a real open file with known names and title. A failed ASSERT here ends the test
    // before any case runs.
    void SetUp() override {
        KonfiguriereKompressor(kompressor_);
        dlg_.speichern_pfad = (ordner_ / "offen.bltip").string();
        ASSERT_TRUE(datei_.Speichern().gespeichert);
        offen();
        merke();
    }
    // The temporary folder is redirected for the whole test, so anything still under it after all
    // cases was left by an open or import.
    void TearDown() override {
        EXPECT_EQ(test::dateien_unter(tmp_.path()), std::vector<std::string>{})
            << "temporary files left behind";
    }

    // Back to the round every case starts from: the window's open file, edited
    // since, so a failed open must neither save nor forget that.
    void offen() {
        // Reopens the file saved in SetUp, which replaces whatever round a successful case loaded.
        ASSERT_TRUE(datei_.Oeffnen(dlg_.speichern_pfad));
        // Marking the round unsaved makes a refused open that saved it, or reset the flag, show up
        // in unveraendert.
        runde_->Gespeichert = false;
    }
    void merke() {
        // Snapshot that unveraendert compares against; offen reopens the same file, so it stays
        // valid after each reset.
        text_ = spieltext(*runde_);
        namen_ = {datei_.OeffnenName, datei_.SpeichernName, datei_.Titel()};
    }
    void unveraendert(const std::string& fall) {
        EXPECT_EQ(spieltext(*runde_), text_) << fall;
        EXPECT_FALSE(runde_->Gespeichert) << fall;
        EXPECT_EQ(
            (std::vector<std::string>{datei_.OeffnenName, datei_.SpeichernName, datei_.Titel()}),
            namen_)
            << fall;
    }

    // Opens a hostile game file; the messages it gave.
    std::vector<std::string> oeffne(const std::string& p, bool& geoeffnet) {
        // Cleared first so the returned list holds only what this one open reported.
        dlg_.meldungen.clear();
        geoeffnet = datei_.OeffnenFallsVorhanden(p);
        return dlg_.meldungen;
    }

    // Members are built in declaration order. `ordner_` exists before `tmp_` moves the temporary
    // folder, and `datei_` is built last because it binds the round, compressor, settings and
    // dialogs declared above it.
    TempDir ordner_;  // made before TMPDIR moves, so it lies outside
    test::EigenesTmpdir tmp_;
    TKgwkCryptLib kompressor_;
    TEinstellungen einstellungen_;
    AufzeichnendeDialoge dlg_;
    // Replaced in place by each successful open, so the checks read it through `runde_` after
    // opening.
    std::unique_ptr<TTipprunde> runde_ = test::BeispielRunde();
    Spieldatei datei_{*runde_, kompressor_, einstellungen_, dlg_};
    std::string text_;
    std::vector<std::string> namen_;
};

using Pruefung = std::function<void(const TTipprunde&)>;

// Contents of the intact base game file. Team names are held as CP-1252 bytes, so the name is
// converted before comparing with the UTF-8 literal.
void basisrunde(const TTipprunde& r) {
    ASSERT_EQ(r.anzahl_teams(), 4);
    ASSERT_EQ(r.anzahl_tipper(), 2);
    EXPECT_EQ(cp1252_to_utf8(r.team(0).Name), "Fortuna Süd");
    EXPECT_EQ(r.team(0).Tore[1], 2);
    EXPECT_EQ(r.tipper(0).Tipps[1].size(), 2u);
    EXPECT_EQ(r.AktuellerSpieltag, 2);
}

// One hostile game file and what opening it must do: open and pass `geoeffnet`, or be refused with
// the damaged-file message built from `grund`.
struct Spielfall {
    const char* datei;
    std::string grund;             // the reason after the damaged-file message; empty: none
    Pruefung geoeffnet = nullptr;  // set: the file opens, and this checks the round
    bool nur_anfang = false;       // `grund` is how the reason starts (it quotes garbage)
};

TEST_F(FeindlicheDateien, GameFilesOpenOrTellWhyAndChangeNothing) {
    // Each file name must appear once here; the directory scan at the end of the test fails for
    // any hostile game file left out.
    const Spielfall faelle[] = {
        {"spiel-basis.bltip", "",
         [](const TTipprunde& r) {
             basisrunde(r);
             EXPECT_EQ(r.tipper(1).Email, "juergen@example.org");
         }},
        {"spiel-alt-basis.kgwk", "", basisrunde},
        {"spiel-zweimal-verschluesselt.bltip", "", basisrunde},
        {"spiel-aktueller-spieltag-9999.bltip", "",
         [](const TTipprunde& r) { EXPECT_EQ(r.AktuellerSpieltag, 200); }},
        {"spiel-version-riesig.bltip", "", basisrunde},
        {"spiel-name-ueberlang.bltip", "",
         [](const TTipprunde& r) { EXPECT_EQ(r.team(0).Name, std::string(100, '\xC4')); }},
        {"spiel-liste-ueberlang.bltip", "",
         [](const TTipprunde& r) {
             // The overlong list still opens; both index 0 and index 200 hold 7.
             EXPECT_EQ(r.team(0).Tore[0], 7);
             EXPECT_EQ(r.team(0).Tore[200], 7);
         }},
        {"spiel-leer.bltip", ""},
        {"spiel-binaer.bltip", ""},
        {"spiel-rauschen-verschluesselt.bltip", ""},
        {"spiel-dreimal-verschluesselt.bltip", ""},
        {"spiel-eine-zeile.bltip", ""},
        {"spiel-nullbytes.bltip", ""},
        {"spiel-kopf-alt.bltip", ""},
        {"spiel-teams-riesig.bltip", zeile(6, "Anzahl 2147483647 liegt nicht zwischen 0 und 150")},
        {"spiel-teams-ueberlauf.bltip",
         zeile(6, "\"99999999999999999999\" ist keine gültige Zahl")},
        {"spiel-teams-negativ.bltip", zeile(6, "Anzahl -4 liegt nicht zwischen 0 und 150")},
        {"spiel-teams-mehr-als-da.bltip", zeile(59, "\"TeamNummer=\" erwartet, gefunden \"\"")},
        {"spiel-tipper-riesig.bltip", zeile(61, "Anzahl 1000000 liegt nicht zwischen 0 und 250")},
        {"spiel-tipper-negativ.bltip", zeile(61, "Anzahl -1 liegt nicht zwischen 0 und 250")},
        {"spiel-tippzeilen-riesig.bltip",
         zeile(64, "Anzahl der Tippzeilen 2000000000 liegt nicht zwischen 0 und 201")},
        {"spiel-tippzeilen-negativ.bltip",
         zeile(64, "Anzahl der Tippzeilen -2 liegt nicht zwischen 0 und 201")},
        {"spiel-spieltag-9999.bltip",
         zeile(66, "Spieltag \"9999\" liegt nicht zwischen 0 und 200")},
        {"spiel-spieltag-negativ.bltip",
         zeile(66, "Spieltag \"-1\" liegt nicht zwischen 0 und 200")},
        {"spiel-zu-viele-tipps.bltip", zeile(65, "mehr als 127 Tipps an einem Spieltag")},
        {"spiel-joker-300.bltip", zeile(66, "Bytewert 300 liegt nicht zwischen 0 und 255")},
        {"spiel-paarung-300.bltip", zeile(10, "Bytewert 300 liegt nicht zwischen 0 und 255")},
        {"spiel-dual-9999.bltip", zeile(107, "Dual 9999 liegt nicht zwischen 0 und 200")},
        {"spiel-zahl-kaputt.bltip", zeile(81, "\"drei\" ist keine gültige Zahl")},
        {"spiel-gleitzahl-kaputt.bltip", zeile(110, "\"1e999\" ist keine gültige Zahl")},
        {"spiel-binaer-zeile.bltip",
         "Die Datei ist beschädigt (Zeile 80: \"[Regeln]\" erwartet, gefunden \"", nullptr, true},
        {"spiel-nach-dem-ende.bltip", zeile(123, "unerwartete Daten nach dem Ende")},
    };
    // Names checked in this run, used by the completeness scan below.
    std::set<std::string> gesehen;
    for (const Spielfall& f : faelle) {
        SCOPED_TRACE(f.datei);
        gesehen.insert(f.datei);
        bool geoeffnet = false;
        const auto meldungen = oeffne(pfad(f.datei), geoeffnet);
        if (f.geoeffnet) {
            EXPECT_TRUE(geoeffnet);
            // The streamed text is only evaluated when the expectation fails, that is when the
            // list is not empty, so front() has an element.
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            // Checked only when the open succeeded, so a failed open does not also report a
            // mismatch from the untouched round.
            if (geoeffnet) f.geoeffnet(*runde_);
            offen();
            continue;
        }
        EXPECT_FALSE(geoeffnet);
        // The message quotes the full path it was given, so it is built from the same pfad()
        // result.
        const std::string erwartet = beschaedigt(pfad(f.datei), f.grund);
        if (f.nur_anfang) {
            ASSERT_EQ(meldungen.size(), 1u);
            // The reason quotes garbage that is cut off. Only the fixed prefix is compared, and
            // the message must close with the 6 characters `...").`.
            EXPECT_EQ(meldungen[0].substr(0, erwartet.size()), erwartet);
            EXPECT_EQ(meldungen[0].substr(meldungen[0].size() - 6), "...\").");
        } else {
            EXPECT_EQ(meldungen, std::vector<std::string>{erwartet});
        }
        unveraendert(f.datei);
    }

    // A folder where the file should be.
    const std::string ordner = (ordner_ / "ordner.bltip").string();
    // Made inside `ordner_`, outside the redirected temporary folder, so TearDown does not count
    // it as left over.
    fs::create_directory(ordner);
    // Starts true so the later EXPECT_FALSE proves the call itself returned false.
    bool geoeffnet = true;
    EXPECT_EQ(oeffne(ordner, geoeffnet),
              std::vector<std::string>{"Kann Datei " + ordner +
                                       " nicht lesen!\rDas ist ein Ordner, keine Datei."});
    EXPECT_FALSE(geoeffnet);
    unveraendert("folder");

    // Every hostile game file is in the table or cut from the base text.
    for (const auto& e : fs::directory_iterator(kOrdner)) {
        const std::string name = e.path().filename().string();
        if ((name.rfind("spiel-", 0) == 0) && e.path().extension() != ".txt" &&
            name.rfind("spiel-gekuerzt-", 0) != 0) {
            EXPECT_TRUE(gesehen.count(name)) << name << " has no expectation";
        }
    }
}

// The game text cut after every line: it opens where the format lets a file
// end (after "SpaceFloat=", after "SpaceArray=" and its empty lines, and
// complete); anywhere else the message names the line where it ended.
TEST_F(FeindlicheDateien, GameFileCutAfterEveryLine) {
    // Plain base text; file `spiel-gekuerzt-NNN` holds its first NNN lines.
    const std::vector<std::string> basis = zeilen("spiel-basis.txt");
    // Index of the "SpaceFloat=" line; the permitted ends are counted from it.
    std::size_t space_float = 0;
    while (space_float < basis.size() && basis[space_float].rfind("SpaceFloat=", 0) != 0)
        ++space_float;
    ASSERT_LT(space_float, basis.size());
    const std::size_t ende_erlaubt[] = {space_float + 1, space_float + 2, space_float + 3,
                                        space_float + 4};
    for (std::size_t n = 0; n < basis.size(); ++n) {
        char name[40];
        // %03zu pads to three digits, e.g. n = 7 gives "spiel-gekuerzt-007.bltip".
        std::snprintf(name, sizeof name, "spiel-gekuerzt-%03zu.bltip", n);
        SCOPED_TRACE(name);
        bool geoeffnet = false;
        const auto meldungen = oeffne(pfad(name), geoeffnet);
        if (std::find(std::begin(ende_erlaubt), std::end(ende_erlaubt), n) !=
            std::end(ende_erlaubt)) {
            EXPECT_TRUE(geoeffnet);
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(runde_->anzahl_tipper(), 2);
            // The tipper addresses lie beyond the allowed ends, so a cut file that opens has two
            // tippers but no address.
            EXPECT_EQ(runde_->tipper(0).Email, "");  // the addresses come after the end
            offen();
            continue;
        }
        EXPECT_FALSE(geoeffnet);
        // An empty cut file gets no reason line. With n lines kept, the missing line is numbered n
        // + 1 counting from one.
        const std::string grund =
            n == 0 ? "" : zeile(static_cast<int>(n) + 1, "die Datei endet vorzeitig");
        EXPECT_EQ(meldungen, std::vector<std::string>{beschaedigt(pfad(name), grund)});
        unveraendert(name);
    }
    // The cut series must stop short of the full text, whose intact form is spiel-basis.bltip.
    EXPECT_FALSE(fs::exists(pfad("spiel-gekuerzt-" + std::to_string(basis.size()) + ".bltip")));
}

// Exchange files are merged into a round opened from the base game file.
class FeindlicheAustauschdateien : public FeindlicheDateien {
  protected:
    // Runs the base setup, then loads the base game file as the round to merge into. It is marked
    // saved, so a refused import that changed or touched the round breaks unveraendert.
    void SetUp() override {
        FeindlicheDateien::SetUp();
        ASSERT_TRUE(datei_.Oeffnen(pfad("spiel-basis.bltip")));
        runde_->Gespeichert = true;
        merke();
    }
    // Imports a hostile exchange file; the messages it gave.
    std::vector<std::string> importiere(const std::string& name, bool& importiert) {
        dlg_.meldungen.clear();
        // The merge target, the game file object and the dialogs are the fixture's own, so
        // messages land in `dlg_`.
        importiert = ImportiereAustauschdatei(*runde_, kompressor_, datei_, pfad(name), true, dlg_);
        return dlg_.meldungen;
    }
    // Hides the base version. Exchange cases check only the round text and the saved flag, not the
    // file names or title.
    void unveraendert(const std::string& fall) {
        EXPECT_EQ(spieltext(*runde_), text_) << fall;
        EXPECT_TRUE(runde_->Gespeichert) << fall;
    }
    // Restores the base round after a successful merge changed it; the snapshot from SetUp still
    // matches it.
    void zurueck() {
        ASSERT_TRUE(datei_.Oeffnen(pfad("spiel-basis.bltip")));
        runde_->Gespeichert = true;
    }
};

struct Austauschfall {
    const char* datei;
    std::vector<std::string> meldungen;
    Pruefung importiert = nullptr;  // set: the file was merged, and this checks the round
};

TEST_F(FeindlicheAustauschdateien, OpenOrTellWhyAndChangeNothing) {
    // Exchange files that fail this way get the repair request alone, with no backup hint.
    const std::string beschaedigt_kurz =
        "Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an "
        "reparatur@kugelwerk.example";
    // A merged tipper file adds a third tipper named "Gast" with one tip on match day index 2.
    const Pruefung gast = [](const TTipprunde& r) {
        ASSERT_EQ(r.anzahl_tipper(), 3);
        EXPECT_EQ(r.tipper(2).Name, "Gast");
        EXPECT_EQ(r.tipper(2).Tipps[2].size(), 1u);
    };
    // Merged results fill match day index 2; index 1 keeps the base file's value.
    const Pruefung ergebnisse = [](const TTipprunde& r) {
        EXPECT_EQ(r.team(0).Tore[2], 3);
        EXPECT_EQ(r.team(3).GegenTore[2], 1);
        EXPECT_EQ(r.team(0).Tore[1], 2);
    };
    // Cases with `importiert` set must merge. Their messages may still be non-empty, as in the
    // version case, which warns and merges anyway.
    const Austauschfall faelle[] = {
        {"austausch-ergebnisse-basis.blexd", {}, ergebnisse},
        {"austausch-tipper-basis.blexd", {}, gast},
        {"austausch-alt-ergebnisse.kexd", {}, ergebnisse},
        {"austausch-version-riesig.blexd",
         {"Es gibt eine neuere Version von Kugelwerk BL.\rSie erhalten die neue Programmversion "
          "kostenlos unter\rhttps://www.kugelwerk.example/download"},
         gast},
        {"austausch-leer.blexd", {beschaedigt_kurz}},
        {"austausch-binaer.blexd", {beschaedigt_kurz}},
        {"austausch-zweimal-verschluesselt.blexd", {"Keine Kugelwerk BL-Datei!"}},
        {"austausch-rauschen-verschluesselt.blexd", {"Keine Kugelwerk BL-Datei!"}},
        {"austausch-kopf-spiel.blexd",
         {zeile(4, "Leerzeile erwartet, gefunden \"Rundenname=Stammtisch Süd\"")}},
        {"austausch-teams-riesig.blexd",
         {zeile(7, "Anzahl 2147483647 liegt nicht zwischen 0 und 150")}},
        {"austausch-teams-negativ.blexd", {zeile(7, "Anzahl -2 liegt nicht zwischen 0 und 150")}},
        {"austausch-tippzeilen-riesig.blexd",
         {zeile(11, "Anzahl der Tippzeilen 99999 liegt nicht zwischen 0 und 201")}},
        {"austausch-spieltag-9999.blexd",
         {zeile(13, "Spieltag \"9999\" liegt nicht zwischen 0 und 200")}},
        {"austausch-tipper-ohne-namen.blexd", {zeile(10, "der Tipper hat keinen Namen")}},
    };
    std::set<std::string> gesehen;
    for (const Austauschfall& f : faelle) {
        SCOPED_TRACE(f.datei);
        gesehen.insert(f.datei);
        bool importiert = false;
        // Messages are compared for every case, including those that merge.
        EXPECT_EQ(importiere(f.datei, importiert), f.meldungen);
        if (f.importiert) {
            EXPECT_TRUE(importiert);
            f.importiert(*runde_);
            zurueck();
            continue;
        }
        EXPECT_FALSE(importiert);
        // A refused import leaves the round as opened and still marked saved.
        unveraendert(f.datei);
    }

    // A folder where the file should be.
    const std::string ordner = (ordner_ / "ordner.blexd").string();
    fs::create_directory(ordner);
    // Cleared because the table loop left the last case's messages behind.
    dlg_.meldungen.clear();
    EXPECT_FALSE(ImportiereAustauschdatei(*runde_, kompressor_, datei_, ordner, true, dlg_));
    EXPECT_EQ(dlg_.meldungen, std::vector<std::string>{"Kann Datei " + ordner +
                                                       " nicht lesen!\rDas ist ein Ordner, keine "
                                                       "Datei."});
    unveraendert("folder");

    for (const auto& e : fs::directory_iterator(kOrdner)) {
        const std::string name = e.path().filename().string();
        // Cut files are skipped wherever "-gekuerzt-" appears in the name, since both exchange
        // kinds have a cut series.
        if (name.rfind("austausch-", 0) == 0 && e.path().extension() != ".txt" &&
            name.find("-gekuerzt-") == std::string::npos) {
            EXPECT_TRUE(gesehen.count(name)) << name << " has no expectation";
        }
    }
}

// Exchange texts cut after any line are refused with the line where they
// ended, an empty one as no file of ours; only the results, whose lines after
// the team blocks are not read, are whole without them.
TEST_F(FeindlicheAustauschdateien, CutAfterEveryLine) {
    for (const char* art : {"ergebnisse", "tipper"}) {
        const std::vector<std::string> basis =
            zeilen(std::string("austausch-") + art + "-basis.txt");
        const bool ergebnisse = std::string(art) == "ergebnisse";
        // `ganz` becomes the index of the last "Dual=" line in the results text; results files
        // with at least that many lines merge whole. For tipper texts it stays at the size, so
        // every cut is refused.
        std::size_t ganz = basis.size();
        for (std::size_t i = 0; i < basis.size() && ergebnisse; ++i)
            if (basis[i].rfind("Dual=", 0) == 0) ganz = i;
        if (ergebnisse) {
            // The results text must hold a "Dual=" line, or no cut point could count as complete.
            ASSERT_LT(ganz, basis.size());
        }
        for (std::size_t n = 0; n < basis.size(); ++n) {
            char name[60];
            std::snprintf(name, sizeof name, "austausch-%s-gekuerzt-%03zu.blexd", art, n);
            SCOPED_TRACE(name);
            bool importiert = false;
            if (n >= ganz) {
                EXPECT_EQ(importiere(name, importiert), std::vector<std::string>{});
                EXPECT_TRUE(importiert);
                // Only results files reach here, since `ganz` is below the size only for them.
                EXPECT_EQ(runde_->team(0).Tore[2], 3);
                zurueck();
                continue;
            }
            // Preset true so the later EXPECT_FALSE proves the import returned false.
            importiert = true;
            const std::string erwartet =
                n == 0 ? "Keine Kugelwerk BL-Datei!"
                       : zeile(static_cast<int>(n) + 1, "die Datei endet vorzeitig");
            EXPECT_EQ(importiere(name, importiert), std::vector<std::string>{erwartet});
            EXPECT_FALSE(importiert);
            unveraendert(name);
        }
    }
}

}  // namespace
}  // namespace kw
