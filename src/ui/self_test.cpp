/*
 * Runs the window without dialogs. A Meldungen implementation prints each message as one line on
 * stderr, counts it, answers every question with No and every file prompt with an empty path.
 * Selbsttest hands this sink to the window before starten, so messages raised while the file opens
 * are counted too. It keeps a reference so it can read the count at the end.
 */
#include "ui/self_test.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QTextStream>
#include <memory>

#include "settings/memory_store.h"
#include "ui/data_folder.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace kw::ui {

namespace {

class MeldungenAufStderr : public Meldungen {
  public:
    // Counts the messages of all kinds. Any count above zero makes the exit code 1.
    int anzahl = 0;

    void information(const QString& text) override { zeige(text); }
    void warnung(const QString& text) override { zeige(text); }
    void fehler(const QString& text) override { zeige(text); }
    bool frage(const QString& text) override {
        zeige(text);
        return false;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&,
                           const QString&) override {
        return {};
    }

  private:
    void zeige(const QString& text) {
        ++anzahl;
        // The text is copied because replace works in place and `text` is const. Newlines become
        // spaces so each message stays on one line.
        QTextStream(stderr) << "Meldung: " << QString(text).replace(QChar('\n'), QChar(' '))
                            << "\n";
    }
};

}  // namespace

int Selbsttest(const QStringList& argumente) {
    MainWindow fenster(std::make_unique<MemorySettingsStore>());
    auto eigene = std::make_unique<MeldungenAufStderr>();
    // The reference is taken before ownership moves to the window, and it stays valid as long as
    // `fenster` lives.
    MeldungenAufStderr& meldungen = *eigene;
    fenster.setMeldungen(std::move(eigene));
    fenster.starten(argumente);
    fenster.show();

    QTextStream out(stdout);
    out << "Titel: " << fenster.windowTitle() << "\n";
    // The type is judged by the file name's extension only, so a missing or unreadable file still
    // gets one.
    if (!argumente.isEmpty())
        out << "Dateityp: "
            << QMimeDatabase()
                   .mimeTypeForFile(argumente.first(), QMimeDatabase::MatchExtension)
                   .name()
            << "\n";
    out << "Teams: " << fenster.runde().anzahl_teams()
        << ", Tipper: " << fenster.runde().anzahl_tipper() << "\n";
    const QString hilfe = datendatei(QStringLiteral("help/index.html"));
    const QString demo = datendatei(QStringLiteral("demo.bltip"));
    const QString fehlt = QStringLiteral("nicht gefunden");
    out << "Hilfe: " << (hilfe.isEmpty() ? fehlt : hilfe) << "\n";
    out << "Demo-Saison: " << (demo.isEmpty() ? fehlt : demo) << "\n";
    out.flush();
    // All three conditions must hold for exit code 0. A single message, or one data file not
    // found, gives 1.
    return meldungen.anzahl == 0 && !hilfe.isEmpty() && !demo.isEmpty() ? 0 : 1;
}

}  // namespace kw::ui
