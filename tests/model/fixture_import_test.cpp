/*
 * Covers the two-step import of a fixture source. PlaneSpielplan compares a Spielplan with a round
 * without touching it and returns a Spielplanabgleich with hints, log lines, a team assignment and
 * whether it can be applied. UebernimmSpielplan then writes that plan into the round and clears
 * Gespeichert. Quelle builds sources in a few lines, and runde_mit_spielplan gives a round as a
 * first import leaves it, so later tests can feed changed sources. The tests cover first builds,
 * updates, matching teams by name, by hand and from memory, refused sources, short names and the
 * Rundenzusatz text store.
 */
#include "model/fixture_import.h"

#include <gtest/gtest.h>

#include "model/error.h"
#include "model/round_extras.h"
#include "model/schedule.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// A source in a few lines: teams "id:Name:Kurz", matches added one by one.
struct Quelle {
    // Teams and matches in the order they are added. A match's Heim and Gast are indices into
    // Teams.
    Spielplan plan;

    Quelle& team(const std::string& id, const std::string& name, const std::string& kurz = "") {
        // Names go into the plan converted from UTF-8 to cp1252, the encoding the round keeps, so
        // the tests can be written in UTF-8.
        plan.Teams.push_back({id, utf8_to_cp1252(name), utf8_to_cp1252(kurz)});
        return *this;
    }
    // Linear search by id. An unknown id throws, so the test aborts instead of using a bad index.
    int index(const std::string& id) const {
        for (std::size_t i = 0; i < plan.Teams.size(); ++i)
            if (plan.Teams[i].Kennung == id) return static_cast<int>(i);
        throw std::invalid_argument(id);
    }
    // "2025-08-22T20:30" and a state; tore/gegentore for a final score.
    Quelle& spiel(int d, const std::string& heim, const std::string& gast,
                  const std::string& zeitpunkt, Spielstand stand = Spielstand::Offen, int tore = -1,
                  int gegentore = -1, const std::string& andere = "") {
        SpielplanSpiel s;
        // Ids come from the match count, so the first match gets "1000" and the second "1001".
        s.Kennung = std::to_string(plan.Spiele.size() + 1000);
        s.Spieltag = d;
        s.Heim = index(heim);
        s.Gast = index(gast);
        s.Zeitpunkt = zeitpunkt;
        // Splits the ISO text by position: "2025-08-22T20:30" gives the date "22.08.25"
        // (characters 8–9, 5–6 and 2–3) and the time "20:30" (characters 11–15). An empty text
        // leaves both fields unset.
        if (!zeitpunkt.empty()) {
            s.Datum = zeitpunkt.substr(8, 2) + "." + zeitpunkt.substr(5, 2) + "." +
                      zeitpunkt.substr(2, 2);
            s.Uhrzeit = zeitpunkt.substr(11, 5);
        }
        s.Stand = stand;
        // Goals are only set for a final score; other states keep the defaults of SpielplanSpiel.
        if (stand == Spielstand::Endergebnis) s.Tore = tore, s.GegenTore = gegentore;
        s.AndereErgebnisse = utf8_to_cp1252(andere);
        plan.Spiele.push_back(s);
        return *this;
    }
};

// Four teams whose ids are out of name order. München has no short name, so its short name has to
// come from the full name.
Quelle vier_teams() {
    Quelle q;
    q.team("40", "Zwickau United", "Zwickau")
        .team("7", "Aachen", "AAC")
        .team("9", "München", "")
        .team("3", "Bochum 04", "Boch");
    return q;
}

// Turns the round's cp1252 texts back into UTF-8 so they can be compared with the literals here.
std::string u(const std::string& cp1252) {
    return cp1252_to_utf8(cp1252);
}

