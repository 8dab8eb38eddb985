/*
 * Moves the special rules and round settings between the SpaceArray slots of a rule set and the
 * fields of the special-rules form. SpezialRegelnAnzeigen fills a SpezialRegelnFormular from the
 * slots, and SpezialRegelnUebernehmen writes the form back with the inverse conversions for the
 * list indexes. The form carries only texts, flags and list indexes. Gespeichert is not touched
 * here, since only the rule set is passed in.
 */
#include "model/spezialregeln_form.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace kw {

namespace {

std::string zahl(int32_t v) {
    return std::to_string(v);
}

// A number field is stored only when its text is a whole number.
void lies(int32_t& ziel, const std::string& text) {
    // A text that parse_int rejects leaves the stored value as it was, so a mistyped field does
    // not wipe a rule.
    if (const auto v = parse_int(text)) ziel = *v;
}

int direkt(int32_t v) {
    return std::clamp(v, 0, 2);
}
// Shows the list in reverse order: stored 0, 1 and 2 become items 2, 1 and 0. Out-of-range values
// are clamped after the flip, so 5 shows as 0 and -1 as 2.
int umgekehrt(int32_t v) {
    return std::clamp(2 - v, 0, 2);
}
int wahl(int32_t v, int hoechste) {
    return std::clamp(v, 0, hoechste);
}

}  // namespace

SpezialRegelnFormular SpezialRegelnAnzeigen(TTippRegeln& g) {
    // Showing writes into the rule set: the unset marker -1 becomes threshold 5 and category 0
    // before the form sees them.
    if (g.TorreichSchwelle() == -1) g.TorreichSchwelle() = 5;
    if (g.TorreichKategorie() == -1) g.TorreichKategorie() = 0;

    SpezialRegelnFormular f;
    f.Torreich2 = zahl(g.TorreichSchwelle());
    f.ComboBox1 = direkt(g.TorreichKategorie());
    f.Torreich = zahl(g.TorreichPunkte());
    f.ComboBox3 = wahl(g.TorausbeuteKategorie(), 2);
    f.Torausbeute = zahl(g.TorausbeutePunkte());
    f.ComboBox6 = wahl(g.KnappModus(), 1);
    f.Knapp = zahl(g.KnappPunkte());
    f.Aussenseiteranzahl = zahl(g.AussenseiterAnzahl());
    f.ComboBox8 = umgekehrt(g.AussenseiterKategorie());
    f.Aussenseiter = zahl(g.AussenseiterPunkte());
    f.AnzahlTore = zahl(g.SpieltagTorePunkte());
    f.AutoSpieltagToreCheck = g.AutoSpieltagTore() != 0;
    f.TagesSieg = zahl(g.TagessiegPunkte());
    f.TagessiegerCheck = g.TagessiegVollstaendig() != 0;
    f.VieleTrefferEdit = zahl(g.VieleTreffer());
    f.ComboBox2 = direkt(g.VieleKategorie());
    f.VielePktEdit = zahl(g.VielePunkte());
    f.ComboBox4 = wahl(g.RekordModus(), 1);
    f.RekordPunkt = zahl(g.RekordPunkte());
    f.MinRekord = zahl(g.RekordMinimum());
    f.ComboBox5 = direkt(g.OhneJokerKategorie());
    f.OhneJoker = zahl(g.OhneJokerPunkte());
    f.HeimToreEdit = zahl(g.HeimTorePunkte());
    f.GastToreEdit = zahl(g.GastTorePunkte());
    f.PartieTore = zahl(g.PartieTorePunkte());
    f.EingeschDifferenz = g.EingeschDifferenz() != 0;
    f.UnentDanebenCheck = g.UnentDaneben() != 0;
    f.DiffAnzahlEdit = zahl(g.DiffReichSchwelle());
    f.ComboBox7 = umgekehrt(g.DiffReichKategorie());
    f.DiffReich = zahl(g.DiffReichPunkte());

    // Checked means a stored 0. Taking over writes 0 or -1, so any other stored value comes back
    // as -1 after a round trip.
    f.SpieltagAuswertungStart = g.AuswertungStart() == 0;
    f.Spieltagauswertung = g.AuswertungAufschieben() != 0;
    f.VergessenCheck = g.Vergessen() != 0;
    // With the rule off, the deduction is shown as empty text rather than as its number.
    f.VergessenEdit = g.Vergessen() == 0 ? std::string() : zahl(g.VergessenAbzug());
    f.StrafeCheck = g.StrafeAktiv() != 0;
    // Strafe is kept in cents, so 1250 is shown as "12.50".
    f.StrafeEdit = format_decimal(g.Strafe() / 100.0, 2);
    f.BuchCheck = g.Buchfuehrung() != 0;
    f.BeitragszahlungCheck = g.Beitragszahlung() != 0;
    f.JackCheck = g.JackpotModus() != 0;
    // The checkbox shows any nonzero mode, but the radio shows only modes 1 to 3. Taking over
    // stores the radio only when the box is checked, so a stored mode 5 comes back as 0.
    f.JackpotRadio = g.JackpotModus() >= 1 && g.JackpotModus() <= 3 ? g.JackpotModus() : 0;
    f.TippMinEdit = zahl(g.JackpotPunkte());
    f.SpielMinEdit = zahl(g.JackpotExakt());
    f.MindestPkt = zahl(g.MindestPkt());
    f.GewinnNaechsterCheck = g.GewinnVerfaellt() == 0;
    f.KeineGewinnaufteilung = g.KeineGewinnaufteilung() != 0;
    f.KeineGewinnaufteilungEdit = zahl(g.GewinnaufteilungMax());
    f.ExaktJoker = g.ExaktJoker() != 0;
    f.VariableTipper = g.VariableTipperzahl() != 0;
    // Only 1 checks the box; any other value is written back as 0.
    f.ManipulationVorher = g.ManipulationVorher() == 1;
    f.KeinMalus = g.KeinMalus() != 0;
    f.VorgeschriebenesJokerspiel = g.VorgeschriebenesJokerspiel() != 0;
    f.DiffPunktWertungCheck = g.DiffPunktWertung() != 0;
    f.DiffPunktExaktEdit = zahl(g.DiffPunktExakt());
    f.DiffPunktAbzugEdit = zahl(g.DiffPunktAbzug);
    return f;
}

