// TUpdateDLG, the modal dialog "Bundesliga-Ergebnisaktualisierung": starts
// and stops the download of the results file and shows its progress and
// event log. The download runs on a worker thread; its events come back
// through the window's event loop, so the dialog stays usable meanwhile.
// Merging happens after the dialog has closed (internet_commands.h).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "net/http_download.h"
#include "net/results_update.h"
#include "settings/settings.h"
#include "settings/store.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace kw::ui {

class UpdateDialog : public QDialog {
    Q_OBJECT
  public:
    UpdateDialog(net::ErgebnisUpdate& update, TEinstellungen& e, SettingsStore& store,
                 QWidget* parent = nullptr);
    ~UpdateDialog() override;

    // What showing does: forget an earlier download, read the internet
    // options, clear the log, set "keep manipulations" from the settings.
    // The version check calls it without showing the dialog.
    void initialisieren();
    // The start button: the download of "UpdateURL" on the worker; false
    // when one still runs.
    bool starten();
    // Whether a started download's end has not been handled yet.
    bool laeuft() const { return unterwegs_; }
    // Handles the download's queued events and shows the state; the worker
    // asks for this through the event loop.
    void abarbeiten();

    net::THTTPGetThread& thread() { return *thread_; }

    // "Einstellungen": shows the update settings dialog.
    std::function<void()> EinstellungenZeigen;
    // After a download the server's certificate refused: shows its
    // fingerprint, asks whether to trust exactly it (server, fingerprint)
    // and stores it when so; true then, and the download starts again.
    std::function<bool(const std::string&, const std::string&)> ZertifikatVertrauen;

    QPushButton* bStart = nullptr;
    QPushButton* bStop = nullptr;
    QPushButton* Button1 = nullptr;  // "Einstellungen"
    QPushButton* OKBtn = nullptr;    // "Schließen"
    QCheckBox* CheckBox1 = nullptr;  // keep the validity manipulations of the round
    QCheckBox* CheckBox2 = nullptr;  // show the event log
    QListWidget* ListBox1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QFrame* Bevel1 = nullptr;

  signals:
    // A download ended (completion or failure was handled).
    void downloadBeendet();

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void stop();
    void schliessen();
    void protokoll_zeigen(bool an);
    void sanduhr(bool an);
    void zeige_stand();
    void zertifikat_anbieten();

    net::ErgebnisUpdate& update_;
    TEinstellungen& e_;
    SettingsStore& store_;
    std::unique_ptr<net::THTTPGetThread> thread_;
    QLabel* protokoll_titel_ = nullptr;
    bool sanduhr_ = false;
    bool unterwegs_ = false;  // started, its end not yet handled
};

}  // namespace kw::ui
