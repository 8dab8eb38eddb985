// The widget test programs keep the user's configuration, data and cache
// folders in a temporary folder, so that no test ever reads or changes the
// real user's settings.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace kw::test {

// Before the QApplication exists: the folders the platform looks in.
inline void eigenes_zuhause(const QTemporaryDir& home) {
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
}

// Once it exists: where QSettings keeps the user's settings.
inline void eigene_einstellungen(const QTemporaryDir& home) {
    const QString config = home.filePath(QStringLiteral("config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}

}  // namespace kw::test
