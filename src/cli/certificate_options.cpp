/*
 * Reads the two certificate options from a command's arguments, and writes their help text.
 * nimm_zertifikatsoption is called at one argument index. When it finds an option with its value,
 * it adds the fingerprint to the caller's list and leaves the index on the value. A bad
 * fingerprint or an unreadable certificate is reported through fail, and the caller gets Fehler.
 * zertifikat_hilfe lays out both options with their explanations starting at the caller's column.
 */
#include "cli/certificate_options.h"

#include <utility>

#include "cli/commands.h"
#include "model/error.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "settings/fingerprint.h"

namespace kw::cli {

Zertifikatsoption nimm_zertifikatsoption(const std::vector<std::string>& args, std::size_t& i,
                                         std::vector<std::string>& fingerabdruecke) {
    const std::string& arg = args[i];
    // An option given last, with no value, yields Keine and leaves i unchanged, so the caller
    // treats it like any other argument.
    if ((arg != "--fingerabdruck" && arg != "--zertifikat") || i + 1 >= args.size())
        return Zertifikatsoption::Keine;
    const std::string& wert = args[++i];
    if (arg == "--fingerabdruck") {
        const auto fp = NormiereFingerabdruck(wert);
        if (!fp) {
            // The message is built in CP1252, so the value is converted to match before fail turns
            // it back into UTF-8.
            fail(MeldungKeinFingerabdruck(utf8_to_cp1252(wert)));
            return Zertifikatsoption::Fehler;
        }
        fingerabdruecke.push_back(*fp);
        return Zertifikatsoption::Genommen;
    }
    try {
        // Only a kw::Fehler from reading the file is reported here; other exceptions propagate.
        fingerabdruecke.push_back(net::FingerabdruckAusDatei(wert));
    } catch (const kw::Fehler& f) {
        fail(f.what());
        return Zertifikatsoption::Fehler;
    }
    return Zertifikatsoption::Genommen;
}

// Example at column 26: "  --fingerabdruck SHA256" is 24 characters, and 25 <= 26, so its first
// explanation follows on the same line after two spaces. At column 20 the name would stand alone,
// and each explanation line would start after 20 spaces.
std::string zertifikat_hilfe(std::size_t spalte) {
    const std::pair<const char*, std::vector<const char*>> optionen[] = {
        {"--fingerabdruck SHA256",
         {"dem Zertifikat des Servers mit diesem SHA-256-",
          "Fingerabdruck vertrauen (etwa dem selbst", "ausgestellten Ihres eigenen Servers)"}},
        {"--zertifikat DATEI", {"genau dem Zertifikat in DATEI (PEM oder DER)", "vertrauen"}},
    };
    std::string text;
    for (const auto& [option, zeilen] : optionen) {
        std::string zeile = std::string("  ") + option;
        // A name too long for the column stands on a line of its own.
        if (zeile.size() + 1 > spalte) {
            text += zeile + "\n";
            zeile.clear();
        }
        for (const char* erklaerung : zeilen) {
            // The name is shorter than spalte here, so at least one space follows it. After
            // clear(), each further line is only indentation.
            zeile.resize(spalte, ' ');
            text += zeile + erklaerung + "\n";
            zeile.clear();
        }
    }
    return text;
}

}  // namespace kw::cli
