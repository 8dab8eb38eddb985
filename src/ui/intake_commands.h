// The window's commands of tip intake and tip requests: the clipboard import
// (toolbar "Ablage", the menu and the results page), the mailbox import
// (toolbar "Postfach"), the e-mail settings, the e-mail template and the two
// address lists. Each asks the core and shows what it answers.
#pragma once

namespace kw::ui {

class MainWindow;

// "Zwischenablage Import": the clipboard text through the tip parser; a
// sign-up block goes to the tipper page as a new tipper.
void ZwischenablageImportieren(MainWindow& w);

// "&Postfach-Import": the e-mail settings first when the account is
// incomplete, then the import dialog; the views are refreshed afterwards.
void PostfachImportieren(MainWindow& w);

// "Einstellungen" of "E-&Mail-Funktionen".
void EMailEinstellungenZeigen(MainWindow& w);

// "E-Mail Vorlage": the template of the current matchday (for the selected
// tipper, or blank) to the clipboard, and a new mail to the organiser.
void EMailVorlageKopieren(MainWindow& w);

// "Adressen &aller Tipper" and "Adressen &rückständiger Tipper".
void AdressenAllerTipperKopieren(MainWindow& w);
void AdressenRueckstaendigerTipperKopieren(MainWindow& w);

}  // namespace kw::ui
