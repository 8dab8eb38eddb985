/*
 * Drives the game-file commands end to end against real files. Each test wraps the sample round in
 * a Spieldatei together with a configured compressor, settings and recording dialogs, runs save,
 * open, import, drop or start commands, and then checks the files on disk, the questions and
 * messages the dialogs recorded, and the names and saved flag left behind. Answers to questions
 * are queued in dlg_.antworten and dialog paths in speichern_pfad or oeffnen_pfad before the
 * command runs. The fixture moves the temporary folder into its own directory, and its teardown
 * requires that folder to be empty and no "~" file to remain beside the targets, so every test
 * also shows that its commands clean up after themselves.
 */
#include "files/game_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "files/container_calls.h"
#include "files/exchange_file.h"
#include "files/game_text.h"
#include "files/safe_file.h"
#include "files/temp_file.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/sample_round.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace kw {
namespace {

using test::AufzeichnendeDialoge;
using test::BeispielRunde;
using test::read_file;
using test::spieltext;
using test::TempDir;
using test::write_file;

// One window's worth of file state, with the temporary folder redirected so
// that every file the commands leave behind can be seen.
class Workflow : public ::testing::Test {
  protected:
    // Configured before any test body runs, so every save, open, export and the tests' own direct
    // enciphering go through the same set-up instance.
    void SetUp() override { KonfiguriereKompressor(kompressor_); }
    void TearDown() override {
        // Any file still under the redirected temporary folder fails the test, including after the
        // failing saves that some tests provoke on purpose.
        EXPECT_EQ(test::dateien_unter(tmp_.path()), std::vector<std::string>{})
            << "temporary files left behind";
        // Names with "~" next to the target are the side files a save works through, as the
        // leftovers test shows; one that survives a test means a command did not remove it.
        for (const auto& e : fs::directory_iterator(dir_.path()))
            EXPECT_EQ(e.path().filename().string().find("~"), std::string::npos)
                << e.path() << " left beside the target";
    }

    // Absolute path inside the test folder; titles, messages and recent files are compared against
    // these full paths.
    std::string pfad(const std::string& name) const { return (dir_ / name).string(); }

    // The plain text inside a container file.
    std::string klartext(const std::string& datei) {
        // The plain text goes into the redirected temporary folder and is removed straight after
        // reading, otherwise TearDown would report it as left behind.
        const std::string aus = (tmp_ / "klar").string();
        // EXPECT rather than ASSERT, because an ASSERT cannot stop a function that returns a
        // value; after a failure the read still runs and the caller's comparison fails as well.
        EXPECT_TRUE(Entschluessele(kompressor_, datei, aus));
        std::string t = read_file(aus);
        fs::remove(aus);
        return t;
    }

