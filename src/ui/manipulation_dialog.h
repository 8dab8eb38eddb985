// What the three editing dialogs of "Manipulation" share: controls set in one
// line like a sentence, and the buttons "OK" (apply and close), "Übernehmen"
// (apply and stay) and "Abbrechen" (close; what was applied stays applied).
// A faulty field is reported through the window's message boxes; "OK" closes
// the dialog all the same.
#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/sentence_row.h"

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kw::ui {

class Meldungen;

class ManipulationsDialog : public QDialog {
    Q_OBJECT
  public:
    ManipulationsDialog(Meldungen& meldungen, QWidget* parent);

    QPushButton* OKButton = nullptr;
    QPushButton* UebernehmenButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;

  protected:
    // Writes the controls into the round; the message of a faulty field.
    virtual std::optional<std::string> uebernehmen() = 0;

    // A line of texts and controls, above the buttons.
    void satz(std::initializer_list<Satzteil> teile);

    static QComboBox* neue_box(const char* name, int breite);
    static QLineEdit* neues_feld(const char* name, int breite);

  private:
    void anwenden();

    Meldungen& meldungen_;
    QBoxLayout* inhalt_ = nullptr;
};

// Items "1".."n" of the matchday boxes, "1" selected.
void fuelle_tage(QComboBox* box, const std::vector<std::string>& tage);
// The matchday of the selected item; matchday 1 while no matchday is defined.
int gewaehlter_tag(const QComboBox* box);

}  // namespace kw::ui
