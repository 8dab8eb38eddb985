/*
 * Routes questions, messages and file choosers through the object that meldungen_() returns. File
 * paths pass between std::string and QString through QFile's local 8-bit filename encoding in both
 * directions. gewaehlter_ordner accepts a folder only if it exists and is not the program's own
 * folder. arbeitsordner picks the chosen folder, else the game file's folder, else the documents
 * folder.
 */
#include "ui/window_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "files/file_messages.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

bool FensterDialoge::frage(const std::string& text) {
    return meldungen_().frage(meldungstext(text));
}

void FensterDialoge::meldung(const std::string& text) {
    meldungen_().information(meldungstext(text));
}

std::string FensterDialoge::datei_zum_speichern(const std::string& start) {
    return pfad(meldungen_().dateiSpeichern(QStringLiteral("Speichern unter"), qs(kFilterSpeichern),
                                            QStringLiteral("bltip"), qpfad(start)));
}

std::string FensterDialoge::datei_zum_oeffnen(const std::string& start) {
    return pfad(
        meldungen_().dateiOeffnen(QStringLiteral("Öffnen"), qs(kFilterOeffnen), qpfad(start)));
}

QString qpfad(const std::string& pfad) {
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

std::string pfad(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

bool gewaehlter_ordner(const QString& ordner) {
    const QFileInfo o(ordner);
    const QFileInfo programm(QCoreApplication::applicationDirPath());
    // An empty text is refused first. Comparing canonical paths finds the program folder even when
    // it is spelled differently.
    return !ordner.isEmpty() && o.isDir() && o.canonicalFilePath() != programm.canonicalFilePath();
}

QString arbeitsordner(const Spieldatei& datei, const std::string& gewaehlt) {
    // For example, an empty choice or the program folder falls to the game file's folder. If that
    // is empty too, dokumentenordner() is used.
    if (gewaehlter_ordner(qpfad(gewaehlt))) return qpfad(gewaehlt);
    const std::string spielordner = datei.Ordner();
    return spielordner.empty() ? dokumentenordner() : qpfad(spielordner);
}

}  // namespace kw::ui
