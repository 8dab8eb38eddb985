// The pages "Liga", "Spieltage" and "Tipper" driven through their controls.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/schedule.h"
#include "model/text.h"
#include "ui/fixture_page.h"
#include "ui/grid_widget.h"
#include "ui/kickoff_editors.h"
#include "ui/league_page.h"
#include "ui/tipper_page.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

using ui::GridView;

class Seiten : public FensterTest {
  protected:
    void team(const QString& name, const QString& kurz) {
        tippe("NameEdit", name);
        tippe("KurzEdit", kurz);
        klick("NeuInLigaButton");
    }
    // Puts free team `frei` (row of the free-team list) into cell (row, col).
    void setze(int frei, int row, int col) {
        w().spieltage()->TeamListeFuerSpieltagGrid->setCursor(frei, 0);
        w().spieltage()->SpielpaarungGrid->setCursor(row, col);
        klick("EinfuegenButton");
    }
};

TEST_F(Seiten, TeamsAreEnteredAndEdited) {
    zur_seite(ui::SeiteLiga);
    team(QStringLiteral("Fortuna Südstadt"), QStringLiteral("FSÜD1x"));  // sixth character cut
    team(QStringLiteral("Alemannia Nord"), QStringLiteral("ANO"));
    ASSERT_EQ(r().anzahl_teams(), 2);
    EXPECT_EQ(r().team(0).Name, W("Fortuna Südstadt"));
    EXPECT_EQ(r().team(0).KurzName, W("FSÜD1"));
    EXPECT_FALSE(r().Gespeichert);
    GridView* g = w().liga()->TeamListeGrid;
    EXPECT_EQ(g->text(2, 1), "Alemannia Nord");
    EXPECT_TRUE(w().liga()->NameEdit->text().isEmpty());

    // Double-click loads a team; "Zurück" writes the fields back.
    emit g->cellDoubleClicked(2, 1);
    EXPECT_EQ(w().liga()->NameEdit->text(), QStringLiteral("Alemannia Nord"));
    tippe("NameEdit", QStringLiteral("Alemannia Nordhafen"));
    klick("TeamZurueckButton");
    EXPECT_EQ(r().team(1).Name, "Alemannia Nordhafen");
    EXPECT_FALSE(w().liga()->ZurueckButton->isEnabled());

    klick("TeamSortierenButton");
    EXPECT_EQ(r().team(0).Name, "Alemannia Nordhafen");

    // The round's name is taken when its field is left.
    tippe("RundennameEdit", QStringLiteral("Stammtisch"));
    r().Gespeichert = true;
    w().fokusSenke();
    EXPECT_EQ(r().Rundenname, "Stammtisch");
    EXPECT_FALSE(r().Gespeichert);

    g->setCursor(1, 0);
    klick("TeamLoeschenButton");
    ASSERT_EQ(r().anzahl_teams(), 1);
    EXPECT_EQ(r().team(0).Name, W("Fortuna Südstadt"));
}

TEST_F(Seiten, TheLeagueHoldsAtMost150Teams) {
    for (int i = 0; i < kMaxTeams; ++i) AddTeam(r(), "T" + std::to_string(i), "T");
    team(QStringLiteral("Einer zu viel"), QString());
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("Maximale Anzahl an Teams erreicht!")});
    EXPECT_EQ(r().anzahl_teams(), kMaxTeams);
    EXPECT_EQ(w().liga()->NameEdit->text(), QStringLiteral("Einer zu viel"));
}

