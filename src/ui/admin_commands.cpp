#include "ui/admin_commands.h"

#include <QDate>
#include <QFileInfo>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <filesystem>

#include "files/file_messages.h"
#include "files/safe_file.h"
#include "model/error.h"
#include "model/schedule.h"
#include "model/text.h"
#include "model/tip_reset.h"
#include "raster/grid_print.h"
#include "ui/main_window.h"
#include "ui/manipulation_overview_dialog.h"
#include "ui/match_validity_dialog.h"
#include "ui/print_dialog.h"
#include "ui/qt_text.h"
#include "ui/reset_dialog.h"
#include "ui/team_manipulation_dialog.h"
#include "ui/tipper_manipulation_dialog.h"
#include "views/print_jobs.h"
#include "views/view_options.h"
#include "web/grid_table.h"
#include "web/html_page.h"
#include "web/table_page.h"

namespace kw::ui {

namespace {

// Keeps the printer with its setup for as long as the window lives.
class DruckerHalter : public QObject {
    Q_OBJECT
  public:
    QPrinter drucker{QPrinter::HighResolution};
};

// A printer or a PDF file to print on; otherwise the platform's print
// dialog is asked first (a desktop without printers still offers a file).
// The file of an earlier printout is not overwritten unasked: "Nein" shows
// the print dialog for another name.
bool druckbereit(QPrinter& p, MainWindow& w) {
    bool bereit =
        p.outputFormat() == QPrinter::PdfFormat ? !p.outputFileName().isEmpty() : p.isValid();
    if (bereit && p.outputFormat() == QPrinter::PdfFormat && QFileInfo::exists(p.outputFileName()))
        bereit = w.meldungen().frage(meldungstext(frage_ueberschreiben(pfad(p.outputFileName()))));
    if (bereit) return true;
    QPrintDialog d(&p, &w);
    return d.exec() == QDialog::Accepted;
}

void drucke(MainWindow& w, const std::vector<Druckauftrag>& auftraege) {
    QPrinter& p = Drucker(w);
    if (!druckbereit(p, w)) return;
    bool gut = true;
    if (p.outputFormat() == QPrinter::PdfFormat) {
        // A file holds every printout; a printer gets each grid as its own job.
        gut = MaleAuftraege(p, auftraege);
    } else {
        for (const Druckauftrag& a : auftraege) gut = MaleAuftraege(p, {&a, 1}) && gut;
    }
    if (gut) return;
    if (p.outputFormat() == QPrinter::PdfFormat)
        w.meldungen().fehler(qs(meldung_kann_nicht_schreiben(cp(p.outputFileName()))));
    else
        w.meldungen().fehler(
            QStringLiteral("Der Drucker \"%1\" konnte nicht drucken.").arg(p.printerName()));
}

}  // namespace

QPrinter& Drucker(MainWindow& w) {
    auto* h =
        w.findChild<DruckerHalter*>(QStringLiteral("DruckerHalter"), Qt::FindDirectChildrenOnly);
    if (h == nullptr) {
        h = new DruckerHalter;
        h->setObjectName(QStringLiteral("DruckerHalter"));
        h->setParent(&w);
    }
    return h->drucker;
}

void TeamManipulation(MainWindow& w) {
    if (w.runde().Teams.empty()) return;
    TeamManipulationDialog d(w.runde(), w.meldungen(), &w);
    d.exec();
    w.AktualisiereAlleAnsichten();
}

void SpielGueltigkeit(MainWindow& w) {
    TTipprunde& r = w.runde();
    if (r.Teams.empty() || AnzahlSpieltage(r) < 1) return;
    SpielGueltigkeitDialog d(r, w.meldungen(), &w);
    d.exec();
    r.Gespeichert = false;
    w.AktualisiereAlleAnsichten();
}

void TipperManipulation(MainWindow& w) {
    TTipprunde& r = w.runde();
    if (r.Tipper.empty()) return;
    TipperManipulationDialog d(r, w.meldungen(), &w);
    d.exec();
    r.Gespeichert = false;
    w.AktualisiereAlleAnsichten();
}

void ManipulationsUebersicht(MainWindow& w) {
    const TEinstellungen& e = w.einstellungen();
    ManipulationsUebersichtDialog d(w.runde(), w.farben(), w.meldungen(), &w);
    d.ExportOrdner = arbeitsordner(w.datei(), e.BrowseFolder);
    d.exec();
    if (!d.exportiert() || d.exportZiel().isEmpty()) return;
    // The table as it stood when the export was chosen, as a page of the HTML
    // export.
    HtmlLauf lauf(e);
    try {
        TabellenSeite(lauf, std::filesystem::path(d.exportZiel().toStdString()),
                      GridToHTML(d.exportTabelle(), TabellenstilAus(e)),
                      W("Manipulationsübersicht"));
    } catch (const Fehler& f) {
        w.meldungen().fehler(meldungstext(f.what()));
    }
}

void AlleTippsZuruecksetzenBefehl(MainWindow& w) {
    ZuruecksetzenDialog d(w.meldungen(), &w);
    if (d.exec() != QDialog::Accepted) return;
    w.DateinamenVergessen();
    AlleTippsZuruecksetzen(w.runde());
    w.AktualisiereAlleAnsichten();
}

void Drucken(MainWindow& w) {
    TTipprunde& r = w.runde();
    const int spieltag = r.AktuellerSpieltag;
    const int tipper = w.AktuellerTipper;
    DruckDialog d(r, &w);
    QObject::connect(&d, &DruckDialog::druckerEinrichten, &d, [&w, &d] {
        QPrintDialog einrichten(&Drucker(w), &d);
        einrichten.exec();
    });
    if (d.exec() == QDialog::Accepted) {
        w.AktuellerTipper = -1;  // tip sheets show the results
        const QDate heute = QDate::currentDate();
        const auto auftraege =
            Druckauftraege(r, d.auswahl(), AnsichtsoptionenAus(w.einstellungen()),
                           Druckdatum(heute.day(), heute.month(), heute.year()));
        if (!auftraege.empty()) drucke(w, auftraege);
    }
    r.AktuellerSpieltag = spieltag;
    w.AktuellerTipper = tipper;
    BauePaarungen(r, spieltag);
    w.AktualisiereAlleAnsichten();
}

}  // namespace kw::ui

#include "admin_commands.moc"
