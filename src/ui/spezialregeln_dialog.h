// TSpezialTippRegeln, the modal dialog "Spezielle Tipp-Regeln" with the pages
// "Zusätzliche Punkte" and "Sonstiges".
#pragma once

#include <QDialog>
#include <QMap>

#include "model/spezialregeln_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kw::ui {

class SpezialRegelnDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SpezialRegelnDialog(QWidget* parent = nullptr);

    // Shows the rules (Waehrung for the label after the penalty field).
    void zeige(const SpezialRegelnFormular& f, const QString& waehrung);
    // What the controls hold now.
    SpezialRegelnFormular formular() const;

    // The controls by their names (Torreich2, ComboBox1, …) for tests.
    QLineEdit* feld(const QString& name) const { return felder_.value(name); }
    QComboBox* auswahl(const QString& name) const { return auswahlen_.value(name); }
    QCheckBox* schalter(const QString& name) const { return schalter_.value(name); }

  signals:
    void supportMailAngeklickt();

  private:
    QLineEdit* neues_feld(const char* name);
    QComboBox* neue_auswahl(const char* name, QStringList eintraege);
    QCheckBox* neuer_schalter(const char* name, const QString& text);

    QMap<QString, QLineEdit*> felder_;
    QMap<QString, QComboBox*> auswahlen_;
    QMap<QString, QCheckBox*> schalter_;
    QRadioButton* jackpot_[3] = {};
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QLabel* Label43 = nullptr;
};

}  // namespace kw::ui
