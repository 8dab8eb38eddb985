/*
 * Keeps one InternetDienste per main window, a child found by its object name, which holds the
 * results update state and the update dialog for the window's lifetime. The results update shows
 * the dialog and then merges what was downloaded into the round, reports and saves options when
 * asked. The version check first waits for any download still running, then starts a silent
 * download under a cancellable busy box and checks the version only when the user did not cancel.
 * The FTP commands open their dialogs and store a server fingerprint the user has accepted.
 */
#include "ui/internet_commands.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "net/update_wiring.h"
#include "ui/account_fields.h"
#include "ui/ftp_setup_dialog.h"
#include "ui/ftp_sync_dialog.h"
#include "ui/help_topics.h"
#include "ui/internet_options.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/update_dialog.h"
#include "ui/update_setup_dialog.h"

namespace kw::ui {

namespace {

// Runs the window's events until the update dialog's download has ended;
// the download's own time limits make sure it does.
void warte_auf_download(UpdateDialog& d) {
    if (!d.laeuft()) return;
    QEventLoop schleife;
    // The loop ends on the dialog's signal or, through the 50 ms poll, as soon as the download is
    // no longer running, even if it stopped without sending the signal.
    QObject::connect(&d, &UpdateDialog::downloadBeendet, &schleife, &QEventLoop::quit);
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        if (!d.laeuft()) schleife.quit();
    });
    takt.start(50);
    schleife.exec();
}

}  // namespace

// Dienste finds the instance by this object name.
InternetDienste::InternetDienste(MainWindow& w) : QObject(&w) {
    setObjectName(QStringLiteral("InternetDienste"));
    dialog_ = std::make_unique<UpdateDialog>(update, w.einstellungen(), w.store(), &w);
    dialog_->EinstellungenZeigen = [&w, d = dialog_.get()] {
        UpdateSetupDialog setup(w.einstellungen(), w.store(), w.meldungen(), d);
        setup.exec();
    };
    // False when the user declines the certificate; on acceptance the fingerprint is kept and the
    // options are written.
    dialog_->ZertifikatVertrauen = [&w](const std::string& server, const std::string& fp) {
        if (!ZertifikatVertrauenAnbieten(w.meldungen(), server, fp)) return false;
        w.einstellungen().UpdateFingerabdruck = fp;
        InternetoptionenSpeichern(w.store(), w.einstellungen(), w.meldungen());
        return true;
    };
}

// The dialog's worker goes before the update state its events touch.
InternetDienste::~InternetDienste() {
    dialog_.reset();
}

InternetDienste& Dienste(MainWindow& w) {
    if (auto* d = w.findChild<InternetDienste*>(QStringLiteral("InternetDienste"),
                                                Qt::FindDirectChildrenOnly))
        return *d;
    // Parented to the window, so the window owns it and later calls find this same instance.
    return *new InternetDienste(w);
}

void ErgebnisUpdateAusfuehren(MainWindow& w) {
    InternetDienste& d = Dienste(w);
    // Cleared so that this run of the dialog is not in the silent mode that VersionPruefen uses.
    d.update.Still = false;
    d.dialog().exec();

    // Deciphered by the window's container; the reader asks through the window.
    const net::UpdateErgebnis ergebnis = d.update.Uebernehmen(
        w.runde(), w.einstellungen(), net::KompressorEntschluessler(w.Kompressor),
        net::AustauschLeser(w.dialoge()));
    for (const std::string& m : ergebnis.meldungen) w.meldungen().information(meldungstext(m));
    if (ergebnis.einstellungen_schreiben)
        InternetoptionenSpeichern(w.store(), w.einstellungen(), w.meldungen());
    w.AktualisiereAlleAnsichten();
}

void VersionPruefen(MainWindow& w) {
    InternetDienste& d = Dienste(w);
    UpdateDialog& dialog = d.dialog();
    // The window keeps painting but takes no second command meanwhile; the
    // user may give up waiting.
    QProgressDialog warten(QStringLiteral("Kugelwerk BL sucht nach einer neueren Version …"),
                           QStringLiteral("Abbrechen"), 0, 0, &w);
    warten.setObjectName(QStringLiteral("Versionssuche"));
    warten.setWindowTitle(QStringLiteral("Auf Aktualisierung prüfen"));
    warten.setWindowModality(Qt::WindowModal);
    warten.setMinimumDuration(0);
    warten.setAutoClose(false);
    warten.setAutoReset(false);
    bool abgebrochen = false;
    QObject::connect(&warten, &QProgressDialog::canceled, &warten, [&] {
        abgebrochen = true;
        // Cancelling asks the update to stop the dialog's worker thread, which lets the waits
        // below end.
        d.update.BeiStop(&dialog.thread());
    });
    warten.show();

    // One download at a time: a results download still under way ends first.
    warte_auf_download(dialog);
    // A cancel during the first wait starts no version download.
    if (!abgebrochen) {
        d.update.Still = true;
        // The earlier file is forgotten so the check reads only what this download brings.
        d.update.VergissDatei();
        dialog.initialisieren();
        if (dialog.starten()) warte_auf_download(dialog);
    }
    // Still is cleared on both paths, so a later results update shows its dialog normally.
    d.update.Still = false;
    warten.hide();
    if (abgebrochen) {
        // A cancelled search drops what was partly downloaded and checks nothing.
        d.update.VergissDatei();
        return;
    }

    const auto meldungen =
        net::PruefeVersion(d.update, net::KompressorEntschluessler(w.Kompressor));
    for (const std::string& m : meldungen) w.meldungen().information(meldungstext(m));
}

void FTPEinstellungenZeigen(MainWindow& w) {
    FTPSetupDialog d(w.einstellungen(), w.store(), w.meldungen(), &w);
    QObject::connect(&d, &FTPSetupDialog::hilfe, &w,
                     [&w] { w.HilfeOeffnen(hilfethema::kFTPEinstellungen); });
    d.exec();
}

void FTPSynchronisationZeigen(MainWindow& w) {
    FTPSynchDialog d(w.einstellungen(), w.meldungen(), &w);
    // The settings button of the synchronisation opens the same FTP settings dialog as the menu.
    d.EinstellungenZeigen = [&w] { FTPEinstellungenZeigen(w); };
    d.ZertifikatVertrauen = [&w](const std::string& fp) {
        if (!ZertifikatVertrauenAnbieten(w.meldungen(), w.einstellungen().FTPServer, fp))
            return false;
        w.einstellungen().FTPFingerabdruck = fp;
        InternetoptionenSpeichern(w.store(), w.einstellungen(), w.meldungen());
        return true;
    };
    d.exec();
}

}  // namespace kw::ui
