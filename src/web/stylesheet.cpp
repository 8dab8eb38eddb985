/*
 * Produces the CSS text of the generated pages from the settings, in one of three variants. Regeln
 * collects rules as text and closes each open rule when the next one starts, so declarations added
 * with d land in the rule opened most recently. schlicht and block produce the two page layouts
 * and share the row colour classes from zeilenklassen. schmal appends a media query for narrow
 * screens when mobile pages are switched on.
 */
#include "web/stylesheet.h"

#include <algorithm>

#include "web/html_text.h"

namespace kw {
namespace {

// fertig must be the last call, because it closes the open rule. A d called before any regel would
// place its declaration outside every rule.
class Regeln {
  public:
    Regeln& regel(const std::string& selektor) {
        // Closing the previous rule here lets callers chain regel calls without ending each rule
        // explicitly.
        if (offen_) text_ += "}\n";
        text_ += selektor + " {\n";
        offen_ = true;
        return *this;
    }
    // The optional note is written as a CSS comment after the declaration.
    Regeln& d(const std::string& deklaration, const char* kommentar = nullptr) {
        text_ += "  " + deklaration + ";";
        if (kommentar) text_ += std::string(" /* ") + kommentar + " */";
        text_ += "\n";
        return *this;
    }
    std::string fertig() {
        if (offen_) text_ += "}\n";
        offen_ = false;
        return text_;
    }

