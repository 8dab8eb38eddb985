#include "ui/reminder_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/error.h"
#include "ui/background_work.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

ErinnerungDialog::ErinnerungDialog(TTipprunde& runde, TEinstellungen& einstellungen,
                                   SettingsStore& store, Meldungen& meldungen, QWidget* parent)
    : QDialog(parent),
      runde_(runde),
      einstellungen_(einstellungen),
      store_(store),
      meldungen_(meldungen) {
    setWindowTitle(QStringLiteral("Erinnerung an rückständige Tipper senden"));
    LiesInternetoptionen(store_, einstellungen_);

    server_ = new QLineEdit(qs(einstellungen_.SMTPServer));
    server_->setObjectName(QStringLiteral("SMTPServerEdit"));
    port_ = new QSpinBox;
    port_->setObjectName(QStringLiteral("SMTPPortEdit"));
    port_->setRange(1, 65535);
    port_->setValue(einstellungen_.SMTPPort);
    sicherheit_ = new QComboBox;
    sicherheit_->setObjectName(QStringLiteral("SMTPTLSBox"));
    sicherheit_->addItems({QStringLiteral("keine"), QStringLiteral("STARTTLS"),
                           QStringLiteral("SSL/TLS von Beginn an")});
    sicherheit_->setCurrentIndex(einstellungen_.SMTPTLS);
    benutzer_ = new QLineEdit(qs(einstellungen_.SMTPUser));
    benutzer_->setObjectName(QStringLiteral("SMTPUserEdit"));
    passwort_ = new QLineEdit(qs(einstellungen_.Connection3));
    passwort_->setObjectName(QStringLiteral("SMTPPasswortEdit"));
    passwort_->setEchoMode(QLineEdit::Password);
    // The usual port follows the kind of connection unless one was typed.
    connect(sicherheit_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const int alt = port_->value();
        if (alt == 25 || alt == 465 || alt == 587)
            port_->setValue(StandardSmtpPort(static_cast<SmtpSicherheit>(i)));
    });

    auto* gruppe = new QGroupBox(QStringLiteral("Postausgangsserver (SMTP)"));
    auto* form = new QFormLayout(gruppe);
    form->addRow(QStringLiteral("&Server:"), server_);
    form->addRow(QStringLiteral("&Port:"), port_);
    form->addRow(QStringLiteral("&Verschlüsselung:"), sicherheit_);
    form->addRow(QStringLiteral("&Benutzer:"), benutzer_);
    form->addRow(QStringLiteral("Pass&wort:"), passwort_);
    const std::string absender = trim(einstellungen_.HTMLEmail);
    form->addRow(QStringLiteral("Absender:"),
                 new QLabel(absender.empty() ? QStringLiteral("(keine eigene E-Mail-Adresse "
                                                              "eingetragen)")
                                             : qs(absender)));

    liste_ = new QPlainTextEdit;
    liste_->setObjectName(QStringLiteral("EmpfaengerMemo"));
    liste_->setReadOnly(true);
    liste_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* knoepfe = new QDialogButtonBox;
    senden_ = knoepfe->addButton(QStringLiteral("&Senden"), QDialogButtonBox::ActionRole);
    senden_->setObjectName(QStringLiteral("SendenButton"));
    knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addWidget(new QLabel(QStringLiteral("Empfänger (noch wird nichts gesendet):")));
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);
    resize(520, 520);

    // The dry run: who would get a reminder.
    try {
        plan_ = PlaneErinnerung(runde_);
        QStringList zeilen;
        for (const auto& z : Erinnerungsvorschau(plan_)) zeilen << qs(z);
        liste_->setPlainText(zeilen.join(QChar('\n')));
        senden_->setEnabled(!plan_.Empfaenger.empty());
    } catch (const Fehler& f) {
        liste_->setPlainText(meldungstext(f.what()));
        senden_->setEnabled(false);
    }
    connect(senden_, &QPushButton::clicked, this, [this] { senden(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ErinnerungDialog::senden() {
    einstellungen_.SMTPServer = cp(server_->text().trimmed());
    einstellungen_.SMTPPort = port_->value();
    einstellungen_.SMTPTLS = sicherheit_->currentIndex();
    einstellungen_.SMTPUser = cp(benutzer_->text().trimmed());
    einstellungen_.Connection3 = cp(passwort_->text());
    try {
        SchreibeInternetoptionen(store_, einstellungen_);
        if (einstellungen_.SMTPServer.empty())
            throw Fehler(W("Bitte geben Sie den Postausgangsserver (SMTP) an."));
        if (!GueltigeMailadresse(trim(einstellungen_.HTMLEmail)))
            throw Fehler(
                W("Bitte tragen Sie zuerst Ihre eigene E-Mail-Adresse als Absender ein "
                  "(HTML-Formulareinstellungen)."));
        senden_->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const SmtpKonto konto = SmtpKontoAus(einstellungen_);
        const std::string absender = trim(einstellungen_.HTMLEmail);
        Versandbericht bericht;
        try {
            bericht = ImHintergrund([&] {
                SmtpVersand versand(konto);
                return SendeErinnerungen(runde_, plan_, absender,
                                         [&](const AusgehendeMail& m) { versand.Sende(m); });
            });
        } catch (...) {
            QGuiApplication::restoreOverrideCursor();
            throw;
        }
        QGuiApplication::restoreOverrideCursor();
        QStringList zeilen;
        for (const auto& z : bericht.Protokoll) zeilen << qs(z);
        liste_->setPlainText(zeilen.join(QChar('\n')));
        if (bericht.NichtGesendet > 0) meldungen_.warnung(qs(bericht.Protokoll.back()));
    } catch (const Fehler& f) {
        meldungen_.fehler(meldungstext(f.what()));
        senden_->setEnabled(!plan_.Empfaenger.empty());
    }
}

}  // namespace kw::ui
