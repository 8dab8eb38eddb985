// The pieces the game text and the exchange text share: the team block and a
// tipper's tip lines. Reading is split from applying so that a reader can
// check a whole file before it changes anything.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "files/line_reader.h"
#include "files/line_writer.h"
#include "model/round.h"

namespace kw {

// Which generation of the text: "[Kugelwerk-BL]" (".bltip", ".blexd") or the
// older "[Kugelwerk]" (".kgwk", ".kexd"), whose team blocks carry no match
// dates and times and whose tippers carry no table tips.
enum class Layout { Aktuell, Alt };

std::string_view kopfzeile(Layout layout);  // "[Kugelwerk-BL]" / "[Kugelwerk]"

// The program's version on the "Version=" line.
Version SchreibVersion();

// Versions below which a file gets converted on reading.
constexpr Version kVersionOhneGueltigkeit{3, 0, 18};  // "MGegenPunkte" meant something else

// The lines of one team block as read, each list with the entries present.
struct TeamZeilen {
    std::string Name, KurzName;
    std::vector<int32_t> Spielpaarung, Gueltig, Tore, GegenTore, MPunkte, MGegenPunkte, MTore,
        MGegenTore;
    std::vector<std::string> SpielDatum, SpielUhrzeit;
};

TeamZeilen LeseTeamblock(Zeilenleser& leser, Layout layout);
// Overwrites the fields of `team` with what was read; list entries the file
// did not hold keep their values. The tip validity codes are taken over only
// when `mit_gueltigkeit`.
void Uebernimm(TTeam& team, const TeamZeilen& zeilen, bool mit_gueltigkeit);
void SchreibeTeamblock(Zeilenschreiber& out, const TTeam& team, int index, Layout layout);

// The tip lines "Tipps [d]=…" that follow a "Tipps=" count: matchday and tips.
std::vector<std::pair<int, std::vector<TTipp>>> LeseTipplinien(Zeilenleser& leser, int anzahl);
void SchreibeTipplinien(Zeilenschreiber& out, const TTipper& tipper);

// The value of a "Tipps=" line: the count k (0..201) and, when more follows
// the count, the text after its ";" (the payment list of the game text).
std::pair<int, std::string_view> LeseTippanzahl(const Zeilenleser& leser, std::string_view wert);

}  // namespace kw