TEST(FixtureImport, EmptyRoundGetsTeamsPairingsDatesAndFinalScores) {
    Quelle q = vier_teams();
    // Listed out of kick-off order: numbering follows the kick-off.
    q.spiel(1, "9", "3", "2025-08-23T15:30", Spielstand::Endergebnis, 2, 1)
        .spiel(1, "40", "7", "2025-08-22T20:30", Spielstand::OhneEndergebnis, -1, -1,
               "„nach Verlängerung“")
        .spiel(2, "7", "9", "2025-08-30T15:30")
        .spiel(2, "3", "40", "");
    RundeBauer b;
    TTipprunde& r = b.runde();
    const Spielplanabgleich a = PlaneSpielplan(r, q.plan);
    ASSERT_TRUE(a.Neuaufbau);
    ASSERT_TRUE(a.anwendbar());
    EXPECT_TRUE(r.Teams.empty()) << "planning changes nothing";
    // The one hint is the match that finished without a final score; the scored match gives no
    // hint.
    ASSERT_EQ(a.Hinweise.size(), 1u);
    EXPECT_EQ(u(a.Hinweise[0]),
              "1. Spieltag, Zwickau United - Aachen: beendet, aber ohne Endergebnis (nur „nach "
              "Verlängerung“); nicht übernommen.");

    UebernimmSpielplan(r, q.plan, a);
    EXPECT_FALSE(r.Gespeichert);
    // Teams are sorted by name after applying. Id 7 "Aachen" therefore becomes index 0 and id 40
    // "Zwickau United" index 3, as the assignment checked at the end confirms.
    ASSERT_EQ(r.anzahl_teams(), 4);
    // Alphabetical, short names at most 5 characters.
    const std::pair<const char*, const char*> teams[] = {{"Aachen", "AAC"},
                                                         {"Bochum 04", "Boch"},
                                                         {"München", "Münch"},
                                                         {"Zwickau United", "Zwick"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(u(r.team(i).Name), teams[i].first);
        EXPECT_EQ(u(r.team(i).KurzName), teams[i].second);
    }
    ASSERT_EQ(r.Paarungen[1].size(), 2u);
    // Friday's 20:30 match comes first on matchday 1, even though the source lists it second.
    const TPaarung& m1 = r.Paarungen[1][0];
    EXPECT_EQ(u(m1.Heim->Name), "Zwickau United");
    EXPECT_EQ(u(m1.Gast->Name), "Aachen");
    EXPECT_EQ(m1.Heim->SpielDatum[1], "22.08.25");
    EXPECT_EQ(m1.Heim->SpielUhrzeit[1], "20:30");
    EXPECT_FALSE(resultat(m1, 1).vorhanden()) << "finished without final score stays open";
    const TPaarung& m2 = r.Paarungen[1][1];
    EXPECT_EQ(u(m2.Heim->Name), "München");
    EXPECT_EQ(resultat(m2, 1).heim, 2);
    EXPECT_EQ(resultat(m2, 1).gast, 1);
    // The score is kept per team: for München's 2:1, the away side Bochum has Tore 1 and GegenTore
    // 2.
    EXPECT_EQ(m2.Gast->Tore[1], 1);
    EXPECT_EQ(m2.Gast->GegenTore[1], 2);
    // A match without a kick-off comes after the timed ones of its matchday.
    ASSERT_EQ(r.Paarungen[2].size(), 2u);
    EXPECT_EQ(u(r.Paarungen[2][0].Heim->Name), "Aachen");
    EXPECT_EQ(u(r.Paarungen[2][1].Heim->Name), "Bochum 04");
    EXPECT_EQ(r.Paarungen[2][1].Heim->SpielDatum[2], "");
    EXPECT_EQ(AnzahlSpieltage(r), 2);
    // The round remembers the source's ids of its teams.
    const Teamzuordnung z = ErinnerteZuordnung(r, "OpenLigaDB");
    EXPECT_EQ(z.at("40"), 3);
    EXPECT_EQ(z.at("7"), 0);
}

// The round as the first import left it, with the teams' names.
std::unique_ptr<TTipprunde> runde_mit_spielplan(Quelle& q) {
    // Plans and applies q on an empty round, then marks it saved. Later tests can then see whether
    // planning or applying an update clears Gespeichert.
    RundeBauer b;
    auto r = b.release();
    UebernimmSpielplan(*r, q.plan, PlaneSpielplan(*r, q.plan));
    r->Gespeichert = true;
    return r;
}

TEST(FixtureImport, UpdateChangesDatesAndResultsAndLogsThem) {
    Quelle q = vier_teams();
    q.spiel(1, "40", "7", "2025-08-22T20:30").spiel(1, "9", "3", "2025-08-23T15:30");
    auto r = runde_mit_spielplan(q);

    Quelle neu = vier_teams();
    neu.spiel(1, "40", "7", "2025-08-22T20:30", Spielstand::Endergebnis, 0, 3)
        .spiel(1, "9", "3", "2025-08-24T17:30");
    // Planning against an imported round is an update, not a rebuild. The new score and the moved
    // kick-off each give one log line.
    const Spielplanabgleich a = PlaneSpielplan(*r, neu.plan);
    ASSERT_FALSE(a.Neuaufbau);
    ASSERT_TRUE(a.anwendbar());
    ASSERT_EQ(a.Protokoll.size(), 2u);
    EXPECT_EQ(u(a.Protokoll[0]), "1. Spieltag, Zwickau United - Aachen: Ergebnis 0:3 (bisher -:-)");
    EXPECT_EQ(u(a.Protokoll[1]),
              "1. Spieltag, München - Bochum 04: Termin 24.08.25 17:30 (bisher 23.08.25 15:30)");
    // Planning alone leaves the round saved; only applying marks it as modified.
    EXPECT_TRUE(r->Gespeichert);
    UebernimmSpielplan(*r, neu.plan, a);
    EXPECT_FALSE(r->Gespeichert);
    EXPECT_EQ(resultat(r->Paarungen[1][0], 1).gast, 3);
    EXPECT_EQ(r->Paarungen[1][1].Heim->SpielUhrzeit[1], "17:30");

    // The same answer again changes nothing.
    const Spielplanabgleich b = PlaneSpielplan(*r, neu.plan);
    // Planning the same source again changes nothing and logs only "Keine Änderungen.".
    EXPECT_FALSE(b.aendert_etwas());
    ASSERT_EQ(b.Protokoll.size(), 1u);
    EXPECT_EQ(u(b.Protokoll[0]), "Keine Änderungen.");
}

TEST(FixtureImport, CorrectedAndOpenResults) {
    Quelle q = vier_teams();
    q.spiel(1, "40", "7", "2025-08-22T20:30", Spielstand::Endergebnis, 1, 1)
        .spiel(1, "9", "3", "2025-08-23T15:30", Spielstand::Endergebnis, 2, 2);
    auto r = runde_mit_spielplan(q);
    Quelle neu = vier_teams();
    // A correction is taken; a match shown as open again keeps its result;
    // finished without final score is reported and keeps it too.
    neu.spiel(1, "40", "7", "2025-08-22T20:30", Spielstand::Endergebnis, 2, 1)
        .spiel(1, "9", "3", "2025-08-23T15:30", Spielstand::OhneEndergebnis);
    const Spielplanabgleich a = PlaneSpielplan(*r, neu.plan);
    // Only the corrected 2:1 counts as a result change. Bochum's match keeps its 2:2 after
    // applying, as checked below.
    ASSERT_EQ(a.Ergebnisse.size(), 1u);
    EXPECT_EQ(u(a.Protokoll[0]), "1. Spieltag, Zwickau United - Aachen: Ergebnis 2:1 (bisher 1:1)");
    ASSERT_EQ(a.Hinweise.size(), 1u);
    EXPECT_EQ(
        u(a.Hinweise[0]),
        "1. Spieltag, München - Bochum 04: beendet, aber ohne Endergebnis; nicht übernommen.");
    UebernimmSpielplan(*r, neu.plan, a);
    EXPECT_EQ(resultat(r->Paarungen[1][1], 1).heim, 2);
    EXPECT_EQ(resultat(r->Paarungen[1][1], 1).gast, 2);

    Quelle offen = vier_teams();
    offen.spiel(1, "40", "7", "2025-08-22T20:30").spiel(1, "9", "3", "2025-08-23T15:30");
    // A source that shows both matches open again plans no change, so existing results are not
    // cleared.
    EXPECT_FALSE(PlaneSpielplan(*r, offen.plan).aendert_etwas());
}

TEST(FixtureImport, PairingsOfTheRoundStayAndMismatchesAreReported) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum 04", "München", "Zwickau United"})
        .spieltag(1, "Aachen-Zwickau United, München-Bochum 04")
        .spieltag(2, "Aachen-München");
    Quelle q = vier_teams();
    q.spiel(1, "40", "7", "2025-08-22T20:30", Spielstand::Endergebnis, 1, 0)    // reversed
        .spiel(1, "9", "3", "2025-08-23T15:30", Spielstand::Endergebnis, 3, 0)  // as in the round
        .spiel(2, "3", "40", "2025-08-30T15:30");                               // not in the round
    // The source has Zwickau at home where the round has Aachen, so that result is reported and
    // not taken. The matchday-2 pairing is not in the round and is reported too. Only München's
    // 3:0 is taken, and no pairing is planned.
    const Spielplanabgleich a = PlaneSpielplan(b.runde(), q.plan);
    ASSERT_TRUE(a.anwendbar());
    ASSERT_EQ(a.Hinweise.size(), 2u);
    EXPECT_EQ(u(a.Hinweise[0]),
              "1. Spieltag, Zwickau United - Aachen: Heimrecht in der Tipprunde vertauscht; nicht "
              "übernommen.");
    EXPECT_EQ(u(a.Hinweise[1]),
              "2. Spieltag, Bochum 04 - Zwickau United: nicht im Spielplan der Tipprunde; nicht "
              "übernommen.");
    EXPECT_TRUE(a.Paarungen.empty());
    ASSERT_EQ(a.Ergebnisse.size(), 1u);
}

