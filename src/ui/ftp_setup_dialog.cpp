/*
 * Builds and runs the FTP settings dialog. It shows a column of captioned fields for the account,
 * the server directory, the local folder, the certificate fingerprint and the time limit, with OK,
 * Abbrechen and a help button that only emits hilfe. The fields are filled from the stored
 * settings each time the program shows the dialog. OK hands all field texts to
 * net::FTPSetupUebernehmen, which checks them and writes them into the settings before they are
 * saved. The folder button goes through the replaceable OrdnerWahl, which by default opens Qt's
 * own folder dialog.
 */
#include "ui/ftp_setup_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "net/dialog_texts.h"
#include "net/internet_settings.h"
#include "ui/account_fields.h"
#include "ui/internet_options.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/window_dialogs.h"

namespace kw::ui {

namespace t = net::texte;

namespace {

QString ordner_dialog(QWidget* eltern, const QString& start) {
    // Qt's own dialog: only it shows the status text above the folders.
    QFileDialog d(eltern, QString::fromUtf8(t::kOrdnerWahlTitel), start);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setLabelText(QFileDialog::LookIn, QString::fromUtf8(t::kOrdnerWahlStatus));
    // Cancelling, or choosing nothing, gives an empty string, which ordner_waehlen treats as no
    // change.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    // Separators are converted to the platform's own, for example backslashes on Windows.
    return QDir::toNativeSeparators(d.selectedFiles().first());
}

}  // namespace

FTPSetupDialog::FTPSetupDialog(TEinstellungen& e, SettingsStore& store, Meldungen& meldungen,
                               QWidget* parent)
    : QDialog(parent), e_(e), store_(store), meldungen_(meldungen) {
    setObjectName(QStringLiteral("FTPSetupDLG"));
    setWindowTitle(QString::fromUtf8(t::kFTPSetupTitel));
    setModal(true);
    OrdnerWahl = [this](const QString& start) { return ordner_dialog(this, start); };

    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(2);
    int zeile = 0;
    // Each field below its caption.
    auto unter_feld = [&](QWidget* f, const QString& beschriftung) {
        auto* l = new QLabel(beschriftung, this);
        l->setBuddy(f);
        raster->addWidget(l, zeile++, 0, 1, 2);
        raster->addWidget(f, zeile++, 0);
    };
    auto feld = [&](const char* name, const char* beschriftung) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        unter_feld(f, QString::fromUtf8(beschriftung));
        return f;
    };
    Edit1 = feld("Edit1", t::kFTPSetupServer);
    Edit2 = feld("Edit2", t::kFTPSetupBenutzer);
    Edit3 = feld("Edit3", t::kFTPSetupKennwort);
    Edit3->setEchoMode(QLineEdit::Password);
    Edit4 = feld("Edit4", t::kFTPSetupPort);
    Edit4->setText(QString::fromUtf8(t::kFTPSetupPortVorgabe));
    Edit4->setMaximumWidth(80);
    Edit5 = feld("Edit5", t::kFTPSetupVerzeichnis);
    Edit6 = feld("Edit6", t::kFTPSetupOrdner);
    Edit6->setMinimumWidth(340);
    Button1 = new QPushButton(QString::fromUtf8(t::kFTPSetupOrdnerWaehlen), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Without auto-default, focusing this button does not take the default role from OK, so Enter
    // still means OK.
    Button1->setAutoDefault(false);
    Button1->setFixedWidth(32);
    // This places the button beside Edit6: six fields took rows 0 to 11, so zeile is 12 and zeile
    // - 1 is Edit6's row 11.
    raster->addWidget(Button1, zeile - 1, 1);
    // Trust and time of the connection, below the account and its folders.
    FingerabdruckEdit = neues_fingerabdruck_feld("FingerabdruckEdit", "");
    unter_feld(FingerabdruckEdit, text_vertrautes_zertifikat());
    ZeitlimitEdit = neues_zeitlimit_feld("ZeitlimitEdit", kZeitlimitFTP);
    ZeitlimitEdit->setMaximumWidth(100);
    unter_feld(ZeitlimitEdit, text_zeitlimit());
    AltesVertrauenHinweis = neuer_hinweis_altes_vertrauen("AltesVertrauenHinweis", false);
    // The hint spans both columns on a row of its own, without a caption.
    raster->addWidget(AltesVertrauenHinweis, zeile++, 0, 1, 2);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QString::fromUtf8(t::kFTPSetupHilfe), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(HelpBtn);

    auto* l = new QVBoxLayout(this);
    l->addLayout(raster);
    l->addSpacing(6);
    l->addLayout(knoepfe);

    connect(Button1, &QPushButton::clicked, this, [this] { ordner_waehlen(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &FTPSetupDialog::hilfe);
}

void FTPSetupDialog::showEvent(QShowEvent* event) {
    // Only when the program shows it: a window restored keeps what was typed.
    if (!event->spontaneous()) {
        // The settings are reread from the store first, so the fields show what was last saved.
        LiesInternetoptionen(store_, e_);
        Edit1->setText(qs(e_.FTPServer));
        // This overwrites the default port that the constructor put into Edit4.
        Edit4->setText(QString::number(e_.FTPPort));
        Edit2->setText(qs(e_.FTPUser));
        Edit3->setText(qs(e_.Connection2));
        Edit5->setText(qs(e_.FTPRemoteDir));
        Edit6->setText(qs(e_.BrowseFolder));
        FingerabdruckEdit->setText(qs(e_.FTPFingerabdruck));
        ZeitlimitEdit->setValue(e_.FTPZeitlimit);
        // The hint is visible only when FTPZertifikatVertrauen is set while FTPFingerabdruck is
        // empty.
        AltesVertrauenHinweis->setVisible(e_.FTPZertifikatVertrauen && e_.FTPFingerabdruck.empty());
    }
    QDialog::showEvent(event);
}

void FTPSetupDialog::ordner_waehlen() {
    // The folder in the field, unless that is the program's own, which the
    // settings give while none was chosen.
    const QString jetzt = Edit6->text().trimmed();
    const QString start = gewaehlter_ordner(jetzt) ? jetzt : dokumentenordner();
    const QString ordner = OrdnerWahl(start);
    // A cancelled pick leaves the field as it was.
    if (!ordner.isEmpty()) Edit6->setText(ordner);
}

void FTPSetupDialog::accept() {
    // FTPSetupUebernehmen gets the raw field texts and the spin box value. When it returns an
    // error message, the message is shown, the dialog stays open with the focus on the fingerprint
    // field, and InternetoptionenSpeichern is not reached.
    if (const auto fehler =
            net::FTPSetupUebernehmen(e_, cp(Edit1->text()), cp(Edit2->text()), cp(Edit3->text()),
                                     cp(Edit4->text()), cp(Edit5->text()), cp(Edit6->text()),
                                     cp(FingerabdruckEdit->text()), ZeitlimitEdit->value())) {
        meldungen_.fehler(meldungstext(*fehler));
        FingerabdruckEdit->setFocus();
        return;
    }
    // The local folder belongs to the view options, written with them.
    InternetoptionenSpeichern(store_, e_, meldungen_);
    QDialog::accept();
}

}  // namespace kw::ui
