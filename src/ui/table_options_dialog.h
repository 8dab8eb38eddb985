// TTabellenOptionenDLG, the dialog "Tabelllenoptionen" (Extras, "&Optionen"):
// the marks of the matchday overview and the number format of the
// statistics.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kw {
struct TEinstellungen;
}

namespace kw::ui {

class TabellenOptionenDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TabellenOptionenDialog(QWidget* parent = nullptr);

    void zeige(const TEinstellungen& e);
    // Every field as typed, unchecked.
    void uebernehmen(TEinstellungen& e) const;

    QRadioButton* ZeichenRadio = nullptr;  // "Zeichenketten wie folgt definiert"
    QRadioButton* IndexRadio = nullptr;    // "Tipp-Punkte als Index"
    QLineEdit* ExaktEdit = nullptr;
    QLineEdit* DifferenzEdit = nullptr;
    QLineEdit* TendenzEdit = nullptr;
    QLineEdit* JokerEdit = nullptr;
    QLineEdit* AussenseiterEdit = nullptr;
    QLineEdit* BilanzEdit = nullptr;
    QRadioButton* ProzentRadio = nullptr;  // "Prozentuale Werte"
    QRadioButton* AbsolutRadio = nullptr;  // "Absolute Zahlen"
    QPushButton* OkButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;
    QPushButton* HilfeButton = nullptr;

  signals:
    void hilfeAngefordert();
};

}  // namespace kw::ui