TEST(FixtureImport, EmptyMatchdayOfAnUnmirroredRoundIsFilledIn) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum 04", "München", "Zwickau United"})
        .spieltag(1, "Zwickau United-Aachen, München-Bochum 04");
    Quelle q = vier_teams();
    q.spiel(1, "40", "7", "2025-08-22T20:30").spiel(1, "9", "3", "2025-08-23T15:30");
    q.spiel(2, "7", "9", "2025-08-30T15:30", Spielstand::Endergebnis, 1, 2)
        .spiel(2, "3", "40", "2025-08-29T20:30");
    TTipprunde& r = b.runde();
    const Spielplanabgleich a = PlaneSpielplan(r, q.plan);
    UebernimmSpielplan(r, q.plan, a);
    // The empty matchday 2 is filled in kick-off order: Friday's Bochum match comes before
    // Saturday's Aachen match, whose 1:2 is stored as Aachen's Tore.
    ASSERT_EQ(r.Paarungen[2].size(), 2u);
    EXPECT_EQ(u(r.Paarungen[2][0].Heim->Name), "Bochum 04");
    EXPECT_EQ(r.Paarungen[2][1].Heim->Tore[2], 1);

    // Mirrored, the schedule is frozen: the matchday is reported instead.
    RundeBauer m;
    m.teams({"Aachen", "Bochum 04", "München", "Zwickau United"})
        .spieltag(1, "Zwickau United-Aachen, München-Bochum 04");
    // An offset other than zero makes the round count as mirrored, so matchday 2 is not filled in.
    m->Rueckrundenversatz = 1;
    const Spielplanabgleich am = PlaneSpielplan(m.runde(), q.plan);
    EXPECT_TRUE(am.Paarungen.empty());
    EXPECT_EQ(u(am.Hinweise.at(0)), "2. Spieltag fehlt in der Tipprunde; nicht übernommen.");
}

