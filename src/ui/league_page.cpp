/*
 * Builds the league page: fields for a team's name and short name, action buttons, the round name
 * and the team list grid. The buttons change the round through AddTeam, DeleteTeam, RenameTeam and
 * SortTeams, then redraw through the window's ZeigeTeamliste. Editing is a mode: Editieren or a
 * double-click loads a team into the fields and stores its index in editiertes_team_, and an
 * enabled ZurueckButton marks the mode until Zurück writes the fields back. Grid row n stands for
 * team n−1.
 */
#include "ui/league_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/limits.h"
#include "model/text.h"
#include "ui/focus_events.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/league_lists.h"

namespace kw::ui {

namespace {

// The widest the round-name field grows for its name.
constexpr int kRundennameBreite = 260;

// The tooltip is set only for a non-empty hint; the object name lets the button be found by name.
QPushButton* knopf(const QString& text, const QString& hinweis, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    if (!hinweis.isEmpty()) b->setToolTip(hinweis);
    return b;
}

}  // namespace

// The page object is a child of its content widget and is destroyed with it.
LigaSeite::LigaSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    spalten->addLayout(links);

    auto* daten = gruppe(QStringLiteral("Teamdaten"));
    auto* dl = new QVBoxLayout(daten);
    dl->addWidget(new QLabel(QStringLiteral("Teamname ausführlich:")));
    NameEdit = new QLineEdit;
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(kNameLaenge);
    dl->addWidget(NameEdit);
    dl->addWidget(new QLabel(QStringLiteral("Abk.:")));
    KurzEdit = new QLineEdit;
    KurzEdit->setObjectName(QStringLiteral("KurzEdit"));
    KurzEdit->setMaxLength(kKurzNameLaenge);  // a sixth character is cut while typing
    KurzEdit->setFixedWidth(70);
    dl->addWidget(KurzEdit);
    links->addWidget(daten);

    auto* aktion = gruppe(QStringLiteral("Aktion"));
    auto* al = new QVBoxLayout(aktion);
    NeuButton = knopf(QStringLiteral("Neu in Liga"),
                      QStringLiteral("Als neus Team in die Liga einfügen"), "NeuInLigaButton");
    LoeschenButton = knopf(QStringLiteral("Löschen"), QStringLiteral("Ausgewähltes Team löschen"),
                           "TeamLoeschenButton");
    EditierenButton = knopf(QStringLiteral("Editieren"),
                            QStringLiteral("Ausgewähltes Team editieren"), "TeamEditierenButton");
    ZurueckButton =
        knopf(QStringLiteral("Zurück"),
              QStringLiteral("Editiertes Team mit Veränderungen übernehmen"), "TeamZurueckButton");
    // Disabled until a team has been taken into the fields for editing.
    ZurueckButton->setEnabled(false);
    SortierenButton =
        knopf(QStringLiteral("Alphabetisch sortieren"),
              QStringLiteral("Teamliste alphabetisch sortieren"), "TeamSortierenButton");
    for (QPushButton* b :
         {NeuButton, LoeschenButton, EditierenButton, ZurueckButton, SortierenButton})
        al->addWidget(b);
    links->addWidget(aktion);

    auto* runde = gruppe(QStringLiteral("Rundenname"));
    auto* rl = new QVBoxLayout(runde);
    RundennameEdit = new QLineEdit;
    RundennameEdit->setObjectName(QStringLiteral("RundennameEdit"));
    // No longer than a game file keeps when it is read again.
    RundennameEdit->setMaxLength(kMaxRundenname);
    rl->addWidget(RundennameEdit);
    links->addWidget(runde);
    links->addStretch(1);

    auto* liga = gruppe(QStringLiteral("Liga"));
    auto* ll = new QVBoxLayout(liga);
    TeamListeGrid = new GridView;
    TeamListeGrid->setObjectName(QStringLiteral("TeamListeGrid"));
    TeamListeGrid->setWholeRowSelection(true);
    TeamListeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ll->addWidget(TeamListeGrid);
    // Stretch 1 gives the extra width to the list.
    spalten->addWidget(liga, 1);

