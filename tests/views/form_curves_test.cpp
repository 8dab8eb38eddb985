/*
 * Checks the team and tipper form curves by the shapes they contain. A round is built with
 * RundeBauer and evaluated by Auswerten, then TeamFormkurve or TipperFormkurve turns it into a
 * Drawing. Its shapes are filtered by kind with formen, and its texts by colour and point size
 * with texte. Positions are compared as exact pixels, so the expected numbers follow the curves'
 * geometry: matchdays spread evenly along x, and ranks or amounts scaled into the plot height. A
 * null team or tipper gives the frame and labels but no curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "evaluation/refresh.h"
#include "support/round_builder.h"
#include "views/form_curves.h"

namespace kw {
namespace {

using namespace test;

// Keeps the shapes of kind T in drawing order, so an index like linien[0] means the first line the
// curve drew.
template <typename T>
std::vector<T> formen(const Drawing& z) {
    std::vector<T> v;
    for (const Shape& s : z.shapes)
        if (const T* t = std::get_if<T>(&s)) v.push_back(*t);
    return v;
}

// The texts of one colour as "text@x,y".
std::vector<std::string> texte(const Drawing& z, Rgb farbe, int punkt = 8) {
    // Point size defaults to 8, so the 7 pt rank labels over the points are found only by passing
    // 7.
    std::vector<std::string> v;
    for (const TextShape& t : formen<TextShape>(z))
        if (t.color == farbe && t.point_size == punkt)
            v.push_back(t.text + "@" + std::to_string(t.pos.x) + "," + std::to_string(t.pos.y));
    return v;
}

// Aachen is free on matchday 1, wins on 2, draws on 3 and loses on 4.
RundeBauer vier_spieltage() {
    // Aachen has no match on matchday 1, so its result line can only begin on matchday 2.
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Celle-Dessau 1:0")
        .spieltag(2, "Aachen-Bochum 2:0")
        .spieltag(3, "Bochum-Aachen 1:1")
        .spieltag(4, "Aachen-Celle 0:1")
        .tipper("Hans")
        .tipper("Erna")
        .bereich(1, 4);
    // Evaluated before returning, so the ranks and results read by the tests are already filled
    // in.
    Auswerten(b.runde());
    return b;
}

TEST(Formkurve, TeamRahmenUndBeschriftung) {
    RundeBauer b = vier_spieltage();
    const Drawing z = TeamFormkurve(b.runde(), &b.team_named("Aachen"));
    EXPECT_EQ(z.width, 336);
    EXPECT_EQ(z.height, 175);
    EXPECT_EQ(z.background, farbe::Weiss);
    const auto linien = formen<LineShape>(z);
    ASSERT_GE(linien.size(), 3u);
    // The plot runs from x 20 to 316 and from y 20 to 155. The first three lines are its left,
    // bottom and right edges.
    EXPECT_EQ(linien[0].from, (Point{20, 155}));
    EXPECT_EQ(linien[0].to, (Point{20, 20}));
    EXPECT_EQ(linien[1].to, (Point{316, 155}));
    EXPECT_EQ(linien[2].from, (Point{316, 155}));
    EXPECT_EQ(linien[2].to, (Point{316, 20}));
    EXPECT_EQ(linien[0].pen, farbe::Grau);
    // Matchday labels sit at y 159, four below the plot, and 74 pixels apart: matchday m sits at
    // (m - 1) * 74 + 20, so matchday 2 is at 94.
    EXPECT_EQ(texte(z, farbe::Schwarz),
              (std::vector<std::string>{"1@20,159", "2@94,159", "3@168,159", "4@242,159",
                                        "Aachen@128,5"}));
    // Ranks 1..4 on 135 pixels: 33.75 per rank, rounded half to even.
    EXPECT_EQ(texte(z, farbe::Blau),
              (std::vector<std::string>{"Pos@10,5", "1@5,15", "2@5,49", "3@5,83", "4@5,116"}));
    // Win, draw and defeat lie at y 25, 90 and 155, and each label sits 10 above its level.
    EXPECT_EQ(texte(z, farbe::Rot),
              (std::vector<std::string>{"S@321,15", "R@321,80", "N@321,145"}));
}

TEST(Formkurve, TeamPositionenUndErgebnisse) {
    RundeBauer b = vier_spieltage();
    const TTeam& aachen = b.team_named("Aachen");
    const Drawing z = TeamFormkurve(b.runde(), &aachen);
    // One rank per matchday in 7 pt above its point.
    std::vector<std::string> erwartet;
    for (int m = 1; m <= 4; ++m) {
        // Platz is indexed by matchday, here 1 to 4.
        const int rang = aachen.Platz[m];
        const int x = (m - 1) * 74 + 20;
        // Ranks spread over 135 pixels in quarters. Rank 3 gives 67.5, which nearbyint rounds half
        // to even to 68, so y is 88. Its label sits 13 above the point and 2 to its left.
        const int y = static_cast<int>(std::nearbyint((rang - 1) * 135.0 / 4)) + 20;
        erwartet.push_back(std::to_string(rang) + "@" + std::to_string(x - 2) + "," +
                           std::to_string(y - 13));
    }
    EXPECT_EQ(texte(z, farbe::Blau, 7), erwartet);
    // The result line starts at the first played match: win, draw, defeat.
    const auto linien = formen<PolylineShape>(z);
    ASSERT_EQ(linien.size(), 1u);
    // The points lie at matchdays 2, 3 and 4 (x 94, 168 and 242) on the win, draw and defeat
    // levels. The free matchday 1 adds no point.
    EXPECT_EQ(linien[0].points, (std::vector<Point>{{94, 25}, {168, 90}, {242, 155}}));
    EXPECT_EQ(linien[0].pen, farbe::Rot);
    int rote_kreise = 0, blaue_kreise = 0;
    for (const CircleShape& k : formen<CircleShape>(z)) {
        EXPECT_EQ(k.radius, 3);
        EXPECT_EQ(k.fill, k.pen);
        (k.pen == farbe::Rot ? rote_kreise : blaue_kreise)++;
    }
    // Three red circles mark the results and four blue ones mark the ranks of matchdays 1 to 4.
    EXPECT_EQ(rote_kreise, 3);
    EXPECT_EQ(blaue_kreise, 4);
    EXPECT_EQ(formen<LineShape>(z).size(), 3u + 3u);  // frame and three position segments
}

TEST(Formkurve, AlleTeamsNurRahmen) {
    RundeBauer b = vier_spieltage();
    // A null team keeps the frame, the Pos heading and the three result labels, but draws no rank
    // labels and no curves.
    const Drawing z = TeamFormkurve(b.runde(), nullptr);
    EXPECT_EQ(texte(z, farbe::Blau), (std::vector<std::string>{"Pos@10,5"}));
    EXPECT_EQ(texte(z, farbe::Rot).size(), 3u);
    EXPECT_TRUE(formen<CircleShape>(z).empty());
    EXPECT_TRUE(formen<PolylineShape>(z).empty());
    // LigaVon 5 after the range 1 to 4 leaves no matchday to show. Then not even the frame is
    // drawn.
    b->LigaVon = 5;  // empty range: the white picture alone
    EXPECT_TRUE(TeamFormkurve(b.runde(), nullptr).shapes.empty());
}

TEST(Formkurve, AchtzehnTeamsStufenDerBeschriftung) {
    RundeBauer b;
    std::string spiele;
    for (int i = 1; i <= 18; ++i) b.team("T" + std::to_string(i));
    for (int i = 1; i <= 17; i += 2)
        spiele += (i > 1 ? ", T" : "T") + std::to_string(i) + "-T" + std::to_string(i + 1) + " 1:0";
    b.spieltag(1, spiele).bereich(1, 34);
    Auswerten(b.runde());
    const Drawing z = TeamFormkurve(b.runde(), &b.team_named("T1"));
    std::vector<std::string> raenge, tage;
    for (const TextShape& t : formen<TextShape>(z)) {
        if (t.color == farbe::Blau && t.pos.x == 5) raenge.push_back(t.text);
        if (t.color == farbe::Schwarz && t.pos.y == 159) tage.push_back(t.text);
    }
    // With 18 ranks only every third rank is labelled. The labels stop at 16 because 19 would pass
    // the team count.
    EXPECT_EQ(raenge, (std::vector<std::string>{"1", "4", "7", "10", "13", "16"}));
    // Over 34 matchdays the labels also thin out to every third, so 1, 4, ... 34 makes twelve.
    ASSERT_EQ(tage.size(), 12u);  // every third matchday: 1, 4, ..., 34
    EXPECT_EQ(tage[1], "4");
    EXPECT_EQ(tage.back(), "34");
}

// Hans wins 5 on matchday 1, loses 2,50 on matchday 2, nothing on 3.
RundeBauer mit_bilanz() {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"})
        .spieltag(1, "A-B 1:0")
        .spieltag(2, "C-D 0:0")
        .spieltag(3, "A-C 2:2")
        .tipper("Hans")
        .tipper("Erna")
        .bereich(1, 3);
    TTipper& hans = b.tipper_named("Hans");
    // ManipulationKonto holds hundredths per matchday: 500 is 5 and -250 is -2.5. They are set
    // before evaluation so that they count.
    hans.ManipulationKonto[1] = 500;
    hans.ManipulationKonto[2] = -250;
    Auswerten(b.runde());
    return b;
}

TEST(Formkurve, TipperBilanz) {
    RundeBauer b = mit_bilanz();
    const Drawing z = TipperFormkurve(b.runde(), &b.tipper_named("Hans"));
    EXPECT_EQ(z.width, 370);
    EXPECT_EQ(z.height, 200);
    const auto rot = texte(z, farbe::Rot);
    // The scale here runs from -5 to 5 around the zero line at y 100, with 16 pixels per unit. The
    // value 5 lies at y 20, and its label is 5 higher, at 15.
    ASSERT_EQ(rot.size(), 12u);  // "Bilanz" and -5 .. 5
    EXPECT_EQ(rot[0], "Bilanz@335,5");
    EXPECT_EQ(rot[1], "-5@355,175");
    EXPECT_EQ(rot[6], "0@355,95");
    EXPECT_EQ(rot[11], "5@355,15");
    const auto linien = formen<LineShape>(z);
    EXPECT_EQ(linien[3].from, (Point{20, 100}));  // the zero line after the frame
    EXPECT_EQ(linien[3].to, (Point{350, 100}));
    EXPECT_EQ(linien[3].pen, farbe::Schwarz);
    const auto balken = formen<RectShape>(z);
    ASSERT_EQ(balken.size(), 3u);
    // Three matchdays over the 330-pixel width put the bar centres 110 apart, at x 20, 130 and
    // 240. Each bar reaches 54 to either side and runs from the zero line to 100 - 16 * value, so
    // 5 reaches y 20 and -2.5 reaches y 140.
    EXPECT_EQ(balken[0].from, (Point{20 - 54, 100}));
    EXPECT_EQ(balken[0].to, (Point{20 + 54, 20}));
    EXPECT_EQ(balken[0].fill, farbe::Gruen);
    EXPECT_EQ(balken[1].from, (Point{130 - 54, 100}));
    EXPECT_EQ(balken[1].to, (Point{130 + 54, 140}));
    EXPECT_EQ(balken[1].fill, farbe::Rot);
    EXPECT_EQ(balken[2].to.y, 100);
    EXPECT_EQ(balken[2].fill, farbe::Rot);  // nothing won counts as red
    // The position curve is drawn over the bars.
    std::size_t letzter_balken = 0, erster_kreis = z.shapes.size();
    for (std::size_t i = 0; i < z.shapes.size(); ++i) {
        if (std::holds_alternative<RectShape>(z.shapes[i])) letzter_balken = i;
        if (std::holds_alternative<CircleShape>(z.shapes[i]))
            erster_kreis = std::min(erster_kreis, i);
    }
    EXPECT_LT(letzter_balken, erster_kreis);
}

TEST(Formkurve, TipperOhneGewinneUndEinSpieltag) {
    RundeBauer b = mit_bilanz();
    const Drawing erna = TipperFormkurve(b.runde(), &b.tipper_named("Erna"));
    EXPECT_EQ(texte(erna, farbe::Rot), (std::vector<std::string>{"Bilanz@335,5", "0@355,95"}));
    // With nothing won or lost, each bar is flat on the zero line and the scale shows only 0.
    for (const RectShape& r : formen<RectShape>(erna)) EXPECT_EQ(r.from.y, r.to.y);

    // Limiting the tipper range to matchday 1 leaves one bar, as wide as the 330-pixel plot less
    // 2.
    b->TipperVon = b->TipperBis = 1;
    Auswerten(b.runde());
    const Drawing ein_tag = TipperFormkurve(b.runde(), &b.tipper_named("Hans"));
    const auto balken = formen<RectShape>(ein_tag);
    ASSERT_EQ(balken.size(), 1u);
    EXPECT_EQ(balken[0].to.x - balken[0].from.x, 330 - 2);
    EXPECT_EQ(texte(ein_tag, farbe::Schwarz), (std::vector<std::string>{"1@20,184", "Hans@145,5"}));

    // A null tipper gets no bars and no scale numbers, only the Bilanz heading.
    const Drawing alle = TipperFormkurve(b.runde(), nullptr);
    EXPECT_TRUE(formen<RectShape>(alle).empty());
    EXPECT_EQ(texte(alle, farbe::Rot), (std::vector<std::string>{"Bilanz@335,5"}));
}

}  // namespace
}  // namespace kw
