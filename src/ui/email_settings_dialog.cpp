/*
 * Builds the mailbox dialog and keeps its controls in step with an EMailFormular held in form_.
 * zeige writes a form into the controls, and formular reads them back on top of form_, so fields
 * without a control survive. Clicks on the account type or TLS read the controls first, let
 * KontotypWaehlen or TLSGeklickt change the form, and then show it again. On OK the SMTP group is
 * checked first, then the form is taken into the settings, and only after both pass are the
 * internet settings written to the store.
 */
#include "ui/email_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "intake/mailbox_import.h"
#include "model/error.h"
#include "net/internet_settings.h"
#include "ui/account_fields.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/smtp_group.h"

namespace kw::ui {

namespace {

// An empty line edit carrying the given Latin-1 object name.
QLineEdit* neues_feld(const char* name) {
    auto* f = new QLineEdit;
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

}  // namespace

EMailEinstellungenDialog::EMailEinstellungenDialog(TEinstellungen& einstellungen,
                                                   SettingsStore& store, Meldungen& meldungen,
                                                   QWidget* parent)
    : QDialog(parent), e_(einstellungen), store_(store), meldungen_(meldungen) {
    setObjectName(QStringLiteral("EMailconfigDLG"));
    setWindowTitle(QStringLiteral("E-Maileinstellungen"));
    auto* l = new QVBoxLayout(this);

    auto* trenn = new QGroupBox(QStringLiteral("Trennzeichen für E-Mailadressen"));
    trenn->setObjectName(QStringLiteral("TrennzeichenGroup"));
    auto* tl = new QHBoxLayout(trenn);
    Strichpunkt = new QRadioButton(QStringLiteral("; Strichpunkt"));
    Komma = new QRadioButton(QStringLiteral(", Komma"));
    tl->addWidget(Strichpunkt);
    tl->addWidget(Komma);
    l->addWidget(trenn);

    auto* konto = new QGroupBox(QStringLiteral("E-Mail-Konto Transportinformationen"));
    auto* kl = new QVBoxLayout(konto);
    auto* typ = new QGroupBox(QStringLiteral("Kontotyp"));
    auto* typl = new QHBoxLayout(typ);
    PopRadio = new QRadioButton(QStringLiteral("POP3"));
    PopRadio->setObjectName(QStringLiteral("PopRadio"));
    IMapRadio = new QRadioButton(QStringLiteral("IMAP4"));
    IMapRadio->setObjectName(QStringLiteral("IMapRadio"));
    typl->addWidget(PopRadio);
    typl->addWidget(IMapRadio);
    // POP3 and IMAP4 form their own exclusive group, apart from the separator buttons.
    auto* typen = new QButtonGroup(this);
    typen->addButton(PopRadio);
    typen->addButton(IMapRadio);
    kl->addWidget(typ);
    CheckBox1 = new QCheckBox(QStringLiteral("TLS 1.2-verschlüsselt "));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    kl->addWidget(CheckBox1);
    auto* felder = new QFormLayout;
    edHost = neues_feld("edHost");
    edPort = neues_feld("edPort");
    Edit1 = neues_feld("Edit1");
    edUser = neues_feld("edUser");
    edPassword = neues_feld("edPassword");
    edPassword->setEchoMode(QLineEdit::Password);
    // The filter marks the password as edited as soon as the field gains focus (see eventFilter).
    edPassword->installEventFilter(this);
    OrdnerLabel = new QLabel(QStringLiteral("Ordner:"));
    felder->addRow(QStringLiteral("Mail-Server:"), edHost);
    felder->addRow(QStringLiteral("Port:"), edPort);
    felder->addRow(OrdnerLabel, Edit1);
    felder->addRow(QStringLiteral("Benutzername:"), edUser);
    felder->addRow(QStringLiteral("Kennwort:"), edPassword);
    // These start empty and at kZeitlimitPostfach; zeige overwrites both from the form.
    FingerabdruckEdit = neues_fingerabdruck_feld("FingerabdruckEdit", "");
    ZeitlimitEdit = neues_zeitlimit_feld("ZeitlimitEdit", kZeitlimitPostfach);
    felder->addRow(text_vertrautes_zertifikat(), FingerabdruckEdit);
    felder->addRow(text_zeitlimit(), ZeitlimitEdit);
    kl->addLayout(felder);
    // Hidden at first; zeige shows it only when the form reports AltesVertrauen.
    AltesVertrauenHinweis = neuer_hinweis_altes_vertrauen("AltesVertrauenHinweis", false);
    kl->addWidget(AltesVertrauenHinweis);
    DeleteMailCheck = new QCheckBox(QStringLiteral("Empfangene Tipp-E-Mails vom Server löschen"));
    DeleteMailCheck->setObjectName(QStringLiteral("DeleteMailCheck"));
    kl->addWidget(DeleteMailCheck);
    l->addWidget(konto);
    // The outgoing server of the reminders, beside the mailbox it answers to.
    LiesInternetoptionen(store_, e_);
    // Built only after LiesInternetoptionen has filled e_ from the store, so the group starts from
    // the stored values.
    SmtpFelder = new SmtpGruppe(e_);
    l->addWidget(SmtpFelder);

    auto* knoepfe = new QDialogButtonBox;
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* hilfe_knopf =
        knoepfe->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole);
    hilfe_knopf->setObjectName(QStringLiteral("HilfeButton"));
    // OK goes to the overriding accept, which may keep the dialog open. Abbrechen goes straight to
    // QDialog::reject and writes nothing back.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &EMailEinstellungenDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(knoepfe, &QDialogButtonBox::helpRequested, this, &EMailEinstellungenDialog::hilfe);
    l->addWidget(knoepfe);

