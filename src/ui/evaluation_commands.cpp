/*
 * Runs the evaluation menu commands on top of MainWindow. Each takes the round, the settings or
 * one of the dialogs kept by AuswertungsSeiten and runs that dialog modally. The commands for
 * table tips, options and import end with AktualisiereAlleAnsichten, while the assistant toggle
 * and export do not refresh.
 */
#include "ui/evaluation_commands.h"

#include <QDir>
#include <QFileInfo>

#include "files/exchange_file.h"
#include "files/exchange_text.h"
#include "files/file_messages.h"
#include "model/error.h"
#include "settings/settings.h"
#include "ui/evaluation_frames.h"
#include "ui/exchange_dialog.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/results_page.h"
#include "ui/table_options_dialog.h"
#include "ui/table_tips_dialog.h"
#include "ui/tip_assistant_window.h"
#include "ui/window_dialogs.h"

namespace kw::ui {

namespace {

// The tipper names in index order.
QStringList tippernamen(const TTipprunde& r) {
    QStringList namen;
    for (int i = 0; i < r.anzahl_tipper(); ++i) namen << qs(r.tipper(i).Name);
    return namen;
}

}  // namespace

void TabellentippsOeffnen(MainWindow& w) {
    const TTipprunde& r = w.runde();
    // At least one team and one tipper are needed; otherwise only the notice appears, but the
    // views are refreshed either way.
    if (r.anzahl_teams() < 1 || r.anzahl_tipper() < 1) {
        w.meldungen().information(QStringLiteral(
            "Zur Festlegung der Tabellentipps wird mind. ein Team und ein Tipper benötigt!"));
    } else {
        MeisterDialog& d = *w.auswertung()->meister();
        d.setAnzeigemodus(false);
        d.oeffnen(w.AktuellerTipper);
        d.exec();
    }
    w.AktualisiereAlleAnsichten();
}

void TippAssistentUmschalten(MainWindow& w) {
    AuswertungsSeiten& s = *w.auswertung();
    s.assistent()->umschalten(s.ergebnisse()->ErgebnisUndTippListe->selectedRow());
}

void TabellenOptionenOeffnen(MainWindow& w) {
    TEinstellungen& e = w.einstellungen();
    // The options are read again from the store, so the dialog shows what is stored rather than an
    // older copy in e.
    LiesAusgabeoptionen(w.store(), e);
    TabellenOptionenDialog& d = *w.auswertung()->optionen();
    d.zeige(e);
    if (d.exec() == QDialog::Accepted) {
        d.uebernehmen(e);
        try {
            // A failed write is reported, while e keeps the accepted values.
            SchreibeAusgabeoptionen(w.store(), e);
        } catch (const Fehler& f) {
            w.meldungen().fehler(meldungstext(f.what()));
        }
    }
    w.AktualisiereAlleAnsichten();
}

void Exportieren(MainWindow& w) {
    const TTipprunde& r = w.runde();
    ExportDialog& d = *w.auswertung()->export_dialog();
    d.fuellen(qs(r.Rundenname), tippernamen(r));
    d.exec();
    // A negative choice ends the command; the result of exec itself is never looked at.
    const int eintrag = d.wahl();
    if (eintrag < 0) return;
    const bool alt = d.abwaertskompatibel();
    // The proposed file name comes from VorschlagAustauschdatei, placed in the working folder of
    // the current file.
    QString ziel = w.meldungen().dateiSpeichernAls(
        QStringLiteral("Exportieren"), qs(kFilterAustausch),
        QDir(arbeitsordner(w.datei())).filePath(qs(VorschlagAustauschdatei(r, eintrag, alt))));
    if (ziel.isEmpty()) return;
    // Only a name without any suffix gets .blexd; a name such as runde.txt keeps its own suffix.
    if (QFileInfo(ziel).suffix().isEmpty()) ziel += QStringLiteral(".blexd");
    ExportiereAustauschdatei(r, w.Kompressor, pfad(ziel), eintrag, alt, w.dialoge());
}

void Importieren(MainWindow& w) {
    const QString quelle = w.meldungen().dateiOeffnen(
        QStringLiteral("Importieren"), qs(kFilterAustausch), arbeitsordner(w.datei()));
    // A cancelled file choice skips the import, but the views are still refreshed.
    if (!quelle.isEmpty())
        ImportiereAustauschdatei(w.runde(), w.Kompressor, w.datei(), pfad(quelle),
                                 w.einstellungen().ImportManipulationen, w.dialoge());
    w.AktualisiereAlleAnsichten();
}

}  // namespace kw::ui
