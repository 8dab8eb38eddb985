/*
 * Drives the Spieltage page of the main window. It builds the pairing grid with date and time
 * editors, the list of teams still free on the matchday, and the action buttons, and it passes
 * each user action to the model functions of the round held by MainWindow. Most actions follow the
 * same order: change the round, redraw the page with zeige, restore or move the grid cursor, then
 * let the window refresh results and tips with ZeigeErgebnisseUndTipps. mindest_zeilen_ carries
 * the number of grid rows to keep from an insertion into the redraw after it, and changing the
 * matchday resets it to 1.
 */
#include "ui/fixture_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/fixture_editing.h"
#include "model/schedule.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/league_lists.h"

namespace kw::ui {

SpieltageSeite::SpieltageSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);

    auto* paarungen = gruppe(QStringLiteral("Spielpaarungen"));
    auto* pl = new QVBoxLayout(paarungen);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Spieltag:")));
    SpieltagEdit = new QLineEdit;
    SpieltagEdit->setObjectName(QStringLiteral("SpieltagEdit"));
    SpieltagEdit->setReadOnly(true);
    SpieltagEdit->setFixedWidth(40);
    SpieltagEdit->setFocusPolicy(Qt::NoFocus);
    kopf->addWidget(SpieltagEdit);
    ZurueckTagButton = new QPushButton(QStringLiteral("Spieltag zurück"));
    ZurueckTagButton->setObjectName(QStringLiteral("SpieltagZurueckButton"));
    ZurueckTagButton->setToolTip(QStringLiteral("Zum vorigen Spieltag"));
    VorTagButton = new QPushButton(QStringLiteral("Spieltag vor"));
    VorTagButton->setObjectName(QStringLiteral("SpieltagVorButton"));
    VorTagButton->setToolTip(QStringLiteral("Zum nächsten Spieltag"));
    kopf->addWidget(ZurueckTagButton);
    kopf->addWidget(VorTagButton);
    kopf->addStretch(1);
    pl->addLayout(kopf);

    SpielpaarungGrid = new GridView;
    SpielpaarungGrid->setObjectName(QStringLiteral("SpielpaarungGrid"));
    // Date and time columns get their own cell editors; editor_start supplies the starting text
    // and editor_ende takes the entered text back into the round.
    SpielpaarungGrid->setEditor(SpalteDatum, ZellEditor::Datum);
    SpielpaarungGrid->setEditor(SpalteUhrzeit, ZellEditor::Uhrzeit);
    SpielpaarungGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                      QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::SelectedClicked);
    SpielpaarungGrid->editorStart = [this](int r, int c) { return editor_start(r, c); };
    SpielpaarungGrid->editorEnde = [this](int r, int c, const QString& t) { editor_ende(r, c, t); };
    pl->addWidget(SpielpaarungGrid, 1);

    DualCheck = new QCheckBox(QStringLiteral("Rückrunde dual zu Hinrunde"));
    DualCheck->setObjectName(QStringLiteral("DualCheck"));
    TermineCheck = new QCheckBox(QStringLiteral("Termindaten der 1. Paarung für alle übernehmen"));
    TermineCheck->setObjectName(QStringLiteral("TermineCheck"));
    pl->addWidget(DualCheck);
    pl->addWidget(TermineCheck);
    spalten->addWidget(paarungen, 1);

    auto* rechts = new QVBoxLayout;
    auto* aktion = gruppe(QStringLiteral("Aktion"));
    auto* al = new QVBoxLayout(aktion);
    EinfuegenButton = new QPushButton(QStringLiteral("Einfügen"));
    EinfuegenButton->setObjectName(QStringLiteral("EinfuegenButton"));
    EinfuegenButton->setToolTip(QStringLiteral("Markiertes Team in die markierte Zelle einfügen"));
    ZurueckButton = new QPushButton(QStringLiteral("Zurück"));
    ZurueckButton->setObjectName(QStringLiteral("PaarungZurueckButton"));
    ZurueckButton->setToolTip(QStringLiteral("Markiertes Team aus der Paarung nehmen"));
    al->addWidget(EinfuegenButton);
    al->addWidget(ZurueckButton);
    rechts->addWidget(aktion);
    auto* liste = gruppe(QStringLiteral("Teamliste"));
    auto* ll = new QVBoxLayout(liste);
    TeamListeFuerSpieltagGrid = new GridView;
    TeamListeFuerSpieltagGrid->setObjectName(QStringLiteral("TeamListeFuerSpieltagGrid"));
    TeamListeFuerSpieltagGrid->setWholeRowSelection(true);
    TeamListeFuerSpieltagGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TeamListeFuerSpieltagGrid->setFixedWidth(177 + 2 * TeamListeFuerSpieltagGrid->frameWidth());
    TeamListeFuerSpieltagGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ll->addWidget(TeamListeFuerSpieltagGrid);
    rechts->addWidget(liste, 1);
    spalten->addLayout(rechts);

    connect(VorTagButton, &QPushButton::clicked, this, [this] { tag_vor(); });
    connect(ZurueckTagButton, &QPushButton::clicked, this, [this] { tag_zurueck(); });
    connect(EinfuegenButton, &QPushButton::clicked, this, [this] { einfuegen(); });
    connect(TeamListeFuerSpieltagGrid, &GridView::cellDoubleClicked, this,
            [this](int, int) { einfuegen(); });
    connect(ZurueckButton, &QPushButton::clicked, this, [this] { zurueck(); });
    // Only the home and away columns take a team back on double-click; in the date and time
    // columns a double-click opens the cell editor through the edit triggers instead.
    connect(SpielpaarungGrid, &GridView::cellDoubleClicked, this, [this](int, int c) {
        if (c == SpalteHeim || c == SpalteGast) zurueck();
    });
    // clicked() comes only from the user, not from zeige() setting the box.
    connect(DualCheck, &QCheckBox::clicked, this, [this](bool an) { dual(an); });
    connect(TermineCheck, &QCheckBox::clicked, this, [this] { termine_uebernehmen(); });
}

