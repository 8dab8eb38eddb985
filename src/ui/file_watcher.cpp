#include "ui/file_watcher.h"

#include <QFileInfo>

namespace kw::ui {

namespace {

// Long enough for a writer's safety copy, temporary file and rename.
constexpr int kRuhe = 300;  // ms

}  // namespace

DateiWaechter::DateiWaechter(QObject* parent) : QObject(parent) {
    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(kRuhe);
    connect(&verzoegerung_, &QTimer::timeout, this, &DateiWaechter::vielleichtGeaendert);
    connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &DateiWaechter::gemeldet);
    connect(&waechter_, &QFileSystemWatcher::directoryChanged, this, &DateiWaechter::gemeldet);
}

void DateiWaechter::beobachte(const QString& pfad) {
    if (pfad == pfad_) return;
    if (!waechter_.files().isEmpty()) waechter_.removePaths(waechter_.files());
    if (!waechter_.directories().isEmpty()) waechter_.removePaths(waechter_.directories());
    pfad_ = pfad;
    verzoegerung_.stop();
    if (pfad_.isEmpty()) return;
    waechter_.addPath(QFileInfo(pfad_).absolutePath());
    gemeldet();
}

void DateiWaechter::spaeter() {
    verzoegerung_.start();
}

void DateiWaechter::gemeldet() {
    // The file that replaced the watched one is a new file to the system.
    if (!waechter_.files().contains(pfad_) && QFileInfo::exists(pfad_)) waechter_.addPath(pfad_);
    verzoegerung_.start();
}

}  // namespace kw::ui
