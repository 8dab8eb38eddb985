// THomePageGenDialog ("Homepage-Generator"): the homepage options of the
// settings (titles, messages, structure, the pages to write, the own menu)
// and the matchdays of one run (current matchday, form range, evaluation
// range). OK takes the options into the settings; storing them is the
// caller's.
#pragma once

#include <QDialog>

#include "model/round.h"
#include "settings/settings.h"
#include "web/homepage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kw::ui {

class HomepageGeneratorDialog : public QDialog {
    Q_OBJECT
  public:
    HomepageGeneratorDialog(const TTipprunde& r, TEinstellungen& e, QWidget* parent = nullptr);

    // "OK": title, welcome text, check boxes, structure, the first 48 message
    // lines and the first 99 own menu lines into the settings.
    void uebernehmen();
    // The matchdays chosen for the run (N, S..E, A..B).
    HomepageAuswahl auswahl() const;
    // Whether the page "Eigenes Navigationsmenü" is shown.
    bool menueSichtbar() const;

    QLineEdit* HomeTitel = nullptr;
    QLineEdit* BegrEdit = nullptr;
    QPlainTextEdit* MitteilungMemo = nullptr;
    QRadioButton* Rahmen = nullptr;         // LayoutGroup item 0
    QRadioButton* BlockElemente = nullptr;  // LayoutGroup item 1
    QCheckBox* CheckBox1 = nullptr;         // Startseite
    QCheckBox* CheckBox13 = nullptr;        // Anmeldung
    QCheckBox* CheckBox2 = nullptr;         // Tipper
    QCheckBox* CheckBox3 = nullptr;         // Tippabgabe
    QCheckBox* CheckBox10 = nullptr;        // mit Statistikinfos
    QCheckBox* Tabellentippformulare = nullptr;
    QCheckBox* CheckBox4 = nullptr;  // Aktueller Spieltag
    QCheckBox* CheckBox5 = nullptr;  // Auswertungen
    QCheckBox* CheckBox9 = nullptr;  // Tabellentippauswertung
    QCheckBox* CheckBox6 = nullptr;  // Saisonüberblick
    QCheckBox* CheckBox7 = nullptr;  // Tippertabelle
    QCheckBox* CheckBox8 = nullptr;  // Ligatabelle
    QCheckBox* CheckBox12 = nullptr;  // Impressum
    QCheckBox* NoMoneyCheck = nullptr;
    QCheckBox* StyleNewCheck = nullptr;
    QCheckBox* CheckBox14 = nullptr;  // without page head and foot
    QCheckBox* CheckBox11 = nullptr;  // Eigenes Navigationsmenü
    QComboBox* VonBox1 = nullptr;     // the current matchday N
    QComboBox* ComboBox1 = nullptr;   // evaluation range A..B
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;  // form range S..E
    QComboBox* ComboBox4 = nullptr;
    QTabWidget* Seiten = nullptr;
    QPlainTextEdit* MenueMemo = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Auf Standard zurücksetzen"

  signals:
    // "Hilfe": the help page of the generator.
    void hilfe();

  private:
    void layoutGewaehlt();
    void eigenesMenueGeklickt(bool an);
    // The default own menu for the boxes as they stand.
    void standardMenue();
    void schalterUebernehmen();

    TEinstellungen& e_;
    int menue_seite_ = 1;
};

}  // namespace kw::ui