void SpieltageSeite::zeige() {
    TTipprunde& r = w_.runde();
    SpieltagEdit->setText(QString::number(r.AktuellerSpieltag));
    BauePaarungen(r, r.AktuellerSpieltag);
    // The cursor is read before setGrid replaces the content and is put back afterwards, clamped
    // to row 1 or below and to column SpalteHeim or to its right.
    const QPoint cursor = SpielpaarungGrid->cursor();
    // mindest_zeilen_ is passed on, so the grid keeps the rows a preceding insertion asked for.
    SpielpaarungGrid->setGrid(kw::SpielpaarungGrid(r, w_.farben(), mindest_zeilen_));
    SpielpaarungGrid->setCursor(std::max(cursor.y(), 1),
                                std::max(cursor.x(), static_cast<int>(SpalteHeim)));
    SpielpaarungGrid->setMinimumWidth(SpielpaarungGrid->naturalWidth() + 2);
    // The selected free team is kept by row; with no selection (-1) the cursor goes to row 0, and
    // only when the list has rows at all.
    const int frei = TeamListeFuerSpieltagGrid->selectedRow();
    TeamListeFuerSpieltagGrid->setGrid(kw::FreieTeamsGrid(r, w_.farben()));
    if (TeamListeFuerSpieltagGrid->rows() > 0)
        TeamListeFuerSpieltagGrid->setCursor(std::max(frei, 0), 0);
    // A Rueckrundenversatz other than 0 means the second half is already built as the mirror of
    // the first: the box shows checked and locked, and teams can no longer be inserted or taken
    // back here.
    const bool frei_editierbar = r.Rueckrundenversatz == 0;
    DualCheck->setChecked(!frei_editierbar);
    DualCheck->setEnabled(frei_editierbar);
    EinfuegenButton->setEnabled(frei_editierbar);
    ZurueckButton->setEnabled(frei_editierbar);
    knoepfe_setzen();
}

void SpieltageSeite::knoepfe_setzen() {
    const SpieltagKnoepfe k = SpieltageSeiteKnoepfe(w_.runde());
    ZurueckTagButton->setEnabled(k.zurueck);
    VorTagButton->setEnabled(k.vor);
}

void SpieltageSeite::tag_vor() {
    SpieltageSeiteVor(w_.runde());
    // Resetting to 1 drops rows that were kept for an insertion on the previous matchday.
    mindest_zeilen_ = 1;
    zeige();
    // The window's results and tips are redrawn after the matchday changed.
    w_.ZeigeErgebnisseUndTipps();
}

void SpieltageSeite::tag_zurueck() {
    SpieltageSeiteZurueck(w_.runde());
    mindest_zeilen_ = 1;
    zeige();
    w_.ZeigeErgebnisseUndTipps();
}

void SpieltageSeite::einfuegen() {
    const QPoint z = SpielpaarungGrid->cursor();
    // Row and column are clamped to at least 1 and 0, so an unset cursor still names a cell;
    // grid_zeilen leaves out row 0, so a grid of 10 rows gives 9.
    const PaarungsZelle zelle{std::max(z.y(), 1), std::max(z.x(), 0)};
    const int grid_zeilen = SpielpaarungGrid->rows() - 1;
    const EinfuegenErgebnis e =
        TeamEinfuegen(w_.runde(), TeamListeFuerSpieltagGrid->selectedRow(), zelle, grid_zeilen);
    if (!e.eingefuegt) return;
    // When TeamEinfuegen opened a new row, mindest_zeilen_ takes that row's number so the redraw
    // keeps it; otherwise it goes back to 1.
    mindest_zeilen_ = e.neue_zeile ? e.cursor.zeile : 1;
    zeige();
    // This runs after zeige, which restored the old cursor, and moves the cursor to the cell that
    // TeamEinfuegen returned.
    SpielpaarungGrid->setCursor(e.cursor.zeile, e.cursor.spalte);
    w_.ZeigeErgebnisseUndTipps();
}