TEST_F(Seiten, MatchdayIsBuiltAndTheSecondHalfMirrored) {
    for (const char* n : {"Aachen", "Bochum", "Celle", "Dessau"}) AddTeam(r(), n, "");
    w().AktualisiereAlleAnsichten();
    zur_seite(ui::SeiteSpieltage);
    auto* sp = w().spieltage();

    setze(0, 1, 2);                                           // Aachen home in pairing 1
    EXPECT_EQ(sp->SpielpaarungGrid->cursor(), QPoint(3, 1));  // on to the away cell
    setze(0, 1, 3);                                           // Bochum away
    EXPECT_EQ(sp->SpielpaarungGrid->rows(), 3);               // one more, empty row
    EXPECT_EQ(sp->SpielpaarungGrid->cursor(), QPoint(2, 2));
    setze(1, 2, 2);  // Dessau home
    setze(0, 2, 3);  // Celle away
    EXPECT_EQ(sp->TeamListeFuerSpieltagGrid->rows(), 0);
    EXPECT_EQ(sp->SpielpaarungGrid->text(2, 2), "Dessau");
    EXPECT_EQ(r().team(2).Spielpaarung[1], 4);

    // Taking Celle back by double-click puts it into the free list again.
    emit sp->SpielpaarungGrid->cellDoubleClicked(2, 3);
    EXPECT_EQ(sp->TeamListeFuerSpieltagGrid->text(0, 0), "Celle");
    setze(0, 2, 3);

    klick("SpieltagVorButton");
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(sp->SpieltagEdit->text(), QStringLiteral("2"));
    setze(1, 1, 2);  // Bochum home
    setze(0, 1, 3);  // Aachen away
    setze(0, 2, 2);  // Celle home
    setze(0, 2, 3);  // Dessau away
    klick("SpieltagZurueckButton");

    // Mirroring asks first; "Nein" changes nothing.
    m().antworten = {false};
    sp->DualCheck->click();
    EXPECT_EQ(r().Rueckrundenversatz, 0);
    EXPECT_FALSE(sp->DualCheck->isChecked());
    m().antworten = {true};
    sp->DualCheck->click();
    const QString frage = QStringLiteral(
        "Die Festlegung der Rückrunde dual zur Hinrunde kann nicht rückgängig gemacht werden!\n"
        "Soll die Rückrunde jetzt dual angelegt werden?");
    EXPECT_EQ(m().texte, (QStringList{frage, frage}));
    EXPECT_EQ(r().Rueckrundenversatz, 2);
    EXPECT_EQ(AnzahlSpieltage(r()), 4);
    EXPECT_EQ(r().team(1).Spielpaarung[3], 1);  // Bochum now at home against Aachen
    EXPECT_TRUE(sp->DualCheck->isChecked());
    EXPECT_FALSE(sp->DualCheck->isEnabled());
    EXPECT_FALSE(sp->EinfuegenButton->isEnabled());

    // Forward stops at the last defined matchday.
    klick("SpieltagVorButton");
    klick("SpieltagVorButton");
    klick("SpieltagVorButton");
    EXPECT_EQ(r().AktuellerSpieltag, 4);
    EXPECT_FALSE(sp->VorTagButton->isEnabled());
}

TEST_F(Seiten, KickOffDatesAndCopyingTheFirst) {
    for (const char* n : {"Aachen", "Bochum", "Celle", "Dessau"}) AddTeam(r(), n, "");
    SetzeTeam(r(), 1, 0, 1, Seite::Heim);
    SetzeTeam(r(), 1, 1, 1, Seite::Gast);
    SetzeTeam(r(), 1, 2, 2, Seite::Heim);
    SetzeTeam(r(), 1, 3, 2, Seite::Gast);
    w().AktualisiereAlleAnsichten();
    zur_seite(ui::SeiteSpieltage);
    GridView* g = w().spieltage()->SpielpaarungGrid;

    // The date editor shows "dd.MM.yy" and stores what was chosen in its
    // calendar.
    g->setFocus();
    g->setCursor(1, 0);
    g->edit(g->currentIndex());
    auto* datum = g->findChild<ui::DatumEditor*>();
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    datum->kalenderOeffnen();
    ASSERT_TRUE(datum->kalender()->isVisible());
    emit datum->kalender()->clicked(QDate(2024, 8, 23));
    EXPECT_FALSE(datum->kalender()->isVisible());
    r().Gespeichert = true;
    w().fokusSenke();
    EXPECT_EQ(r().team(0).SpielDatum[1], "23.08.24");
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(g->text(1, 0), "23.08.24");

    // The next pairing without a date starts with the date entered last.
    g->setFocus();
    g->setCursor(2, 0);
    g->edit(g->currentIndex());
    datum = g->findChild<ui::DatumEditor*>();
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->text(), QStringLiteral("23.08.24"));
    w().fokusSenke();

    r().team(0).SpielUhrzeit[1] = "15:30";
    r().team(2).SpielDatum[1].clear();
    w().spieltage()->TermineCheck->click();
    EXPECT_EQ(r().team(2).SpielDatum[1], "23.08.24");
    EXPECT_EQ(r().team(2).SpielUhrzeit[1], "15:30");
    EXPECT_FALSE(w().spieltage()->TermineCheck->isChecked());
    EXPECT_TRUE(m().texte.isEmpty());

    // With a single pairing there is nothing to copy.
    klick("SpieltagVorButton");
    SetzeTeam(r(), 2, 0, 1, Seite::Heim);
    w().spieltage()->TermineCheck->click();
    EXPECT_EQ(m().texte,
              QStringList{QStringLiteral("Bitte zuerst die Teams für die Begegnung festlegen!")});
}

