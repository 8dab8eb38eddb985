// Opening and saving in the window: the file dialogs and their filters, the
// questions, the title, the recent files, dropped files, "Neu", the toolbar's
// save with its pending input, and closing.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <functional>
#include <sstream>

#include "files/exchange_file.h"
#include "files/game_text.h"
#include "model/money.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/league_page.h"
#include "ui/qt_text.h"
#include "ui/rules_page.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

// The filter the save dialog must be given: caption and pattern pairs, all joined by "|".
// m().filter records each filter a file dialog was shown with, so its size counts the dialogs that
// opened.
const QString kFilterSpeichern =
    QStringLiteral("Kugelwerk BL-Datei|*.bltip|Kugelwerk 2002-Datei|*.kgwk|Alle Dateien|*.*");
// Unlike the save filter, this one also offers "*.bltip.bak", the pattern of the ".bak" copy that
// the damaged-file message suggests reading.
const QString kFilterOeffnen = QStringLiteral(
    "Kugelwerk BL-Datei|*.bltip|Backup-Dateien|*.bltip.bak|Kugelwerk 2002-Datei|*.kgwk|"
    "Alle Dateien|*.*");
// The questions are compared as whole strings, line break included, so any change to their wording
// makes these tests fail.
const QString kJetztSpeichern = QStringLiteral(
    "Sie haben möglicherweise Änderungen an Daten vorgenommen, die noch nicht gesichert "
    "sind.\nJetzt speichern?");
const QString kTrotzdemOeffnen = QStringLiteral(
    "Daten sind möglicherweise noch nicht gespeichert.\nMöchten Sie trotzdem eine neue Datei "
    "öffnen?");
const QString kTrotzdemNeu = QStringLiteral(
    "Daten sind möglicherweise noch nicht gespeichert.\nMöchten Sie trotzdem eine neue "
    "Tipprunde anlegen?");

// Paths reach the window as QString built from the path's narrow string, the same form the tests
// compare titles and menu captions against.
QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The round written as game text in the current layout; comparing this text before and after a
// command shows whether the round's content changed.
std::string spieltext(TTipprunde& r) {
    std::ostringstream out;
    SchreibeSpieltext(out, r, Layout::Aktuell);
    return out.str();
}

// As these tests use it, m() queues file names (dateinamen) and Ja/Nein answers (antworten) for
// the dialogs, and records the messages (texte) and filters (filter) that were shown.
class Dateien : public FensterTest {
  protected:
    // Four teams, a matchday with one result, two tippers, a fee per matchday.
    void runde_bauen() {
        RundeBauer b;
        b.teams({"Fortuna Südstadt", "Alemannia Nord", "Union Talbach", "SC Mühlbach"})
            .spieltag(1, "Fortuna Südstadt-Alemannia Nord 2:1, Union Talbach-SC Mühlbach")
            .tipper("Hans")
            .tipps("Hans", 1, "2:1 1:1")
            .tipper("Jürgen")
            .tipps("Jürgen", 1, "0:2 -")
            .bereich(1, 1);
        // The built round is moved into the window's round in place, so views that refer to r()
        // keep working.
        r() = std::move(*b.release());
        r().Rundenname = "Stammtisch";
        r().Regeln.GebuehrProSpieltag = 150;
        // Marking the round unsaved makes the commands that guard unsaved work ask their question.
        // The refresh that follows is needed before tests read grids such as TeamListeGrid.
        r().Gespeichert = false;
        w().AktualisiereAlleAnsichten();
    }
    // ASSERT_NE in a void helper only returns from the helper; the test goes on, but the failure
    // is still recorded.
    void befehl(const char* name) {
        QAction* a = w().aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // "Speichern &unter..." with the name given in the save dialog.
    void speichern_unter(const std::filesystem::path& ziel) {
        // The name is queued before the command runs, because the save dialog takes the next
        // queued name. With the queue empty, the dialog counts as cancelled, as the later
        // "Speichern1" in the first test relies on.
        m().dateinamen.push_back(q(ziel));
        befehl("Speichernunter1");
    }
    // The recent-files items after the 13 fixed items and the separator.
    QList<QAction*> letzte() const {
        // The first item after the fixed ones must be the separator; EXPECT rather than ASSERT
        // lets the caller go on checking. With no recent files the list is empty and nothing is
        // removed.
        QList<QAction*> a = fenster_->dateiMenue()->actions().mid(13);
        if (!a.isEmpty()) {
            EXPECT_TRUE(a.first()->isSeparator());
            a.removeFirst();
        }
        return a;
    }
    QString titel() const { return fenster_->windowTitle(); }

    // Each test gets its own folder, so files such as "saison.bltip" never collide between tests.
    TempDir tmp;
};

TEST_F(Dateien, SaveAsNewAndReopenFromTheRecentFiles) {
    runde_bauen();
    const std::string vorher = spieltext(r());
    const auto ziel = tmp / "saison.bltip";
    speichern_unter(ziel);
    // Saving to a new name asks nothing and reports nothing.
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    EXPECT_EQ(m().filter, QStringList{kFilterSpeichern});
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(ziel));
    ASSERT_EQ(letzte().size(), 1);
    EXPECT_EQ(letzte()[0]->text(), q(ziel));
    // The new file is stored as entry "0" of "LastFiles" in the settings store as well as in the
    // menu.
    EXPECT_EQ(store_->sections["LastFiles"]["0"], ziel.string());
    // rfind with position 0 checks only whether the content starts with the text.
    EXPECT_NE(read_file(ziel).rfind("[Kugelwerk", 0), 0u);  // enciphered, not plain text

