/*
 * Copies the view-related preferences from the settings into plain values for the views. The
 * colour copy is shared by both functions. Druckmodus is not taken from the settings, so it keeps
 * its default.
 */
#include "views/view_options.h"

namespace kw {

Tabellenfarben TabellenfarbenAus(const TEinstellungen& e) {
    Tabellenfarben f;
    f.TableColor = e.TableColor;
    f.TableRasterColor = e.TableRasterColor;
    f.TableFontColor = e.TableFontColor;
    f.UseRasterColor = e.UseRasterColor;
    return f;
}

Ansichtsoptionen AnsichtsoptionenAus(const TEinstellungen& e) {
    Ansichtsoptionen o;
    o.farben = TabellenfarbenAus(e);
    o.TableColorMark = e.TableColorMark;
    o.TableTopColor = e.TableTopColor;
    o.TableFlopColor = e.TableFlopColor;
    o.SortRule = e.SortRule;
    o.SortRuleSaison = e.SortRuleSaison;
    o.TipTendency = e.TipTendency;
    o.ExactStr = e.ExactStr;
    o.DiffStr = e.DiffStr;
    o.TendStr = e.TendStr;
    o.JokerStr = e.JokerStr;
    o.OutsiderStr = e.OutsiderStr;
    o.BilanzStr = e.BilanzStr;
    o.TippStrFormation = e.TippStrFormation;
    o.StatisticFormation = e.StatisticFormation;
    return o;
}

}  // namespace kw
