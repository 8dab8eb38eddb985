// The dialogs of the web pages: the design of the pages ("HTML-Gestaltung"),
// the form settings ("HTML-Formulareinstellungen") and the export choice
// ("HTML-Export"). Each shows settings from TEinstellungen and hands back
// what the controls hold; storing is the caller's.
#pragma once

#include <QDialog>
#include <QMap>
#include <functional>

#include "model/round.h"
#include "settings/settings.h"
#include "web/overview_export.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QLineEdit;
class QRadioButton;

namespace kw::ui {

// THTMLFarbe. Colour and font choices take effect at once (also when the
// dialog is cancelled afterwards); OK takes the rest.
class HtmlGestaltungDialog : public QDialog {
    Q_OBJECT
  public:
    HtmlGestaltungDialog(TEinstellungen& e, QWidget* parent = nullptr);
    // Reads the table attributes and check boxes into the settings ("OK").
    void uebernehmen();
    // The colour a swatch stands for, by its number 1..10.
    void farbeSetzen(int swatch, Rgb farbe);

    QLineEdit* RahmenbreiteEdit = nullptr;
    QLineEdit* ZellabstandEdit = nullptr;
    QLineEdit* ZellauffuellungEdit = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // Rasterung
    QCheckBox* CheckBox2 = nullptr;  // Zeilenumbruch
    QCheckBox* CheckBox3 = nullptr;  // Tagesbeste/-schlechteste
    QCheckBox* CheckBox4 = nullptr;  // no e-mail addresses on "tipper.html"
    QCheckBox* CheckBox5 = nullptr;  // "Seiten für Smartphones"
    QCheckBox* StyleSheetCheck = nullptr;
    QLineEdit* Edit1 = nullptr;  // font name
    QLineEdit* Edit2 = nullptr;  // font size

  private:
    void zeige_farben();
    Rgb* farbe(int swatch);
    TEinstellungen& e_;
    QPushButton* swatches_[11] = {};  // the swatches: a click chooses, too
};

// TISetupDLG.
class FormulareinstellungenDialog : public QDialog {
    Q_OBJECT
  public:
    FormulareinstellungenDialog(const TEinstellungen& e, QWidget* parent = nullptr);
    void uebernehmen(TEinstellungen& e) const;

    QLineEdit* HTMLEmail = nullptr;
    QCheckBox* MaskPasswortCheck = nullptr;
    QCheckBox* CGIIntCheck = nullptr;
    QRadioButton* HomepageSkript = nullptr;  // the script written with the homepage
    QRadioButton* EigenSkript = nullptr;
    QRadioButton* KugelwerkSkript = nullptr;
    QLineEdit* CGIStrEdit = nullptr;
    QCheckBox* md5checkbox = nullptr;
    QLineEdit* CGIThanksStrEdit = nullptr;
    QCheckBox* OperaIntCheck = nullptr;
    QCheckBox* stylesheetCheck = nullptr;

  signals:
    // Checking md5checkbox: the caller shows the warning.
    void md5Gewarnt();
    // "Hilfe" (topic "Htmlformulareinstellungen").
    void hilfe();
};

// THTMLExport.
class HtmlExportDialog : public QDialog {
    Q_OBJECT
  public:
    HtmlExportDialog(const TTipprunde& r, const TEinstellungen& e, QWidget* parent = nullptr);
    ExportAuswahl auswahl() const;
    // "Existierende Stylesheets überschreiben", "Export der Konto-Spalten unterdrücken".
    bool NeuesStylesheet() const;
    bool OhneKonto() const;
    // True when "Komplette Homepage erzeugen" closed the dialog.
    bool homepage = false;

    // Buttons beside "Tabellengestaltung" and "Internet-Einstellungen".
    std::function<void()> gestaltung;
    std::function<void()> internet;

    QCheckBox* FormularBox = nullptr;
    QCheckBox* StatInfoCheck = nullptr;
    QCheckBox* BestaetigungBox = nullptr;
    QCheckBox* TabellentippFormularCheck = nullptr;
    QCheckBox* Ergebnisse = nullptr;
    QCheckBox* LigaTabelleCheck = nullptr;
    QCheckBox* TipperTabelleCheck = nullptr;
    QCheckBox* Uebersicht1GridCheck = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* SaisonGridCheckbox = nullptr;
    QCheckBox* EinzelnCheckBox = nullptr;
    QCheckBox* StyleNewCheck = nullptr;
    QCheckBox* NoMoneyCheck = nullptr;
    QCheckBox* WeiterKnopf = nullptr;
    QComboBox* VonBox[3] = {};
    QComboBox* BisBox[3] = {};
    // Statistics pages: "Alle Teams", then the teams; "Alle Tipper u.
    // Tipp-Gemeinschaft", "Tipp-Gemeinschaft", then the tippers.
    QCheckBox* ExpTeam = nullptr;
    QComboBox* StatTeam = nullptr;
    QCheckBox* ExpTipper = nullptr;
    QComboBox* StatTipper = nullptr;

  private:
    int standard_ = 1;
};

}  // namespace kw::ui
