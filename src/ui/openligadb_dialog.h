// "Spielplan und Ergebnisse (OpenLigaDB)...": league, season and address,
// the fetch, the mapping of teams the round names differently, and the
// change log read before "Übernehmen".
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "model/fixture_import.h"
#include "model/round.h"
#include "settings/settings.h"
#include "settings/store.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kw::ui {

class Meldungen;

class OpenLigaDBDialog : public QDialog {
    Q_OBJECT
  public:
    OpenLigaDBDialog(TTipprunde& runde, TEinstellungen& einstellungen, SettingsStore& store,
                     Meldungen& meldungen, QWidget* parent = nullptr);

    // "Abrufen": saves league, season and address, fetches and plans.
    void abrufen();
    // "Übernehmen": applies the plan to the round and closes the dialog.
    void uebernehmen();

    // Controls for tests.
    QLineEdit* liga() const { return liga_; }
    QSpinBox* saison() const { return saison_; }
    QLineEdit* adresse() const { return adresse_; }
    QLineEdit* fingerabdruck() const { return fingerabdruck_; }
    QSpinBox* zeitlimit() const { return zeitlimit_; }
    QTableWidget* zuordnung() const { return zuordnung_; }
    QPlainTextEdit* protokoll() const { return protokoll_; }
    QPushButton* uebernehmenKnopf() const { return uebernehmen_; }

  private:
    void plane();
    void zeige_zuordnung();

    TTipprunde& runde_;
    TEinstellungen& einstellungen_;
    SettingsStore& store_;
    Meldungen& meldungen_;
    std::optional<Spielplan> plan_;
    Spielplanabgleich abgleich_;
    Teamzuordnung von_hand_;
    QLineEdit* liga_ = nullptr;
    QSpinBox* saison_ = nullptr;
    QLineEdit* adresse_ = nullptr;
    QLineEdit* fingerabdruck_ = nullptr;
    QSpinBox* zeitlimit_ = nullptr;
    QPushButton* abrufen_ = nullptr;
    QTableWidget* zuordnung_ = nullptr;
    QPlainTextEdit* protokoll_ = nullptr;
    QPushButton* uebernehmen_ = nullptr;
};

}  // namespace kw::ui