    // Both account type buttons go through kontotyp, so whatever was typed is kept while the type
    // changes.
    connect(PopRadio, &QRadioButton::clicked, this, [this] { kontotyp(false); });
    connect(IMapRadio, &QRadioButton::clicked, this, [this] { kontotyp(true); });
    // Reads the controls first so edits are not lost, and lets TLSGeklickt adjust the form.
    // Showing the form again also enables or disables the fingerprint field.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool an) {
        form_ = formular();
        TLSGeklickt(form_, an);
        zeige(form_);
    });
    // Turning deletion on needs a yes to the question, and a no unticks the box again. Turning it
    // off asks nothing.
    connect(DeleteMailCheck, &QCheckBox::clicked, this, [this](bool an) {
        if (an && !meldungen_.frage(meldungstext(frage_loeschen_aktivieren())))
            DeleteMailCheck->setChecked(false);
    });

    // The first form comes from e_, which by now holds the store's internet settings. zeige also
    // decides which rows are visible.
    form_ = EMailFormularAnzeigen(e_);
    zeige(form_);
    edHost->setFocus();
}

// Writes every control from f. Separator 0 selects the semicolon and any other value the comma.
// The folder row is shown only for IMAP, and the fingerprint field is usable only with TLS.
void EMailEinstellungenDialog::zeige(const EMailFormular& f) {
    (f.Trennzeichen == 0 ? Strichpunkt : Komma)->setChecked(true);
    (f.IMAP ? IMapRadio : PopRadio)->setChecked(true);
    CheckBox1->setChecked(f.TLS);
    FingerabdruckEdit->setText(qs(f.Fingerabdruck));
    FingerabdruckEdit->setEnabled(f.TLS);
    ZeitlimitEdit->setValue(f.Zeitlimit);
    AltesVertrauenHinweis->setVisible(f.AltesVertrauen);
    edHost->setText(qs(f.Server));
    edPort->setText(qs(f.Port));
    Edit1->setText(qs(f.Ordner));
    OrdnerLabel->setVisible(f.IMAP);
    Edit1->setVisible(f.IMAP);
    edUser->setText(qs(f.Benutzer));
    // The field holds the password only while it is not being replaced.
    if (!f.KennwortBearbeitet) edPassword->setText(qs(f.Kennwort));
    DeleteMailCheck->setChecked(f.Loeschen);
}

EMailFormular EMailEinstellungenDialog::formular() const {
    // Starting from form_ carries over the values no control holds, such as IMAP,
    // KennwortBearbeitet and AltesVertrauen. IMAP is never read from the radio buttons; it changes
    // only through kontotyp.
    EMailFormular f = form_;
    f.Trennzeichen = Komma->isChecked() ? 1 : 0;
    f.TLS = CheckBox1->isChecked();
    f.Fingerabdruck = cp(FingerabdruckEdit->text());
    f.Zeitlimit = ZeitlimitEdit->value();
    f.Server = cp(edHost->text());
    f.Port = cp(edPort->text());
    f.Ordner = cp(Edit1->text());
    f.Benutzer = cp(edUser->text());
    f.Kennwort = cp(edPassword->text());
    f.Loeschen = DeleteMailCheck->isChecked();
    return f;
}

// The same read, change and show cycle as the TLS box, so KontotypWaehlen works on what is typed
// now.
void EMailEinstellungenDialog::kontotyp(bool imap) {
    form_ = formular();
    KontotypWaehlen(form_, imap);
    zeige(form_);
}

// Only a focus-in on the password field counts, and it only sets the flag in form_; the flag is
// never reset here. From then on zeige leaves the typed password alone, and formular keeps the
// flag across later redraws.
bool EMailEinstellungenDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == edPassword && ereignis->type() == QEvent::FocusIn)
        form_.KennwortBearbeitet = true;
    return QDialog::eventFilter(objekt, ereignis);
}

void EMailEinstellungenDialog::accept() {
    // SMTP errors come first: the message is shown, the group's fingerprint field gets the focus
    // and the dialog stays open.
    if (const auto fehler = SmtpFelder->pruefen()) {
        meldungen_.fehler(meldungstext(*fehler));
        SmtpFelder->fingerabdruck()->setFocus();
        return;
    }
    // formular() is read fresh rather than form_, so the latest edits are the ones checked and
    // taken over.
    if (const auto fehler = EMailFormularUebernehmen(formular(), e_)) {
        meldungen_.fehler(meldungstext(*fehler));
        std::string fingerabdruck_fehler;
        // The fingerprint text is checked on its own only to choose where the focus goes. When it
        // gives no error, the port field gets the focus; otherwise the fingerprint field does.
        net::FingerabdruckFeld(cp(FingerabdruckEdit->text()), fingerabdruck_fehler);
        (fingerabdruck_fehler.empty() ? edPort : FingerabdruckEdit)->setFocus();
        return;
    }
    SmtpFelder->uebernehmen(e_);
    // A failing write is reported, but the dialog still closes, and e_ already holds the new
    // values.
    try {
        SchreibeInternetoptionen(store_, e_);
    } catch (const Fehler& f) {
        meldungen_.fehler(meldungstext(f.what()));
    }
    QDialog::accept();
}

}  // namespace kw::ui
