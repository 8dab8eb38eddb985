// "Tipps nach Anpfiff nicht annehmen" in the import: a text sent after a
// match's kick-off leaves that match's stored tip (and a joker on or to it,
// and the matchday-goals tip once the matchday has begun) and says so per
// match; the other matches are taken. Off, or without a time of sending,
// everything is taken as before.
#include <gtest/gtest.h>

#include <ctime>

#include "intake/clipboard_import.h"
#include "intake/tip_parser.h"
#include "model/kickoff.h"
#include "model/text.h"
#include "model/tip_closing.h"
#include "support/round_builder.h"
#include "support/text_checks.h"

namespace kw {
namespace {

using test::berichte_text;
using test::tipps_text;

// Builds a form mail for matchday 1. Each team field takes one character of tipps in order, so
// "210030" becomes 2:1, 0:0 and 3:0. It then adds the joker's match number, the matchday goals,
// and Hans's name and password.
std::string formular(const std::string& tipps, int joker, int tore = 0) {
    std::string t =
        "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
        "<=== von hier ab ===>\r\nSpieltag=1\r\n";
    const char* teams[] = {"Aachen", "Bochum", "Celle", "Dessau", "Essen", "Fulda"};
    for (int i = 0; i < 6; ++i)
        t += "Tipp_" + std::to_string(i + 1) + ";" + teams[i] + "=" + tipps.substr(i, 1) + "\r\n";
    t += "Joker=" + std::to_string(joker) + "\r\n";
    t += "Spieltagtore=" + std::to_string(tore) + "\r\n";
    return t + "Tipper=Hans\r\nCode=geheim\r\nAbgeschickt=Senden\r\n";
}

class NachAnpfiff : public ::testing::Test {
  protected:
    test::RundeBauer b;
    // Saturday 15:30 and 18:30, Sunday 17:30 (summer time).
    const std::int64_t samstag = *DeutscheZeitInUTC(2024, 8, 24, 15, 30);
    NachAnpfiff() {
        b.teams({"Aachen", "Bochum", "Celle", "Dessau", "Essen", "Fulda"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau, Essen-Fulda")
            .termin(1, 1, "24.08.24", "15:30")
            .termin(1, 2, "24.08.24", "18:30")
            .termin(1, 3, "25.08.24", "17:30")
            .tipper("Hans", "hans@example.org", "geheim");
        b->Regeln.Joker = 1;
        b->Regeln.SpieltagTorePunkte() = 2;
        // Hans starts with 1:1 2:2 3:3, the joker on match 1 and 9 matchday goals, both stored on
        // the first tip, with the lock switched on.
        b.tipps("Hans", 1, "1:1 2:2 3:3");
        hans().Tipps[1][0].Joker = 1;
        hans().Tipps[1][0].Spieltagtore = 9;
        SetzeTippsNachAnpfiffGesperrt(b.runde(), true);
    }
    TTipper& hans() { return b.tipper_named("Hans"); }

    // Message number 4 shows up as "#4" in every report, and gesendet is passed on as the time of
    // sending, where nullopt means none is known.
    TippImport lies(const std::string& text, std::optional<std::int64_t> gesendet,
                    bool protokoll = true) {
        TippImportParameter p;
        p.Protokollmodus = protokoll;
        p.Nachricht = 4;
        p.Absendezeit = gesendet;
        auto zeilen = ZeilenAusText(text);
        return TippTextImport(b.runde(), zeilen, p);
    }
};

TEST_F(NachAnpfiff, KicksOffCloseTheirMatchesOnly) {
    // Each case sends the same text at a different moment, with the lock on or off, and lists
    // Hans's tips and the reports expected afterwards.
    struct Fall {
        const char* wann;
        std::optional<std::int64_t> gesendet;
        bool an;
        const char* tipps;
        const char* berichte;
    } faelle[] = {
        {"before the first kick-off", samstag - 60, true, "2:1 0:0* 3:0", ""},
        {"at the first kick-off", samstag, true, "1:1* 0:0 3:0",
         "[log] Nachricht #4: Spiel 1 (Aachen - Bochum) war beim Absenden schon angepfiffen: "
         "Tipp von Hans nicht übernommen, der bisherige bleibt.\n"
         "[log] Nachricht #4: Joker von Hans nicht geändert: Spiel 1 (Aachen - Bochum) war beim "
         "Absenden schon angepfiffen.\n"
         "[log] Nachricht #4: Spieltagtore von Hans nicht geändert: der Spieltag war beim "
         "Absenden schon angepfiffen.\n"},
        {"after both Saturday matches", samstag + 3 * 3600 + 60, true, "1:1* 2:2 3:0",
         "[log] Nachricht #4: Spiel 1 (Aachen - Bochum) war beim Absenden schon angepfiffen: "
         "Tipp von Hans nicht übernommen, der bisherige bleibt.\n"
         "[log] Nachricht #4: Spiel 2 (Celle - Dessau) war beim Absenden schon angepfiffen: "
         "Tipp von Hans nicht übernommen, der bisherige bleibt.\n"
         "[log] Nachricht #4: Joker von Hans nicht geändert: Spiel 1 (Aachen - Bochum) war beim "
         "Absenden schon angepfiffen.\n"
         "[log] Nachricht #4: Spieltagtore von Hans nicht geändert: der Spieltag war beim "
         "Absenden schon angepfiffen.\n"},
        {"setting off", samstag + 86400 * 2, false, "2:1 0:0* 3:0", ""},
        {"no time of sending", std::nullopt, true, "2:1 0:0* 3:0", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wann);
        // The stored state is reset for every case, because an earlier case may have taken the
        // text's tips.
        b.tipps("Hans", 1, "1:1 2:2 3:3");
        hans().Tipps[1][0].Joker = 1;
        hans().Tipps[1][0].Spieltagtore = 9;
        SetzeTippsNachAnpfiffGesperrt(b.runde(), f.an);
        // The text moves the joker from match 1 to match 2.
        const TippImport e = lies(formular("210030", 2, 5), f.gesendet);
        // The import reports the same result and counts as taken even when some matches keep their
        // old tips.
        EXPECT_EQ(e.Ergebnis, 2);
        EXPECT_TRUE(e.Uebernommen);
        EXPECT_EQ(tipps_text(hans().Tipps[1]), f.tipps);
        std::string berichte = berichte_text(e.Berichte);
        berichte.erase(0, berichte.find('\n') + 1);  // "... importiert!"
        EXPECT_EQ(berichte, f.berichte);
    }
}

// The joker starts on match 3. The text moves it to match 1, which kicked off a minute before
// sending, so the joker stays on match 3 while matches 2 and 3 take the new tips.
TEST_F(NachAnpfiff, AJokerMovedOntoAStartedMatchStaysWhereItWas) {
    hans().Tipps[1][0].Joker = 0;
    hans().Tipps[1][2].Joker = 3;
    const TippImport e = lies(formular("210030", 1), samstag + 60);
    EXPECT_EQ(tipps_text(hans().Tipps[1]), "1:1 0:0 3:0*");
    EXPECT_NE(berichte_text(e.Berichte).find("Joker von Hans nicht geändert: Spiel 1"),
              std::string::npos);
}

TEST_F(NachAnpfiff, TheClipboardSaysSoInOneMessageAndCountsNow) {
    // The clipboard's text counts as sent now: long after this season.
    ImportSchalter schalter;
    // No time of sending is given, so the text counts as sent now, after every kick-off. All three
    // tips stay. The joker is unchanged at 1 and gets no report, but the goals (0 against the
    // stored 9) do. The reports form one box message with "\r" between the lines.
    const TippImport e = ZwischenablageImport(
        b.runde(), "------------------ von hier ab ------------------\r\n" + formular("210030", 1),
        -1, std::nullopt, schalter);
    EXPECT_EQ(e.Ergebnis, 2);
    EXPECT_EQ(tipps_text(hans().Tipps[1]), "1:1* 2:2 3:3");
    EXPECT_EQ(berichte_text(e.Berichte),
              "[box] Tipps von Hans für den 1. Spieltag importiert!\n"
              "[box] Spiel 1 (Aachen - Bochum) war beim Absenden schon angepfiffen: Tipp von Hans "
              "nicht übernommen, der bisherige bleibt.\r"
              "Spiel 2 (Celle - Dessau) war beim Absenden schon angepfiffen: Tipp von Hans nicht "
              "übernommen, der bisherige bleibt.\r"
              "Spiel 3 (Essen - Fulda) war beim Absenden schon angepfiffen: Tipp von Hans nicht "
              "übernommen, der bisherige bleibt.\r"
              "Spieltagtore von Hans nicht geändert: der Spieltag war beim Absenden schon "
              "angepfiffen.\n");
}

TEST_F(NachAnpfiff, AnsweredTemplatesTooAndEmptyFieldsSayNothing) {
    const std::string vorlage =
        "Name des Tippers: Hans\r\n"
        "Tipps für den Spieltag: 1\r\n"
        "Nr Heim : Gast\r\n"
        "(1) Aachen : Bochum = 4:4\r\n"
        "(2) Celle : Dessau = 0:1\r\n"
        "(3) Essen : Fulda =  : \r\n"
        "Nummer des Jokerspiels: 1\r\n"
        "Anzahl der Tore des Spieltags: 9\r\n";
    // The literal is written in UTF-8 and handed to the import in Windows-1252. It is sent two
    // days after the first kick-off, with protocol mode off.
    const TippImport e = lies(utf8_to_cp1252(vorlage), samstag + 86400 * 2, false);
    EXPECT_EQ(e.Ergebnis, 1);
    // Every tip stays: matches 1 and 2 had started, the joker is unchanged at 1, and match 3's tip
    // is empty.
    EXPECT_EQ(tipps_text(hans().Tipps[1]), "1:1* 2:2 3:3");
    // Match 3's empty tip is no attempt to change it.
    const std::string berichte = berichte_text(e.Berichte);
    EXPECT_NE(berichte.find("Spiel 2 (Celle - Dessau) war beim Absenden"), std::string::npos);
    EXPECT_EQ(berichte.find("Spiel 3"), std::string::npos) << berichte;
}

}  // namespace
}  // namespace kw
