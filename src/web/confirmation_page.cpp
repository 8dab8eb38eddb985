#include "web/confirmation_page.h"

#include "web/safe_file_name.h"

namespace kw {

void Bestaetigungsseite(HtmlLauf& lauf, const std::filesystem::path& pfad) {
    HtmlSeite s(pfad);
    PageHeadDialog(lauf, s);
    s.zeile(font_element(lauf.e) + "<center>");
    s.zeile("<h1><center>Ihre Daten wurden &uuml;bermittelt</center></h1>");
    s.zeile("<center><p>Viel Erfolg beim Tippen!</p>");
    for (int i = 0; i < 8; ++i) s.zeile("<br>");
    PageFoot(lauf, s);
    s.speichern();
}

std::string BestaetigungsNameAusURL(const TEinstellungen& e) {
    const std::string url = e.CGIThanksURL.substr(0, e.CGIThanksURL.find_first_of("?#"));
    const std::size_t p = url.find_last_of('/');
    return p == std::string::npos ? url : url.substr(p + 1);
}

std::string BestaetigungsDateiname(const TEinstellungen& e) {
    // A file name only: nothing that leads out of the chosen folder or that
    // a file system or a server reads otherwise.
    const std::string name = BestaetigungsNameAusURL(e);
    return HarmloserDateiname(name) ? name : kBestaetigungsErsatz;
}

}  // namespace kw
