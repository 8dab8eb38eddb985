/*
 * Builds the Qt parts each network account's settings share: the fingerprint field, the spin box
 * for the session time limit, the note on the old trust switch, and the question offering to trust
 * a refused certificate. Each builder returns a new widget without a parent, named by the caller's
 * object name, so the layout or parent it is put into owns it.
 */
#include "ui/account_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "net/certificate_trust.h"
#include "settings/settings.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

QString text_vertrautes_zertifikat() {
    return QStringLiteral("Vertrautes Zertifikat (SHA-256):");
}

QString text_zeitlimit() {
    return QStringLiteral("Zeitlimit (Sekunden):");
}

QLineEdit* neues_fingerabdruck_feld(const char* name, const std::string& fingerabdruck) {
    auto* f = new QLineEdit(qs(fingerabdruck));
    f->setObjectName(QString::fromLatin1(name));
    f->setPlaceholderText(QStringLiteral("keines"));
    f->setToolTip(
        QStringLiteral("Der SHA-256-Fingerabdruck des einen Zertifikats, dem Sie ausdrücklich "
                       "vertrauen, etwa dem selbst ausgestellten Ihres eigenen Servers. Jedes "
                       "andere Zertifikat wird wie üblich geprüft."));
    return f;
}

QSpinBox* neues_zeitlimit_feld(const char* name, int sekunden) {
    auto* f = new QSpinBox;
    f->setObjectName(QString::fromLatin1(name));
    // The range is set before the value: under the spin box's default 0..99 range a stored 600
    // would be cut to 99.
    f->setRange(1, kMaxZeitlimit);
    f->setValue(sekunden);
    f->setToolTip(
        QStringLiteral("So lange darf die ganze Verbindung dauern; danach wird sie abgebrochen."));
    return f;
}

QLabel* neuer_hinweis_altes_vertrauen(const char* name, bool sichtbar) {
    auto* l = new QLabel(qs(net::HinweisAltesVertrauen()));
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    if (!sichtbar) l->hide();  // not shown before it has a parent
    return l;
}

bool ZertifikatVertrauenAnbieten(Meldungen& meldungen, const std::string& server,
                                 const std::string& fingerabdruck) {
    // Without a fingerprint there is nothing to trust by name, so no question appears and the
    // answer is no.
    if (fingerabdruck.empty()) return false;
    return meldungen.frage(meldungstext(net::FrageZertifikatVertrauen(server, fingerabdruck)));
}

}  // namespace kw::ui
