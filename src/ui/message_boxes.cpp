#include "ui/message_boxes.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kw::ui {

namespace {

QMessageBox::StandardButton zeige(QWidget* eltern, QMessageBox::Icon icon, const QString& text,
                                  QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(icon, QStringLiteral("Kugelwerk BL"), text, knoepfe, eltern);
    if (knoepfe & QMessageBox::Yes) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMeldungen::information(const QString& text) {
    zeige(eltern_, QMessageBox::Information, text, QMessageBox::Ok);
}
void QtMeldungen::warnung(const QString& text) {
    zeige(eltern_, QMessageBox::Warning, text, QMessageBox::Ok);
}
void QtMeldungen::fehler(const QString& text) {
    zeige(eltern_, QMessageBox::Critical, text, QMessageBox::Ok);
}
bool QtMeldungen::frage(const QString& text) {
    return zeige(eltern_, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString qt_filter(const QString& filter) {
    const QStringList teile = filter.split(QChar('|'));
    QStringList paare;
    for (int i = 0; i + 1 < teile.size(); i += 2)
        paare << QStringLiteral("%1 (%2)").arg(teile[i], teile[i + 1]);
    return paare.join(QStringLiteral(";;"));
}

QString QtMeldungen::dateiOeffnen(const QString& titel, const QString& filter) {
    return QFileDialog::getOpenFileName(eltern_, titel, QString(), qt_filter(filter));
}

QString QtMeldungen::dateiSpeichern(const QString& titel, const QString& filter,
                                    const QString& standard_endung) {
    // The overwrite question is the program's own (asked by the save workflow).
    QFileDialog d(eltern_, titel, QString(), qt_filter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(standard_endung);
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

QString QtMeldungen::dateiSpeichernAls(const QString& titel, const QString& filter,
                                       const QString& vorschlag) {
    QFileDialog d(eltern_, titel, QString(), qt_filter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

QString QtMeldungen::ordnerWaehlen(const QString& titel, const QString& start) {
    return QFileDialog::getExistingDirectory(eltern_, titel, start);
}

}  // namespace kw::ui
