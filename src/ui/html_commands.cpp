// The window's commands for web pages: the design dialog, the form settings,
// the HTML export, the form of the current matchday and the homepage
// generator.
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include "evaluation/refresh.h"
#include "model/error.h"
#include "raster/chart_image.h"
#include "settings/settings.h"
#include "ui/help_topics.h"
#include "ui/homepage_dialog.h"
#include "ui/html_dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "views/view_options.h"
#include "web/form_settings.h"
#include "web/homepage.h"
#include "web/overview_export.h"
#include "web/overview_grids.h"

namespace kw::ui {

namespace {

// The export's questions as the window's dialogs.
class FensterExportDialoge : public ExportDialoge {
  public:
    // Holds the window by reference, so an instance must not outlive it; ordner is the folder the
    // first save dialog opens in.
    FensterExportDialoge(MainWindow& w, QString ordner) : w_(w), ordner_(std::move(ordner)) {}

    void meldung(const std::string& text) override {
        w_.meldungen().information(meldungstext(text));
    }
    // Offers the suggested name inside the remembered folder and returns an empty string when the
    // user cancels, which HtmlFormular treats as a reason to stop.
    std::string speichern_unter(const std::string& vorschlag) override {
        const QString pfad = w_.meldungen().dateiSpeichernAls(
            QStringLiteral("HTML-Datei speichern"), QStringLiteral("HTML-Datei|*.html"),
            QDir(ordner_).filePath(qs(vorschlag)));
        if (pfad.isEmpty()) return {};
        ordner_ = QFileInfo(pfad).absolutePath();  // the next page is offered there too
        return cp(pfad);
    }
    void oeffnen(const std::filesystem::path& datei) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(qs(datei.string())));
    }
    void formulareinstellungen() override { w_.Formulareinstellungen(); }
    // The folder choice starts from start as arbeitsordner resolves it against the window's
    // current file.
    std::string ordner_waehlen(const std::string& titel, const std::string& start) override {
        return pfad(w_.meldungen().ordnerWaehlen(qs(titel), arbeitsordner(w_.datei(), start)));
    }

  private:
    MainWindow& w_;
    QString ordner_;
};

}  // namespace

// Colours, font and the Rasterung box are written into einstellungen_ while the dialog is open, so
// they stay even on cancel; only OK takes over the table fields and the other boxes and writes
// both option groups to the store.
void MainWindow::HtmlGestaltung() {
    HtmlGestaltungDialog d(einstellungen_, this);
    if (d.exec() == QDialog::Accepted) {
        d.uebernehmen();
        try {
            // A failed write is reported, not passed on; the settings in memory keep the new
            // values either way.
            SchreibeAusgabeoptionen(*store_, einstellungen_);
            SchreibeInternetoptionen(*store_, einstellungen_);
        } catch (const Fehler& f) {
            meldungen().fehler(meldungstext(f.what()));
        }
    }
    // Colours chosen take effect even when the dialog was cancelled.
    farben_ = TabellenfarbenAus(einstellungen_);
    AktualisiereAlleAnsichten();
}

void MainWindow::Formulareinstellungen() {
    FormulareinstellungenDialog d(einstellungen_, this);
    // Switching the MD5 box on warns at once, while the dialog is still open.
    connect(&d, &FormulareinstellungenDialog::md5Gewarnt, this,
            [this] { meldungen().warnung(meldungstext(md5_warnung())); });
    connect(&d, &FormulareinstellungenDialog::hilfe, this,
            [this] { HilfeOeffnen(hilfethema::kFormulareinstellungen); });
    // The dialog only reads the settings, so cancel changes nothing; uebernehmen writes into them
    // only after OK.
    if (d.exec() != QDialog::Accepted) return;
    d.uebernehmen(einstellungen_);
    try {
        SchreibeInternetoptionen(*store_, einstellungen_);
    } catch (const Fehler& f) {
        meldungen().fehler(meldungstext(f.what()));
    }
}