    // "Neu" empties the round, forgets the name and keeps rules and the flag.
    r().Gespeichert = false;
    // One "Ja" is queued for the question that "Neu" asks about unsaved data.
    m().antworten = {true};
    befehl("Neu1");
    EXPECT_EQ(m().texte, QStringList{kTrotzdemNeu});
    m().texte.clear();
    EXPECT_EQ(r().anzahl_teams(), 0);
    EXPECT_EQ(r().anzahl_tipper(), 0);
    EXPECT_EQ(r().Rueckrundenversatz, 0);
    // The fee of 150 survives "Neu", while teams, tippers and the offset are cleared.
    EXPECT_EQ(r().Regeln.GebuehrProSpieltag, 150);
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL"));
    EXPECT_EQ(w().liga()->TeamListeGrid->text(1, 1), "");
    befehl("Speichern1");  // asks for a name: cancelled, nothing written
    // Two filters: one from "Speichern unter", one from this save dialog, which was cancelled
    // because no name was queued.
    EXPECT_EQ(m().filter.size(), 2);
    EXPECT_FALSE(r().Gespeichert);

    m().antworten = {true};
    // The recent-files item still exists after "Neu", so reopening through it works.
    letzte()[0]->trigger();
    EXPECT_EQ(m().texte, QStringList{kTrotzdemOeffnen});
    EXPECT_EQ(spieltext(r()), vorher);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(ziel));
    EXPECT_EQ(w().datei().SpeichernName, ziel.string());
    EXPECT_EQ(w().liga()->TeamListeGrid->text(1, 1), W("Fortuna Südstadt"));
    // Evaluated on opening: 2 tippers pay 1.50 for matchday 1.
    EXPECT_EQ(r().Kasse, 300);
    // The pot of 300 appears on the evaluation page as "3".
    EXPECT_EQ(w().auswertung()->KassenStandEdit->text(), QStringLiteral("3"));
}

