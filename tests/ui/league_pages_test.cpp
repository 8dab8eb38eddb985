// The pages "Liga", "Spieltage" and "Tipper" driven through their controls.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "model/schedule.h"
#include "model/text.h"
#include "ui/fixture_page.h"
#include "ui/grid_widget.h"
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

    // The date editor shows "dd.MM.yy" and stores what was chosen.
    g->setFocus();
    g->setCursor(1, 0);
    g->edit(g->currentIndex());
    auto* datum = g->findChild<QDateEdit*>();
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->displayFormat(), QStringLiteral("dd.MM.yy"));
    datum->setDate(QDate(2024, 8, 23));
    r().Gespeichert = true;
    w().fokusSenke();
    EXPECT_EQ(r().team(0).SpielDatum[1], "23.08.24");
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(g->text(1, 0), "23.08.24");

    // The next pairing without a date starts with the date entered last.
    g->setFocus();
    g->setCursor(2, 0);
    g->edit(g->currentIndex());
    datum = g->findChild<QDateEdit*>();
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->date(), QDate(2024, 8, 23));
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
