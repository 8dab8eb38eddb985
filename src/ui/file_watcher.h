// Tells the window when another program may have saved its game file. Saves
// replace the file by renaming a complete new one over it, after which the
// system reports nothing more of the old one: the folder is watched as well,
// and the file is watched anew after every report. A report comes a moment
// after the last change, once the writer is done; whether the bytes really
// changed is for the core to decide.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kw::ui {

class DateiWaechter : public QObject {
    Q_OBJECT
  public:
    explicit DateiWaechter(QObject* parent = nullptr);

    // The file to watch; empty: none. A new file is reported at once, in
    // case it changed before the watch began.
    void beobachte(const QString& pfad);
    const QString& datei() const { return pfad_; }
    // Reports again after the usual moment (a report that had to wait).
    void spaeter();

  signals:
    void vielleichtGeaendert();

  private:
    void gemeldet();

    QFileSystemWatcher waechter_;
    QTimer verzoegerung_;
    QString pfad_;
};

}  // namespace kw::ui