TEST_F(Dateien, OpeningTheDemoSeasonAfterUnsavedEdits) {
    // KW_SOURCE_DIR is pasted in front of the literal, so the demo file is read from the source
    // tree.
    const QString demo = QStringLiteral(KW_SOURCE_DIR "/data/demo.bltip");
    r().Gespeichert = false;
    const QString frage = QStringLiteral(
        "Daten sind möglicherweise noch nicht gespeichert.\nMöchten Sie trotzdem eine neue Datei "
        "öffnen?");

    m().antworten = {false};  // "Nein" ends it before the dialog
    befehl("Oeffnen1");
    EXPECT_EQ(m().texte, QStringList{frage});
    // No filter was recorded, so the open dialog never appeared.
    EXPECT_TRUE(m().filter.isEmpty());

    m().texte.clear();
    m().antworten = {true};
    // After "Ja", the dialog returns a path that does not exist; the second message comes after
    // the question.
    m().dateinamen = {q(tmp / "fehlt.bltip")};
    befehl("Oeffnen1");
    EXPECT_EQ(m().texte, (QStringList{frage, QStringLiteral("Datei nicht gefunden!")}));
    EXPECT_EQ(m().filter, QStringList{kFilterOeffnen});

    m().texte.clear();
    m().antworten = {true};
    m().dateinamen = {demo};
    // A tipper selected before opening is reset to -1 by a successful open.
    w().AktuellerTipper = 3;
    befehl("Oeffnen1");
    EXPECT_EQ(m().texte, QStringList{frage});
    EXPECT_EQ(r().anzahl_teams(), 18);
    EXPECT_GT(r().anzahl_tipper(), 0);
    EXPECT_EQ(w().AktuellerTipper, -1);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + demo);
    // The evaluation ran: a full league table and the pot on its page.
    EXPECT_EQ(r().Tabelle[r().LigaBis].size(), 18u);
    EXPECT_EQ(w().auswertung()->KassenStandEdit->text(), ui::qs(format_money(r().Kasse)));
    // The team box holds one entry more than the 18 teams.
    EXPECT_EQ(w().auswertung()->TeamBox->count(), 19);

    // The edits before opening were never saved: closing still asks ("Nein").
    EXPECT_FALSE(r().Gespeichert);
    m().texte.clear();
    // With no answer left in the queue, the close question gets "Nein", so nothing is saved.
    w().close();
    EXPECT_EQ(m().texte, QStringList{kJetztSpeichern});
}

TEST_F(Dateien, DamagedFilesLeaveTheOpenRound) {
    runde_bauen();
    const auto gut = tmp / "gut.bltip";
    speichern_unter(gut);
    const std::string inhalt = read_file(gut);
    // Renaming after the save makes the round differ from the file, so loading any of the damaged
    // files by mistake would change spieltext. The flag stays saved, so opening asks nothing and
    // only the damage message appears.
    r().Rundenname = "Nach dem Speichern";
    const std::string vorher = spieltext(r());
    const QString titel_vorher = titel();

    struct Fall {
        const char* name;
        std::string bytes;
    };
    // The cases are an empty file, 300 equal bytes, the first half of a good file, and a good file
    // with bytes appended.
    const Fall faelle[] = {
        {"leer.bltip", ""},
        {"rauschen.bltip", std::string(300, '\x5a')},
        {"gekuerzt.bltip", inhalt.substr(0, inhalt.size() / 2)},
        {"verlaengert.bltip", inhalt + "xyz"},
    };
    for (const Fall& f : faelle) {
        m().texte.clear();
        const auto pfad = tmp / f.name;
        write_file(pfad, f.bytes);
        w().DateiOeffnen(q(pfad));
        ASSERT_EQ(m().texte.size(), 1) << f.name;
        EXPECT_TRUE(m().texte[0].startsWith(
            QStringLiteral(
                "Datei beschädigt! Senden Sie die Datei für eine mögliche Reparatur an "
                "reparatur@kugelwerk.example\noder versuchen Sie die Sicherheitskopie \n\"") +
            q(pfad) + QStringLiteral(".bak\"\neinzulesen.")))
            << m().texte[0].toStdString();
        EXPECT_EQ(spieltext(r()), vorher) << f.name;
        EXPECT_EQ(titel(), titel_vorher) << f.name;
        // The save name still points to the good file, so a later "Speichern" does not write over
        // the damaged one.
        EXPECT_EQ(w().datei().SpeichernName, gut.string()) << f.name;
    }
}