    TempDir dir_;  // made before TMPDIR moves, so it lies outside
    // Members are built top to bottom, so dir_ above is created while TMPDIR still points
    // elsewhere, and everything from here on sees the moved folder.
    test::EigenesTmpdir tmp_;
    TKgwkCryptLib kompressor_;
    TEinstellungen einstellungen_;
    AufzeichnendeDialoge dlg_;
    // Other tests rely on this sample round having four teams and three tippers.
    std::unique_ptr<TTipprunde> runde_ = BeispielRunde();
    // Declared last so the round, compressor, settings and dialogs it refers to are built before
    // it and destroyed after it.
    Spieldatei datei_{*runde_, kompressor_, einstellungen_, dlg_};
};

TEST_F(Workflow, SaveAsksForANameWritesTheContainerAndOpensAgain) {
    dlg_.speichern_pfad = pfad("saison.bltip");
    const std::string text = spieltext(*runde_);
    // With no name yet, Speichern asks through the save dialog, which the recording dialogs answer
    // with speichern_pfad.
    const SpeicherErgebnis e = datei_.Speichern();
    EXPECT_TRUE(e.gespeichert);
    // textgroesse is the size of the plain game text, not of the container written to disk.
    EXPECT_EQ(e.textgroesse, static_cast<int64_t>(text.size()));
    EXPECT_TRUE(runde_->Gespeichert);
    EXPECT_EQ(datei_.SpeichernName, pfad("saison.bltip"));
    EXPECT_EQ(einstellungen_.LastFiles[0], pfad("saison.bltip"));
    EXPECT_TRUE(dlg_.fragen.empty());
    EXPECT_TRUE(dlg_.meldungen.empty());
    // A target that did not exist before gets no safety copy.
    EXPECT_FALSE(fs::exists(pfad("saison.bltip.bak")));
    // The file on disk must not begin with the plain header, so what was written is the container,
    // not the text.
    EXPECT_EQ(read_file(pfad("saison.bltip")).rfind("[Kugelwerk", 0), std::string::npos);
    EXPECT_EQ(klartext(pfad("saison.bltip")), text);

    // A second round with its own settings, set up as at program start, shows that the file alone
    // restores the full text.
    TTipprunde anders;
    Programmstart(anders);
    TEinstellungen e2;
    Spieldatei zweite(anders, kompressor_, e2, dlg_);
    ASSERT_TRUE(zweite.Oeffnen(pfad("saison.bltip")));
    EXPECT_EQ(spieltext(anders), text);
    EXPECT_EQ(zweite.Titel(), "Kugelwerk BL - " + pfad("saison.bltip"));
    EXPECT_EQ(zweite.SpeichernName, pfad("saison.bltip"));
    EXPECT_TRUE(anders.Gespeichert);
}

TEST_F(Workflow, SafetyCopyOnlyOfFilesOverAThousandBytes) {
    // The boundary of the safety-copy rule: a 1000-byte file gets no .bak, a 1001-byte one does,
    // and the copy holds the old bytes.
    for (int groesse : {1000, 1001}) {
        const std::string ziel = pfad("s" + std::to_string(groesse) + ".bltip");
        const std::string alt(static_cast<std::size_t>(groesse), 'x');
        write_file(ziel, alt);
        datei_.SpeichernName = ziel;
        ASSERT_TRUE(datei_.Speichern().gespeichert);
        EXPECT_EQ(fs::exists(ziel + ".bak"), groesse > 1000) << groesse;
        if (groesse > 1000) {
            EXPECT_EQ(read_file(ziel + ".bak"), alt);
        }
    }
    // A second save replaces the copy with the file saved before.
    const std::string ziel = pfad("s1001.bltip");
    // vorher is the container written by the first pass; the .bak after this save must equal it
    // rather than the 1001 'x' bytes it replaced.
    const std::string vorher = read_file(ziel);
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    EXPECT_EQ(read_file(ziel + ".bak"), vorher);
    EXPECT_TRUE(dlg_.fragen.empty());
}

// A file its owner made read-only (or its safety copy) is not replaced by
// renaming a new file over it, which the folder would allow: saving stops
// with the file's name and the reason, as a copy over it would have failed.
// The check looks at the mode bits, so it holds for root too.
TEST_F(Workflow, WriteProtectedFileOrSafetyCopyIsNotReplaced) {
    // Read bits only, r--r--r--; the last line of each pass puts owner_write back so the next pass
    // can write and the folder can be removed.
    const auto nur_lesen = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* geschuetzt : {"saison.bltip", "saison.bltip.bak"}) {
        SCOPED_TRACE(geschuetzt);
        const std::string ziel = pfad("saison.bltip");
        write_file(ziel, std::string(2000, 'x'));  // large enough for a safety copy
        write_file(ziel + ".bak", "alte Kopie");
        // Only one of the two files is protected per pass, so the message must name exactly that
        // one.
        fs::permissions(pfad(geschuetzt), nur_lesen);
        dlg_.meldungen.clear();
        runde_->Gespeichert = false;
        datei_.SpeichernName = ziel;
        EXPECT_FALSE(datei_.Speichern().gespeichert);
        EXPECT_FALSE(runde_->Gespeichert);
        // The message is the file name followed by the reason after "\r", the line break every
        // dialog text here uses.
        EXPECT_EQ(dlg_.meldungen,
                  std::vector<std::string>{"Kann Datei " + pfad(geschuetzt) +
                                           " nicht schreiben!\rDie Datei ist schreibgeschützt."});
        EXPECT_EQ(read_file(ziel), std::string(2000, 'x'));
        EXPECT_EQ(read_file(ziel + ".bak"), "alte Kopie");
        // A refused save must not touch the mode of the protected file either.
        EXPECT_EQ(fs::status(pfad(geschuetzt)).permissions(), nur_lesen);
        fs::permissions(pfad(geschuetzt), fs::perms::owner_write, fs::perm_options::add);
    }
}

