// The export's grids taken from the views of the window, filled exactly as
// the window fills them.
#pragma once

#include "settings/settings.h"
#include "views/view_options.h"
#include "web/overview_source.h"

namespace kw {

// Each instance carries its own view options taken from the settings given to the constructor, and
// can stand wherever a Uebersichtsquelle is expected.
class FensterUebersichten : public Uebersichtsquelle {
  public:
    explicit FensterUebersichten(const TEinstellungen& e);

    Grid Ergebnisse(TTipprunde& runde, int d) override;
    Grid Spielplan(TTipprunde& runde, int d) override;
    Grid Ligatabelle(TTipprunde& runde) override;
    Grid Tippertabelle(TTipprunde& runde) override;
    Grid Spieltagsuebersicht(TTipprunde& runde, int d) override;
    Grid Saisonueberblick(TTipprunde& runde) override;
    Grid Saisonueberblick(TTipprunde& runde, int von, int bis) override;
    Grid Tabellentipp(TTipprunde& runde, const TTipper& tipper, int h) override;
    std::vector<std::string> TabellentippKopf(TTipprunde& runde) override;
    Grid Tippassistent(TTipprunde& runde, int d, int paarung) override;
    Teamstatistiken StatistikDesTeams(TTipprunde& runde, const TTeam* team) override;
    Tipperstatistiken StatistikDesTippers(TTipprunde& runde, const TTipper* tipper) override;

  private:
    // Filled by AnsichtsoptionenAus in the constructor; every method reads its colours, and the
    // statistics also read its percentage choice.
    Ansichtsoptionen optionen_;
};

}  // namespace kw
