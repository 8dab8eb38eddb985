#include "ui/settings_store_qt.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <utility>

#include "files/file_io.h"
#include "files/safe_file.h"
#include "model/error.h"
#include "model/text.h"
#include "settings/ini_check.h"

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

// A settings file is a few kilobytes; one beyond this is no settings file.
constexpr std::uintmax_t kMaxDateigroesse = std::uintmax_t(16) << 20;

// "<datei>.defekt", or with a number when an older copy is there already.
std::string freier_name(const std::string& basis) {
    std::error_code ec;
    if (!std::filesystem::exists(basis, ec)) return basis;
    for (int i = 2; i < 1000; ++i) {
        const std::string name = basis + std::to_string(i);
        if (!std::filesystem::exists(name, ec)) return name;
    }
    return basis;
}

}  // namespace

QtSettingsStore::QtSettingsStore() : settings_(open()), location_(settings_->fileName()) {
    check_file();
}

QtSettingsStore::QtSettingsStore(const QString& ini_file)
    : ini_file_(ini_file), settings_(open()), location_(settings_->fileName()) {
    check_file();
}

QtSettingsStore::~QtSettingsStore() {
    settings_.reset();  // before the shadow file it may read goes
}

void QtSettingsStore::check_file() {
    if (!QFileInfo(location_).isFile()) return;  // no file yet, or the registry
    remove_leftovers(QFileInfo(location_).absolutePath().toStdString());
    // The store's own lock: no other program rewrites the file meanwhile.
    QLockFile sperre(location_ + QStringLiteral(".lock"));
    sperre.tryLock(5000);
    const std::string datei = location_.toStdString();
    std::string text;
    try {
        text = LeseDatei(datei, kMaxDateigroesse);
    } catch (const Fehler&) {
        return;  // unreadable: QSettings reports that itself
    }
    const IniPruefung pruefung = PruefeIniText(text);
    if (pruefung.schaeden.empty()) return;

    settings_.reset();
    std::string kopie = freier_name(datei + ".defekt");
    try {
        // The damaged file as it is, for the user, before anything is written.
        SchreibeSicher(kopie, text, true);
    } catch (const Fehler& f) {
        not_saved_ = f.what();
        kopie.clear();
    }
    if (!kopie.empty()) {
        try {
            SchreibeSicher(datei, pruefung.bereinigt);
        } catch (const Fehler& f) {
            not_saved_ = f.what();
        }
    }
    if (!not_saved_.empty()) {
        try {
            shadow_.emplace(temp_folder(), "~einstellungen", false);
            SchreibeDatei(shadow_->path().string(), pruefung.bereinigt);
        } catch (const Fehler&) {
            shadow_.reset();  // read what QSettings makes of the file; still write nothing
        }
    }
    sperre.unlock();
    settings_ = open();
    damage_report_ = MeldungEinstellungenBeschaedigt(
        path_text(datei), pruefung.schaeden, kopie.empty() ? "" : path_text(kopie), not_saved_);
}

std::string QtSettingsStore::take_damage_report() {
    return std::exchange(damage_report_, std::string());
}

std::unique_ptr<QSettings> QtSettingsStore::open() const {
    if (shadow_)
        return std::make_unique<QSettings>(QString::fromStdString(shadow_->path().string()),
                                           QSettings::IniFormat);
    if (!ini_file_.isEmpty()) return std::make_unique<QSettings>(ini_file_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kugelwerk"), QStringLiteral("Kugelwerk BL"));
}

QString QtSettingsStore::location() const {
    return location_;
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
    if (!not_saved_.empty())
        throw Fehler(W("Die Einstellungen konnten nicht gespeichert werden:\r") +
                     from_unicode(location()) + "\r" + not_saved_);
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
