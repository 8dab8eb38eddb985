#include "ui/settings_store_qt.h"

#include <QSettings>
#include <QStringList>

#include "model/error.h"
#include "model/text.h"

namespace kw::ui {

namespace {

QString path_of(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString to_unicode(std::string_view cp1252) {
    return QString::fromStdString(cp1252_to_utf8(cp1252));
}

std::string from_unicode(const QString& text) {
    return utf8_to_cp1252(text.toStdString());
}

}  // namespace

QtSettingsStore::QtSettingsStore() : settings_(open()) {}

QtSettingsStore::QtSettingsStore(const QString& ini_file)
    : ini_file_(ini_file), settings_(open()) {}

QtSettingsStore::~QtSettingsStore() = default;

std::unique_ptr<QSettings> QtSettingsStore::open() const {
    if (!ini_file_.isEmpty()) return std::make_unique<QSettings>(ini_file_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kugelwerk"), QStringLiteral("Kugelwerk BL"));
}

QString QtSettingsStore::location() const {
    return settings_->fileName();
}

std::optional<std::string> QtSettingsStore::read(std::string_view section,
                                                 std::string_view key) const {
    const QVariant value = settings_->value(path_of(section, key));
    if (!value.isValid()) return std::nullopt;
    // A hand-edited INI line with commas reads as a list; anything else that
    // is no text (a rectangle, a point) is no value of ours.
    if (value.typeId() == QMetaType::QStringList)
        return from_unicode(value.toStringList().join(QStringLiteral(", ")));
    if (!value.canConvert<QString>()) return std::nullopt;
    return from_unicode(value.toString());
}

void QtSettingsStore::write(std::string_view section, std::string_view key,
                            std::string_view value) {
    settings_->setValue(path_of(section, key), to_unicode(value));
}

void QtSettingsStore::remove(std::string_view section, std::string_view key) {
    settings_->remove(path_of(section, key));
}

void QtSettingsStore::flush() {
    settings_->sync();
    const QSettings::Status status = settings_->status();
    if (status == QSettings::NoError) return;
    // QSettings keeps the first problem it met for good: often a damaged file
    // read at start, which this sync has just replaced by what could be read.
    // A fresh handle shows whether the file is sound now, and lets later
    // writes report their own failures.
    settings_ = open();
    if (status == QSettings::AccessError || settings_->status() != QSettings::NoError)
        throw Fehler(W("Die Einstellungen konnten nicht gespeichert werden:\r") +
                     from_unicode(location()));
}

}  // namespace kw::ui