TEST_F(Dateien, DroppedFilesAndTheCommandLine) {
    runde_bauen();
    const auto a = tmp / "a.bltip";
    const auto b = tmp / "b.bltip";
    speichern_unter(a);
    // The team added before the second save gives b five teams, while a keeps four; the counts
    // show which file is open.
    AddTeam(r(), "Viktoria Lindenberg", "VLB");
    speichern_unter(b);
    // After the save the round is marked saved, so "Neu" asks nothing and needs no answer.
    befehl("Neu1");
    const std::string leer = spieltext(r());

    const auto txt = tmp / "tipps.txt";
    // A dropped file that is not a game file is refused with a message, and the empty round and
    // title stay.
    write_file(txt, "Spieltag 1");
    w().DateienFallengelassen({QUrl::fromLocalFile(q(txt))});
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("Keine Kugelwerk-Datei!")});
    EXPECT_EQ(spieltext(r()), leer);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL"));

    // Two game files open in turn; the second stays open.
    m().texte.clear();
    w().DateienFallengelassen({QUrl::fromLocalFile(q(a)), QUrl::fromLocalFile(q(b))});
    EXPECT_TRUE(m().texte.isEmpty());
    EXPECT_EQ(r().anzahl_teams(), 5);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(b));
    ASSERT_EQ(letzte().size(), 2);
    // The recent files list the newest first: b, then a.
    EXPECT_EQ(letzte()[0]->text(), q(b));
    EXPECT_EQ(letzte()[1]->text(), q(a));

    // A file named on the command line is opened at start.
    w().starten({q(a)});
    EXPECT_TRUE(m().texte.isEmpty());
    EXPECT_EQ(r().anzahl_teams(), 4);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(a));
}

TEST_F(Dateien, DemoSeasonFromTheHelpMenuOpensWithoutAName) {
    runde_bauen();
    // runde_bauen leaves the round unsaved, so the demo command asks first; "Nein" keeps the four
    // teams.
    m().antworten = {false};
    befehl("DemoSaison1");
    EXPECT_EQ(m().texte, QStringList{QStringLiteral(
                             "Daten sind möglicherweise noch nicht gespeichert.\nMöchten Sie "
                             "trotzdem eine neue Datei öffnen?")});
    EXPECT_EQ(r().anzahl_teams(), 4);

    m().texte.clear();
    m().antworten = {true};
    befehl("DemoSaison1");
    EXPECT_EQ(r().anzahl_teams(), 18);
    // The demo opens without a file name: the title has no path and no recent file is added.
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL"));
    EXPECT_TRUE(letzte().isEmpty());
    // Saving asks for a name of the user's own.
    m().texte.clear();
    befehl("Speichern1");
    // The filter list was not cleared, but no dialog opened before this one, so it holds exactly
    // this save dialog's filter.
    EXPECT_EQ(m().filter, QStringList{kFilterSpeichern});
}

TEST_F(Dateien, ExchangeFileOnTheCommandLineMergesIntoTheLastRound) {
    runde_bauen();
    const auto saison = tmp / "saison.bltip";
    speichern_unter(saison);
    // Renaming tipper 1 before the export gives the exchange file a tipper that the saved round
    // does not have.
    r().tipper(1).Name = "Gast";
    const auto gast = tmp / "Gast.blexd";
    ASSERT_TRUE(
        ExportiereAustauschdatei(r(), w().Kompressor, gast.string(), 2, false, w().dialoge()));
    befehl("Neu1");
    m().texte.clear();

    // An exchange file given to starten is merged into the round of the last file, here
    // saison.bltip. The merge adds "Gast" as the third tipper, keeps that file's title and leaves
    // the round unsaved.
    w().starten({q(gast)});
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('|')).toStdString();
    ASSERT_EQ(r().anzahl_tipper(), 3);
    EXPECT_EQ(r().tipper(2).Name, "Gast");
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(saison));
    EXPECT_FALSE(r().Gespeichert);
}

TEST_F(Dateien, RecentFilesOpenTheirFile) {
    runde_bauen();
    // An "&" in the path is a character of the caption, not an accelerator.
    const auto und = tmp / "Meier & Sohn.bltip";
    speichern_unter(und);
    const auto fehlt = tmp / "weg.bltip";
    // A missing path is put into slot 1 of the settings, and the menu is rebuilt from them; the
    // menu lists it even though the file is gone.
    w().einstellungen().LastFiles[1] = fehlt.string();
    w().LetzteDateienMenue();
    ASSERT_EQ(letzte().size(), 2);
    // Each "&" in the caption is doubled, so the menu shows it as a character.
    EXPECT_EQ(letzte()[0]->text(), q(tmp / "Meier && Sohn.bltip"));

    befehl("Neu1");
    letzte()[0]->trigger();
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    EXPECT_EQ(r().anzahl_teams(), 4);

    letzte()[1]->trigger();
    // A missing recent file is reported, and the round and title from the file opened before
    // remain.
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("Datei nicht gefunden!")});
    EXPECT_EQ(r().anzahl_teams(), 4);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(und));
}

