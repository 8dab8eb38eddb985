#include "web/confirmation_page.h"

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

std::string BestaetigungsDateiname(const TEinstellungen& e) {
    const std::string& url = e.CGIThanksURL;
    const std::size_t p = url.find_last_of('/');
    std::string name = p == std::string::npos ? url : url.substr(p + 1);
    // A file name only: nothing that leads out of the chosen folder.
    if (name.find('\\') != std::string::npos || name == "." || name == "..") name.clear();
    return name.empty() ? "okay.html" : name;
}

}  // namespace kw
