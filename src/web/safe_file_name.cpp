/*
 * Turns team and tipper names into file stems for the statistics pages, and checks whether a given
 * name can be used unchanged. SichererDateiname passes each byte of the name key through erlaubt
 * and ascii_von, then cuts the result, falls back to a replacement and guards against device
 * names. StatistikDateinamen runs every stem through one Vergabe, so stems stay distinct
 * regardless of case, and it reserves the name of the all-tippers page first. HarmloserDateiname
 * applies the same character set and device check to a complete name with its extension.
 */
#include "web/safe_file_name.h"

#include <set>

#include "model/text.h"

namespace kw {

namespace {

// Caps a stem's length in bytes. The cap applies after accented letters are spelt out, so a
// two-letter spelling at the very end can be cut down to its first letter.
constexpr std::size_t kMaxStamm = 100;

// Only ASCII letters, digits and the listed marks pass. The dot, slash, backslash, space and every
// byte of 0x80 or above fail, so a stem can carry neither an extension nor a path.
bool erlaubt(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-_+()!~=@&").find(c) != std::string_view::npos;
}

// Letters of Windows-1252 beyond ASCII in plain ASCII; nothing for the rest.
const char* ascii_von(unsigned char b) {
    switch (b) {
        case 0x8A: return "S";
        case 0x8C: return "OE";
        case 0x8E: return "Z";
        case 0x9A: return "s";
        case 0x9C: return "oe";
        case 0x9E: return "z";
        case 0x9F: return "Y";
        case 0xC4: return "Ae";
        case 0xC6: return "AE";
        case 0xC7: return "C";
        case 0xD0: return "D";
        case 0xD1: return "N";
        case 0xD6: return "Oe";
        case 0xD8: return "O";
        case 0xDC: return "Ue";
        case 0xDD: return "Y";
        case 0xDE: return "Th";
        case 0xDF: return "ss";
        case 0xE4: return "ae";
        case 0xE6: return "ae";
        case 0xE7: return "c";
        case 0xF0: return "d";
        case 0xF1: return "n";
        case 0xF6: return "oe";
        case 0xF8: return "o";
        case 0xFC: return "ue";
        case 0xFD: return "y";
        case 0xFE: return "th";
        case 0xFF: return "y";
        default: break;
    }
    if (b >= 0xC0 && b <= 0xC5) return "A";
    if (b >= 0xC8 && b <= 0xCB) return "E";
    if (b >= 0xCC && b <= 0xCF) return "I";
    if (b >= 0xD2 && b <= 0xD5) return "O";
    if (b >= 0xD9 && b <= 0xDB) return "U";
    if (b >= 0xE0 && b <= 0xE5) return "a";
    if (b >= 0xE8 && b <= 0xEB) return "e";
    if (b >= 0xEC && b <= 0xEF) return "i";
    if (b >= 0xF2 && b <= 0xF5) return "o";
    if (b >= 0xF9 && b <= 0xFB) return "u";
    return nullptr;
}

std::string klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Names Windows keeps for devices, with any extension: a page "CON.html"
// could be neither uploaded nor opened there.
bool geraetename(const std::string& stamm) {
    const std::string k = klein(stamm);
    if (k == "con" || k == "prn" || k == "aux" || k == "nul") return true;
    return k.size() == 4 && (k.starts_with("com") || k.starts_with("lpt")) && k[3] >= '1' &&
           k[3] <= '9';
}

// Stems already given in one folder, compared regardless of case (servers
// and file systems that ignore case would take two as one file).
class Vergabe {
  public:
    // Returns the stem itself, or the stem with "_2", "_3", ... added, whichever lower-cased
    // candidate is still unused, and records it. For example, "Bayern" followed by "bayern" gives
    // "Bayern" and "bayern_2". The case of the returned stem stays as the caller gave it.
    std::string eindeutig(const std::string& stamm) {
        std::string kandidat = stamm;
        for (int n = 2; belegt_.contains(klein(kandidat)); ++n)
            kandidat = stamm + "_" + std::to_string(n);
        belegt_.insert(klein(kandidat));
        return kandidat;
    }

  private:
    std::set<std::string> belegt_;
};

}  // namespace

// Every byte yields at least one character, so the stem is empty only when the name key is. The
// device check runs after the cut, so "Aux" becomes "Aux_".
std::string SichererDateiname(std::string_view name, std::string_view ersatz) {
    std::string stamm;
    for (const char c : name_key(name)) {
        const auto b = static_cast<unsigned char>(c);
        if (erlaubt(c)) {
            stamm += c;
        } else if (const char* a = b >= 0x80 ? ascii_von(b) : nullptr) {
            stamm += a;
        } else {
            stamm += '_';
        }
    }
    if (stamm.size() > kMaxStamm) stamm.resize(kMaxStamm);
    if (stamm.empty()) return std::string(ersatz);
    if (geraetename(stamm)) stamm += '_';
    return stamm;
}

bool HarmloserDateiname(std::string_view name) {
    if (name.empty() || name.size() > kMaxStamm || name.front() == '.') return false;
    for (const char c : name)
        if (!erlaubt(c) && c != '.') return false;
    // Checks the part before the first dot, so "nul.html" is refused. A name without a dot is
    // checked as a whole.
    return !geraetename(std::string(name.substr(0, name.find('.'))));
}

Statistikdateien StatistikDateinamen(const TTipprunde& r) {
    Statistikdateien s;
    Vergabe v;
    // Reserved first, so a team or tipper named "Tipp-Gemeinschaft" gets "Tipp-Gemeinschaft_2".
    // Teams are numbered before tippers, so a tipper who shares a team's name is the one that gets
    // the suffix.
    v.eindeutig(kTippGemeinschaft);
    for (std::size_t i = 0; i < r.Teams.size(); ++i)
        s.Teams.push_back(
            v.eindeutig(SichererDateiname(r.Teams[i]->Name, "Team" + std::to_string(i + 1))));
    for (std::size_t i = 0; i < r.Tipper.size(); ++i)
        s.Tipper.push_back(
            v.eindeutig(SichererDateiname(r.Tipper[i]->Name, "Tipper" + std::to_string(i + 1))));
    return s;
}

}  // namespace kw