  private:
    std::string text_;
    bool offen_ = false;
};

std::string pt(int groesse) {
    return std::to_string(groesse) + "pt";
}

// The font name goes into the rules as typed, but it must not end them.
std::string schriftname(const std::string& name) {
    // Drops semicolons, braces, angle brackets and line breaks, any of which could end the
    // declaration, the rule or the style element. All other characters pass unchanged.
    std::string s;
    for (char c : name)
        if (c != ';' && c != '{' && c != '}' && c != '<' && c != '>' && c != '\n' && c != '\r')
            s += c;
    return s;
}

void zeilenklassen(Regeln& r, const TEinstellungen& e) {
    // Each data row class gets the table font colour on its own background.
    const auto datenzeile = [&](const char* selektor, Rgb hintergrund) {
        r.regel(selektor)
            .d("color: " + HTMLColor(e.TableFontColor))
            .d("background-color: " + HTMLColor(hintergrund));
    };
    r.regel("tr.type0").d("background-color: " + HTMLColor(e.TableHeadColor)).d("font-weight:bold");
    datenzeile("tr.type1", e.TableColor);
    datenzeile("tr.type2", e.TableRasterColor);
    // With marks switched off, the type3 and type4 classes get no rule at all, so such rows and
    // cells get no colour of their own from this sheet.
    if (!e.TableColorMark) return;  // no best and worst marks at all
    datenzeile("tr.type3, td.type3", e.TableTopColor);
    datenzeile("tr.type4, td.type4", e.TableFlopColor);
}

// Used for both the plain body and its alternative class body.type1, which differ only in
// background colour and note.
void body_regel(Regeln& r, const TEinstellungen& e, const char* selektor, Rgb hintergrund,
                const char* kommentar) {
    r.regel(selektor)
        .d("text-align:left")
        .d("font: verdana, arial, helvetica, sans-serif")
        .d("color: " + HTMLColor(e.HTMLFontColor), "Textfarbe")
        .d("background-color: " + HTMLColor(hintergrund), kommentar)
        .d("font-size: " + pt(e.HTMLFontSize));
}

std::string schlicht(const TEinstellungen& e, bool mit_body) {
    Regeln r;
    // A generic family after the chosen font: Verdana is missing on many systems.
    const std::string name = schriftname(e.HTMLFontName) + ", sans-serif";
    // The inline variant leaves out the body rules.
    if (mit_body) {
        body_regel(r, e, "body", e.HTMLBackgroundColor, "Hintergrundfarbe");
        body_regel(r, e, "body.type1", e.TableHeadColor, "Hintergrundfarbe alternativ");
    }
    r.regel("p")
        .d("font-size: " + pt(e.HTMLFontSize))
        .d("color: " + HTMLColor(e.HTMLFontColor))
        .d("font-family: " + name);
    r.regel("li,td,input,select,a").d("font-size: " + pt(e.HTMLFontSize)).d("font-family: " + name);
    // These two declarations continue the rule for li,td,input,select,a opened just above, because
    // d always adds to the last opened rule. Moving them after another regel would attach them to
    // that rule instead.
    if (!e.TDWrap) r.d("white-space: nowrap");
    r.d("color: " + HTMLColor(e.TableFontColor));
    r.regel("input,select,option")
        .d("color: " + HTMLColor(e.InputFontColor))
        .d("background-color: " + HTMLColor(e.InputColor));
    r.regel("h1")
        .d("font-size: " + pt(e.HTMLFontSize + 4))
        .d("font-family: " + name)
        .d("color: " + HTMLColor(e.HTMLFontColor));
    zeilenklassen(r, e);
    return r.fertig();
}

std::string block(const TEinstellungen& e) {
    const std::string schrift = HTMLColor(e.HTMLFontColor);
    Regeln r;
    // Sizes in this layout are fixed pixels; only colours and wrapping follow the options.
    r.regel("body")
        .d("font-family:Verdana, sans-serif")
        .d("font-size:12px")
        .d("background-color:" + HTMLColor(e.HTMLBackgroundColor))
        .d("text-align:center")
        .d("margin:0px", "background-image:url()");
    r.regel("td").d("font-family:Verdana, sans-serif").d("font-size:12px");
    // Cells keep a tip, its points and its marks on one line unless wrapping is chosen.
    if (!e.TDWrap) r.d("white-space:nowrap");
    r.regel("h0").d("font-size:36px").d("color:" + schrift).d("margin-bottom:0px");
    r.regel("h1").d("font-size:20px").d("text-align:center").d("color:" + schrift);
    r.regel("h2").d("font-size:18px").d("color:" + schrift);
    r.regel("h3").d("font-size:16px").d("color:" + schrift);
    r.regel("code").d("font-size:14px").d("color:#0000ff");
    r.regel("input,select,option")
        .d("color:" + HTMLColor(e.InputFontColor))
        .d("background-color:" + HTMLColor(e.InputColor));
    r.regel("pre").d("font-size:14px").d("color:#0000ff").d("padding:5px");
    r.regel("a:link, a:visited, a:active, a:hover")
        .d("text-decoration:underline")
        .d("font-weight:normal")
        .d("color:" + schrift)
        .d("font-size:12px");
    // Repeats the active and hover states after the combined rule so that these two lose the
    // underline, since the later rule wins at equal specificity.
    r.regel("a:active, a:hover").d("color:" + schrift).d("text-decoration:none");
    r.regel("a.menu:link, a.menu:visited")
        .d("color:#000000")
        .d("background-color:" + HTMLColor(e.TableColor))
        .d("font-weight:normal")
        .d("text-decoration:none");
    r.regel("a.menu:active, a.menu:hover")
        .d("color:#000000")
        .d("background-color:" + HTMLColor(e.InputColor));
    r.regel("a.menu")
        .d("display:block")
        .d("padding:3px")
        .d("border-top:1px solid #000")
        .d("background-color:" + HTMLColor(e.TableRasterColor))
        .d("text-align:center")
        .d("font-weight:bold")
        .d("color:" + schrift)
        .d("text-decoration:none");
    r.regel("#title")
        .d("height:44px")
        .d("padding:5px")
        .d("padding-left:240px")
        .d("background-color:" + HTMLColor(e.TableHeadColor))
        .d("border-bottom:1px solid #000")
        .d("color:" + schrift)
        .d("font-size:28px")
        .d("font-weight:bold")
        .d("text-align:center");
    r.regel("#left").d("background-color:transparent").d("width:128px").d("float:left");
    r.regel(".menutitle")
        .d("font-weight:bold")
        .d("text-align:center")
        .d("margin:2px")
        .d("color:" + HTMLColor(e.TableFontColor));
    r.regel(".menucontainer")
        .d("border:1px solid #000")
        .d("background-color:" + HTMLColor(e.TableRasterColor))
        .d("width:140px")
        .d("margin:10px");
    // #left floats left and #content floats right at 800 pixels, so the two stand side by side on
    // a wide screen; schmal removes both floats.
    r.regel("#content")
        .d("border:1px solid " + HTMLColor(e.TableColor))
        .d("background-color:" + HTMLColor(e.TableRasterColor))
        .d("width:800px")
        .d("float:right")
        .d("padding:0px 10px");
    zeilenklassen(r, e);
    return r.fertig();
}

// The part for narrow screens: the fixed frames become fluid, the menu
// stands above the content, wide tables scroll in their own box, text is at
// least 14 pixels and everything to touch at least 44 x 44 pixels.
std::string schmal(const TEinstellungen& e, bool block_variante) {
    // The plain pages keep the chosen size where it is larger.
    const int text = std::max(15, (e.HTMLFontSize * 4 + 2) / 3);
    // Converts the point size to pixels at 4/3, with 15 as the minimum. Size 10 gives (40+2)/3 =
    // 14, raised to 15; size 12 gives 50/3 = 16.
    const std::string px = std::to_string(text) + "px";
    // The whole part is one media query, and its condition depends on the variant. Every rule
    // below is added inside it, and the final brace closes it.
    std::string t = std::string("@media screen and ") +
                    (block_variante ? kSchmalerBildschirm : kSchmalesGeraet) + " {\n";
    const auto regel = [&t](const char* selektor, const std::string& deklarationen) {
        t += std::string("  ") + selektor + " { " + deklarationen + " }\n";
    };
    regel("body", "font-size:" + px + "; margin:0px");
    regel("p, li, td", "font-size:" + px);
    regel("h1", "font-size:20px");
    if (block_variante) {
        // !important makes these rules win over any width or border set elsewhere, inline styles
        // included.
        regel(".seite", "width:auto !important; border:0px !important");
        regel("#title", "height:auto; padding:6px; font-size:20px");
        regel("h0", "font-size:22px");
        regel("#left", "float:none; width:auto");
        regel(".menucontainer", "width:auto; margin:6px 4px; display:flex; flex-wrap:wrap");
        regel(".menutitle", "flex:1 1 100%; margin:4px 2px; font-size:15px");
        regel("#content", "float:none; width:auto; padding:0px 6px; border:0px");
    }
    regel("a:link, a:visited, a:active, a:hover", "font-size:16px");
    // Every link becomes at least 44 by 44 pixels and may break anywhere, so long names do not
    // widen the page.
    regel("a",
          "display:inline-flex; align-items:center; min-height:44px; "
          "min-width:44px; box-sizing:border-box; white-space:normal; overflow-wrap:anywhere");
    if (block_variante)
        regel("a.menu",
              "display:flex; justify-content:center; flex:1 1 40%; padding:4px; "
              "white-space:normal");
    regel("input, select, textarea, button",
          "font-size:16px; min-height:44px; min-width:44px; box-sizing:border-box; "
          "max-width:100%");
    regel("img", "max-width:100%; height:auto");
    regel("sub, sup", "font-size:14px");
    // Text cells break their lines; the cells of a scrolling table keep them.
    regel("td", "white-space:normal");
    // When wrapping is off, cells inside .rollen go back to one line, because the more specific
    // selector beats the td rule just above.
    if (!e.TDWrap) regel(".rollen td", "white-space:nowrap");
    // Catches the reduced sizes of font tags, such as size="-1", and keeps them at 14 pixels.
    regel("font[size^=\"-\"]", "font-size:14px");
    regel(".rollen", "overflow-x:auto; max-width:100%");
    // Gallery and sign-up cells stack under one another instead of standing side by side.
    regel("table.galerie td, table.anmeldung td", "display:block; width:auto");
    regel("table.anmeldung input", "width:100%");
    // The tip form: one row per match, each team beside its own field.
    regel("table.tippschein, table.tippschein table", "width:100%");
    // The head row is hidden because each match row lays out its own cells.
    regel("table.tippschein tr.type0", "display:none");
    // The grid has four columns: number, team names, 64-pixel goal fields and info. The number
    // spans all three grid rows, the kick-off fills the first row across names and goals, and each
    // team gets its own row beside its field.
    regel("tr.spiel",
          "display:grid; grid-template-columns:2em minmax(0,1fr) 64px auto; column-gap:8px; "
          "align-items:center; padding:6px 2px");
    regel("tr.spiel td", "display:block; white-space:normal");
    regel("tr.spiel td.nr", "grid-column:1; grid-row:1 / 4");
    regel("tr.spiel td.anpfiff", "grid-column:2 / 4; grid-row:1; font-size:14px");
    regel("tr.spiel td.heim", "grid-column:2; grid-row:2");
    regel("tr.spiel td.gast", "grid-column:2; grid-row:3");
    regel("tr.spiel td.tor-heim", "grid-column:3; grid-row:2");
    regel("tr.spiel td.tor-gast", "grid-column:3; grid-row:3");
    regel("tr.spiel td.info", "grid-column:4; grid-row:2 / 4");
    regel("tr.spiel input", "width:64px; height:48px; font-size:22px; text-align:center");
    regel(".wahl label, .wahl select, .wahl input", "display:block; width:100%; margin:4px 0px");
    regel("input.absenden", "display:block; width:100%; min-height:52px; font-size:18px");
    t += "}\n";
    return t;
}

}  // namespace

// Schlicht and SchlichtInline differ only in the body rules, and Block uses the other layout,
// whose narrow part also reshapes its frames. The narrow part is added only for mobile pages.
std::string StyleSheetText(const TEinstellungen& e, Stilvariante v) {
    switch (v) {
        case Stilvariante::Schlicht:
            return schlicht(e, true) + (e.MobilePages ? schmal(e, false) : "");
        case Stilvariante::SchlichtInline:
            return schlicht(e, false) + (e.MobilePages ? schmal(e, false) : "");
        case Stilvariante::Block:
            return block(e) + (e.MobilePages ? schmal(e, true) : "");
    }
    // Reached only for a value outside the three variants.
    return {};
}

}  // namespace kw
