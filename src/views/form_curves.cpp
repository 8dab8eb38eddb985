#include "views/form_curves.h"

#include <algorithm>
#include <string>

#include "evaluation/account.h"
#include "evaluation/shares.h"
#include "model/schedule.h"

namespace kw {

namespace {

// Positions in the plot area of a chart of W x H pixels over the matchdays
// von..bis for N ranked teams or tippers. Every rounding is to the nearest
// pixel, halves to even, computed on whole numbers so no pixel depends on
// floating-point noise.
struct Rahmen {
    int W, H, PW, PH;
    int von, bis, L;
    int N;

    Rahmen(int breite, int hoehe, int start, int ende, int anzahl)
        : W(breite),
          H(hoehe),
          PW(breite - 40),
          PH(hoehe - 40),
          von(start),
          bis(ende),
          L(ende - start + 1),
          N(anzahl) {}

    int X(int m) const {
        return static_cast<int>(GerundeterQuotient(int64_t{m - von} * PW, L)) + 20;
    }
    int Y(int rang) const {
        return static_cast<int>(GerundeterQuotient(int64_t{rang - 1} * PH, std::max(N, 1))) + 20;
    }
};

void text(Drawing& z, int x, int y, std::string s, Rgb farbe, int punkt = 8) {
    z.shapes.push_back(TextShape{{x, y}, std::move(s), farbe, punkt});
}

// Frame, axes, matchday labels, the name and the position labels. Returns
// false when the range is empty and nothing but the white picture is drawn.
bool zeichne_rahmen(Drawing& z, const Rahmen& f, const std::string* name) {
    if (f.L <= 0) return false;
    const Rgb grau = farbe::Grau;
    z.shapes.push_back(LineShape{{20, f.H - 20}, {20, 20}, grau, 1});
    z.shapes.push_back(LineShape{{20, f.H - 20}, {f.W - 20, f.H - 20}, grau, 1});
    z.shapes.push_back(LineShape{{f.W - 20, f.H - 20}, {f.W - 20, 20}, grau, 1});
    int k = 1;
    while (int64_t{k} * f.PW < int64_t{20} * f.L) ++k;
    for (int m = f.von; m <= f.bis; m += k)
        text(z, f.X(m), f.H - 16, std::to_string(m), farbe::Schwarz);
    if (name) text(z, f.PW / 2 - 20, 5, *name, farbe::Schwarz);
    text(z, 10, 5, "Pos", farbe::Blau);
    if (name && f.N > 0) {
        int p = 1;
        while (int64_t{p} * f.PH < int64_t{20} * f.N) ++p;
        for (int n = 1; n <= f.N; n += p)
            text(z, 5, static_cast<int>(GerundeterQuotient(int64_t{n - 1} * f.PH, f.N)) + 15,
                 std::to_string(n), farbe::Blau);
    }
    return true;
}

// The last matchday with a curve point: positions exist up to the last
// matchday with a result, and only inside the evaluated range.
int letzter_punkt(const TTipprunde& r, const Rahmen& f) {
    return std::min(LetzterErgebnisSpieltag(r), f.bis);
}

// The blue position curve through Platz after every matchday.
void positionskurve(Drawing& z, const Rahmen& f, const ProTag<int32_t>& platz, int bis) {
    const Rgb blau = farbe::Blau;
    Point vorher{};
    for (int m = f.von; m <= bis; ++m) {
        const int rang = platz[static_cast<std::size_t>(m)];
        const Point punkt{f.X(m), f.Y(rang)};
        text(z, punkt.x - (rang < 10 ? 2 : 4), punkt.y - 13, std::to_string(rang), blau, 7);
        if (m > f.von) z.shapes.push_back(LineShape{vorher, punkt, blau, 1});
        z.shapes.push_back(CircleShape{punkt, 3, blau, blau});
        vorher = punkt;
    }
}

}  // namespace

Drawing TeamFormkurve(const TTipprunde& r, const TTeam* team) {
    Drawing z{kTeamkurveBreite, kTeamkurveHoehe, farbe::Weiss, {}};
    const Rahmen f(z.width, z.height, std::max(r.LigaVon, 1), std::min(r.LigaBis, kMaxSpieltage),
                   r.anzahl_teams());
    if (!zeichne_rahmen(z, f, team ? &team->Name : nullptr)) return z;
    const Rgb rot = farbe::Rot;
    text(z, f.PW + 25, 15, "S", rot);
    text(z, f.PW + 25, f.PH / 2 + 13, "R", rot);
    text(z, f.PW + 25, f.PH + 10, "N", rot);
    if (!team) return z;
    const int bis = letzter_punkt(r, f);
    positionskurve(z, f, team->Platz, bis);
    PolylineShape linie{{}, rot, 1};
    for (int m = f.von; m <= bis; ++m) {
        const int32_t tore = team->Tore[m], gegen = team->GegenTore[m];
        if (tore < 0 || gegen < 0) continue;
        const int y = tore > gegen ? 25 : tore == gegen ? f.PH / 2 + 23 : f.PH + 20;
        linie.points.push_back({f.X(m), y});
    }
    z.shapes.push_back(linie);
    for (const Point& p : linie.points) z.shapes.push_back(CircleShape{p, 3, rot, rot});
    return z;
}

Drawing TipperFormkurve(TTipprunde& r, const TTipper* tipper) {
    Drawing z{kTipperkurveBreite, kTipperkurveHoehe, farbe::Weiss, {}};
    const Rahmen f(z.width, z.height, std::max(r.TipperVon, 1),
                   std::min(r.TipperBis, kMaxSpieltage), r.anzahl_tipper());
    if (!zeichne_rahmen(z, f, tipper ? &tipper->Name : nullptr)) return z;
    const Rgb rot = farbe::Rot;
    text(z, f.PW + 5, 5, "Bilanz", rot);
    if (!tipper) return z;

    const int bis = letzter_punkt(r, f);
    Kontofuehrung konto(r, f.von);
    std::vector<int64_t> wert;
    int64_t skala = 0;
    for (int m = f.von; m <= bis; ++m) {
        wert.push_back(int64_t{konto.KontoSpieltag(*tipper, m)} + tipper->ManipulationKonto[m]);
        skala = std::max(skala, wert.back() < 0 ? -wert.back() : wert.back());
    }
    if (skala == 0) skala = 10;
    const int y0 = static_cast<int>(GerundeterQuotient(f.PH, 2)) + 20;
    z.shapes.push_back(LineShape{{20, y0}, {f.PW + 20, y0}, farbe::Schwarz, 1});

    // Labels in money units: B = skala / 100.
    // The step q: the smallest q >= 1 with PH x q / B >= 20.
    const int64_t q = std::max<int64_t>(1, (20 * skala + f.PH * 100 - 1) / (f.PH * 100));
    const int64_t grenze = GerundeterQuotient(skala, 100);
    for (int64_t n = -grenze; n <= grenze; n += q)
        text(z, f.PW + 25, y0 - 5 - static_cast<int>(GerundeterQuotient(n * f.PH * 100, 2 * skala)),
             std::to_string(n), rot);

    const int b = static_cast<int>(GerundeterQuotient(f.PW, 2 * int64_t{f.L})) - 1;
    for (int m = f.von; m <= bis; ++m) {
        const int64_t v = wert[static_cast<std::size_t>(m - f.von)];
        const int y = y0 - static_cast<int>(GerundeterQuotient(f.PH * v, 2 * skala));
        const Rgb fuellung = v > 0 ? farbe::Gruen : rot;
        z.shapes.push_back(RectShape{{f.X(m) - b, y0}, {f.X(m) + b, y}, fuellung, fuellung});
    }
    positionskurve(z, f, tipper->Platz, bis);
    return z;
}

}  // namespace kw
