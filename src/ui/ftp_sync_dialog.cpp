/*
 * Runs the FTP synchronisation in a modal dialog on a worker std::thread, so the window stays
 * responsive. The worker uses its own copy of the account. It posts each log line, and finally its
 * result, to the dialog's thread through queued invokeMethod calls, and it polls the atomic
 * abbruch_ through Zwischendurch so it can stop early. zu_ende joins the thread, updates the
 * status and the buttons, and then either closes the dialog or may start the run over. reject
 * defers closing while a run is active, and the destructor stops the worker and waits for it.
 */
#include "ui/ftp_sync_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "net/dialog_texts.h"
#include "net/internet_settings.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

namespace t = net::texte;

FTPSynchDialog::FTPSynchDialog(TEinstellungen& e, Meldungen& meldungen, QWidget* parent)
    : QDialog(parent), e_(e), meldungen_(meldungen) {
    setObjectName(QStringLiteral("FTPSynchDLG"));
    setWindowTitle(QStringLiteral("FTP-Synchronisation (Warnung: Experimentell!)"));
    setModal(true);
    resize(560, 400);

    bStart = new QPushButton(QString::fromUtf8(t::kFTPSynchStart), this);
    bStart->setObjectName(QStringLiteral("bStart"));
    Button1 = new QPushButton(QString::fromUtf8(t::kFTPSynchEinstellungen), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Hinweis = new QLabel(QString::fromUtf8(t::kFTPSynchHinweis), this);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    QFont fett = Hinweis->font();
    fett.setBold(true);
    Hinweis->setFont(fett);
    mmoLog = new QPlainTextEdit(this);
    mmoLog->setObjectName(QStringLiteral("mmoLog"));
    mmoLog->setReadOnly(true);
    mmoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    bAbbrechen = new QPushButton(QStringLiteral("Übertragung abbrechen"), this);
    bAbbrechen->setObjectName(QStringLiteral("bAbbrechen"));
    bAbbrechen->setAutoDefault(false);
    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    bSchliessen->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* oben = new QHBoxLayout;
    oben->addWidget(bStart, 1);
    oben->addWidget(Button1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(bAbbrechen);
    unten->addStretch(1);
    unten->addWidget(bSchliessen);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 0);
    l->addLayout(oben);
    l->addWidget(Hinweis);
    l->addWidget(mmoLog, 1);
    l->addLayout(unten);
    l->addWidget(StatusBar1);

    connect(bStart, &QPushButton::clicked, this, [this] { starten(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (EinstellungenZeigen) EinstellungenZeigen();
    });
    connect(bAbbrechen, &QPushButton::clicked, this, [this] {
        // Only the flag is set here; the worker stops at its next Zwischendurch check, and the
        // buttons change when zu_ende runs.
        abbruch_ = true;
        StatusBar1->showMessage(QStringLiteral("Die Übertragung wird abgebrochen …"));
    });
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    knoepfe_setzen();
}

FTPSynchDialog::~FTPSynchDialog() {
    abbruch_ = true;
    // The join is required before the std::thread member is destroyed, because destroying a
    // joinable thread terminates the program; setting the flag first makes the worker stop at its
    // next check.
    if (thread_.joinable()) thread_.join();
}

void FTPSynchDialog::knoepfe_setzen() {
    const bool l = laeuft();
    bStart->setEnabled(!l);
    Button1->setEnabled(!l);
    bAbbrechen->setEnabled(l);
}

void FTPSynchDialog::starten() {
    if (laeuft()) return;
    // Start is disabled before the settings dialog may open, so a second click cannot start
    // another run in the meantime.
    bStart->setEnabled(false);
    // With settings missing, the settings dialog is offered first; the run then goes ahead with
    // whatever the settings hold afterwards.
    if (net::FTPEinstellungenFehlen(e_) && EinstellungenZeigen) EinstellungenZeigen();

    abbruch_ = false;
    schliessen_nach_ende_ = false;
    StatusBar1->showMessage(QStringLiteral("Verbinde mit ") + qs(e_.FTPServer) +
                            QStringLiteral(" …"));
    // The worker gets its own copy of the account: the settings may change
    // in the window while it runs.
    const net::FTPEinstellungen konto = net::FTPKonto(e_);
    thread_ = std::thread([this, konto] {
        net::FTPSynchronisation sync;
        // This runs in the worker: the text is converted there, and the append is queued to the
        // dialog's thread, because widgets may only be touched from the thread that owns them.
        sync.OnLog = [this](const std::string& zeile) {
            const QString text = qs(zeile);
            QMetaObject::invokeMethod(
                this, [this, text] { mmoLog->appendPlainText(text); }, Qt::QueuedConnection);
        };
        // Returning false asks the synchronisation to stop; the flag is only polled, so a cancel
        // takes effect at the next call.
        sync.Zwischendurch = [this] { return !abbruch_.load(); };
        const net::FTPErgebnis ergebnis = sync.Ausfuehren(konto);
        QMetaObject::invokeMethod(
            this, [this, ergebnis] { zu_ende(ergebnis); }, Qt::QueuedConnection);
    });
    knoepfe_setzen();
}

void FTPSynchDialog::zu_ende(const net::FTPErgebnis& ergebnis) {
    // The worker posted this call as its last step, so the join only waits for the thread to
    // finish exiting.
    if (thread_.joinable()) thread_.join();
    knoepfe_setzen();
    if (ergebnis.erfolgreich) {
        StatusBar1->showMessage(QStringLiteral("%1 Bytes hochgeladen").arg(ergebnis.bytes));
    } else {
        StatusBar1->showMessage(QStringLiteral("Abgebrochen"));
        // No error box appears when closing was already requested; the dialog goes away instead.
        if (!schliessen_nach_ende_) meldungen_.fehler(meldungstext(ergebnis.meldung));
    }
    emit beendet(ergebnis.erfolgreich);
    if (schliessen_nach_ende_) {
        // The base class reject closes the dialog now that the deferred close can happen.
        QDialog::reject();
        return;
    }
    // If ZertifikatVertrauen accepts an unknown certificate, the run starts over, and starten
    // takes the account afresh from the settings through FTPKonto.
    if (!ergebnis.unbekanntes_zertifikat.empty() && ZertifikatVertrauen &&
        ZertifikatVertrauen(ergebnis.unbekanntes_zertifikat))
        starten();
}

void FTPSynchDialog::reject() {
    // Closing during a transfer stops it first; the dialog goes when it ended.
    if (laeuft()) {
        // Closing mid-transfer only requests the stop and marks the close; zu_ende closes the
        // dialog once the worker has reported back.
        abbruch_ = true;
        schliessen_nach_ende_ = true;
        return;
    }
    QDialog::reject();
}

}  // namespace kw::ui
