// Every message box, question and file dialog of the window goes through this
// interface, so that tests can record the exact texts and give the answers.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kw::ui {

class Meldungen {
  public:
    virtual ~Meldungen() = default;
    // Texts are shown as they are; a CR has already become a line break.
    virtual void information(const QString& text) = 0;
    virtual void warnung(const QString& text) = 0;
    virtual void fehler(const QString& text) = 0;
    // A warning with the buttons "Ja" and "Nein"; true for "Ja".
    virtual bool frage(const QString& text) = 0;
    // File dialogs: the chosen path, empty when cancelled. `filter` is written
    // as "Beschreibung|*.ext|…" pairs. They start at `start`: a file's path
    // (its folder, its name filled in) or a folder; empty means the user's
    // documents.
    virtual QString dateiOeffnen(const QString& titel, const QString& filter,
                                 const QString& start) = 0;
    virtual QString dateiSpeichern(const QString& titel, const QString& filter,
                                   const QString& standard_endung, const QString& start) = 0;
    // The save dialog offering `vorschlag` (a path with a proposed name); it
    // asks itself before it overwrites.
    virtual QString dateiSpeichernAls(const QString& titel, const QString& filter,
                                      const QString& vorschlag) {
        return dateiSpeichern(titel, filter, QString(), vorschlag);
    }
    // The folder picker with its caption, starting at `start`: the chosen
    // folder, empty when cancelled.
    virtual QString ordnerWaehlen(const QString& titel, const QString& start) {
        (void)titel;
        (void)start;
        return {};
    }
};

// The real dialogs.
class QtMeldungen : public Meldungen {
  public:
    explicit QtMeldungen(QWidget* eltern) : eltern_(eltern) {}
    void information(const QString& text) override;
    void warnung(const QString& text) override;
    void fehler(const QString& text) override;
    bool frage(const QString& text) override;
    QString dateiOeffnen(const QString& titel, const QString& filter,
                         const QString& start) override;
    QString dateiSpeichern(const QString& titel, const QString& filter,
                           const QString& standard_endung, const QString& start) override;
    QString ordnerWaehlen(const QString& titel, const QString& start) override;

  private:
    QWidget* eltern_;
};

// "Kugelwerk BL-Datei|*.bltip|…" as Qt's "Kugelwerk BL-Datei (*.bltip);;…".
QString qt_filter(const QString& filter);

// The user's documents folder (the home folder when there is none): where
// file dialogs start when there is no game file to start from.
QString dokumentenordner();

// Where a file dialog starts: `start` as it is, a bare file name in the
// documents folder, the documents folder for nothing.
QString dialogstart(const QString& start);

}  // namespace kw::ui