TEST_F(Dateien, OverwriteQuestionAndTheSizeDisplay) {
    runde_bauen();
    const auto da = tmp / "da.bltip";
    write_file(da, "vorher");
    // "Nein" to the overwrite question writes nothing: the old content stays, the round stays
    // unsaved, and no name reaches the title.
    m().antworten = {false};
    speichern_unter(da);
    EXPECT_EQ(
        m().texte,
        QStringList{QStringLiteral("Soll die Datei \"da.bltip\" wirklich überschrieben werden?")});
    EXPECT_EQ(read_file(da), "vorher");
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL"));
    // Without the size display the label stays hidden, even though the save was attempted.
    EXPECT_FALSE(w().ControlLabel->isVisible());

    // With the size display on, "Ja" writes and shows the game text's size.
    w().groessenanzeige = true;
    m().antworten = {true};
    speichern_unter(da);
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_NE(read_file(da), "vorher");
    EXPECT_TRUE(w().ControlLabel->isVisible());
    // The label shows the length of the game text, not the size of the file written, which differs
    // from the game text.
    EXPECT_EQ(w().ControlLabel->text(),
              QString::number(spieltext(r()).size()) + QStringLiteral(" Bytes"));
    EXPECT_TRUE(w().speichernKnopf()->isEnabled());
}

// A file that cannot be written is reported with the reason; the round stays
// unsaved and the window is ready for the next try.
TEST_F(Dateien, FailedSaveIsReported) {
    runde_bauen();
    // The folder "fehlt" is never created, so the write must fail with the folder reason.
    const auto ziel = tmp / "fehlt" / "runde.bltip";
    speichern_unter(ziel);
    EXPECT_EQ(m().texte,
              QStringList{QStringLiteral("Kann Datei ") + q(ziel) +
                          QStringLiteral(" nicht schreiben!\nDie Datei oder ihr Ordner existiert "
                                         "nicht.")});
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_TRUE(w().speichernKnopf()->isEnabled());
    // The override cursor set while saving is removed on failure too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The toolbar's "Speichern" takes over what is still being typed.
TEST_F(Dateien, ToolbarSaveTakesPendingInput) {
    runde_bauen();
    const auto ziel = tmp / "runde.bltip";
    speichern_unter(ziel);

    zur_seite(ui::SeiteLiga);
    // The text is typed but not yet committed to the round; the toolbar save must take it over
    // itself.
    tippe("RundennameEdit", QStringLiteral("Goldener Anker"));
    w().speichernKnopf()->trigger();
    EXPECT_EQ(r().Rundenname, "Goldener Anker");
    EXPECT_TRUE(r().Gespeichert);

    zur_seite(ui::SeiteRegeln);
    ui::GridView* g = w().regeln()->TippPunkteGrid;
    g->setFocus();
    // The cell editor is opened and filled but not closed, so the value exists only in the editor
    // when save is pressed.
    g->setCursor(1, 2);
    g->edit(g->currentIndex());
    auto* editor = g->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("5"));
    w().speichernKnopf()->trigger();
    EXPECT_EQ(r().Regeln.TippExaktPunkte[1], 5);
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();

    // Both reached the file.
    befehl("Neu1");
    // "Neu" keeps the rules, so both values are cleared by hand; after opening, they can only have
    // come from the file.
    r().Rundenname.clear();
    r().Regeln.TippExaktPunkte[1] = 0;
    w().DateiOeffnen(q(ziel));
    EXPECT_EQ(r().Rundenname, "Goldener Anker");
    EXPECT_EQ(r().Regeln.TippExaktPunkte[1], 5);
}