    connect(NeuButton, &QPushButton::clicked, this, [this] { neu(); });
    connect(LoeschenButton, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(EditierenButton, &QPushButton::clicked, this, [this] {
        // The round counts as unsaved as soon as editing starts, before anything is changed.
        w_.runde().Gespeichert = false;
        editieren(gewaehltes_team());
    });
    connect(ZurueckButton, &QPushButton::clicked, this, [this] { zurueck(); });
    connect(SortierenButton, &QPushButton::clicked, this, [this] { sortieren(); });
    connect(TeamListeGrid, &GridView::cellDoubleClicked, this,
            [this](int row, int) { doppelklick(row); });
    // The round name is taken over when the field loses the focus, not with each keystroke.
    beim_verlassen(RundennameEdit, [this] { rundenname_verlassen(); });
    // Enter adds the team typed, or takes over the team being edited.
    enter_klickt({NameEdit, KurzEdit}, {NeuButton, ZurueckButton},
                 [this] { return ZurueckButton->isEnabled() ? ZurueckButton : NeuButton; });
}

void LigaSeite::zeige() {
    const TTipprunde& r = w_.runde();
    RundennameEdit->setText(qs(r.Rundenname));
    // The field is as wide as the name (the column beside the list grows
    // with it); a very long name shows its beginning.
    const int breite = RundennameEdit->fontMetrics().horizontalAdvance(RundennameEdit->text());
    // The width follows the text plus 14 px, capped: a name of 100 px gives 114, one of 300 px
    // gives 260.
    RundennameEdit->setMinimumWidth(std::min(breite + 14, kRundennameBreite));
    // The cursor goes to the start only while the user is not typing in the field.
    if (!RundennameEdit->hasFocus()) RundennameEdit->setCursorPosition(0);
    TeamListeGrid->setGrid(kw::TeamListeGrid(r, w_.farben()));
    TeamListeGrid->setMinimumWidth(TeamListeGrid->naturalWidth() + 20);
}

int LigaSeite::gewaehltes_team() const {
    const int zeile = TeamListeGrid->selectedRow();
    // Row 0 or a row below it gives team 0; row 3 gives team 2; a row past the last team gives −1.
    const int team = (zeile < 1 ? 1 : zeile) - 1;
    return team < w_.runde().anzahl_teams() ? team : -1;
}

void LigaSeite::neu() {
    TTipprunde& r = w_.runde();
    r.Gespeichert = false;
    // AddTeam answers with a message when it refuses the team; the fields then keep the input for
    // correction.
    if (auto m = AddTeam(r, cp(NameEdit->text()), cp(KurzEdit->text()))) {
        w_.meldungen().information(meldungstext(*m));
        return;
    }
    NameEdit->clear();
    KurzEdit->clear();
    w_.ZeigeTeamliste();
}

void LigaSeite::loeschen() {
    TTipprunde& r = w_.runde();
    r.Gespeichert = false;
    const int team = gewaehltes_team();
    // With no teams or no valid selection nothing is deleted, though the round is already marked
    // unsaved.
    if (r.anzahl_teams() == 0 || team < 0) return;
    DeleteTeam(r, team);
    // The edited index keeps pointing at the same team: editing 4 and deleting 2 makes it 3;
    // deleting the edited team itself ends the edit with −1.
    if (editiertes_team_ == team)
        editiertes_team_ = -1;
    else if (editiertes_team_ > team)
        --editiertes_team_;
    w_.ZeigeTeamliste();
}

void LigaSeite::editieren(int team) {
    if (team < 0) return;
    editiertes_team_ = team;
    NameEdit->setText(qs(w_.runde().team(team).Name));
    KurzEdit->setText(qs(w_.runde().team(team).KurzName));
    ZurueckButton->setEnabled(true);
}

void LigaSeite::zurueck() {
    TTipprunde& r = w_.runde();
    r.Gespeichert = false;
    ZurueckButton->setEnabled(false);
    // The range check skips the rename when the edited index is −1 or past the teams left.
    if (editiertes_team_ >= 0 && editiertes_team_ < r.anzahl_teams())
        RenameTeam(r, editiertes_team_, cp(NameEdit->text()), cp(KurzEdit->text()));
    NameEdit->clear();
    KurzEdit->clear();
    w_.ZeigeTeamliste();
}

void LigaSeite::doppelklick(int row) {
    const int team = row - 1;
    // A pending edit with a name is taken over first, so the double-clicked team does not replace
    // unsaved field text.
    if (!NameEdit->text().trimmed().isEmpty() && ZurueckButton->isEnabled()) zurueck();
    w_.runde().Gespeichert = false;
    if (team >= 0 && team < w_.runde().anzahl_teams()) {
        // The grid cursor moves to the clicked row, so later Löschen and Editieren act on that
        // team.
        TeamListeGrid->setCursor(row, 0);
        editieren(team);
    }
}

void LigaSeite::sortieren() {
    // Sorting leaves editiertes_team_ as it is.
    SortTeams(w_.runde());
    w_.ZeigeTeamliste();
}

void LigaSeite::rundenname_verlassen() {
    TTipprunde& r = w_.runde();
    const std::string neu = cp(RundennameEdit->text());
    // A changed name must be saved like any other change.
    if (neu != r.Rundenname) {
        r.Rundenname = neu;
        r.Gespeichert = false;
    }
}

}  // namespace kw::ui
