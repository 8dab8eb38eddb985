// TSetBackDlg, "Tipps zurücksetzen": the confirmation of "Alle Tipps
// zurücksetzen". Accepted means the reset is confirmed; the confirmation
// message is shown while the dialog is still open.
#pragma once

#include <QDialog>

class QPushButton;

namespace kw::ui {

class Meldungen;

class ZuruecksetzenDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ZuruecksetzenDialog(Meldungen& meldungen, QWidget* parent = nullptr);

    QPushButton* ZuruecksetzenButton = nullptr;
    QPushButton* SchliessenButton = nullptr;
};

}  // namespace kw::ui
