/*
 * The tipper page: fields for name, password and e-mail, action buttons, and a list grid whose row
 * 0 is not a tipper, so list row r is tipper r - 1. It has two modes. In the idle mode "Editieren"
 * is enabled and "Neu" adds a tipper from the fields. In the editing mode "Zurück" is enabled, and
 * `editierter_tipper_` and `gemerktes_passwort_` hold the tipper being edited until `zurueck`
 * writes the fields back. Changes end with `w_.ZeigeTipperliste()`.
 */
#include "ui/tipper_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/tipper_editing.h"
#include "ui/focus_events.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/league_lists.h"

namespace kw::ui {

TipperSeite::TipperSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    spalten->addLayout(links);

    auto* daten = gruppe(QStringLiteral("Tipperdaten"));
    auto* dl = new QVBoxLayout(daten);
    dl->addWidget(new QLabel(QStringLiteral("Tippername:")));
    NameEdit = new QLineEdit;
    NameEdit->setObjectName(QStringLiteral("TippernameEdit"));
    dl->addWidget(NameEdit);
    auto* zusatz = gruppe(QStringLiteral("Zusatzdaten für Internet-Tipps"));
    auto* zl = new QVBoxLayout(zusatz);
    zl->addWidget(new QLabel(QStringLiteral("Kugelwerk-Kennwort (optional):")));
    KennwortEdit = new QLineEdit;
    KennwortEdit->setObjectName(QStringLiteral("KennwortEdit"));
    zl->addWidget(KennwortEdit);
    zl->addWidget(new QLabel(QStringLiteral("E-Mail-Adresse (optional):")));
    EmailEdit = new QLineEdit;
    EmailEdit->setObjectName(QStringLiteral("EmailEdit"));
    zl->addWidget(EmailEdit);
    // All three fields share the limit `kNameLaenge`.
    for (QLineEdit* e : {NameEdit, KennwortEdit, EmailEdit}) e->setMaxLength(kNameLaenge);
    dl->addWidget(zusatz);
    links->addWidget(daten);

    auto* aktion = gruppe(QStringLiteral("Aktion"));
    auto* al = new QVBoxLayout(aktion);
    NeuButton = new QPushButton(QStringLiteral("Neu in Gemeinschaft"));
    NeuButton->setObjectName(QStringLiteral("NeuInGemeinschaftButton"));
    LoeschenButton = new QPushButton(QStringLiteral("Löschen"));
    LoeschenButton->setObjectName(QStringLiteral("TipperLoeschenButton"));
    EditierenButton = new QPushButton(QStringLiteral("Editieren"));
    EditierenButton->setObjectName(QStringLiteral("TipperEditierenButton"));
    ZurueckButton = new QPushButton(QStringLiteral("Zurück"));
    ZurueckButton->setObjectName(QStringLiteral("TipperEditZurueckButton"));
    // "Zurück" stays disabled until `editieren` starts the editing mode.
    ZurueckButton->setEnabled(false);
    SortierenButton = new QPushButton(QStringLiteral("Alphabetisch sortieren"));
    SortierenButton->setObjectName(QStringLiteral("TipperSortierenButton"));
    SortierenButton->setToolTip(QStringLiteral("Tipperliste alphabetisch sortieren"));
    for (QPushButton* b :
         {NeuButton, LoeschenButton, EditierenButton, ZurueckButton, SortierenButton})
        al->addWidget(b);
    links->addWidget(aktion);
    links->addStretch(1);

    auto* gemeinschaft = gruppe(QStringLiteral("Tipp-Gemeinschaft"));
    auto* gl = new QVBoxLayout(gemeinschaft);
    TipperListeGrid = new GridView;
    TipperListeGrid->setObjectName(QStringLiteral("TipperListeGrid"));
    TipperListeGrid->setWholeRowSelection(true);
    TipperListeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gl->addWidget(TipperListeGrid);
    spalten->addWidget(gemeinschaft, 1);

    connect(NeuButton, &QPushButton::clicked, this, [this] { neu(); });
    connect(LoeschenButton, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(EditierenButton, &QPushButton::clicked, this, [this] {
        // The round is marked unsaved as soon as editing starts, before anything is changed.
        w_.runde().Gespeichert = false;
        editieren(gewaehlter_tipper());
    });
    connect(ZurueckButton, &QPushButton::clicked, this, [this] { zurueck(); });
    connect(SortierenButton, &QPushButton::clicked, this, [this] {
        SortTipper(w_.runde());
        w_.ZeigeTipperliste();
    });
    connect(TipperListeGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // A single click opens a tipper only in the idle mode; row 0 and rows past the last tipper
        // are ignored.
        if (EditierenButton->isEnabled() && i.row() >= 1 && i.row() <= w_.runde().anzahl_tipper())
            editieren(i.row() - 1);
    });
    connect(TipperListeGrid, &GridView::cellDoubleClicked, this,
            [this](int row, int) { doppelklick(row); });
    // Enter adds the tipper typed, or takes over the tipper being edited.
    enter_klickt({NameEdit, KennwortEdit, EmailEdit}, {NeuButton, ZurueckButton},
                 [this] { return ZurueckButton->isEnabled() ? ZurueckButton : NeuButton; });
}