// "Neu", a recent file and a dropped file ask before unsaved work goes, as
// "&Öffnen" does; "Nein" leaves round, name and title as they were.
TEST_F(Dateien, UnsavedWorkIsNotThrownAwayUnasked) {
    runde_bauen();
    const auto andere = tmp / "andere.bltip";
    speichern_unter(andere);
    const auto eigene = tmp / "eigene.bltip";
    // Saving twice lists eigene first and andere second, which is the item the case "letzte Datei"
    // triggers.
    speichern_unter(eigene);
    ASSERT_EQ(letzte().size(), 2);
    ASSERT_EQ(letzte()[1]->text(), q(andere));

    struct Fall {
        const char* name;
        std::function<void()> befehl;
        QString frage;
    };
    const Fall faelle[] = {
        {"Neu", [&] { befehl("Neu1"); }, kTrotzdemNeu},
        {"letzte Datei", [&] { letzte()[1]->trigger(); }, kTrotzdemOeffnen},
        {"abgelegt", [&] { w().DateienFallengelassen({QUrl::fromLocalFile(q(andere))}); },
         kTrotzdemOeffnen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const bool ja : {false, true}) {
            // Each pass starts by reopening eigene; the saved flag set at the end of the pass
            // before lets this open go through without asking.
            w().DateiOeffnen(q(eigene));
            r().Rundenname = "Ungespeichert";
            r().Gespeichert = false;
            const std::string vorher = spieltext(r());
            m().texte.clear();
            m().antworten = {ja};
            f.befehl();
            EXPECT_EQ(m().texte, QStringList{f.frage});
            if (!ja) {
                EXPECT_EQ(spieltext(r()), vorher);
                EXPECT_EQ(titel(), QStringLiteral("Kugelwerk BL - ") + q(eigene));
                EXPECT_EQ(w().datei().SpeichernName, eigene.string());
                EXPECT_EQ(w().liga()->TeamListeGrid->text(1, 1), W("Fortuna Südstadt"));
            } else {
                // With "Ja" the round is replaced: "Neu" empties it, and opening andere drops the
                // name "Ungespeichert".
                EXPECT_NE(spieltext(r()), vorher);
            }
            // Marking the round saved keeps the next reopen from asking a question that would take
            // a queued answer.
            r().Gespeichert = true;
        }
    }
}

// "Ja" waits a second, saves as "&Speichern" does and waits three more.
TEST_F(Dateien, ClosingWithUnsavedChanges) {
    struct Fall {
        bool ja;
        bool mit_namen;
        bool geschrieben;
    };
    // Three cases: "Nein" with a file name writes nothing; "Ja" with a name writes; "Ja" without a
    // name opens the save dialog, which is cancelled because no name is queued.
    const Fall faelle[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Ja " << f.ja << ", Name " << f.mit_namen);
        runde_bauen();
        const auto ziel = tmp / "schluss.bltip";
        // Removing the file keeps a file from the case before from counting as this case's save.
        std::filesystem::remove(ziel);
        if (f.mit_namen) speichern_unter(ziel);
        if (!f.mit_namen) {
            m().antworten = {true};  // the round of the case before is not saved
            befehl("Neu1");
        }
        // Without a name there is no file, and the empty string is never compared.
        const std::string vorher = f.mit_namen ? read_file(ziel) : "";
        r().Rundenname = "Geaendert";
        r().Gespeichert = false;
        m().texte.clear();
        m().filter.clear();
        m().antworten = {f.ja};

        // The time around close shows the waits: "Ja" takes at least 4000 ms, one second plus
        // three, and "Nein" takes under 1000 ms.
        QElapsedTimer uhr;
        uhr.start();
        w().close();
        const qint64 ms = uhr.elapsed();
        EXPECT_EQ(m().texte, QStringList{kJetztSpeichern});
        EXPECT_EQ(r().Gespeichert, f.geschrieben);
        if (f.ja) {
            EXPECT_GE(ms, 4000);
        } else {
            EXPECT_LT(ms, 1000);
        }
        // Without a name "Ja" shows the save dialog (cancelled here); with
        // nothing saved the window stays open.
        EXPECT_EQ(m().filter.size(), f.ja && !f.mit_namen ? 1 : 0);
        // The window closes unless "Ja" saved nothing; it stays visible only in the cancelled
        // case.
        EXPECT_EQ(w().isVisible(), f.ja && !f.geschrieben);
        if (f.mit_namen) {
            EXPECT_EQ(read_file(ziel) != vorher, f.geschrieben);
        }
        // Showing the window again lets the next case close it again.
        w().show();
    }
}

}  // namespace
}  // namespace kw::test