void SpieltageSeite::zurueck() {
    const QPoint z = SpielpaarungGrid->cursor();
    // Nothing changes when TeamZurueck declines the cell; otherwise the cursor returns to the same
    // cell after the redraw.
    if (!TeamZurueck(w_.runde(), {z.y(), z.x()})) return;
    zeige();
    SpielpaarungGrid->setCursor(z.y(), z.x());
    w_.ZeigeErgebnisseUndTipps();
}

void SpieltageSeite::dual(bool gesetzt) {
    TTipprunde& r = w_.runde();
    // The box has already toggled when clicked arrives. zeige below sets it again from
    // Rueckrundenversatz, so declining the question, or unchecking a mirror that already exists,
    // leaves the box as the round says.
    if (gesetzt) {
        if (r.Rueckrundenversatz == 0 &&
            w_.meldungen().frage(meldungstext(frage_rueckrunde_dual())))
            RueckrundeDualAnlegen(r);
    } else if (r.Rueckrundenversatz != 0) {
        w_.meldungen().information(meldungstext(meldung_rueckrunde_bereits_dual()));
    }
    zeige();
    w_.ZeigeErgebnisseUndTipps();
}

void SpieltageSeite::termine_uebernehmen() {
    if (auto m = UebernehmeTermineErsterPaarung(w_.runde()))
        w_.meldungen().information(meldungstext(*m));
    // TermineCheck works as a one-shot button: it is cleared after every click, whether or not a
    // message came back.
    TermineCheck->setChecked(false);
    zeige();
    // The focus goes back to the pairing grid instead of staying on the check box.
    SpielpaarungGrid->setFocus();
}

std::optional<QString> SpieltageSeite::editor_start(int row, int col) {
    const TTipprunde& r = w_.runde();
    // A message from TerminPruefen means the row may not take a kick-off; the message is shown and
    // no start text is returned.
    if (auto m = TerminPruefen(r, row)) {
        w_.meldungen().information(meldungstext(*m));
        return std::nullopt;
    }
    // The editor starts with the stored value, else the last value entered on this page, else
    // today's date or the current time; for example, a stored date of 23.01.26 starts as itself.
    if (col == SpalteDatum) {
        const std::string d = GespeichertesDatum(r, row);
        if (!d.empty()) return qs(d);
        return (letztes_datum.isValid() ? letztes_datum : QDate::currentDate())
            .toString(QStringLiteral("dd.MM.yy"));
    }
    const std::string t = GespeicherteUhrzeit(r, row);
    if (!t.empty()) return qs(t);
    return (letzte_uhrzeit.isValid() ? letzte_uhrzeit : QTime::currentTime())
        .toString(QStringLiteral("HH:mm"));
}

void SpieltageSeite::editor_ende(int row, int col, const QString& text) {
    TTipprunde& r = w_.runde();
    // SetzeDatum or SetzeUhrzeit checks and stores the trimmed text. A message means the text was
    // not accepted, and neither the cell nor the remembered date or time is touched.
    const QString wert = text.trimmed();
    const auto m =
        col == SpalteDatum ? SetzeDatum(r, row, cp(wert)) : SetzeUhrzeit(r, row, cp(wert));
    if (m) {
        w_.meldungen().information(meldungstext(*m));
        return;
    }
    // The cell shows the kick-off as stored ("23.1.26" becomes "23.01.26").
    const QString gespeichert =
        qs(col == SpalteDatum ? GespeichertesDatum(r, row) : GespeicherteUhrzeit(r, row));
    SpielpaarungGrid->setText(row, col, cp(gespeichert));
    if (col == SpalteDatum) {
        const QDate d = QDate::fromString(gespeichert, QStringLiteral("dd.MM.yy"));
        // Qt reads a two-digit yy year as a 1900s year, so 100 years are added: 23.01.26 parses as
        // 1926-01-23 and is kept as 2026-01-23, which formats back as 23.01.26.
        if (d.isValid()) letztes_datum = d.addYears(100);
    } else {
        const QTime t = QTime::fromString(gespeichert, QStringLiteral("HH:mm"));
        if (t.isValid()) letzte_uhrzeit = t;
    }
}

}  // namespace kw::ui
