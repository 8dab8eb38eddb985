/*
 * Turns a tipping round into the positional game text and reads it back. SchreibeSpieltext writes
 * a header and version line, the round name, then [Teams], [Tipper], [Regeln], [Einstellungen],
 * the SpaceArray block and [Zusatzinfos] in a fixed order. lies_spieltext consumes exactly that
 * order through the Zeilenleser, which throws on any line out of place. On both sides the layout
 * switches the champion-tip lines on or off. After reading, rules from older writer versions are
 * converted and the matchday and view ranges are brought into range. LadeSpieltext reads into a
 * cleared copy and moves it over the open round only after a complete read.
 */
#include "files/game_text.h"

#include <algorithm>

#include "model/limits.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {

namespace {

constexpr Version kVersionMeisterKlassen{4, 1, 6};  // placement class moved into the points
// Each threshold below is compared with the file's "Version=" line in wandle_alte_versionen; only
// files written before it get the matching conversion.
constexpr Version kVersionVergessenAbzug{3, 2, 17};
constexpr Version kVersionGewinnaufteilung{3, 3, 2};
constexpr Version kVersionAussenseiterAnzahl{3, 2, 21};
constexpr Version kVersionJackpotModus{3, 4, 2};

// The deduction per goal of the distance scoring has no line of its own; it
// travels in a slot of the extension block that no other rule uses.
constexpr std::size_t kSlotDiffPunktAbzug = 55;

// Strictly older: a file written exactly at the threshold version is not converted.
bool aelter(Version v, Version schwelle) {
    return versionsnummer_breit(v) < versionsnummer_breit(schwelle);
}

// The sum is formed in unsigned 32-bit arithmetic, so it wraps modulo 2^32 instead of overflowing
// a signed int. For example, a = 2147483647 and b = 256 give -2147483393.
int32_t plus_wrap(int32_t a, int64_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The reader is positional, so these lines must keep the order in which lese_regeln expects them.
void schreibe_regeln(Zeilenschreiber& out, const TTippRegeln& g, Layout layout) {
    out.zahl("SiegPunkte", g.SiegPunkte);
    out.zahl("UnentschiedenPunkte", g.UnentschiedenPunkte);
    out.zahl("NiederlagePunkte", g.NiederlagePunkte);
    out.zahl("BeiGleichheit", g.BeiGleichheit);
    out.zahl("Joker", g.Joker);
    out.zahl("Gueltigkeit", g.Gueltigkeit);
    out.zahl("Toto", g.Toto);
    out.liste("TippExaktPunkte", g.TippExaktPunkte);
    out.liste("TippDifferenzPunkte", g.TippDifferenzPunkte);
    out.liste("TippTendenzPunkte", g.TippTendenzPunkte);
    out.liste("TippJokerPunkte", g.TippJokerPunkte);
    if (layout == Layout::Aktuell) {
        out.liste("TippMeisterPunkte[0]", g.TippMeisterPunkte[0]);
        out.liste("TippMeisterKlasse[0]", g.TippMeisterKlasse[0]);
        out.liste("TippMeisterPunkte[1]", g.TippMeisterPunkte[1]);
        out.liste("TippMeisterKlasse[1]", g.TippMeisterKlasse[1]);
    }
    out.text("Waehrung", g.Waehrung);
    out.zahl("GebuehrProSaison", g.GebuehrProSaison);
    out.zahl("GebuehrProSpieltag", g.GebuehrProSpieltag);
    out.zahl("AusKasse", g.AusKasse);
    out.zahl("ProDifferenzPunkt", g.ProDifferenzPunkt);
    out.liste("BonusJedenSpieltag", g.BonusJedenSpieltag);
    out.liste("BonusBesondererSpieltag", g.BonusBesondererSpieltag);
    out.zahl("BesondererSpieltag", g.BesondererSpieltag);
}

// Takes at most N numbers from the line; surplus elements after the N-th are ignored by the list
// rule.
template <typename T, std::size_t N>
void lese_liste(Zeilenleser& in, std::string_view key, std::array<T, N>& ziel) {
    uebernehme(ziel, in.als_liste(in.wert(key), N));
}

void lese_regeln(Zeilenleser& in, TTippRegeln& g, Layout layout) {
    g.SiegPunkte = in.zahl("SiegPunkte");
    g.UnentschiedenPunkte = in.zahl("UnentschiedenPunkte");
    g.NiederlagePunkte = in.zahl("NiederlagePunkte");
    g.BeiGleichheit = in.zahl("BeiGleichheit");
    g.Joker = in.zahl("Joker");
    g.Gueltigkeit = in.zahl("Gueltigkeit");
    g.Toto = in.zahl("Toto");
    lese_liste(in, "TippExaktPunkte", g.TippExaktPunkte);
    lese_liste(in, "TippDifferenzPunkte", g.TippDifferenzPunkte);
    lese_liste(in, "TippTendenzPunkte", g.TippTendenzPunkte);
    lese_liste(in, "TippJokerPunkte", g.TippJokerPunkte);
    if (layout == Layout::Aktuell) {
        lese_liste(in, "TippMeisterPunkte[0]", g.TippMeisterPunkte[0]);
        lese_liste(in, "TippMeisterKlasse[0]", g.TippMeisterKlasse[0]);
        lese_liste(in, "TippMeisterPunkte[1]", g.TippMeisterPunkte[1]);
        lese_liste(in, "TippMeisterKlasse[1]", g.TippMeisterKlasse[1]);
    }
    g.Waehrung = in.text("Waehrung", kMaxWaehrung, W("Die Währung"));
    g.GebuehrProSaison = in.zahl("GebuehrProSaison");
    g.GebuehrProSpieltag = in.zahl("GebuehrProSpieltag");
    g.AusKasse = in.zahl("AusKasse");
    g.ProDifferenzPunkt = in.zahl("ProDifferenzPunkt");
    lese_liste(in, "BonusJedenSpieltag", g.BonusJedenSpieltag);
    lese_liste(in, "BonusBesondererSpieltag", g.BonusBesondererSpieltag);
    g.BesondererSpieltag = in.zahl("BesondererSpieltag");
}

void lese_tipper(Zeilenleser& in, TTipper& t, Layout layout) {
    in.wert("TipperNummer");  // the index; the position in the file counts
    t.Name = in.kurztext("Name", kNameLaenge);
    // The "Tipps" line carries the count of matchday tip lines that follow, plus the paid flags;
    // the count tells LeseTipplinien how many lines to consume.
    const auto [k, bezahlt] = LeseTippanzahl(in, in.wert("Tipps"));
    uebernehme(t.Bezahlt, in.als_liste(bezahlt, kTage));
    // Tips are appended to the matchday's list rather than assigned, so two lines for the same
    // matchday add up.
    for (auto& [d, tipps] : LeseTipplinien(in, k)) {
        auto& liste = t.Tipps[static_cast<std::size_t>(d)];
        liste.insert(liste.end(), tipps.begin(), tipps.end());
    }
    lese_liste(in, "ManipulationPunkte", t.ManipulationPunkte);
    lese_liste(in, "ManipulationKonto", t.ManipulationKonto);
    if (layout == Layout::Aktuell) {
        lese_liste(in, "MeisterTipp[0]", t.MeisterTipp[0]);
        lese_liste(in, "MeisterTipp[1]", t.MeisterTipp[1]);
    }
}

// A current-layout file only gets the champion-points conversion and returns. An older-layout file
// instead gets the four rule defaults below.
void wandle_alte_versionen(TTipprunde& r, Layout layout, Version v) {
    TTippRegeln& g = r.Regeln;
    if (layout == Layout::Aktuell) {
        // Entries 0 through the team count of both point lists get (i+1)*256 added. With 18 teams,
        // entry 0 gains 256 and entry 18 gains 4864.
        if (aelter(v, kVersionMeisterKlassen))
            for (int i = 0; i <= r.anzahl_teams(); ++i)
                for (auto& punkte : g.TippMeisterPunkte)
                    punkte[static_cast<std::size_t>(i)] =
                        plus_wrap(punkte[static_cast<std::size_t>(i)], int64_t{i + 1} * 256);
        return;
    }
    // An older file with a rule switched on (non-zero) gets the companion setting its version
    // lacked: VergessenAbzug 1, GewinnaufteilungMax 1, AussenseiterAnzahl 1, JackpotModus 3.
    if (aelter(v, kVersionVergessenAbzug) && g.Vergessen() != 0) g.VergessenAbzug() = 1;
    if (aelter(v, kVersionGewinnaufteilung) && g.KeineGewinnaufteilung() != 0)
        g.GewinnaufteilungMax() = 1;
    if (aelter(v, kVersionAussenseiterAnzahl) && g.AussenseiterPunkte() != 0)
        g.AussenseiterAnzahl() = 1;
    if (aelter(v, kVersionJackpotModus) && g.MindestPkt() != 0) g.JackpotModus() = 3;
}

// A saved range value of 0 (or one no schedule has) falls back as the file
// format has always done: the start to 1, the end to the last matchday.
void stelle_bereich_her(int32_t von_slot, int32_t bis_slot, int anzahl, int32_t& von,
                        int32_t& bis) {
    // The start is checked against kMaxSpieltage, while the end is checked against the schedule's
    // count. With 34 matchdays, a start slot of 0 gives 1, and an end slot of 40 or 0 gives 34.
    von = (von_slot < 1 || von_slot > kMaxSpieltage) ? 1 : von_slot;
    bis = (bis_slot < 1 || bis_slot > anzahl) ? anzahl : bis_slot;
}

}  // namespace

// A name holding neither extension, such as "runde.txt", is written in the current layout but read
// as the older one.
Layout LayoutZumSchreiben(std::string_view name) {
    return name.find(".kgwk") != std::string_view::npos ? Layout::Alt : Layout::Aktuell;
}

Layout LayoutZumLesen(std::string_view name) {
    return name.find(".bltip") != std::string_view::npos ? Layout::Aktuell : Layout::Alt;
}

void SchreibeSpieltext(std::ostream& os, TTipprunde& r, Layout layout) {
    TTippRegeln& g = r.Regeln;
    // This changes the caller's rules, since the round is taken by reference. The file carries
    // these values only inside SpaceArray, and the reader takes them back out after reading it.
    g.LigaVon() = r.LigaVon;
    g.LigaBis() = r.LigaBis;
    g.TipperVon() = r.TipperVon;
    g.TipperBis() = r.TipperBis;
    g.SpaceArray[kSlotDiffPunktAbzug] = g.DiffPunktAbzug;

    Zeilenschreiber out(os);
    // The reader treats a file whose first line is not this layout's header as not readable at
    // all. The empty line after the version is skipped unread.
    out.zeile(kopfzeile(layout));
    out.version("Version", SchreibVersion());
    out.zeile("");
    out.text("Rundenname", r.Rundenname);
    out.zeile("[Teams]");
    out.zahl("Anzahl", r.anzahl_teams());
    for (int i = 0; i < r.anzahl_teams(); ++i) SchreibeTeamblock(out, r.team(i), i, layout);

    out.zeile("");
    out.zeile("[Tipper]");
    out.zahl("Anzahl", r.anzahl_tipper());
    for (int j = 0; j < r.anzahl_tipper(); ++j) {
        TTipper& t = r.tipper(j);
        out.zahl("TipperNummer", j);
        out.text("Name", t.Name);
        // Recounted here so that the count line matches the tip lines SchreibeSpieltext writes
        // next; the reader consumes exactly that many.
        t.AnzahlTipps = ZaehleTippSpieltage(t);
        out.tippanzahl(t.AnzahlTipps, t.Bezahlt);
        SchreibeTipplinien(out, t);
        out.liste("ManipulationPunkte", t.ManipulationPunkte);
        out.liste("ManipulationKonto", t.ManipulationKonto);
        if (layout == Layout::Aktuell) {
            out.liste("MeisterTipp[0]", t.MeisterTipp[0]);
            out.liste("MeisterTipp[1]", t.MeisterTipp[1]);
        }
    }

    out.zeile("");
    out.zeile("[Regeln]");
    schreibe_regeln(out, g, layout);

    out.zeile("");
    out.zeile("[Einstellungen]");
    out.zahl("AktuellerSpieltag", r.AktuellerSpieltag);
    out.zahl("Dual", r.Rueckrundenversatz);
    out.zahl("SpaceInt", r.SpaceInt);
    out.text("SpaceString", r.SpaceString);
    out.gleitzahl("SpaceFloat", r.SpaceFloat);
    out.liste("SpaceArray", g.SpaceArray);

    // Two empty lines, matched by the two erwarte("") calls before the reader looks for
    // "[Zusatzinfos]".
    out.zeile("");
    out.zeile("");
    out.zeile("[Zusatzinfos]");
    // Addresses and passwords sit in a section of their own at the end, matched to tippers by
    // position j, so a file that ends before it still reads.
    for (int j = 0; j < r.anzahl_tipper(); ++j) {
        out.zahl("TipperNummer", j);
        out.text("Email", r.tipper(j).Email);
        out.text("Passwort", r.tipper(j).Passwort);
        out.zeile("");
    }
}

namespace {

Lesebefund lies_spieltext(Zeilenleser& in, Layout layout, TTipprunde& r) {
    Lesebefund befund;
    // A missing or foreign first line returns kopf_passt false without throwing and without
    // touching the round.
    if (in.am_ende() || in.zeile() != kopfzeile(layout)) return befund;
    befund.kopf_passt = true;
    befund.version = in.version("Version");
    // Files older than this threshold carry no validity data: teams are taken over without it, and
    // every team's MGegenPunkte is zeroed after reading.
    const bool ohne_gueltigkeit = aelter(befund.version, kVersionOhneGueltigkeit);
    in.zeile();  // reserved
    r.Rundenname = in.text("Rundenname", kMaxRundenname, "Der Name der Tipprunde");

    in.erwarte("[Teams]");
    // A count outside 0..kMaxTeams throws before any team is created, and so does the tipper count
    // below.
    const int n = in.zahl("Anzahl", 0, kMaxTeams);
    for (int i = 0; i < n; ++i) {
        auto team = std::make_unique<TTeam>();
        Uebernimm(*team, LeseTeamblock(in, layout), !ohne_gueltigkeit);
        r.Teams.push_back(std::move(team));
    }

    in.erwarte("");
    in.erwarte("[Tipper]");
    const int m = in.zahl("Anzahl", 0, kMaxTipper);
    for (int j = 0; j < m; ++j) {
        auto tipper = std::make_unique<TTipper>();
        lese_tipper(in, *tipper, layout);
        r.Tipper.push_back(std::move(tipper));
    }

    in.erwarte("");
    in.erwarte("[Regeln]");
    lese_regeln(in, r.Regeln, layout);

    in.erwarte("");
    in.erwarte("[Einstellungen]");
    // Read without bounds here and clamped after the pairings are built.
    r.AktuellerSpieltag = in.zahl("AktuellerSpieltag");
    r.Rueckrundenversatz = in.zahl("Dual", 0, kMaxSpieltage);
    r.SpaceInt = in.zahl("SpaceInt");
    r.SpaceString = in.text("SpaceString", kMaxSpaceString, "Der Eintrag \"SpaceString\"");
    r.SpaceFloat = in.gleitzahl("SpaceFloat");

    // The extension block and the tippers' addresses came later; a file may
    // end before either.
    bool mit_zusatzinfos = false;
    // Blank lines count as the end: a file ending here keeps the cleared copy's SpaceArray, so the
    // view ranges fall back to the open round's values.
    if (!in.nur_leerzeilen_uebrig()) {
        lese_liste(in, "SpaceArray", r.Regeln.SpaceArray);
        r.Regeln.DiffPunktAbzug = r.Regeln.SpaceArray[kSlotDiffPunktAbzug];
        if (!in.nur_leerzeilen_uebrig()) {
            in.erwarte("");
            in.erwarte("");
            in.erwarte("[Zusatzinfos]");
            // The j-th block belongs to the j-th tipper read above; the TipperNummer values are
            // not compared.
            for (int j = 0; j < m; ++j) {
                TTipper& t = r.tipper(j);
                in.wert("TipperNummer");
                t.Email = in.kurztext("Email", kNameLaenge);
                t.Passwort = in.kurztext("Passwort", kNameLaenge);
                in.erwarte("");
            }
            // zeile() is called first so that the error names the line number of the extra data,
            // not of the last block.
            if (!in.nur_leerzeilen_uebrig()) {
                in.zeile();
                in.fehler("unerwartete Daten nach dem Ende");
            }
            mit_zusatzinfos = true;
        }
    }
    // Without the section, every tipper's address and password are left empty.
    if (!mit_zusatzinfos)
        for (auto& t : r.Tipper) t->Email.clear(), t->Passwort.clear();

    if (ohne_gueltigkeit)
        for (auto& t : r.Teams) t->MGegenPunkte.fill(0);
    BaueAllePaarungen(r);
    wandle_alte_versionen(r, layout, befund.version);
    // For example, a matchday of 0 becomes 1.
    r.AktuellerSpieltag = std::clamp(r.AktuellerSpieltag, 1, kMaxSpieltage);
    const int anzahl = AnzahlSpieltage(r);
    const TTippRegeln& g = r.Regeln;
    stelle_bereich_her(g.TipperVon(), g.TipperBis(), anzahl, r.TipperVon, r.TipperBis);
    stelle_bereich_her(g.LigaVon(), g.LigaBis(), anzahl, r.LigaVon, r.LigaBis);
    // Taking the notes last also reports a truncation of the last line read.
    befund.hinweise = in.hinweise();
    return befund;
}

// A wrong header returns before the move. A damaged text throws out of lies_spieltext before it,
// so in either case `offen` stays as it was.
Lesebefund lade_spieltext(Zeilenleser& in, Layout layout, TTipprunde& offen) {
    TTipprunde neu = GeleerteKopie(offen);
    const Lesebefund befund = lies_spieltext(in, layout, neu);
    if (!befund.kopf_passt) return befund;
    offen = std::move(neu);
    return befund;
}

}  // namespace

// Reads straight into `runde`, with no copy in between; a throw leaves it half filled.
Lesebefund LeseSpieltext(std::string_view text, Layout layout, TTipprunde& runde) {
    Zeilenleser in(text);
    return lies_spieltext(in, layout, runde);
}

TTipprunde GeleerteKopie(const TTipprunde& o) {
    TTipprunde r;
    r.Regeln = o.Regeln;
    r.Rundenname = o.Rundenname;
    r.AktuellerSpieltag = o.AktuellerSpieltag;
    // Reset rather than copied; a read file sets it from its "Dual" line.
    r.Rueckrundenversatz = 0;
    r.TipperVon = o.TipperVon;
    r.TipperBis = o.TipperBis;
    r.LigaVon = o.LigaVon;
    r.LigaBis = o.LigaBis;
    r.SpaceInt = o.SpaceInt;
    r.SpaceString = o.SpaceString;
    r.SpaceFloat = o.SpaceFloat;
    r.Gespeichert = o.Gespeichert;
    return r;
}

Lesebefund LadeSpieltext(std::string_view text, Layout layout, TTipprunde& offen) {
    Zeilenleser in(text);
    return lade_spieltext(in, layout, offen);
}

Lesebefund LadeSpieltext(ByteSource& text, Layout layout, TTipprunde& offen) {
    Zeilenleser in(text);
    return lade_spieltext(in, layout, offen);
}

}  // namespace kw