// Opening leaves the saved flag as it was: a file opened over unsaved edits
// still makes closing ask.
TEST_F(Workflow, OpeningKeepsTheSavedFlag) {
    dlg_.speichern_pfad = pfad("flagge.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    // Both values survive, so Oeffnen neither sets nor clears the flag.
    for (bool gespeichert : {false, true}) {
        runde_->Gespeichert = gespeichert;
        ASSERT_TRUE(datei_.Oeffnen(pfad("flagge.bltip")));
        EXPECT_EQ(runde_->Gespeichert, gespeichert);
    }
}

TEST_F(Workflow, OverwriteQuestionNoWritesNothing) {
    const std::string ziel = pfad("da.bltip");
    write_file(ziel, "vorher");
    dlg_.speichern_pfad = ziel;
    // One queued No refuses the overwrite question.
    dlg_.antworten = {false};
    runde_->Gespeichert = false;
    const SpeicherErgebnis e = datei_.Speichern();
    EXPECT_FALSE(e.gespeichert);
    EXPECT_EQ(dlg_.fragen, std::vector<std::string>{
                               "Soll die Datei \"da.bltip\" wirklich überschrieben werden?"});
    EXPECT_EQ(read_file(ziel), "vorher");
    // A refused overwrite keeps no name, so the next Speichern goes through the dialog again.
    EXPECT_EQ(datei_.SpeichernName, "");
    EXPECT_FALSE(runde_->Gespeichert);

    // The same dialog path again, now answered Yes, so the old content is replaced.
    dlg_.antworten = {true};
    EXPECT_TRUE(datei_.Speichern().gespeichert);
    EXPECT_NE(read_file(ziel), "vorher");
}

// A file another program saved since it was read or saved here: the same
// bytes written anew are no change; other bytes are overwritten only on Yes,
// and No offers another name.
TEST_F(Workflow, SavingOverAnotherProgramsSaveAsksFirst) {
    const std::string ziel = pfad("runde.bltip");
    dlg_.speichern_pfad = ziel;
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    // Copy then rename puts a new file of identical content in place, as another program's save
    // would.
    fs::copy_file(ziel, pfad("kopie"));
    fs::rename(pfad("kopie"), ziel);
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    EXPECT_TRUE(dlg_.fragen.empty());

    // A second Spieldatei on a round with another name writes different bytes under the same file
    // name, the change the first one must notice.
    auto andere = BeispielRunde();
    andere->Rundenname = "Anders";
    Spieldatei zweite(*andere, kompressor_, einstellungen_, dlg_);
    zweite.SpeichernName = ziel;
    ASSERT_TRUE(zweite.Speichern().gespeichert);
    const std::string fremd = read_file(ziel);

    // No to the overwrite question, then No to saving under another name: nothing is written and
    // the name stays.
    dlg_.antworten = {false, false};
    EXPECT_FALSE(datei_.Speichern().gespeichert);
    EXPECT_EQ(dlg_.fragen,
              (std::vector<std::string>{
                  "Die Datei \"runde.bltip\" wurde seit dem Öffnen oder letzten Speichern von "
                  "einem anderen Programm geändert.\rSoll sie trotzdem überschrieben werden? Die "
                  "Änderungen des anderen Programms gehen dabei verloren.",
                  "Möchten Sie die Tipprunde stattdessen unter einem anderen Namen speichern?"}));
    EXPECT_EQ(read_file(ziel), fremd);
    EXPECT_EQ(datei_.SpeichernName, ziel);

    dlg_.fragen.clear();
    // This time a single Yes suffices; only the overwrite question is asked before writing.
    dlg_.antworten = {true};
    EXPECT_TRUE(datei_.Speichern().gespeichert);
    EXPECT_EQ(dlg_.fragen.size(), 1u);
    EXPECT_NE(read_file(ziel), fremd);
}

TEST_F(Workflow, LayoutByNameAndOlderFilesKeepNoName) {
    dlg_.speichern_pfad = pfad("alt.kgwk");
    // SpeichernUnter shows the dialog even with a name set; the .kgwk name makes the text start
    // with the older header.
    ASSERT_TRUE(datei_.SpeichernUnter().gespeichert);
    EXPECT_EQ(klartext(pfad("alt.kgwk")).rfind("[Kugelwerk]\r\n", 0), 0u);
    EXPECT_EQ(datei_.Titel(), "Kugelwerk BL - " + pfad("alt.kgwk"));

    // Opening it leaves no name: "Speichern" asks, and a ".bltip" name writes
    // the current layout.
    ASSERT_TRUE(datei_.Oeffnen(pfad("alt.kgwk")));
    // Opening an older-layout file clears both names and the title suffix, so it is never saved
    // over in place.
    EXPECT_EQ(datei_.SpeichernName, "");
    EXPECT_EQ(datei_.OeffnenName, "");
    EXPECT_EQ(datei_.Titel(), "Kugelwerk BL");
    dlg_.speichern_pfad = pfad("neu.bltip");
    // speichern_dialoge counts dialog calls; reset so exactly the next Speichern is counted.
    dlg_.speichern_dialoge = 0;
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    EXPECT_EQ(dlg_.speichern_dialoge, 1);
    EXPECT_EQ(klartext(pfad("neu.bltip")).rfind("[Kugelwerk-BL]\r\n", 0), 0u);

    // A safety copy reads as the current layout and is not overwritten either.
    fs::copy_file(pfad("neu.bltip"), pfad("neu.bltip.bak"));
    // A .bak reads as the current layout yet, like the older file, keeps no save name; it still
    // goes to the top of the recent files.
    ASSERT_TRUE(datei_.Oeffnen(pfad("neu.bltip.bak")));
    EXPECT_EQ(datei_.SpeichernName, "");
    EXPECT_EQ(einstellungen_.LastFiles[0], pfad("neu.bltip.bak"));
}

TEST_F(Workflow, DamagedFileLeavesRoundNamesAndTitleAlone) {
    dlg_.speichern_pfad = pfad("gut.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    // Set directly so the title check below has a known value that a failed open must keep.
    datei_.Titelzusatz = " - " + pfad("gut.bltip");
    const std::string text = spieltext(*runde_);

    std::string kaputt = read_file(pfad("gut.bltip"));
    // Dropping the last byte spoils the container; the second file is no container at all, yet
    // both give the same message.
    kaputt.pop_back();
    write_file(pfad("kaputt.bltip"), kaputt);
    write_file(pfad("kein.bltip"), "Das ist keine Spieldatei, nur Text.");
    for (const char* name : {"kaputt.bltip", "kein.bltip"}) {
        dlg_.meldungen.clear();
        EXPECT_FALSE(datei_.Oeffnen(pfad(name)));
        ASSERT_EQ(dlg_.meldungen.size(), 1u);
        // The message points to the file's .bak beside it as the copy to try.
        EXPECT_EQ(dlg_.meldungen[0],
                  "Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an "
                  "reparatur@kugelwerk.example\roder versuchen Sie die Sicherheitskopie \r\"" +
                      pfad(name) + ".bak\"\reinzulesen.");
        EXPECT_EQ(spieltext(*runde_), text);
        EXPECT_EQ(datei_.SpeichernName, pfad("gut.bltip"));
        EXPECT_EQ(datei_.Titel(), "Kugelwerk BL - " + pfad("gut.bltip"));
    }
}

TEST_F(Workflow, DamagedTextInsideAGoodContainerNamesTheLine) {
    std::string text = spieltext(*runde_);
    // Replaces "[Regeln]", 8 characters, with a wrong section name inside a container that is
    // itself intact.
    text.replace(text.find("[Regeln]"), 8, "[Regel]");
    const std::string klar = (tmp_ / "klar").string();
    write_file(klar, text);
    // Enciphered with the library call rather than through Spieldatei, so only the text inside is
    // wrong.
    Verschluessele(kompressor_, klar, pfad("zeile.bltip"));
    fs::remove(klar);
    EXPECT_FALSE(datei_.Oeffnen(pfad("zeile.bltip")));
    ASSERT_EQ(dlg_.meldungen.size(), 1u);
    // The reader's line-numbered damage note follows the usual message after an empty line.
    EXPECT_NE(dlg_.meldungen[0].find("einzulesen.\r\rDie Datei ist beschädigt (Zeile "),
              std::string::npos);
    // The failed open leaves the round with its four teams.
    EXPECT_EQ(runde_->anzahl_teams(), 4);
}

TEST_F(Workflow, FileEncipheredTwiceOpensThroughTheSecondDeciphering) {
    const std::string klar = (tmp_ / "klar").string();
    const std::string einmal = (tmp_ / "einmal").string();
    write_file(klar, spieltext(*runde_));
    Verschluessele(kompressor_, klar, einmal);
    // Two layers of enciphering; the test expects Oeffnen to get through both and read the three
    // tippers without a message.
    Verschluessele(kompressor_, einmal, pfad("zweimal.bltip"));
    fs::remove(klar);
    fs::remove(einmal);
    TTipprunde r;
    Spieldatei d(r, kompressor_, einstellungen_, dlg_);
    ASSERT_TRUE(d.Oeffnen(pfad("zweimal.bltip")));
    EXPECT_EQ(r.anzahl_tipper(), 3);
    EXPECT_TRUE(dlg_.meldungen.empty());
}

// The game text holds every tipper's password in clear: saving and opening
// keep it in memory, so no file of it exists even for a moment, and with a
// temporary folder that takes no files at all both still work.
TEST_F(Workflow, NoPlainTextInAnyFileAndNoTemporaryFolderNeeded) {
    const std::string ziel = pfad("saison.bltip");
    datei_.SpeichernName = ziel;
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    {
        // Copied into a string because setenv may invalidate the pointer getenv returned; the copy
        // restores TMPDIR below.
        const char* alt = std::getenv("TMPDIR");
        const std::string vorher = alt ? alt : "";
        setenv("TMPDIR", "/proc", 1);  // takes no files, not even from root
        runde_->Gespeichert = false;
        // Both save and open must succeed with a temporary folder that takes no file, so neither
        // writes the plain text there.
        EXPECT_TRUE(datei_.Speichern().gespeichert);
        TTipprunde r;
        Spieldatei d(r, kompressor_, einstellungen_, dlg_);
        EXPECT_TRUE(d.Oeffnen(ziel));
        EXPECT_EQ(r.anzahl_tipper(), 3);
        setenv("TMPDIR", vorher.c_str(), 1);
    }
    // The streamed meldungen[0] is only evaluated when the check fails, that is when the vector
    // has an entry.
    EXPECT_TRUE(dlg_.meldungen.empty()) << dlg_.meldungen[0];
}

// Files a run killed while saving left beside the game file and in the
// temporary folder go at the next open, save or start; those of a program
// still running and files of other names stay.
TEST_F(Workflow, LeftoversOfKilledRunsAreClearedAndOthersStay) {
    // A child that exits at once gives a process id known to be dead; waitpid reaps it so that id
    // is no zombie.
    const pid_t kind = fork();
    if (kind == 0) _exit(0);
    ASSERT_GT(kind, 0);
    waitpid(kind, nullptr, 0);
    // Leftover names end in a process id, a number and letters: tot uses the dead child's id,
    // lebend this running process's.
    const std::string tot = std::to_string(kind) + "-12345-AbCdEfGh";
    const std::string lebend = std::to_string(getpid()) + "-0-AbCdEfGh";
    fs::create_directories(temp_folder());
    const std::vector<fs::path> weg = {dir_ / ("~2tipper" + tot), dir_ / ("~kopie" + tot),
                                       dir_ / ("tipper" + tot), temp_folder() / ("~tipper" + tot)};
    // Kept: files of this live process, a "~" name without an id, and a "~" prefix the clean-up
    // does not know.
    const std::vector<fs::path> bleiben = {dir_ / ("~2tipper" + lebend),
                                           temp_folder() / ("~tipper" + lebend),
                                           dir_ / "~2tipperNotizen", dir_ / ("~fremd" + tot)};
    // The files to clear hold a password line, as real leftovers would.
    for (const auto& d : weg) write_file(d, "Passwort=geheim");
    for (const auto& d : bleiben) write_file(d, "x");

    datei_.SpeichernName = pfad("saison.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    // Saving clears the three beside the target; the one in the temporary folder stays until
    // RaeumeResteAuf.
    EXPECT_FALSE(fs::exists(weg[0]));
    EXPECT_FALSE(fs::exists(weg[1]));
    EXPECT_FALSE(fs::exists(weg[2]));
    EXPECT_TRUE(fs::exists(weg[3]));  // the temporary folder is cleared at the start
    // RaeumeResteAuf works from the settings, so the game file is first entered as used.
    einstellungen_.DateiBenutzt(pfad("saison.bltip"));
    RaeumeResteAuf(einstellungen_);
    EXPECT_FALSE(fs::exists(weg[3]));
    // The kept files are removed by hand so TearDown does not report them.
    for (const auto& d : bleiben) {
        EXPECT_TRUE(fs::exists(d)) << d;
        fs::remove(d);
    }
}

TEST_F(Workflow, WaysOfOpening) {
    dlg_.speichern_pfad = pfad("a.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    fs::copy_file(pfad("a.bltip"), pfad("b.bltip"));
    write_file(pfad("notiz.txt"), "x");

    int aufrufe = 0;
    // Of the four dropped paths the two game files open, the last one becoming the window's name
    // and the top of the recent files; the text file and the missing file each give one message,
    // in drop order.
    datei_.DateienAbgelegt(
        {pfad("notiz.txt"), pfad("a.bltip"), pfad("fehlt.kgwk"), pfad("b.bltip")},
        [&] { ++aufrufe; });
    EXPECT_EQ(dlg_.meldungen,
              (std::vector<std::string>{"Keine Kugelwerk-Datei!", "Datei nicht gefunden!"}));
    EXPECT_EQ(aufrufe, 3);
    EXPECT_EQ(datei_.OeffnenName, pfad("b.bltip"));
    EXPECT_TRUE(dlg_.fragen.empty());
    EXPECT_EQ(einstellungen_.LastFiles[0], pfad("b.bltip"));
    EXPECT_EQ(einstellungen_.LastFiles[1], pfad("a.bltip"));

    // The recent-files item names the path with accelerator marks.
    EXPECT_EQ(PfadAusMenuetext("&1 /home/k&&u/a.bltip"), "1 /home/ku/a.bltip");
    dlg_.meldungen.clear();
    // A missing file gives one message and false, with nothing read.
    EXPECT_FALSE(datei_.OeffnenFallsVorhanden(pfad("weg.bltip")));
    EXPECT_EQ(dlg_.meldungen, std::vector<std::string>{"Datei nicht gefunden!"});
}

TEST_F(Workflow, UnsavedChangesQuestions) {
    dlg_.oeffnen_pfad = pfad("x.bltip");
    runde_->Gespeichert = false;
    // With unsaved edits the open command asks first; No stops before any file is read or any
    // message shown.
    dlg_.antworten = {false};
    EXPECT_FALSE(datei_.OeffnenMitDialog());
    EXPECT_EQ(dlg_.fragen, std::vector<std::string>{
                               "Daten sind möglicherweise noch nicht gespeichert.\rMöchten Sie "
                               "trotzdem eine neue Datei öffnen?"});
    EXPECT_TRUE(dlg_.meldungen.empty());

    dlg_.fragen.clear();
    runde_->Gespeichert = true;
    // With the flag set, closing asks nothing.
    datei_.Schliessen();
    EXPECT_TRUE(dlg_.fragen.empty());

    runde_->Gespeichert = false;
    dlg_.speichern_pfad = pfad("zu.bltip");
    // Unsaved and without a name, closing asks once and, as the file and the flag show, saves
    // through the dialog's path.
    datei_.Schliessen();
    EXPECT_EQ(dlg_.fragen, std::vector<std::string>{
                               "Sie haben möglicherweise Änderungen an Daten vorgenommen, die "
                               "noch nicht gesichert sind.\rJetzt speichern?"});
    EXPECT_TRUE(fs::exists(pfad("zu.bltip")));
    EXPECT_TRUE(runde_->Gespeichert);
}

TEST_F(Workflow, FailedSaveLeavesTheTargetAndNoTemporaryFiles) {
    // A folder where the file should go: neither copy nor rename can work.
    fs::create_directory(pfad("ordner.bltip"));
    datei_.SpeichernName = pfad("ordner.bltip");
    runde_->Gespeichert = false;
    // Two messages: the failed write, then the same text with the reason that the target is a
    // folder.
    EXPECT_FALSE(datei_.Speichern().gespeichert);
    EXPECT_FALSE(runde_->Gespeichert);
    ASSERT_EQ(dlg_.meldungen.size(), 2u);
    EXPECT_EQ(dlg_.meldungen[0], "Kann Datei " + pfad("ordner.bltip") + " nicht schreiben!");
    EXPECT_EQ(dlg_.meldungen[1], "Kann Datei " + pfad("ordner.bltip") +
                                     " nicht schreiben!\rDas ist ein Ordner, keine Datei.");
    EXPECT_TRUE(fs::is_directory(pfad("ordner.bltip")));

    // A folder that does not exist: named as the user gave it, with the reason.
    dlg_.meldungen.clear();
    // The path in the message is the one the user gave, not a resolved one.
    datei_.SpeichernName = pfad("fehlt/x.bltip");
    EXPECT_FALSE(datei_.Speichern().gespeichert);
    EXPECT_EQ(dlg_.meldungen, std::vector<std::string>{
                                  "Kann Datei " + pfad("fehlt/x.bltip") +
                                  " nicht schreiben!\rDie Datei oder ihr Ordner existiert nicht."});
}

TEST_F(Workflow, PathsWithUmlautsReadRightInTitleMessagesAndRecentFiles) {
    fs::create_directory(dir_ / "Jürgen");
    const std::string ziel = pfad("Jürgen/Saison.bltip");
    dlg_.speichern_pfad = ziel;
    ASSERT_TRUE(datei_.SpeichernUnter().gespeichert);
    // Title and recent files hold the path in CP1252; converting back to UTF-8 must give the path
    // as given.
    EXPECT_EQ(cp1252_to_utf8(datei_.Titel()), "Kugelwerk BL - " + ziel);
    EXPECT_EQ(cp1252_to_utf8(einstellungen_.LastFiles[0]), ziel);
    write_file(pfad("Jürgen/Müll.bltip"), "x");
    EXPECT_FALSE(datei_.Oeffnen(pfad("Jürgen/Müll.bltip")));
    ASSERT_EQ(dlg_.meldungen.size(), 1u);
    // Dialog messages carry the path as pfad gives it, so the plain UTF-8 path is found in them.
    EXPECT_NE(dlg_.meldungen[0].find("\"" + pfad("Jürgen/Müll.bltip") + ".bak\""),
              std::string::npos);
    dlg_.antworten = {false};
    // A cleared name and the existing file make Speichern ask; the overwrite question names only
    // the file part.
    datei_.SpeichernName.clear();
    datei_.Speichern();
    EXPECT_EQ(dlg_.fragen.back(), "Soll die Datei \"Saison.bltip\" wirklich überschrieben werden?");
}

TEST_F(Workflow, ExchangeFilesThroughTheContainer) {
    // Two exports with different arguments; the .kexd one is read back below and starts with the
    // older header.
    ASSERT_TRUE(ExportiereAustauschdatei(*runde_, kompressor_, pfad("hans.blexd"), 1, false, dlg_));
    ASSERT_TRUE(ExportiereAustauschdatei(*runde_, kompressor_, pfad("erg.kexd"), 0, true, dlg_));
    EXPECT_EQ(klartext(pfad("erg.kexd")).rfind("[Kugelwerk]\r\n", 0), 0u);

    TTipprunde ziel;
    Programmstart(ziel);
    // Importing into a fresh round adds the one exported tipper, with two tips for matchday 1.
    ASSERT_TRUE(
        ImportiereAustauschdatei(ziel, kompressor_, datei_, pfad("hans.blexd"), true, dlg_));
    ASSERT_EQ(ziel.anzahl_tipper(), 1);
    EXPECT_EQ(ziel.tipper(0).Name, runde_->tipper(0).Name);
    EXPECT_EQ(ziel.tipper(0).Tipps[1].size(), 2u);

    // A file that does not decipher: the message, and the next save asks for a name.
    datei_.SpeichernName = pfad("irgendwas.bltip");
    write_file(pfad("kaputt.blexd"), "kein Container");
    EXPECT_FALSE(
        ImportiereAustauschdatei(ziel, kompressor_, datei_, pfad("kaputt.blexd"), true, dlg_));
    EXPECT_EQ(dlg_.meldungen,
              std::vector<std::string>{"Datei beschädigt! Senden Sie die Datei für eine mögliche "
                                       "Reparatur an reparatur@kugelwerk.example"});
    EXPECT_EQ(datei_.SpeichernName, "");
    // The failed import leaves the round with its one tipper.
    EXPECT_EQ(ziel.anzahl_tipper(), 1);
}

TEST_F(Workflow, TemplateOpensWithoutANameSoTheOriginalStays) {
    dlg_.speichern_pfad = pfad("vorlage.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    const std::string text = spieltext(*runde_);
    // Copy of the recent files before; opening as a template must leave them as they were.
    const auto zuletzt = einstellungen_.LastFiles;

    TTipprunde r;
    Programmstart(r);
    Spieldatei d(r, kompressor_, einstellungen_, dlg_);
    d.SpeichernName = pfad("alt.bltip");
    d.Titelzusatz = " - " + pfad("alt.bltip");
    r.Gespeichert = false;
    dlg_.antworten = {false};
    // Unsaved edits and No: the template is not read and the round stays empty.
    EXPECT_FALSE(d.OeffnenAlsVorlage(pfad("vorlage.bltip")));
    EXPECT_EQ(dlg_.fragen.size(), 1u);
    EXPECT_EQ(r.anzahl_teams(), 0);

    // Opened, with the same text, but both names and the title suffix are cleared, so saving
    // cannot overwrite the template.
    ASSERT_TRUE(d.OeffnenAlsVorlage(pfad("vorlage.bltip")));
    EXPECT_EQ(spieltext(r), text);
    EXPECT_EQ(d.SpeichernName, "");
    EXPECT_EQ(d.OeffnenName, "");
    EXPECT_EQ(d.Titel(), "Kugelwerk BL");
    EXPECT_EQ(einstellungen_.LastFiles, zuletzt);

    r.Gespeichert = true;
    dlg_.meldungen.clear();
    // With nothing unsaved no question comes; a missing template gives only the not-found message.
    EXPECT_FALSE(d.OeffnenAlsVorlage(pfad("fehlt.bltip")));
    EXPECT_EQ(dlg_.meldungen, std::vector<std::string>{"Datei nicht gefunden!"});
}

// The file a double-click starts the program with.
TEST_F(Workflow, StartFileOpensGameFilesAndMergesExchangeFilesIntoTheLastRound) {
    dlg_.speichern_pfad = pfad("saison.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    // The tipper renamed after saving, so a merge shows up as a fourth tipper with the new name.
    runde_->tipper(0).Name = "Neuer Tipper";
    ASSERT_TRUE(ExportiereAustauschdatei(*runde_, kompressor_, pfad("neu.blexd"), 1, false, dlg_));
    write_file(pfad("kaputt.kexd"), "kein Container");
    const std::string ohne_runde =
        "Die Datei neu.blexd kann nur in eine Tipprunde übernommen werden.\rÖffnen Sie zuerst "
        "die Tipprunde und importieren Sie die Datei dann mit \"Datei, Importieren\".";

    // Each case pairs the start file with the game file used last: an exchange file is merged into
    // that round only, without one the user is told to open a round first, and a damaged exchange
    // file still leaves the last round open with its three tippers.
    const struct {
        const char* datei;
        const char* zuletzt;  // the game file used last, if any
        bool geoeffnet;
        int tipper;  // afterwards; 0: the empty round stays
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"saison.bltip", "", true, 3, {}},
        {"neu.blexd", "saison.bltip", true, 4, {}},
        {"neu.blexd", "", false, 0, {ohne_runde}},
        {"neu.blexd", "fehlt.bltip", false, 0, {"Datei nicht gefunden!", ohne_runde}},
        {"fehlt.blexd", "saison.bltip", false, 0, {"Datei nicht gefunden!"}},
        {"kaputt.kexd",
         "saison.bltip",
         true,
         3,
         {"Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an "
          "reparatur@kugelwerk.example"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " after " + f.zuletzt);
        TTipprunde r;
        Programmstart(r);
        Spieldatei d(r, kompressor_, einstellungen_, dlg_);
        dlg_.meldungen.clear();
        // An empty zuletzt stands for no game file used last.
        const std::string zuletzt = *f.zuletzt ? pfad(f.zuletzt) : "";
        EXPECT_EQ(OeffneStartdatei(r, kompressor_, d, pfad(f.datei), zuletzt, true, dlg_),
                  f.geoeffnet);
        EXPECT_EQ(r.anzahl_tipper(), f.tipper);
        EXPECT_EQ(dlg_.meldungen, f.meldungen);
        // Only a successful merge gives four tippers; the new one comes fourth and the window
        // keeps the last game file's name.
        if (f.tipper == 4) {
            EXPECT_EQ(r.tipper(3).Name, "Neuer Tipper");
            EXPECT_FALSE(r.Gespeichert);  // the merge waits for the user's save
            EXPECT_EQ(d.SpeichernName, pfad("saison.bltip"));
        }
    }
}

// The open and save dialogs start at the game file behind the window; a
// safety copy or an older-layout file offers the current layout's name
// beside it; without a file they start nowhere in particular (the window
// then shows the user's documents).
TEST_F(Workflow, FileDialogsStartAtTheGameFile) {
    // Returns where the one dialog the command shows starts; "?" means none or more than one was
    // shown.
    const auto start_beim = [this](auto befehl) {
        dlg_.starts.clear();
        befehl();
        return dlg_.starts.size() == 1 ? dlg_.starts[0] : std::string("?");
    };
    const auto speichern_unter = [this] { datei_.SpeichernUnter(); };
    const auto oeffnen = [this] { datei_.OeffnenMitDialog(); };
    // With no file behind the window both dialogs start at an empty path.
    EXPECT_EQ(start_beim(speichern_unter), "");
    EXPECT_EQ(start_beim(oeffnen), "");

    dlg_.speichern_pfad = pfad("runde.bltip");
    ASSERT_TRUE(datei_.Speichern().gespeichert);
    dlg_.speichern_pfad.clear();
    EXPECT_EQ(start_beim(oeffnen), pfad("runde.bltip"));
    EXPECT_EQ(start_beim(speichern_unter), pfad("runde.bltip"));
    // Ordner is the folder of the file behind the window.
    EXPECT_EQ(datei_.Ordner(), dir_.path().string());

    fs::copy_file(pfad("runde.bltip"), pfad("runde.bltip.bak"));
    ASSERT_TRUE(datei_.Oeffnen(pfad("runde.bltip.bak")));
    // After opening the .bak, the open dialog starts at the .bak itself but the save dialog offers
    // the current name without ".bak".
    EXPECT_EQ(start_beim(oeffnen), pfad("runde.bltip.bak"));
    EXPECT_EQ(start_beim([this] { datei_.Speichern(); }), pfad("runde.bltip"));

    dlg_.speichern_pfad = pfad("alt.kgwk");
    ASSERT_TRUE(datei_.SpeichernUnter().gespeichert);
    ASSERT_TRUE(datei_.Oeffnen(pfad("alt.kgwk")));
    dlg_.speichern_pfad.clear();
    // After opening an older-layout file, the save dialog offers the same name with the .bltip
    // extension.
    EXPECT_EQ(start_beim(speichern_unter), pfad("alt.bltip"));

    // A failed import forgets the names, not the file behind the window; a
    // new round forgets that too.
    datei_.VergissNamen();
    // VergissNamen keeps the file behind the window, so the open dialog still starts there.
    EXPECT_EQ(start_beim(oeffnen), pfad("alt.kgwk"));
    datei_.VergissDatei();
    EXPECT_EQ(start_beim(oeffnen), "");
    // VergissDatei forgets that file too, so both the dialog start and the folder are empty.
    EXPECT_EQ(datei_.Ordner(), "");
}

}  // namespace
}  // namespace kw
