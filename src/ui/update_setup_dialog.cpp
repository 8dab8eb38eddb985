/*
 * Edits the update address, proxy, port, trusted certificate and time limit in a modal dialog.
 * When the program shows the dialog, showEvent reloads the internet options from the store into e_
 * and fills the fields from them. accept passes the raw field texts and the time limit to
 * net::UpdateSetupUebernehmen. If that returns an error, the dialog shows it and stays open.
 * Otherwise the options are saved to the store and the dialog closes. Cancel closes without either
 * step.
 */
#include "ui/update_setup_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

namespace kw::ui {

namespace t = net::texte;

UpdateSetupDialog::UpdateSetupDialog(TEinstellungen& e, SettingsStore& store, Meldungen& meldungen,
                                     QWidget* parent)
    : QDialog(parent), e_(e), store_(store), meldungen_(meldungen) {
    setObjectName(QStringLiteral("UpdateSetupDLG"));
    setWindowTitle(QString::fromUtf8(t::kUpdateSetupTitel));
    setModal(true);

    auto* gruppe = new QGroupBox(QString::fromUtf8(t::kUpdateSetupGruppe), this);
    auto* form = new QFormLayout(gruppe);
    // The helper captures the group and form by reference, so it is only valid inside this
    // constructor. It creates one named line edit and adds it as a labelled row.
    auto feld = [&](const char* name, const char* beschriftung) {
        auto* f = new QLineEdit(gruppe);
        f->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(beschriftung), f);
        return f;
    };
    UpdateURLEdit = feld("UpdateURLEdit", t::kUpdateSetupURL);
    UpdateURLEdit->setMinimumWidth(360);
    ProxyStrEdit = feld("ProxyStrEdit", t::kUpdateSetupProxy);
    PortEdit = feld("PortEdit", t::kUpdateSetupPort);
    PortEdit->setMaximumWidth(80);
    ProxyStrEdit->setToolTip(QStringLiteral(
        "Leer lassen, wenn Sie keinen Proxy benötigen. Name oder IP, optional mit \":Port\"."));
    PortEdit->setToolTip(
        QStringLiteral("Port des Proxys, wenn er nicht im Proxy-Namen angegeben ist. Der Port des "
                       "Servers gehört in die Aktualisierungs-URL."));
    FingerabdruckEdit = neues_fingerabdruck_feld("FingerabdruckEdit", "");
    form->addRow(text_vertrautes_zertifikat(), FingerabdruckEdit);
    // kZeitlimitUpdate is passed to the field helper as this field's time-limit value.
    ZeitlimitEdit = neues_zeitlimit_feld("ZeitlimitEdit", kZeitlimitUpdate);
    ZeitlimitEdit->setMaximumWidth(100);
    form->addRow(text_zeitlimit(), ZeitlimitEdit);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    auto* l = new QVBoxLayout(this);
    l->addWidget(gruppe);
    l->addLayout(knoepfe);
}

void UpdateSetupDialog::showEvent(QShowEvent* event) {
    // Only when the program shows it: a window restored keeps what was typed.
    if (!event->spontaneous()) {
        // The options are re-read from the store each time, so the fields show what is stored, not
        // earlier unsaved edits to e_.
        LiesInternetoptionen(store_, e_);
        UpdateURLEdit->setText(qs(e_.UpdateURL));
        ProxyStrEdit->setText(qs(e_.ProxyIP));
        // The port is shown as its decimal text and is parsed back from text in accept.
        PortEdit->setText(QString::number(e_.Port));
        FingerabdruckEdit->setText(qs(e_.UpdateFingerabdruck));
        ZeitlimitEdit->setValue(e_.UpdateZeitlimit);
    }
    QDialog::showEvent(event);
}

void UpdateSetupDialog::accept() {
    // A returned value means failure. It is turned into message text for the error box, and the
    // dialog is not closed.
    if (const auto fehler = net::UpdateSetupUebernehmen(
            e_, cp(UpdateURLEdit->text()), cp(ProxyStrEdit->text()), cp(PortEdit->text()),
            cp(FingerabdruckEdit->text()), ZeitlimitEdit->value())) {
        meldungen_.fehler(meldungstext(*fehler));
        FingerabdruckEdit->setFocus();
        return;
    }
    // Saving comes only after the values were accepted, so nothing refused is stored.
    InternetoptionenSpeichern(store_, e_, meldungen_);
    QDialog::accept();
}

}  // namespace kw::ui
