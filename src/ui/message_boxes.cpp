/*
 * Implements the real message boxes and file dialogs behind Meldungen, all parented to eltern_.
 * One private helper runs every message box modally under the program's title and returns the
 * clicked button. The file dialogs share two steps: qt_filter converts the filter, and starte_bei
 * resolves the start path through dialogstart and dokumentenordner. zeige_dateidialog then runs
 * them.
 */
#include "ui/message_boxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace kw::ui {

namespace {

QMessageBox::StandardButton zeige(QWidget* eltern, QMessageBox::Icon icon, const QString& text,
                                  QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(icon, QStringLiteral("Kugelwerk BL"), text, knoepfe, eltern);
    // Yes and No are relabelled only when Yes is among the buttons. frage always passes both, so
    // button(No) exists whenever this branch runs.
    if (knoepfe & QMessageBox::Yes) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    }
    // For standard buttons, exec returns the clicked button's StandardButton value, so the cast
    // gives it back as that type.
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
    // Parts are read in pairs, and an odd trailing part is dropped. For example, "A|*.a|B|*.b"
    // becomes "A (*.a);;B (*.b)".
    for (int i = 0; i + 1 < teile.size(); i += 2)
        paare << QStringLiteral("%1 (%2)").arg(teile[i], teile[i + 1]);
    return paare.join(QStringLiteral(";;"));
}

QString dokumentenordner() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when Qt reports no documents location or the folder does not
    // exist.
    return !d.isEmpty() && QDir(d).exists() ? d : QDir::homePath();
}

QString dialogstart(const QString& start) {
    if (start.isEmpty()) return dokumentenordner();
    const QFileInfo f(start);
    // A relative start such as "runde.bltip" becomes that name inside the documents folder. An
    // absolute path passes through unchanged.
    return f.isRelative() ? QDir(dokumentenordner()).filePath(start) : start;
}

namespace {

// The dialog opens in the folder of `start` with its file name filled in, or
// in `start` itself when that is a folder.
void starte_bei(QFileDialog& d, const QString& start) {
    const QString pfad = dialogstart(start);
    const QFileInfo f(pfad);
    // isDir holds only for an existing folder, so a path that does not exist is treated as a file:
    // its parent folder opens and its name is filled in.
    if (f.isDir()) {
        d.setDirectory(pfad);
        return;
    }
    d.setDirectory(f.absolutePath());
    d.selectFile(f.fileName());
}

QString zeige_dateidialog(QFileDialog& d) {
    // Cancelling, or accepting without a selection, both give an empty string, the interface's
    // sign for "cancelled".
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

}  // namespace

QString QtMeldungen::dateiOeffnen(const QString& titel, const QString& filter,
                                  const QString& start) {
    QFileDialog d(eltern_, titel, QString(), qt_filter(filter));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that already exists.
    d.setFileMode(QFileDialog::ExistingFile);
    starte_bei(d, start);
    return zeige_dateidialog(d);
}

QString QtMeldungen::dateiSpeichern(const QString& titel, const QString& filter,
                                    const QString& standard_endung, const QString& start) {
    QFileDialog d(eltern_, titel, QString(), qt_filter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    // With no default suffix, Qt's own overwrite confirmation stays on. dateiSpeichernAls relies
    // on this by passing an empty suffix.
    if (!standard_endung.isEmpty()) {
        // The overwrite question is the program's own (asked by the save workflow).
        d.setDefaultSuffix(standard_endung);
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    starte_bei(d, start);
    return zeige_dateidialog(d);
}

QString QtMeldungen::ordnerWaehlen(const QString& titel, const QString& start) {
    // getExistingDirectory returns an empty string on cancel, as the interface requires.
    return QFileDialog::getExistingDirectory(eltern_, titel, dialogstart(start));
}

}  // namespace kw::ui
