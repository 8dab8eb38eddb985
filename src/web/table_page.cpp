/*
 * Writes one table page: plain-body head without popup script, an optional escaped heading, the
 * table through RollbareTabellen, then the foot. lauf.Block is turned off during writing when
 * mit_block is false, and restored before saving.
 */
#include "web/table_page.h"

#include "web/html_text.h"

namespace kw {

void TabellenSeite(HtmlLauf& lauf, const std::filesystem::path& pfad,
                   const std::string& tabelle_html, const std::string& ueberschrift,
                   bool mit_block) {
    const bool block = lauf.Block;
    lauf.Block = block && mit_block;
    HtmlSeite s(pfad);
    PageHead(lauf, s, Koerperstil::Schlicht, false);
    if (!ueberschrift.empty()) s.zeile("<h1>" + html_text(ueberschrift) + "</h1>");
    s.zeile(RollbareTabellen(lauf.e, tabelle_html));
    PageFoot(lauf, s);
    lauf.Block = block;
    s.speichern();
}

}  // namespace kw
