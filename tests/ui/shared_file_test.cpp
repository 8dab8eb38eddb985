// The window and kugelwerkbl-cli on one game file: the window holds the
// file's lock while it has unsaved changes, so a command leaves the file and
// the mails alone; it reads the file again when a command saved it, and it
// never saves over a command's work without asking.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>

#include "files/container.h"
#include "files/exchange_text.h"
#include "files/file_lock.h"
#include "settings/settings.h"
#include "support/dovecot_suite.h"
#include "support/game_files.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "ui/settings_store_qt.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

QString q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Hans's tips for matchday `d` as the tip form mails them: 2:0 and 2:0.
std::string tippmail(int d) {
    const char* const teams[2][4] = {{"Aachen", "Bochum", "Celle", "Dessau"},
                                     {"Bochum", "Aachen", "Dessau", "Celle"}};
    std::string text =
        "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
        "<=== von hier ab ===>\r\nSpieltag=" +
        std::to_string(d) + "\r\n";
    for (int i = 0; i < 4; ++i)
        text += "Tipp_" + std::to_string(i + 1) + ";" + teams[d - 1][i] + "=" +
                (i % 2 ? "0" : "2") + "\r\n";
    text +=
        "Tipper=Hans\r\nCode=geheim\r\nAbgeschickt=Senden\r\n"
        "<=== bis hier in die Zwischenablage kopieren ===>";
    return textmail("Tipps", text);
}

const QString kNeuLaden = QStringLiteral(
    "Die Datei \"runde.bltip\" wurde von einem anderen Programm geändert.\nMöchten Sie sie neu "
    "laden? Ihre ungespeicherten Änderungen in diesem Fenster gehen dabei verloren.\n\"Nein\" "
    "behält die Daten dieses Fensters.");
const QString kUeberschreiben = QStringLiteral(
    "Die Datei \"runde.bltip\" wurde seit dem Öffnen oder letzten Speichern von einem anderen "
    "Programm geändert.\nSoll sie trotzdem überschrieben werden? Die Änderungen des anderen "
    "Programms gehen dabei verloren.");
const QString kAndererName =
    QStringLiteral("Möchten Sie die Tipprunde stattdessen unter einem anderen Namen speichern?");
const QString kJetztSpeichern = QStringLiteral(
    "Sie haben möglicherweise Änderungen an Daten vorgenommen, die noch nicht gesichert "
    "sind.\nJetzt speichern?");
const QString kGesperrt = QStringLiteral(
    "Die Datei \"runde.bltip\" wird gerade von einem anderen Programm bearbeitet (einem Lauf "
    "von kugelwerkbl-cli oder einem zweiten Fenster von Kugelwerk BL) und wurde nicht "
    "gespeichert, damit dessen Änderungen nicht verloren gehen.\nVersuchen Sie es gleich noch "
    "einmal, oder speichern Sie die Tipprunde unter einem anderen Namen.");

class GemeinsameDatei : public MitDovecot<FensterTest> {
  protected:
    void SetUp() override {
        MitDovecot::SetUp();
        if (HasFatalFailure()) return;
        {
            // The mailbox of the window's e-mail settings.
            ui::QtSettingsStore store(q(ini()));
            TEinstellungen e;
            e.EType = TEinstellungen::IMAP;
            e.PopServer = "127.0.0.1";
            e.IMapPort = server().imap_port();
            e.Account = server().user();
            e.MailKennwortEingegeben(server().password());
            SchreibeInternetoptionen(store, e);
        }
        RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau")
            .spieltag(2, "Bochum-Aachen, Dessau-Celle")
            .tipper("Hans", "hans@example.org", "geheim")
            .tipper("Grete")
            .bereich(1, 2);
        b->Rundenname = "Stammtisch";
        speichere_spieldatei(b.runde(), datei());
        w().DateiOeffnen(q(datei()));
        w().AktualisiereAlleAnsichten();
        ASSERT_EQ(w().datei().SpeichernName, datei());
        ASSERT_TRUE(m().texte.isEmpty());
    }
    void TearDown() override {
        // Nothing may ask while the window closes.
        m().antworten.clear();
        FensterTest::TearDown();
    }

    std::string datei() const { return (dir_ / "runde.bltip").string(); }
    std::string ini() const { return (dir_ / "kugelwerk.ini").string(); }

