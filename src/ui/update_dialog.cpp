/*
 * Runs the results download in a modal dialog. The constructor creates the worker, whose callback
 * only posts abarbeiten onto the dialog's thread, and builds the framed button, progress and log
 * area. starten hands the worker to update_.Starte and marks the download as under way. Each
 * abarbeiten drains the queued events and refreshes progress and log. Once the worker has stopped,
 * it handles the end a single time: it restores the cursor, emits downloadBeendet and may offer
 * the refused certificate, which can start the download again. stop and schliessen end the dialog
 * as rejected and accepted.
 */
#include "ui/update_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "net/dialog_texts.h"
#include "ui/qt_text.h"

namespace kw::ui {

namespace t = net::texte;

namespace {

// Auto-default is off, so Enter does not press whichever of these buttons has focus.
QPushButton* knopf(QWidget* eltern, const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

UpdateDialog::UpdateDialog(net::ErgebnisUpdate& update, TEinstellungen& e, SettingsStore& store,
                           QWidget* parent)
    : QDialog(parent), update_(update), e_(e), store_(store) {
    setObjectName(QStringLiteral("UpdateDLG"));
    setWindowTitle(QString::fromUtf8(t::kUpdateTitel));
    setModal(true);

    // The worker only queues; the window's thread runs the queue.
    thread_ = std::make_unique<net::THTTPGetThread>([this] {
        QMetaObject::invokeMethod(
            this, [this] { abarbeiten(); }, Qt::QueuedConnection);
    });

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    auto* innen = new QGridLayout(Bevel1);
    innen->setContentsMargins(8, 6, 8, 6);
    innen->setVerticalSpacing(3);

    bStart = knopf(Bevel1, t::kUpdateStart, "bStart");
    bStop = knopf(Bevel1, t::kUpdateStop, "bStop");
    Button1 = knopf(Bevel1, t::kUpdateEinstellungen, "Button1");
    ProgressBar1 = new QProgressBar(Bevel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(16);
    CheckBox1 = new QCheckBox(QString::fromUtf8(t::kUpdateManipulationenBehalten), Bevel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QString::fromUtf8(t::kUpdateProtokollAnzeigen), Bevel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    protokoll_titel_ = new QLabel(QString::fromUtf8(t::kUpdateProtokoll), Bevel1);
    ListBox1 = new QListWidget(Bevel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));

    innen->addWidget(bStart, 0, 0);
    innen->addWidget(Button1, 0, 1);
    innen->addWidget(bStop, 1, 0);
    innen->addWidget(ProgressBar1, 2, 0, 1, 2);
    innen->addWidget(CheckBox1, 3, 0, 1, 2);
    innen->addWidget(CheckBox2, 4, 0, 1, 2);
    innen->addWidget(protokoll_titel_, 5, 0, 1, 2);
    innen->addWidget(ListBox1, 6, 0, 1, 2);
    innen->setRowStretch(6, 1);
    innen->setColumnStretch(0, 1);

    OKBtn = knopf(this, t::kUpdateSchliessen, "OKBtn");
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(OKBtn);
    rechts->addStretch(1);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(Bevel1, 1, Qt::AlignTop);
    l->addLayout(rechts);

    connect(bStart, &QPushButton::clicked, this, [this] { starten(); });
    connect(bStop, &QPushButton::clicked, this, [this] { stop(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // With no callback set, the button does nothing.
        if (EinstellungenZeigen) EinstellungenZeigen();
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { schliessen(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool an) { protokoll_zeigen(an); });
    // The dialog starts with the log hidden and the smaller fixed size.
    protokoll_zeigen(false);
}

UpdateDialog::~UpdateDialog() {
    // The worker is stopped before the state its events would touch goes.
    thread_.reset();
    // If the busy cursor is still set, it is restored here so the application cursor is not left
    // busy.
    sanduhr(false);
}

void UpdateDialog::showEvent(QShowEvent* event) {
    // Only when the program shows it, not when the window system restores it.
    if (!event->spontaneous()) initialisieren();
    QDialog::showEvent(event);
}

void UpdateDialog::initialisieren() {
    LiesInternetoptionen(store_, e_);
    // "Keep manipulations" is set from what update_ reports for these settings, not from the box's
    // last state.
    CheckBox1->setChecked(update_.BeimZeigen(e_));
    zeige_stand();
}

bool UpdateDialog::starten() {
    // A running worker is left alone: nothing changes and false is returned.
    if (thread_->Laeuft()) return false;
    sanduhr(true);
    // If Starte refuses, the cursor is restored and unterwegs_ stays false, so no end will be
    // handled.
    if (!update_.Starte(*thread_, e_, CheckBox1->isChecked())) {
        sanduhr(false);
        return false;
    }
    unterwegs_ = true;
    zeige_stand();
    return true;
}

void UpdateDialog::abarbeiten() {
    // The worker queues its last event before it stops: when it had stopped
    // before this round, every event of the download is handled now.
    const bool beendet = !thread_->Laeuft();
    thread_->Abarbeiten();
    zeige_stand();
    // unterwegs_ makes the end be handled once. A later call, after the flag has been cleared,
    // only refreshes the display.
    if (beendet && unterwegs_) {
        unterwegs_ = false;
        sanduhr(false);
        emit downloadBeendet();
        zertifikat_anbieten();
    }
}

void UpdateDialog::zertifikat_anbieten() {
    // Only to the user at the dialog: the version check does not show it.
    const std::string fingerabdruck = update_.UnbekanntesZertifikat;
    // Nothing is offered without a refused fingerprint, while the dialog is hidden, or when no
    // callback is set.
    if (fingerabdruck.empty() || !isVisible() || !ZertifikatVertrauen) return;
    const auto adresse = net::ZerlegeAdresse(e_.UpdateURL);
    // The host from the parsed URL is shown. If parsing fails, the whole URL string is shown. The
    // worker has stopped by now, so starten can run again.
    if (ZertifikatVertrauen(adresse ? adresse->host : e_.UpdateURL, fingerabdruck)) starten();
}

void UpdateDialog::zeige_stand() {
    ProgressBar1->setValue(update_.Fortschritt);
    const auto& log = update_.Ereignisprotokoll;
    // The list mirrors the log incrementally. For example, with 3 items and 5 log lines, log[3]
    // and log[4] are appended. If the log has become shorter than the list (5 items, 2 lines), the
    // list is cleared and refilled from log[0].
    if (ListBox1->count() > static_cast<int>(log.size())) ListBox1->clear();
    for (std::size_t i = ListBox1->count(); i < log.size(); ++i) ListBox1->addItem(qs(log[i]));
    if (ListBox1->count() > 0) ListBox1->scrollToBottom();
}

void UpdateDialog::stop() {
    // The worker is passed in so update_ can act on the running download before the dialog closes
    // as rejected.
    update_.BeiStop(thread_.get());
    sanduhr(false);
    zeige_stand();
    done(QDialog::Rejected);
}

void UpdateDialog::schliessen() {
    update_.BeiSchliessen();
    // The bar is reset before accepting, so the next showing starts empty.
    ProgressBar1->setValue(0);
    done(QDialog::Accepted);
}

void UpdateDialog::reject() {
    // The title bar's close and Escape close like "Schließen": a running
    // download goes on, as it does after that button.
    schliessen();
}

void UpdateDialog::protokoll_zeigen(bool an) {
    protokoll_titel_->setVisible(an);
    ListBox1->setVisible(an);
    Bevel1->setFixedHeight(an ? t::kUpdateRahmenMitProtokoll : t::kUpdateRahmenOhneProtokoll);
    // Wide enough for the captions in a larger font; the heights are fixed.
    setFixedSize(std::max(520, sizeHint().width()),
                 an ? t::kUpdateDialogMitProtokoll : t::kUpdateDialogOhneProtokoll);
}

void UpdateDialog::sanduhr(bool an) {
    // setOverrideCursor stacks, so each set needs exactly one restore. The flag ignores repeated
    // calls and keeps the calls paired.
    if (an == sanduhr_) return;
    sanduhr_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace kw::ui
