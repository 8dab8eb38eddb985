// TManipulationsUebersichtDLG, "Manipulationsübersicht der Tipper": every
// tipper's point or account corrections over a range of matchdays, and one
// export of that table as an HTML page per opening of the dialog.
#pragma once

#include <QDialog>
#include <optional>

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

class QPushButton;
class QRadioButton;

namespace kw::ui {

class GridView;
class Meldungen;
class Zeitraum;

class ManipulationsUebersichtDialog : public QDialog {
    Q_OBJECT
  public:
    ManipulationsUebersichtDialog(const TTipprunde& runde, const Tabellenfarben& farben,
                                  Meldungen& meldungen, QWidget* parent = nullptr);

    Zeitraum* ZeitraumGruppe = nullptr;
    QRadioButton* PunktestandRadio = nullptr;
    QRadioButton* KontostandRadio = nullptr;
    QPushButton* ExportButton = nullptr;
    GridView* ManiGrid = nullptr;
    QPushButton* SchliessenButton = nullptr;

    // Where the save dialog of the export starts.
    QString ExportOrdner;

    // Set by the export button, also when its save dialog was cancelled.
    bool exportiert() const { return exportiert_; }
    // The file chosen for the export and the table as it stood then; the
    // window writes the page after the dialog has closed.
    QString exportZiel() const { return export_ziel_; }
    const Grid& exportTabelle() const { return export_tabelle_; }

  private:
    void zeichne();
    void exportieren();

    const TTipprunde& runde_;
    Tabellenfarben farben_;
    Meldungen& meldungen_;
    int von_ = 1, bis_ = 1;
    bool exportiert_ = false;
    QString export_ziel_;
    Grid export_tabelle_;
};

}  // namespace kw::ui
