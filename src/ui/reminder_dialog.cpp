/*
 * Lets the organiser mail reminders to tippers who are behind. The constructor loads the stored
 * internet options into the settings, builds the SMTP group with an added sender row, and runs a
 * dry run with PlaneErinnerung whose preview fills the read-only list; Senden is enabled only when
 * there are recipients. senden() checks the group, copies it into the settings and saves them,
 * checks server and sender, and then sends the plan, replacing the preview with the send protocol.
 * When an unknown certificate is accepted, its fingerprint is stored and senden() runs again.
 */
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
#include "ui/account_fields.h"
#include "ui/background_work.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/smtp_group.h"

namespace kw::ui {

ErinnerungDialog::ErinnerungDialog(TTipprunde& runde, TEinstellungen& einstellungen,
                                   SettingsStore& store, Meldungen& meldungen, QWidget* parent)
    : QDialog(parent),
      runde_(runde),
      einstellungen_(einstellungen),
      store_(store),
      meldungen_(meldungen) {
    setWindowTitle(QStringLiteral("Erinnerung an rückständige Tipper senden"));
    // Read before the SMTP group is built from einstellungen_, so the group shows the stored
    // values.
    LiesInternetoptionen(store_, einstellungen_);

    smtp_ = new SmtpGruppe(einstellungen_);
    auto* form = qobject_cast<QFormLayout*>(smtp_->layout());
    // The sender is the trimmed HTMLEmail; when it is empty, the row shows a placeholder instead.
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
    layout->addWidget(smtp_);
    layout->addWidget(new QLabel(QStringLiteral("Empfänger (noch wird nichts gesendet):")));
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);
    resize(520, 520);

    // The dry run: who would get a reminder.
    try {
        // If planning throws a Fehler, its message takes the place of the recipient list and
        // Senden stays disabled.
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
    // pruefen yields an error text when the group's entries are invalid; nothing is taken over or
    // saved in that case.
    if (const auto fehler = smtp_->pruefen()) {
        meldungen_.fehler(meldungstext(*fehler));
        return;
    }
    smtp_->uebernehmen(einstellungen_);
    try {
        // Saved before the checks below, so the server entries are kept even when sending is then
        // refused.
        SchreibeInternetoptionen(store_, einstellungen_);
        if (einstellungen_.SMTPServer.empty())
            throw Fehler(W("Bitte geben Sie den Postausgangsserver (SMTP) an."));
        if (!GueltigeMailadresse(trim(einstellungen_.HTMLEmail)))
            throw Fehler(
                W("Bitte tragen Sie zuerst Ihre eigene E-Mail-Adresse als Absender ein "
                  "(HTML-Formulareinstellungen)."));
        // After a successful run the button stays disabled; only the error path re-enables it.
        senden_->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const SmtpKonto konto = SmtpKontoAus(einstellungen_);
        const std::string absender = trim(einstellungen_.HTMLEmail);
        Versandbericht bericht;
        // The inner catch restores the wait cursor on any exception and rethrows it; a Fehler then
        // reaches the outer handler, while other exceptions leave senden.
        try {
            bericht = ImHintergrund([&] {
                // The connection object is created inside the work, and SendeErinnerungen hands
                // each mail to it through the callback.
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
        // The warning shows the last protocol line whenever any mail was not sent.
        if (bericht.NichtGesendet > 0) meldungen_.warnung(qs(bericht.Protokoll.back()));
        // A refused certificate of the organiser's own server: trusted, the
        // reminders go out on a second try.
        if (ZertifikatVertrauenAnbieten(meldungen_, konto.Server + ":" + std::to_string(konto.Port),
                                        bericht.UnbekanntesZertifikat)) {
            // The fingerprint field is updated before the repeat, because that run takes the
            // group's fields into the settings again and must keep the new fingerprint.
            einstellungen_.SMTPFingerabdruck = bericht.UnbekanntesZertifikat;
            smtp_->zeige_fingerabdruck(einstellungen_.SMTPFingerabdruck);
            senden();
        }
    } catch (const Fehler& f) {
        // Any Fehler from the checks, the saving or the sending lands here, and Senden is
        // re-enabled if the plan has recipients.
        meldungen_.fehler(meldungstext(f.what()));
        senden_->setEnabled(!plan_.Empfaenger.empty());
    }
}

}  // namespace kw::ui
