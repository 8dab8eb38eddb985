#include "cli/certificate_options.h"

#include "cli/commands.h"
#include "model/error.h"
#include "model/text.h"
#include "net/certificate_trust.h"
#include "settings/fingerprint.h"

namespace kw::cli {

Zertifikatsoption nimm_zertifikatsoption(const std::vector<std::string>& args, std::size_t& i,
                                         std::vector<std::string>& fingerabdruecke) {
    const std::string& arg = args[i];
    if ((arg != "--fingerabdruck" && arg != "--zertifikat") || i + 1 >= args.size())
        return Zertifikatsoption::Keine;
    const std::string& wert = args[++i];
    if (arg == "--fingerabdruck") {
        const auto fp = NormiereFingerabdruck(wert);
        if (!fp) {
            fail(MeldungKeinFingerabdruck(utf8_to_cp1252(wert)));
            return Zertifikatsoption::Fehler;
        }
        fingerabdruecke.push_back(*fp);
        return Zertifikatsoption::Genommen;
    }
    try {
        fingerabdruecke.push_back(net::FingerabdruckAusDatei(wert));
    } catch (const kw::Fehler& f) {
        fail(f.what());
        return Zertifikatsoption::Fehler;
    }
    return Zertifikatsoption::Genommen;
}

}  // namespace kw::cli