TEST(FixtureImport, TeamsAreMatchedByNameKeyByHandAndByMemory) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum-04", "Muenchen", "Zwickau"})
        .spieltag(1, "Zwickau-Aachen, Muenchen-Bochum-04");
    Quelle q = vier_teams();
    q.spiel(1, "40", "7", "2025-08-22T20:30", Spielstand::Endergebnis, 1, 0)
        .spiel(1, "9", "3", "2025-08-23T15:30");
    TTipprunde& r = b.runde();
    r.Gespeichert = true;
    // "München" finds "Muenchen" through the name key; "Bochum 04" does not
    // find "Bochum-04", nor "Zwickau United" "Zwickau".
    Spielplanabgleich a = PlaneSpielplan(r, q.plan);
    // Two source teams have no match, so the plan cannot be applied; id 9 has found München at
    // index 2.
    ASSERT_FALSE(a.anwendbar());
    EXPECT_EQ(a.Zuordnung.at("9"), 2);
    EXPECT_EQ(u(a.meldung_nicht_anwendbar(q.plan)),
              "Diese Teams von OpenLigaDB sind keinem Team der Tipprunde zugeordnet: Zwickau "
              "United, Bochum 04.");
    // Applying a plan that cannot be applied throws and leaves the round saved.
    EXPECT_THROW(UebernimmSpielplan(r, q.plan, a), Fehler);
    EXPECT_TRUE(r.Gespeichert);

    // The hand assignment maps id 40 to Zwickau (3) and id 3 to Bochum-04 (1).
    a = PlaneSpielplan(r, q.plan, {{"40", 3}, {"3", 1}});
    ASSERT_TRUE(a.anwendbar());
    UebernimmSpielplan(r, q.plan, a);
    // Zwickau's 1:0 home win is stored at index 3.
    EXPECT_EQ(r.team(3).Tore[1], 1);
    // Remembered in the round: the next import needs no hand.
    const Spielplanabgleich c = PlaneSpielplan(r, q.plan);
    EXPECT_TRUE(c.anwendbar());
    EXPECT_EQ(c.Zuordnung.at("40"), 3);
    // ... also after sorting the teams, since the team is remembered by name.
    SortTeams(r);
    EXPECT_TRUE(PlaneSpielplan(r, q.plan).anwendbar());
}