void TipperSeite::zeige() {
    TipperListeGrid->setGrid(kw::TipperListeGrid(w_.runde(), w_.farben()));
    TipperListeGrid->setMinimumWidth(TipperListeGrid->naturalWidth() + 20);
}

int TipperSeite::gewaehlter_tipper() const {
    const int zeile = TipperListeGrid->selectedRow();
    // No selection (-1) or row 0 counts as row 1, the first tipper. For example, with 3 tippers a
    // selected row 5 gives t = 4, so -1; with no tippers, every case gives -1.
    const int t = (zeile < 1 ? 1 : zeile) - 1;
    return t < w_.runde().anzahl_tipper() ? t : -1;
}

void TipperSeite::neu() {
    // The fields are written back after the call from `f`, so whatever `NeuerTipper` leaves in `f`
    // is what the user sees.
    TipperFelder f{cp(NameEdit->text()), cp(EmailEdit->text()), cp(KennwortEdit->text())};
    const auto m = NeuerTipper(w_.runde(), f, gemerktes_passwort_);
    NameEdit->setText(qs(f.name));
    EmailEdit->setText(qs(f.email));
    KennwortEdit->setText(qs(f.passwort));
    // On a message the list is not refreshed and "Editieren" keeps its state.
    if (m) {
        w_.meldungen().information(meldungstext(*m));
        return;
    }
    w_.ZeigeTipperliste();
    EditierenButton->setEnabled(true);
}

void TipperSeite::loeschen() {
    TTipprunde& r = w_.runde();
    r.Gespeichert = false;
    const int t = gewaehlter_tipper();
    // Nothing is deleted without a valid selection, but the round is still marked unsaved.
    if (r.anzahl_tipper() == 0 || t < 0) return;
    DeleteTipper(r, t);
    // Keeps `editierter_tipper_` on the same tipper. If that tipper was deleted it becomes -1; if
    // it was behind the deleted one it moves down one, so editing 4 while 2 is deleted gives 3.
    if (editierter_tipper_ == t)
        editierter_tipper_ = -1;
    else if (editierter_tipper_ > t)
        --editierter_tipper_;
    w_.AktuellerTipper = AktuellerTipperNachLoeschen(r, w_.AktuellerTipper);
    w_.ZeigeTipperliste();
}

void TipperSeite::editieren(int t) {
    if (t < 0) return;
    // Callers pass -1 or an index below `anzahl_tipper`; only -1 is rejected here.
    const TTipper& tipper = w_.runde().tipper(t);
    editierter_tipper_ = t;
    NameEdit->setText(qs(tipper.Name));
    EmailEdit->setText(qs(tipper.Email));
    // The field shows only the masked password, so the real one is kept here; `TipperUebernehmen`
    // later receives both.
    gemerktes_passwort_ = tipper.Passwort;
    KennwortEdit->setText(qs(Sternchen(tipper.Passwort)));
    EditierenButton->setEnabled(false);
    ZurueckButton->setEnabled(true);
}

void TipperSeite::zurueck() {
    ZurueckButton->setEnabled(false);
    EditierenButton->setEnabled(true);
    // Uses `editierter_tipper_` as left by `editieren`, or as adjusted by `loeschen`, which may be
    // -1.
    TipperUebernehmen(w_.runde(), editierter_tipper_,
                      {cp(NameEdit->text()), cp(EmailEdit->text()), cp(KennwortEdit->text())},
                      gemerktes_passwort_);
    // The fields are cleared only after their texts were handed over.
    NameEdit->clear();
    EmailEdit->clear();
    KennwortEdit->clear();
    w_.ZeigeTipperliste();
}

void TipperSeite::doppelklick(int row) {
    const int t = row - 1;
    // While editing with a non-blank name, the current edit is saved first, which re-enables
    // "Editieren" for the check below. With a blank name the editing mode stays, and the clicked
    // tipper is not opened.
    if (!NameEdit->text().trimmed().isEmpty() && ZurueckButton->isEnabled()) zurueck();
    // List row r maps to tipper r - 1, so a double click on row 1 opens tipper 0.
    if (t >= 0 && t < w_.runde().anzahl_tipper() && EditierenButton->isEnabled()) {
        w_.runde().Gespeichert = false;
        editieren(t);
    }
}

}  // namespace kw::ui
