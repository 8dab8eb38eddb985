// TPopTippDlg, "Postfach-Import": reads the tip mails of the organiser's
// mailbox into the round, with the server log, the tip protocol and the
// single-message group. The transfer runs off the UI thread, so the window
// stays responsive and the run can be cancelled; the import itself is the
// core's PostfachImport.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>

#include "intake/mailbox_import.h"
#include "model/round.h"
#include "settings/settings.h"
#include "settings/store.h"
#include "ui/background_job.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace kw::ui {

class Meldungen;

class PostfachDialog : public QDialog {
    Q_OBJECT
  public:
    // `aktueller_tipper` is the tipper selected on the results page (-1: none).
    PostfachDialog(TTipprunde& runde, TEinstellungen& einstellungen, SettingsStore& store,
                   Meldungen& meldungen, int aktueller_tipper, QWidget* parent = nullptr);
    ~PostfachDialog() override;

    // A transfer is running.
    bool laeuft() const { return arbeit_.laeuft(); }
    // The outcome of the last import run.
    const PostfachImportErgebnis& ergebnis() const { return ergebnis_; }

    QComboBox* VonBox1 = nullptr;
    QComboBox* BisBox1 = nullptr;
    QCheckBox* MeisterschaftCheck = nullptr;
    QCheckBox* PartTippCheck = nullptr;
    QPushButton* BitBtn1 = nullptr;          // start the import
    QPushButton* AbbrechenButton = nullptr;  // cancel a running transfer
    QProgressBar* Fortschritt = nullptr;
    QCheckBox* DeleteMailCheck = nullptr;
    QListWidget* Memo1 = nullptr;     // "Server-Kommunikation"
    QListWidget* Listbox2 = nullptr;  // "Tipp-E-Mail-Protokoll"
    QGroupBox* Einzelbearbeitung = nullptr;
    QComboBox* ComboBox1 = nullptr;  // "Nachricht #"
    QPushButton* Button1 = nullptr;  // "Bearbeiten"
    QPushButton* Button4 = nullptr;  // "Erneut prüfen"
    QPushButton* Button2 = nullptr;  // "Löschen"
    QPushButton* btClose = nullptr;

  signals:
    // A transfer (import or single delete) has ended.
    void laufBeendet();

  public slots:
    // Escape and the window's close button close as "Schließen" does.
    void reject() override;

  private:
    void importieren();
    void bearbeiten();
    void erneut_pruefen();
    void loeschen();
    void schliessen();
    void im_hintergrund(std::function<void()> arbeit);
    void lauf_beendet();
    void zertifikat_anbieten();
    void nummern_zeigen();
    int gewaehlte_nummer() const;
    PostfachImportEinstellungen import_einstellungen() const;
    PostfachImportRueckrufe rueckrufe();

    TTipprunde& runde_;
    TEinstellungen& e_;
    SettingsStore& store_;
    Meldungen& meldungen_;
    int aktueller_tipper_;
    std::unique_ptr<PostfachImport> import_;
    PostfachImportErgebnis ergebnis_;
    std::atomic<bool> abbrechen_{false};
    bool schliessen_nach_lauf_ = false;
    Hintergrundarbeit arbeit_;
};

}  // namespace kw::ui