TEST(FixtureImport, ByHandWinsOverEqualNames) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum 04", "München", "Zwickau United"});
    Quelle q = vier_teams();
    q.spiel(1, "40", "7", "");
    // The user says id 7 is "Bochum 04": "Aachen" is then free for nobody,
    // and id 3 (Bochum 04 by name) finds its team taken.
    const Spielplanabgleich a = PlaneSpielplan(b.runde(), q.plan, {{"7", 1}});
    EXPECT_EQ(a.Zuordnung.at("7"), 1);
    ASSERT_EQ(a.NichtZugeordnet.size(), 1u);
    // The one team left unassigned is id 3.
    EXPECT_EQ(q.plan.Teams[static_cast<std::size_t>(a.NichtZugeordnet[0])].Kennung, "3");
}

TEST(FixtureImport, SourcesThatCannotGoIntoARound) {
    RundeBauer b;
    Quelle zweimal = vier_teams();
    // Zwickau (id 40) is in two matches of matchday 3, and planning refuses that with Fehler.
    zweimal.spiel(3, "40", "7", "").spiel(3, "9", "40", "");
    try {
        PlaneSpielplan(b.runde(), zweimal.plan);
        FAIL();
    } catch (const Fehler& f) {
        EXPECT_EQ(u(f.what()), "Zwickau United spielt laut OpenLigaDB am 3. Spieltag zweimal.");
    }
    Quelle viele;
    // 151 teams is one more than the 150 a round holds.
    for (int i = 0; i < 151; ++i) viele.team(std::to_string(i), "Team " + std::to_string(i));
    try {
        PlaneSpielplan(b.runde(), viele.plan);
        FAIL();
    } catch (const Fehler& f) {
        EXPECT_EQ(u(f.what()), "OpenLigaDB liefert 151 Teams; eine Tipprunde fasst höchstens 150.");
    }
    // Neither refused plan changed the round.
    EXPECT_TRUE(b->Teams.empty());
}