void MainWindow::HtmlExportStarten() {
    // The pages show every tipper, as the views do without a selection.
    AktuellerTipper = -1;
    // Matchday 0 is raised to 1, so the refreshed views and the dialog start from a real matchday.
    if (runde_->AktuellerSpieltag < 1) runde_->AktuellerSpieltag = 1;
    AktualisiereAlleAnsichten();
    // Loads the stored homepage options first, because the dialog reads SinglePage, NewStyleSheet
    // and NoAccount from the settings.
    LiesHomepageoptionen(*store_, einstellungen_);
    HtmlExportDialog d(*runde_, einstellungen_, this);
    d.gestaltung = [this] { HtmlGestaltung(); };
    d.internet = [this] { Formulareinstellungen(); };
    if (d.exec() != QDialog::Accepted) return;
    // The generator button accepts the dialog with homepage set; this export then writes nothing
    // and hands over to the HomepageGenerator1 action, which runs only if it exists and is
    // enabled.
    if (d.homepage) {
        if (QAction* a = aktion(QStringLiteral("HomepageGenerator1")); a && a->isEnabled())
            a->trigger();
        return;
    }
    // Three choices are kept as homepage options and stored, while the dialog's other choices
    // serve this export only.
    einstellungen_.SinglePage = d.EinzelnCheckBox->isChecked();
    einstellungen_.NewStyleSheet = d.NeuesStylesheet();
    einstellungen_.NoAccount = d.OhneKonto();
    try {
        SchreibeHomepageoptionen(*store_, einstellungen_);
    } catch (const Fehler& f) {
        meldungen().fehler(meldungstext(f.what()));
    }
    // The pages take the derived data as the evaluation leaves it.
    Auswerten(*runde_);
    FensterUebersichten quelle(einstellungen_);
    FensterExportDialoge dialoge(*this, arbeitsordner(*spieldatei_, einstellungen_.BrowseFolder));
    // The settings are written again only when the export changed BrowseFolder.
    const std::string ordner_vorher = einstellungen_.BrowseFolder;
    HtmlExport(*runde_, einstellungen_, d.auswahl(), quelle, dialoge, RasterBild);
    if (einstellungen_.BrowseFolder != ordner_vorher) einstellungen_schreiben();
    AktualisiereAlleAnsichten();
}

void MainWindow::HtmlFormular() {
    // The file is named after the current matchday, at least 1, so matchday 0 gives
    // Formular1.html; evaluation runs only once a name was given.
    const int n = std::max(1, runde_->AktuellerSpieltag);
    FensterExportDialoge dialoge(*this, arbeitsordner(*spieldatei_, einstellungen_.BrowseFolder));
    const std::string pfad = dialoge.speichern_unter("Formular" + std::to_string(n) + ".html");
    if (pfad.empty()) return;
    Auswerten(*runde_);
    FensterUebersichten quelle(einstellungen_);
    try {
        FormularFuerSpieltag(*runde_, einstellungen_, quelle, pfad, dialoge);
    } catch (const Fehler& f) {
        meldungen().fehler(meldungstext(f.what()));
    }
}

void MainWindow::HomepageGenerator() {
    // When the round cannot make a homepage, the returned reason is shown and no dialog opens.
    if (const auto fehlt = HomepageNichtMoeglich(*runde_)) {
        meldungen().information(meldungstext(*fehlt));
        return;
    }
    LiesHomepageoptionen(*store_, einstellungen_);
    HomepageGeneratorDialog d(*runde_, einstellungen_, this);
    connect(&d, &HomepageGeneratorDialog::hilfe, this,
            [this] { HilfeOeffnen(hilfethema::kHomepageGenerator); });
    if (d.exec() != QDialog::Accepted) return;
    try {
        // The accepted options are stored before the folder is asked for, so they stay even if the
        // folder choice is cancelled.
        SchreibeHomepageoptionen(*store_, einstellungen_);
    } catch (const Fehler& f) {
        meldungen().fehler(meldungstext(f.what()));
    }
    const QString ordner = meldungen().ordnerWaehlen(
        qs(W(kHomepageOrdnerFrage)), arbeitsordner(*spieldatei_, einstellungen_.BrowseFolder));
    if (ordner.isEmpty()) return;
    // The chosen folder becomes the next starting folder and is saved at once.
    einstellungen_.BrowseFolder = pfad(ordner);
    einstellungen_schreiben();

    HomepageAuswahl auswahl = d.auswahl();
    auswahl.Ordner = pfad(ordner);
    auswahl.Verwalter = VerwalterName();
    // The wait cursor covers evaluation and generation and is paired with restoreOverrideCursor at
    // the end.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Auswerten(*runde_);
    FensterUebersichten quelle(einstellungen_);
    // Save dialogs during generation start in the chosen folder.
    FensterExportDialoge dialoge(*this, ordner);
    ErzeugeHomepage(*runde_, einstellungen_, auswahl, quelle, dialoge, RasterBild);
    AktualisiereAlleAnsichten();
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace kw::ui