    Lauf postfach() {
        return run_program(KW_CLI, {"postfach", datei(), "--loeschen", "--einstellungen", ini()});
    }
    void befehl(const char* name) {
        QAction* a = w().aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // An edit typed into the round's name: the round has unsaved changes.
    void bearbeiten(const QString& name) {
        zur_seite(ui::SeiteLiga);
        tippe("RundennameEdit", name);
        w().fokusSenke();
        ASSERT_FALSE(r().Gespeichert);
    }
    // The window has taken or let go the lock of its file.
    bool sperre(bool gehalten) {
        return QTest::qWaitFor([&] { return w().datei().HaeltSperre() == gehalten; }, 3000);
    }
    // A command saves the file while the window has unsaved changes: the
    // command held the lock before the edit, as a run that started earlier.
    void gespeichert_waehrend_bearbeitung() {
        server().deliver(tippmail(1));
        Dateisperre frueherer_lauf(datei());
        ASSERT_EQ(frueherer_lauf.Nimm(), Dateisperre::Stand::Gehalten);
        bearbeiten(QStringLiteral("Goldener Anker"));
        QTest::qWait(400);
        ASSERT_FALSE(w().datei().HaeltSperre());
        frueherer_lauf.Gib();
        const Lauf lauf = postfach();
        ASSERT_EQ(lauf.exit_code, 0) << lauf.out << lauf.err;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m().texte.isEmpty(); }, 5000));
        EXPECT_EQ(m().texte, QStringList{kNeuLaden});
        m().texte.clear();
    }

    TempDir dir_;
};

TEST_F(GemeinsameDatei, ASaveOfACommandIsReadQuietlyKeepingPageMatchdayAndTipper) {
    zur_seite(ui::SeiteErgebnisse);
    r().AktuellerSpieltag = 2;
    w().AktuellerTipper = 1;
    w().AktualisiereAlleAnsichten();
    r().Gespeichert = true;  // looking at the page changed nothing
    ASSERT_TRUE(sperre(false));

    server().deliver(tippmail(2));
    const Lauf lauf = postfach();
    ASSERT_EQ(lauf.exit_code, 0) << lauf.out << lauf.err;
    EXPECT_TRUE(server().mails().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r().tipper(0).Tipps[2].size() == 2; }, 5000));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_EQ(w().seiten()->currentIndex(), ui::SeiteErgebnisse);
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(w().AktuellerTipper, 1);
    EXPECT_EQ(finde<QComboBox>("ErgebnisSpieltagBox")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(finde<QComboBox>("ErgebnisTipperBox")->currentIndex(), 2);

    // "Speichern" without an edit writes what it read: the tips stay.
    befehl("Speichern1");
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    EXPECT_EQ(oeffne_spieldatei(datei())->tipper(0).Tipps[2].size(), 2u);
}

// Text still being typed is an edit too: the file is not read over it, and
// once the field is left the window asks.
TEST_F(GemeinsameDatei, TextBeingTypedIsNotReadOver) {
    zur_seite(ui::SeiteLiga);
    tippe("RundennameEdit", QStringLiteral("Goldener Anker"));
    ASSERT_TRUE(r().Gespeichert) << "taken over only when the field is left";
    server().deliver(tippmail(1));
    const Lauf lauf = postfach();
    ASSERT_EQ(lauf.exit_code, 0) << lauf.out << lauf.err;
    QTest::qWait(1000);
    EXPECT_TRUE(r().tipper(0).Tipps[1].empty());
    EXPECT_EQ(finde<QLineEdit>("RundennameEdit")->text(), QStringLiteral("Goldener Anker"));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();

    w().fokusSenke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m().texte.isEmpty(); }, 5000));
    EXPECT_EQ(m().texte, QStringList{kNeuLaden});
    EXPECT_EQ(r().Rundenname, "Goldener Anker");
}

TEST_F(GemeinsameDatei, ACommandLeavesTheFileAloneWhileTheWindowHasUnsavedChanges) {
    bearbeiten(QStringLiteral("Goldener Anker"));
    ASSERT_TRUE(sperre(true));
    server().deliver(tippmail(1));
    const std::string vorher = read_file(datei());
    const Lauf gesperrt = postfach();
    EXPECT_EQ(gesperrt.exit_code, 1);
    EXPECT_NE(gesperrt.out.find("Nachricht #1: Tipps von Hans"), std::string::npos)
        << "the mail was read: " << gesperrt.out;
    EXPECT_NE(gesperrt.err.find("Ein anderer Lauf arbeitet gerade mit " + datei() +
                                ", oder Kugelwerk BL hat die Datei mit ungespeicherten "
                                "Änderungen geöffnet (Sperre " +
                                datei() +
                                ".lock). Die Tipps wurden nicht gespeichert, und "
                                "vom Server wurde nichts gelöscht."),
              std::string::npos)
        << gesperrt.err;
    EXPECT_EQ(read_file(datei()), vorher);
    EXPECT_EQ(server().mails().size(), 1u);

    // Saved, the window lets go; the next run takes the tips in, and the
    // window reads them beside its own edit.
    w().speichernKnopf()->trigger();
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    ASSERT_TRUE(sperre(false));
    const Lauf lauf = postfach();
    ASSERT_EQ(lauf.exit_code, 0) << lauf.out << lauf.err;
    EXPECT_TRUE(server().mails().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r().tipper(0).Tipps[1].size() == 2; }, 5000));
    EXPECT_EQ(r().Rundenname, "Goldener Anker");
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
}

