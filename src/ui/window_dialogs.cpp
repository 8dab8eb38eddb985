#include "ui/window_dialogs.h"

#include <QFile>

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

std::string FensterDialoge::datei_zum_speichern() {
    return pfad(meldungen_().dateiSpeichern(QStringLiteral("Speichern unter"), qs(kFilterSpeichern),
                                            QStringLiteral("bltip")));
}

std::string FensterDialoge::datei_zum_oeffnen() {
    return pfad(meldungen_().dateiOeffnen(QStringLiteral("Öffnen"), qs(kFilterOeffnen)));
}

QString qpfad(const std::string& pfad) {
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

std::string pfad(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

}  // namespace kw::ui