TEST(FixtureImport, ShortNames) {
    // Each case lists source short name, full name and expected result. An empty short name falls
    // back to the full name, blanks, dots and dashes are dropped ("1. FC K." gives "1FCK",
    // "St.-Pauli" gives "StPau"), and at most 5 characters are kept.
    const struct {
        const char *kurz, *name, *erwartet;
    } faelle[] = {
        {"BVB", "Borussia", "BVB"},         {"Leverkusen", "Bayer", "Lever"},
        {"1. FC K.", "1. FC Köln", "1FCK"}, {"", "Mainz", "Mainz"},
        {"", "Hertha BSC", "Herth"},        {"  Köln  ", "x", "Köln"},
        {"St.-Pauli", "x", "StPau"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(u(KurznameAus(utf8_to_cp1252(f.kurz), utf8_to_cp1252(f.name))), f.erwartet)
            << f.kurz << " / " << f.name;
}

TEST(FixtureImport, EqualShortNamesAreMadeDistinct) {
    Quelle q;
    // Three teams whose short names all cut to "Borus". The first keeps it; each later one gets a
    // counter in place of the last character ("Boru2", "Boru3").
    q.team("1", "Borussia A", "Borussia").team("2", "Borussia B", "Borussia");
    q.team("3", "Borussia C", "Borussia");
    q.spiel(1, "1", "2", "");
    RundeBauer b;
    TTipprunde& r = b.runde();
    UebernimmSpielplan(r, q.plan, PlaneSpielplan(r, q.plan));
    EXPECT_EQ(r.team(0).KurzName, "Borus");
    EXPECT_EQ(r.team(1).KurzName, "Boru2");
    EXPECT_EQ(r.team(2).KurzName, "Boru3");
}

TEST(RoundExtras, EntriesSurviveEscapingAndForeignTextIsKept) {
    TTipprunde r;
    Rundenzusatz z;
    // Separators, percent signs and line breaks in a value must read back unchanged while the
    // stored text stays on one line.
    z.setze("OpenLigaDB.Team.40", "A;B=C%D\r\nE");
    z.setze("Erinnerung.Spieltag", "5");
    z.speichere_in(r);
    // Writing changed entries marks the round as modified.
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(r.SpaceString.find_first_of("\r\n"), std::string::npos) << "one line of the file";
    const Rundenzusatz zurueck = Rundenzusatz::aus(r);
    EXPECT_EQ(zurueck.wert("OpenLigaDB.Team.40"), "A;B=C%D\r\nE");
    EXPECT_EQ(zurueck.mit_praefix("OpenLigaDB.Team.").size(), 1u);
    EXPECT_EQ(zurueck.wert("fehlt"), std::nullopt);

    // A text from elsewhere is kept whole beside the new entries.
    const Rundenzusatz fremd = Rundenzusatz::aus_text("irgendwas;x=1");
    // A text without the KWZ1 header is kept whole under the key "Frei".
    EXPECT_EQ(fremd.wert("Frei"), "irgendwas;x=1");
    // A broken escape stays as it stands.
    EXPECT_EQ(Rundenzusatz::aus_text("KWZ1;a=%4;b=%41").wert("a"), "%4");
    // A complete escape in the same text is still decoded.
    EXPECT_EQ(Rundenzusatz::aus_text("KWZ1;a=%4;b=%41").wert("b"), "A");
    // Writing the same entries again leaves the round saved.
    TTipprunde s;
    s.SpaceString = zurueck.text();
    // The round's text already matches the entries, so writing them does not clear Gespeichert.
    zurueck.speichere_in(s);
    EXPECT_TRUE(s.Gespeichert);
}

}  // namespace
}  // namespace kw
