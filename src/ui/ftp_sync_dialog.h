// TFTPSynchDLG: uploads the homepage folder to the FTP server with a log of
// every step. The transfer runs on a worker thread; its log lines and its end
// come back through the window's event loop, so the dialog stays usable and
// the transfer can be cancelled.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "net/ftp_sync.h"
#include "settings/settings.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace kw::ui {

class Meldungen;

class FTPSynchDialog : public QDialog {
    Q_OBJECT
  public:
    FTPSynchDialog(TEinstellungen& e, Meldungen& meldungen, QWidget* parent = nullptr);
    ~FTPSynchDialog() override;

    // Shows the FTP settings dialog (bStart calls it while the account is
    // incomplete, Button1 always).
    std::function<void()> EinstellungenZeigen;
    // After a run the server's certificate refused: shows its fingerprint,
    // asks whether to trust exactly it and stores it when so; true then, and
    // the run starts again.
    std::function<bool(const std::string& fingerabdruck)> ZertifikatVertrauen;

    bool laeuft() const { return thread_.joinable(); }

    QPushButton* bStart = nullptr;
    QPushButton* Button1 = nullptr;     // "Einstellungen"
    QPushButton* bAbbrechen = nullptr;  // stops a running transfer
    QPushButton* bSchliessen = nullptr;
    QLabel* Hinweis = nullptr;
    QPlainTextEdit* mmoLog = nullptr;
    QStatusBar* StatusBar1 = nullptr;

  signals:
    // A transfer ended, with success or not (after its message was shown).
    void beendet(bool erfolgreich);

  public slots:
    void reject() override;

  private:
    void starten();
    void zu_ende(const net::FTPErgebnis& ergebnis);
    void knoepfe_setzen();

    TEinstellungen& e_;
    Meldungen& meldungen_;
    std::thread thread_;
    std::atomic<bool> abbruch_{false};
    bool schliessen_nach_ende_ = false;
};

}  // namespace kw::ui