// Types `text` into the cell as the organiser does: F2 opens the editor.
// The editor while typing, for a look at it; drueckeEnter leaves it.
QWidget* tippe_in_zelle(GridView* g, int row, int col, const QString& text) {
    g->setFocus();
    g->setCursor(row, col);
    QTest::keyClick(g, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    if (editor == g) return nullptr;
    QTest::keyClicks(editor, text);
    return editor;
}

// Enter commits the cell once the editor has seen the key.
void drueckeEnter(QWidget* editor) {
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

TEST_F(Seiten, KickOffsAreTypedAsOrganisersWriteThem) {
    for (const char* n : {"Aachen", "Bochum"}) AddTeam(r(), n, "");
    SetzeTeam(r(), 1, 0, 1, Seite::Heim);
    SetzeTeam(r(), 1, 1, 1, Seite::Gast);
    w().AktualisiereAlleAnsichten();
    zur_seite(ui::SeiteSpieltage);
    GridView* g = w().spieltage()->SpielpaarungGrid;

    const struct {
        int spalte;
        const char* getippt;
        const char* gespeichert;
    } faelle[] = {
        {0, "23.01.26", "23.01.26"}, {0, "23.1.26", "23.01.26"}, {0, "23.01.2026", "23.01.26"},
        {0, "230126", "23.01.26"},   {0, "24.1.26", "24.01.26"}, {0, "15.08.25", "15.08.25"},
        {1, "15:30", "15:30"},       {1, "1530", "15:30"},       {1, "9:05", "09:05"},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromLatin1(f.getippt);
        QWidget* editor = tippe_in_zelle(g, 1, f.spalte, text);
        ASSERT_NE(editor, nullptr) << f.getippt;
        // The whole text stays in view while it is typed.
        EXPECT_GE(editor->width(), editor->fontMetrics().horizontalAdvance(text) + 8) << f.getippt;
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            EXPECT_EQ(e->cursorPositionAt(QPoint(4, e->height() / 2)), 0) << f.getippt;
        }
        drueckeEnter(editor);
        const std::string& gespeichert =
            f.spalte == 0 ? r().team(0).SpielDatum[1] : r().team(0).SpielUhrzeit[1];
        EXPECT_EQ(gespeichert, f.gespeichert) << f.getippt;
        EXPECT_EQ(g->text(1, f.spalte), f.gespeichert) << f.getippt;
    }
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();

    // What is no date or no time is refused with a message, and nothing changes.
    const struct {
        int spalte;
        const char* getippt;
        const char* meldung;
    } falsch[] = {
        {0, "31.02.26",
         "'31.02.26' ist kein gültiges Datum. Bitte als TT.MM.JJ eingeben, z. B. 23.01.26."},
        {0, "ab", "'ab' ist kein gültiges Datum. Bitte als TT.MM.JJ eingeben, z. B. 23.01.26."},
        {1, "25:00", "'25:00' ist keine gültige Uhrzeit. Bitte als HH:MM eingeben, z. B. 15:30."},
    };
    for (const auto& f : falsch) {
        m().texte.clear();
        r().Gespeichert = true;
        QWidget* editor = tippe_in_zelle(g, 1, f.spalte, QString::fromLatin1(f.getippt));
        ASSERT_NE(editor, nullptr) << f.getippt;
        drueckeEnter(editor);
        EXPECT_EQ(m().texte, QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_EQ(r().team(0).SpielDatum[1], "15.08.25");
        EXPECT_EQ(r().team(0).SpielUhrzeit[1], "09:05");
        EXPECT_EQ(g->text(1, 0), "15.08.25");
        EXPECT_TRUE(r().Gespeichert);
    }

    // The cursor keys step the day, the minute, and with the cursor in front
    // of the colon the hour.
    QWidget* datum = tippe_in_zelle(g, 1, 0, QStringLiteral("31.12.25"));
    ASSERT_NE(datum, nullptr);
    QTest::keyClick(datum, Qt::Key_Up);
    drueckeEnter(datum);
    EXPECT_EQ(r().team(0).SpielDatum[1], "01.01.26");
    QWidget* zeit = tippe_in_zelle(g, 1, 1, QStringLiteral("1559"));
    ASSERT_NE(zeit, nullptr);
    QTest::keyClick(zeit, Qt::Key_Up);
    QTest::keyClick(zeit, Qt::Key_Home);
    QTest::keyClick(zeit, Qt::Key_Up);
    drueckeEnter(zeit);
    EXPECT_EQ(r().team(0).SpielUhrzeit[1], "17:00");
}

TEST_F(Seiten, EnterInTheFormsAddsOrTakesOverTheEdit) {
    zur_seite(ui::SeiteLiga);
    auto* neu = finde<QPushButton>("NeuInLigaButton");
    auto* zurueck = finde<QPushButton>("TeamZurueckButton");
    tippe("NameEdit", QStringLiteral("Fortuna Südstadt"));
    EXPECT_TRUE(neu->isDefault());
    tippe("KurzEdit", QStringLiteral("FSÜ"));
    QTest::keyClick(finde<QLineEdit>("KurzEdit"), Qt::Key_Return);
    ASSERT_EQ(r().anzahl_teams(), 1);
    EXPECT_EQ(r().team(0).KurzName, W("FSÜ"));
    EXPECT_TRUE(finde<QLineEdit>("NameEdit")->text().isEmpty());

    // While a team is edited, Enter takes the change over instead of adding.
    w().liga()->TeamListeGrid->setCursor(1, 0);
    klick("TeamEditierenButton");
    tippe("NameEdit", QStringLiteral("Fortuna Nord"));
    EXPECT_TRUE(zurueck->isDefault());
    EXPECT_FALSE(neu->isDefault());
    QTest::keyClick(finde<QLineEdit>("NameEdit"), Qt::Key_Return);
    ASSERT_EQ(r().anzahl_teams(), 1);
    EXPECT_EQ(r().team(0).Name, "Fortuna Nord");
    EXPECT_FALSE(zurueck->isEnabled());

    // Outside the form there is no default.
    tippe("RundennameEdit", QStringLiteral("Runde"));
    EXPECT_FALSE(neu->isDefault());

    zur_seite(ui::SeiteTipper);
    tippe("TippernameEdit", QStringLiteral("Hans"));
    tippe("EmailEdit", QStringLiteral("hans@example.de"));
    EXPECT_TRUE(finde<QPushButton>("NeuInGemeinschaftButton")->isDefault());
    QTest::keyClick(finde<QLineEdit>("EmailEdit"), Qt::Key_Return);
    ASSERT_EQ(r().anzahl_tipper(), 1);
    EXPECT_EQ(r().tipper(0).Name, "Hans");
    EXPECT_EQ(r().tipper(0).Email, "hans@example.de");
}

TEST_F(Seiten, TippersAreCheckedWhenAdded) {
    zur_seite(ui::SeiteTipper);
    tippe("TippernameEdit", QStringLiteral("  Hans  "));
    tippe("KennwortEdit", QStringLiteral("geheim"));
    tippe("EmailEdit", QStringLiteral("hans@example.de"));
    klick("NeuInGemeinschaftButton");
    ASSERT_EQ(r().anzahl_tipper(), 1);
    EXPECT_EQ(r().tipper(0).Name, "Hans");
    EXPECT_EQ(r().tipper(0).Passwort, "geheim");
    EXPECT_EQ(w().tipper()->TipperListeGrid->text(1, 1), "Hans");

    tippe("TippernameEdit", QStringLiteral("Hans"));
    klick("NeuInGemeinschaftButton");
    tippe("TippernameEdit", QStringLiteral("Grete"));
    tippe("EmailEdit", QStringLiteral("grete@localhost"));
    klick("NeuInGemeinschaftButton");
    EXPECT_EQ(m().texte, (QStringList{QStringLiteral("Der Tippername ist schon vergeben!"),
                                      QStringLiteral("Ungültiges Format der E-Mailadresse!")}));
    EXPECT_EQ(r().anzahl_tipper(), 1);

    // Editing shows the password as stars and keeps it when they stay.
    tippe("EmailEdit", QString());
    w().tipper()->TipperListeGrid->setCursor(1, 0);
    klick("TipperEditierenButton");
    EXPECT_EQ(w().tipper()->KennwortEdit->text(), QStringLiteral("******"));
    tippe("TippernameEdit", QStringLiteral("Hans M."));
    EXPECT_EQ(w().tipper()->NameEdit->text(), QStringLiteral("Hans M."));
    klick("TipperEditZurueckButton");
    EXPECT_EQ(r().tipper(0).Name, "Hans M.");
    EXPECT_EQ(r().tipper(0).Passwort, "geheim");

    // A deletion keeps the results page on the same number while it is valid.
    AddTipper(r(), "Grete", "", "");
    w().ZeigeTipperliste();
    w().AktuellerTipper = 1;
    w().tipper()->TipperListeGrid->setCursor(2, 0);
    klick("TipperLoeschenButton");
    EXPECT_EQ(w().AktuellerTipper, -1);
}

}  // namespace
}  // namespace kw::test