// Asked once whether to load the changed file, the user keeps the window's
// round; "Speichern" then asks before it overwrites, and offers another name.
TEST_F(GemeinsameDatei, KeptEditsAreNeverSavedOverTheCommandsWorkUnasked) {
    gespeichert_waehrend_bearbeitung();
    EXPECT_EQ(r().Rundenname, "Goldener Anker");
    EXPECT_TRUE(r().tipper(0).Tipps[1].empty());
    EXPECT_FALSE(r().Gespeichert);
    QTest::qWait(800);
    EXPECT_TRUE(m().texte.isEmpty()) << "asked once: " << m().texte.join('|').toStdString();

    const std::string vom_befehl = read_file(datei());
    m().antworten = {false, false};
    befehl("Speichern1");
    EXPECT_EQ(m().texte, (QStringList{kUeberschreiben, kAndererName}));
    EXPECT_EQ(read_file(datei()), vom_befehl);
    EXPECT_FALSE(r().Gespeichert);

    // Under another name: the command's file stays as it is.
    const fs::path kopie = dir_ / "kopie.bltip";
    m().texte.clear();
    m().antworten = {false, true};
    m().dateinamen = {q(kopie)};
    befehl("Speichern1");
    EXPECT_EQ(m().texte, (QStringList{kUeberschreiben, kAndererName}));
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Kugelwerk BL - ") + q(kopie));
    EXPECT_EQ(oeffne_spieldatei(kopie.string())->Rundenname, "Goldener Anker");
    EXPECT_EQ(read_file(datei()), vom_befehl);
}

TEST_F(GemeinsameDatei, OverwritingTheCommandsWorkTakesAYes) {
    gespeichert_waehrend_bearbeitung();
    m().antworten = {true};
    befehl("Speichern1");
    EXPECT_EQ(m().texte, QStringList{kUeberschreiben});
    EXPECT_TRUE(r().Gespeichert);
    const auto gelesen = oeffne_spieldatei(datei());
    EXPECT_EQ(gelesen->Rundenname, "Goldener Anker");
    EXPECT_TRUE(gelesen->tipper(0).Tipps[1].empty());
}

TEST_F(GemeinsameDatei, LoadingTheChangedFileKeepsPageMatchdayAndTipper) {
    w().AktuellerTipper = 0;
    r().AktuellerSpieltag = 2;
    m().antworten = {true};
    gespeichert_waehrend_bearbeitung();
    EXPECT_EQ(r().Rundenname, "Stammtisch");
    EXPECT_EQ(r().tipper(0).Tipps[1].size(), 2u);
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_EQ(w().seiten()->currentIndex(), ui::SeiteLiga);
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(w().AktuellerTipper, 0);
    EXPECT_TRUE(sperre(false));
}

// While a command works on the file (here fetching results from a slow
// server), the window does not save; once the command saved, it asks.
TEST_F(GemeinsameDatei, TheWindowDoesNotSaveWhileACommandHoldsTheFile) {
    RundeBauer ergebnisse;
    ergebnisse.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
        .spieltag(2, "Bochum-Aachen, Dessau-Celle");
    std::ostringstream text;
    SchreibeAustauschtext(text, ergebnisse.runde(), Layout::Aktuell, kErgebnisModus);
    TempDir web;
    write_file(web / "bl.blexd", w().Kompressor.EncryptData(text.str()));
    HttpServer langsam(web.path(), HttpServer::Art::Langsam);

    auto lauf = std::async(std::launch::async, [&] {
        return run_program(KW_CLI, {"ergebnisse", datei(), "--url", langsam.url("bl.blexd"),
                                    "--einstellungen", ini()});
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !langsam.anfragen().empty(); }, 10000));
    const std::string vorher = read_file(datei());
    bearbeiten(QStringLiteral("Goldener Anker"));
    befehl("Speichern1");
    EXPECT_EQ(m().texte, QStringList{kGesperrt});
    EXPECT_EQ(read_file(datei()), vorher);
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Kugelwerk BL - ") + q(datei()));

    // Closing with "Ja" cannot save either: the window stays open.
    m().texte.clear();
    m().antworten = {true};
    w().close();
    EXPECT_EQ(m().texte, (QStringList{kJetztSpeichern, kGesperrt}));
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(read_file(datei()), vorher);

    m().texte.clear();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lauf.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        60000));
    const Lauf fertig = lauf.get();
    ASSERT_EQ(fertig.exit_code, 0) << fertig.out << fertig.err;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m().texte.isEmpty(); }, 5000));
    EXPECT_EQ(m().texte, QStringList{kNeuLaden});
    EXPECT_EQ(r().Rundenname, "Goldener Anker");
}

}  // namespace
}  // namespace kw::test
