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
    // as "Beschreibung|*.ext|…" pairs.
    virtual QString dateiOeffnen(const QString& titel, const QString& filter) = 0;
    virtual QString dateiSpeichern(const QString& titel, const QString& filter,
                                   const QString& standard_endung) = 0;
    // The save dialog offering `vorschlag` (a path with a proposed name); it
    // asks itself before it overwrites.
    virtual QString dateiSpeichernAls(const QString& titel, const QString& filter,
                                      const QString& vorschlag) {
        (void)vorschlag;
        return dateiSpeichern(titel, filter, QString());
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
    QString dateiOeffnen(const QString& titel, const QString& filter) override;
    QString dateiSpeichern(const QString& titel, const QString& filter,
                           const QString& standard_endung) override;
    QString dateiSpeichernAls(const QString& titel, const QString& filter,
                              const QString& vorschlag) override;
    QString ordnerWaehlen(const QString& titel, const QString& start) override;

  private:
    QWidget* eltern_;
};

// "Kugelwerk BL-Datei|*.bltip|…" as Qt's "Kugelwerk BL-Datei (*.bltip);;…".
QString qt_filter(const QString& filter);

}  // namespace kw::ui
