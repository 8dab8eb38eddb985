/*
 * Shows a read-only table of every tipper's manipulations over a matchday range, for either the
 * point or the account property, and takes at most one HTML export target per opening. The
 * constructor, the range group and the radio buttons all lead to zeichne. It rebuilds the whole
 * grid from runde_, von_, bis_, the checked radio button and the colours. Exporting writes nothing
 * itself. It only records the chosen path and a copy of the grid as shown at that moment, for the
 * caller to read through the public getters after the dialog closes.
 */
#include "ui/manipulation_overview_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "model/schedule.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "views/manipulation_overview.h"

namespace kw::ui {

ManipulationsUebersichtDialog::ManipulationsUebersichtDialog(const TTipprunde& runde,
                                                             const Tabellenfarben& farben,
                                                             Meldungen& meldungen, QWidget* parent)
    : QDialog(parent), runde_(runde), farben_(farben), meldungen_(meldungen) {
    setObjectName(QStringLiteral("ManipulationsUebersichtDLG"));
    setWindowTitle(QStringLiteral("Manipulationsübersicht der Tipper"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    ZeitraumGruppe = new Zeitraum;
    ZeitraumGruppe->setObjectName(QStringLiteral("ZeitraumGruppe"));
    oben->addWidget(ZeitraumGruppe);
    auto* eigenschaft = new QGroupBox(QStringLiteral("Manipulationseigenschaft"));
    auto* el = new QHBoxLayout(eigenschaft);
    PunktestandRadio = new QRadioButton(QStringLiteral("Punktestand"));
    PunktestandRadio->setObjectName(QStringLiteral("PunktestandRadio"));
    KontostandRadio = new QRadioButton(QStringLiteral("Kontostand"));
    KontostandRadio->setObjectName(QStringLiteral("KontostandRadio"));
    // Punktestand starts checked, which matches zeichne's choice whenever Kontostand is not
    // checked. Both radios share the group box as parent, so they exclude each other.
    PunktestandRadio->setChecked(true);
    el->addWidget(PunktestandRadio);
    el->addWidget(KontostandRadio);
    oben->addWidget(eigenschaft);
    ExportButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                   QStringLiteral("HTML-Export"));
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    ExportButton->setToolTip(QStringLiteral("Exportiert die Übersicht als HTML-Seite"));
    oben->addWidget(ExportButton, 0, Qt::AlignBottom);
    oben->addStretch(1);
    l->addLayout(oben);
    ManiGrid = new GridView;
    ManiGrid->setObjectName(QStringLiteral("ManiGrid"));
    ManiGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(ManiGrid, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    SchliessenButton = new QPushButton(QStringLiteral("Schließen"));
    SchliessenButton->setObjectName(QStringLiteral("SchliessenButton"));
    unten->addWidget(SchliessenButton);
    l->addLayout(unten);

    const int n = AnzahlSpieltage(runde);
    // The range starts as all matchdays, 1 to n. fuellen gets the same bounds, so the group shows
    // the range zeichne actually uses.
    von_ = 1;
    bis_ = n;
    ZeitraumGruppe->fuellen(n, von_, bis_);
    resize(640, ManipulationsUebersichtHoehe(runde.anzahl_tipper()));
    // The first drawing happens before any signal is connected, so the grid is filled even though
    // no selection signal has fired yet.
    zeichne();

    connect(ZeitraumGruppe, &Zeitraum::vonGewaehlt, this, [this](int d) {
        von_ = d;
        zeichne();
    });
    connect(ZeitraumGruppe, &Zeitraum::bisGewaehlt, this, [this](int d) {
        bis_ = d;
        zeichne();
    });
    // One connection is enough: the radios are exclusive, so every switch toggles
    // PunktestandRadio, either on or off, and both directions redraw.
    connect(PunktestandRadio, &QRadioButton::toggled, this, [this] { zeichne(); });
    connect(ExportButton, &QPushButton::clicked, this, [this] { exportieren(); });
    connect(SchliessenButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ManipulationsUebersichtDialog::zeichne() {
    ManiGrid->setGrid(ManipulationsUebersichtGrid(runde_, von_, bis_,
                                                  KontostandRadio->isChecked()
                                                      ? Manipulationseigenschaft::Kontostand
                                                      : Manipulationseigenschaft::Punktestand,
                                                  farben_));
}

void ManipulationsUebersichtDialog::exportieren() {
    // A second click is refused even when the first save dialog was cancelled, because exportiert_
    // is set unconditionally below.
    if (exportiert_) {
        meldungen_.information(
            QStringLiteral("Es kann nur eine Übersicht pro Dialogaufruf exportiert werden!"));
        return;
    }
    // The proposed path is ExportOrdner joined with a fixed file name. dateiSpeichernAls passes no
    // default suffix, so the save dialog keeps its own overwrite question.
    export_ziel_ = meldungen_.dateiSpeichernAls(
        QStringLiteral("Manipulationsübersicht speichern..."),
        QStringLiteral("HTML-Dokument|*.html"),
        QDir(ExportOrdner).filePath(QStringLiteral("manipulationsuebersicht.html")));
    // The grid is copied only when a file was chosen. After a cancel, exportZiel stays empty and
    // exportTabelle keeps its prior value.
    if (!export_ziel_.isEmpty()) export_tabelle_ = ManiGrid->grid();
    exportiert_ = true;
}

}  // namespace kw::ui
