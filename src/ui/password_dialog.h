// TPasswordDlg, "Passwort-Dialog": the mailbox password when none is stored.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace kw::ui {

class PasswortDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PasswortDialog(QWidget* parent = nullptr);

    QString kennwort() const;
    QLineEdit* Password = nullptr;

    // Shows the dialog: the password, or none when cancelled.
    static std::optional<QString> fragen(QWidget* parent);
};

}  // namespace kw::ui
