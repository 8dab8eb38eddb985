/*
 * A tool window owned by the main window, showing the assistant grid for one pairing of the
 * round's current matchday. `zeige` stores the pairing and rebuilds the grid. `umschalten` toggles
 * the window, and `folge` only refreshes it while it is visible.
 */
#include "ui/tip_assistant_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/window_placement.h"
#include "views/tip_assistant_view.h"

namespace kw::ui {

TippAssistent::TippAssistent(MainWindow& w) : QWidget(&w, Qt::Tool), w_(w) {
    setObjectName(QStringLiteral("TippAssistent"));
    setWindowTitle(QStringLiteral("Tipp-Assistent"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    Tabelle = new GridView;
    Tabelle->setObjectName(QStringLiteral("AssistentTabelle"));
    Tabelle->setFocusPolicy(Qt::NoFocus);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    Tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addWidget(Tabelle);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    SchliessenButton = new QPushButton(QStringLiteral("Schließen"));
    SchliessenButton->setObjectName(QStringLiteral("AssistentSchliessenButton"));
    unten->addWidget(SchliessenButton);
    l->addLayout(unten);
    connect(SchliessenButton, &QPushButton::clicked, this, &QWidget::close);
    // The grid is filled for pairing 0 before sizing, because the size is taken from its rows and
    // natural width. The size is fixed only here, so later pairings reuse it.
    zeige(0);
    // Height is rows times `kZeilenhoehe` plus the frame on both sides; with both scroll bars off,
    // this shows every row.
    Tabelle->setFixedSize(Tabelle->naturalWidth(),
                          Tabelle->rows() * GridView::kZeilenhoehe + 2 * Tabelle->frameWidth());
    // The window starts hidden; only `umschalten` brings it up.
    hide();
}

void TippAssistent::zeige(int paarung) {
    paarung_ = paarung;
    Tabelle->setGrid(
        TippAssistentGrid(w_.runde(), w_.runde().AktuellerSpieltag, paarung, w_.farben()));
}

void TippAssistent::umschalten(int paarung) {
    // A visible window is closed rather than switched to the new pairing.
    if (isVisible()) {
        close();
        return;
    }
    // The pairing is set before the window is placed.
    zeige(paarung);
    ObenLinksZeigen(this, &w_);
}

void TippAssistent::folge(int paarung) {
    if (isVisible()) zeige(paarung);
}

}  // namespace kw::ui
