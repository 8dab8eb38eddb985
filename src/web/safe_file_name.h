// File names made from team and tipper names ("stats/K.html", "fotos/K.jpg",
// the statistics popups of the forms). The name key is the file name as long
// as it is a harmless one; a name that would leave the folder, carry a path
// separator, a character a web address or a file system reads otherwise, a
// reserved device name or nothing at all gets a replacement that stays in
// the folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/round.h"

namespace kw {

// The stem (without extension) of the file for `name`: its name key, with
// the accented letters spelt in plain ASCII ("Ö" as "Oe", "é" as "e"), every
// character other than letters, digits and "-_+()!~=@&" as "_", a reserved
// device name ("CON", "nul", "LPT1", ...) followed by "_", cut to 100
// characters; `ersatz` when nothing is left.
std::string SichererDateiname(std::string_view name, std::string_view ersatz);

// Whether `name` serves as a file name as it stands, on any server and file
// system: letters, digits, "." and "-_+()!~=@&" only, not beginning with
// ".", at most 100 characters, and no device name ("CON", "nul.html").
bool HarmloserDateiname(std::string_view name);

// The stems of the statistics pages of a round, one per team and tipper by
// list position: teams first, then tippers, each stem unique in the folder
// regardless of case (a later one that would clash gets "_2", "_3", ...).
// "Tipp-Gemeinschaft" is kept for the page of all tippers. An empty name is
// "TeamN" or "TipperN" by its position.
struct Statistikdateien {
    std::vector<std::string> Teams;
    std::vector<std::string> Tipper;
};
Statistikdateien StatistikDateinamen(const TTipprunde& runde);

inline constexpr const char* kTippGemeinschaft = "Tipp-Gemeinschaft";

}  // namespace kw
