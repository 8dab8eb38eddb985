/*
 * Runs the window's commands for taking in tips and asking for them. The clipboard import passes
 * the clipboard text and the current tipper to ZwischenablageImport, asks for a tipper and runs a
 * second pass when the first one needs one, writes back any accept switch it changed, shows the
 * reports and hands a sign-up to the tipper page. The mailbox import reloads the internet options
 * from the store before it opens its dialog. The template and address commands put text on the
 * clipboard and tell the user so.
 */
#include "ui/intake_commands.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "intake/clipboard_import.h"
#include "intake/mailbox_import.h"
#include "intake/text_lines.h"
#include "intake/tip_request.h"
#include "model/error.h"
#include "ui/email_settings_dialog.h"
#include "ui/help_topics.h"
#include "ui/mailbox_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/tipper_choice_dialog.h"
#include "ui/tipper_page.h"

namespace kw::ui {

namespace {

// A Fehler from the store becomes an error box; the settings in memory keep what was set.
void internetoptionen_schreiben(MainWindow& w) {
    try {
        SchreibeInternetoptionen(w.store(), w.einstellungen());
    } catch (const Fehler& f) {
        w.meldungen().fehler(meldungstext(f.what()));
    }
}

void in_zwischenablage(const std::string& text) {
    QGuiApplication::clipboard()->setText(qs(text));
}

// An address list to the clipboard, its message, and the list once more:
// the message box may have taken the clipboard meanwhile.
void adressen_kopieren(MainWindow& w, const Adressliste& a) {
    in_zwischenablage(a.Text);
    w.meldungen().information(meldungstext(a.Meldung));
    in_zwischenablage(a.Text);
}

}  // namespace

void ZwischenablageImportieren(MainWindow& w) {
    w.fokusSenke();
    TEinstellungen& e = w.einstellungen();
    // The switches start as a copy of the settings; the check after the import writes them back
    // only when a pass has changed one.
    ImportSchalter schalter{e.MasterAccept, e.PartAccept};
    const std::string text = cp(QGuiApplication::clipboard()->text());
    TippImport erg =
        ZwischenablageImport(w.runde(), text, w.AktuellerTipper, std::nullopt, schalter);
    // The choice is an index into the round's tippers, in list order; the second pass reads the
    // same text again with that index instead of std::nullopt.
    if (erg.TipperwahlNoetig) {
        QStringList namen;
        for (const auto& t : w.runde().Tipper) namen << qs(t->Name);
        const int wahl = TipperwahlDialog::waehlen(&w, qs(titel_tipperwahl()),
                                                   meldungstext(frage_tipperwahl()), namen);
        erg = ZwischenablageImport(w.runde(), text, w.AktuellerTipper, wahl, schalter);
    }
    // The two switches stay on, for the mailbox import as well.
    if (schalter.MasterAccept != e.MasterAccept || schalter.PartAccept != e.PartAccept) {
        e.MasterAccept = schalter.MasterAccept;
        e.PartAccept = schalter.PartAccept;
        internetoptionen_schreiben(w);
    }
    // Only the reports of the last pass are shown.
    for (const Bericht& b : erg.Berichte) w.meldungen().information(meldungstext(b.text));
    if (erg.Ergebnis == 3) {
        // A sign-up: the tipper page adds the tipper with its own checks.
        TipperSeite* seite = w.tipper();
        seite->NameEdit->setText(qs(erg.Anmeldung.Name));
        seite->KennwortEdit->setText(qs(erg.Anmeldung.Passwort));
        seite->EmailEdit->setText(qs(erg.Anmeldung.Email));
        // The tipper page is brought to the front before its button is clicked.
        w.seiten()->setCurrentIndex(SeiteTipper);
        seite->NeuButton->click();
    }
    // The views are refreshed whatever the import found, even when it took nothing.
    w.AktualisiereAlleAnsichten();
}

void PostfachImportieren(MainWindow& w) {
    w.fokusSenke();
    TEinstellungen& e = w.einstellungen();
    // The options are read again from the store, so the account check sees what is stored.
    LiesInternetoptionen(w.store(), e);
    // KontoUnvollstaendig gives a message only when the account lacks something; the settings
    // dialog opens then, and the import dialog opens after it either way.
    if (const auto fehlt = KontoUnvollstaendig(KontoAusEinstellungen(e))) {
        w.meldungen().information(meldungstext(*fehlt));
        EMailEinstellungenZeigen(w);
    }
    {
        // The block ends the dialog's life before the views are refreshed.
        PostfachDialog d(w.runde(), e, w.store(), w.meldungen(), w.AktuellerTipper, &w);
        d.exec();
    }
    w.AktualisiereAlleAnsichten();
}

void EMailEinstellungenZeigen(MainWindow& w) {
    EMailEinstellungenDialog d(w.einstellungen(), w.store(), w.meldungen(), &w);
    QObject::connect(&d, &EMailEinstellungenDialog::hilfe, &w,
                     [&w] { w.HilfeOeffnen(hilfethema::kEmailEinstellungen); });
    d.exec();
}

void EMailVorlageKopieren(MainWindow& w) {
    w.fokusSenke();
    const TTipprunde& r = w.runde();
    const int spieltag = r.AktuellerSpieltag;
    const VorlagenDaten daten = VorlagenDatenAusRunde(r, spieltag, w.AktuellerTipper);
    const std::vector<std::string> zeilen = EMailVorlage(r.Regeln, daten);
    const std::string adresse = EMailVorlageAdresse(w.einstellungen().HTMLEmail, spieltag);
    // The address is opened as already encoded, so it is not encoded a second time.
    QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(adresse)));
    in_zwischenablage(TextAusZeilen(zeilen, "\n"));
    w.meldungen().information(meldungstext(meldung_vorlage_kopiert(spieltag)));
}

void AdressenAllerTipperKopieren(MainWindow& w) {
    w.fokusSenke();
    // The separator between addresses comes from the settings.
    adressen_kopieren(w, AdressenAllerTipper(w.runde(), w.einstellungen().EMailSeperator));
}

void AdressenRueckstaendigerTipperKopieren(MainWindow& w) {
    w.fokusSenke();
    adressen_kopieren(w,
                      AdressenRueckstaendigerTipper(w.runde(), w.einstellungen().EMailSeperator));
}

}  // namespace kw::ui