std::string StrafeFeldVerlassen(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

void SpezialRegelnUebernehmen(TTippRegeln& g, const SpezialRegelnFormular& f) {
    lies(g.TorreichSchwelle(), f.Torreich2);
    g.TorreichKategorie() = direkt(f.ComboBox1);
    lies(g.TorreichPunkte(), f.Torreich);
    g.TorausbeuteKategorie() = wahl(f.ComboBox3, 2);
    lies(g.TorausbeutePunkte(), f.Torausbeute);
    g.KnappModus() = wahl(f.ComboBox6, 1);
    lies(g.KnappPunkte(), f.Knapp);
    lies(g.AussenseiterAnzahl(), f.Aussenseiteranzahl);
    // Undoes the reversal of umgekehrt: item 0 stores 2 and item 2 stores 0.
    g.AussenseiterKategorie() = 2 - direkt(f.ComboBox8);
    lies(g.AussenseiterPunkte(), f.Aussenseiter);
    lies(g.SpieltagTorePunkte(), f.AnzahlTore);
    g.AutoSpieltagTore() = f.AutoSpieltagToreCheck ? 1 : 0;
    lies(g.TagessiegPunkte(), f.TagesSieg);
    g.TagessiegVollstaendig() = f.TagessiegerCheck ? 1 : 0;
    lies(g.VieleTreffer(), f.VieleTrefferEdit);
    g.VieleKategorie() = direkt(f.ComboBox2);
    lies(g.VielePunkte(), f.VielePktEdit);
    g.RekordModus() = wahl(f.ComboBox4, 1);
    lies(g.RekordPunkte(), f.RekordPunkt);
    lies(g.RekordMinimum(), f.MinRekord);
    g.OhneJokerKategorie() = direkt(f.ComboBox5);
    lies(g.OhneJokerPunkte(), f.OhneJoker);
    lies(g.HeimTorePunkte(), f.HeimToreEdit);
    lies(g.GastTorePunkte(), f.GastToreEdit);
    lies(g.PartieTorePunkte(), f.PartieTore);
    g.EingeschDifferenz() = f.EingeschDifferenz ? 1 : 0;
    g.UnentDaneben() = f.UnentDanebenCheck ? 1 : 0;
    lies(g.DiffReichSchwelle(), f.DiffAnzahlEdit);
    g.DiffReichKategorie() = 2 - direkt(f.ComboBox7);
    lies(g.DiffReichPunkte(), f.DiffReich);

    g.AuswertungStart() = f.SpieltagAuswertungStart ? 0 : -1;
    g.AuswertungAufschieben() = f.Spieltagauswertung ? 1 : 0;
    g.Vergessen() = f.VergessenCheck ? 1 : 0;
    lies(g.VergessenAbzug(), f.VergessenEdit);
    g.StrafeAktiv() = f.StrafeCheck ? 1 : 0;
    if (const auto betrag = parse_float(StrafeFeldVerlassen(f.StrafeEdit))) {
        // The amount in cents, ties going to the even cent: "0,125" reads as 0.125, gives 12.5 and
        // stores 12. An unreadable text or an amount beyond the int32_t range keeps the old
        // penalty.
        const double cent = round_half_even(*betrag * 100.0);
        if (std::fabs(cent) <= 2147483647.0) g.Strafe() = static_cast<int32_t>(cent);
    }
    g.Buchfuehrung() = f.BuchCheck ? 1 : 0;
    g.Beitragszahlung() = f.BeitragszahlungCheck ? 1 : 0;
    g.JackpotModus() =
        f.JackCheck && f.JackpotRadio >= 1 && f.JackpotRadio <= 3 ? f.JackpotRadio : 0;
    lies(g.JackpotPunkte(), f.TippMinEdit);
    lies(g.JackpotExakt(), f.SpielMinEdit);
    lies(g.MindestPkt(), f.MindestPkt);
    // Inverted like its display, so a checked box stores 0.
    g.GewinnVerfaellt() = f.GewinnNaechsterCheck ? 0 : 1;
    g.KeineGewinnaufteilung() = f.KeineGewinnaufteilung ? 1 : 0;
    lies(g.GewinnaufteilungMax(), f.KeineGewinnaufteilungEdit);
    g.ExaktJoker() = f.ExaktJoker ? 1 : 0;
    g.VariableTipperzahl() = f.VariableTipper ? 1 : 0;
    g.ManipulationVorher() = f.ManipulationVorher ? 1 : 0;
    g.KeinMalus() = f.KeinMalus ? 1 : 0;
    g.VorgeschriebenesJokerspiel() = f.VorgeschriebenesJokerspiel ? 1 : 0;
    g.DiffPunktWertung() = f.DiffPunktWertungCheck ? 1 : 0;
    lies(g.DiffPunktExakt(), f.DiffPunktExaktEdit);
    lies(g.DiffPunktAbzug, f.DiffPunktAbzugEdit);
}

}  // namespace kw
