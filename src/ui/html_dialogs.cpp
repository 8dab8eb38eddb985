/*
 * Builds three settings dialogs for HTML output: table design, form settings and the export
 * choice. The design dialog holds the settings by reference. It writes colours, font and the
 * Rasterung box into them straight away, and its table fields and other boxes go in only through
 * uebernehmen. The form-settings dialog reads a const settings object and writes only to the one
 * passed to uebernehmen, so nothing changes until that call. The export dialog fills its boxes
 * from the round and the settings. Its auswahl gathers the choices into an ExportAuswahl, and its
 * three bottom buttons either call back through gestaltung and internet or end the dialog with
 * homepage set.
 */
#include "ui/html_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/qt_text.h"
#include "web/form_settings.h"

namespace kw::ui {

namespace {

QLineEdit* feld(const char* name, const QString& text) {
    // The caller's layout takes ownership of the edit once it is added.
    auto* e = new QLineEdit(text);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QDialogButtonBox* knoepfe(QDialog* d) {
    // OK and Cancel are wired to accept and reject; only Cancel gets a German label, and OK keeps
    // Qt's text.
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

QColor qfarbe(Rgb f) {
    // The colour is fully opaque, since Rgb carries no alpha.
    return QColor(f.r, f.g, f.b);
}

}  // namespace

// ---- THTMLFarbe ----

Rgb* HtmlGestaltungDialog::farbe(int i) {
    // Maps colour slots 1..10 to settings fields in the same order as the titles in the
    // constructor. Slot 0 and anything outside 1..10 give null, for example farbe(11) returns
    // nullptr.
    Rgb* farben[] = {nullptr,
                     &e_.HTMLBackgroundColor,
                     &e_.HTMLFontColor,
                     &e_.TableColor,
                     &e_.TableRasterColor,
                     &e_.TableHeadColor,
                     &e_.TableFontColor,
                     &e_.TableTopColor,
                     &e_.TableFlopColor,
                     &e_.InputColor,
                     &e_.InputFontColor};
    return i >= 1 && i <= 10 ? farben[i] : nullptr;
}

void HtmlGestaltungDialog::farbeSetzen(int i, Rgb f) {
    // An index outside 1..10 changes nothing, but the swatches are still repainted.
    if (Rgb* z = farbe(i)) *z = f;
    zeige_farben();
}

void HtmlGestaltungDialog::zeige_farben() {
    // Each swatch is painted from the settings themselves, and only indexes 1..10 are used, where
    // farbe never returns null.
    for (int i = 1; i <= 10; ++i) {
        const Rgb f = *farbe(i);
        swatches_[i]->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);"
                                                   " border: 1px solid black;")
                                        .arg(f.r)
                                        .arg(f.g)
                                        .arg(f.b));
    }
}

HtmlGestaltungDialog::HtmlGestaltungDialog(TEinstellungen& e, QWidget* parent)
    : QDialog(parent), e_(e) {
    setObjectName(QStringLiteral("HTMLFarbe"));
    setWindowTitle(QStringLiteral("HTML-Gestaltung"));
    auto* l = new QVBoxLayout(this);

    // Indexed like farbe, with entry 0 unused, so titel[i] labels slot i.
    const char* titel[] = {"",
                           "Hintergrundfarbe:",
                           "Textschriftfarbe:",
                           "Farbe:",
                           "Rasterfarbe:",
                           "Tabellenkopffarbe:",
                           "Tabellenschriftfarbe:",
                           "Farbe (Top):",
                           "Farbe (Flop):",
                           "Eingabefeldfarbe:",
                           "Eingabefeldschriftfarbe:"};
    auto* gitter = new QGridLayout;
    for (int i = 1; i <= 10; ++i) {
        // A flat, fixed-size button serves as the swatch; clicking it opens the same colour picker
        // as its Bearbeiten button.
        auto* s = new QPushButton;
        s->setObjectName(QStringLiteral("Shape%1").arg(i));
        s->setFixedSize(40, 18);
        s->setFlat(true);
        swatches_[i] = s;
        auto* k = new QPushButton(QStringLiteral("Bearbeiten"));
        // The buttons are named SpeedButton1..9 for slots 1..9 and SpeedButton22 for slot 10.
        k->setObjectName(QStringLiteral("SpeedButton%1").arg(i == 10 ? 22 : i));
        const auto waehlen = [this, i] {
            // The picker starts at the slot's current colour; a cancelled picker returns an
            // invalid colour, and nothing changes.
            const QColor neu = QColorDialog::getColor(qfarbe(*farbe(i)), this);
            if (neu.isValid())
                farbeSetzen(i,
                            Rgb{static_cast<uint8_t>(neu.red()), static_cast<uint8_t>(neu.green()),
                                static_cast<uint8_t>(neu.blue())});
        };
        connect(k, &QPushButton::clicked, this, waehlen);
        connect(s, &QPushButton::clicked, this, waehlen);
        // Two slots per row with three columns each: slot 4 lands in row 1, columns 3..5 (label,
        // swatch, button), and slot 5 in row 2, columns 0..2.
        const int zeile = (i - 1) / 2, spalte = ((i - 1) % 2) * 3;
        gitter->addWidget(new QLabel(u(titel[i])), zeile, spalte);
        gitter->addWidget(s, zeile, spalte + 1);
        gitter->addWidget(k, zeile, spalte + 2);
    }
    l->addLayout(gitter);

    auto* schrift = new QHBoxLayout;
    Edit1 = feld("Edit1", qs(e.HTMLFontName));
    Edit2 = feld("Edit2", QString::number(e.HTMLFontSize));
    // Name and size are only shown; they change solely through the font dialog.
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    auto* font = new QPushButton(QStringLiteral("Bearbeiten"));
    font->setObjectName(QStringLiteral("SpeedButton3"));
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        QFont f(qs(e_.HTMLFontName), e_.HTMLFontSize);
        f = QFontDialog::getFont(&ok, f, this);
        if (!ok) return;
        e_.HTMLFontName = cp(f.family());
        // A font set in pixels reports a point size of -1, in which case the stored size is kept.
        if (f.pointSize() > 0) e_.HTMLFontSize = f.pointSize();
        Edit1->setText(qs(e_.HTMLFontName));
        Edit2->setText(QString::number(e_.HTMLFontSize));
    });
    schrift->addWidget(new QLabel(QStringLiteral("Schriftart:")));
    schrift->addWidget(Edit1);
    schrift->addWidget(new QLabel(u("Schriftgröße:")));
    schrift->addWidget(Edit2);
    schrift->addWidget(font);
    l->addLayout(schrift);

    auto* tabelle = new QHBoxLayout;
    // The table attributes start as the stored numbers; uebernehmen parses the edited text back
    // through Tabellenattribut.
    RahmenbreiteEdit = feld("RahmenbreiteEdit", QString::number(e.TableBorderWidth));
    ZellabstandEdit = feld("ZellabstandEdit", QString::number(e.TableCellSpacing));
    ZellauffuellungEdit = feld("ZellauffuellungEdit", QString::number(e.TableCellPadding));
    tabelle->addWidget(new QLabel(QStringLiteral("Rahmenbreite:")));
    tabelle->addWidget(RahmenbreiteEdit);
    tabelle->addWidget(new QLabel(QStringLiteral("Zellabstand:")));
    tabelle->addWidget(ZellabstandEdit);
    tabelle->addWidget(new QLabel(u("Zellenauffüllung:")));
    tabelle->addWidget(ZellauffuellungEdit);
    l->addLayout(tabelle);

    CheckBox1 = schalter("CheckBox1", "Rasterung", e.UseRasterColor);
    // Only Rasterung writes through at once; the other boxes take effect only through uebernehmen
    // after OK.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) { e_.UseRasterColor = an; });
    CheckBox2 = schalter("CheckBox2", "Zeilenumbruch bei langen Zelleninhalten", e.TDWrap);
    CheckBox3 = schalter("CheckBox3", "Kennzeichnung der Tagesbesten und\nTagesschlechtesten",
                         e.TableColorMark);
    CheckBox4 = schalter("CheckBox4", "Ausgabe in \"tipper.html\" unterdrücken", e.NoEMailExport);
    StyleSheetCheck = schalter(
        "StyleSheetCheck", "Farb- und Schriftartinformationen in Stylesheet\nspeichern (empfohlen)",
        e.StyleSheet);
    CheckBox5 = schalter("CheckBox5", "Seiten für Smartphones", e.MobilePages);
    CheckBox5->setToolTip(
        u("Die Seiten passen sich schmalen Bildschirmen an und sind für Vorlese- und "
          "Bedienhilfen beschriftet."));
    // StyleSheetCheck is created before CheckBox5 but shown last.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, StyleSheetCheck})
        l->addWidget(c);
    l->addWidget(knoepfe(this));
    // Runs after every swatch exists, since zeige_farben touches all ten.
    zeige_farben();
}

void HtmlGestaltungDialog::uebernehmen() {
    // Colours and font need nothing here, because they are already in e_; only the text fields and
    // boxes are read.
    e_.TableBorderWidth = Tabellenattribut(cp(RahmenbreiteEdit->text()));
    e_.TableCellSpacing = Tabellenattribut(cp(ZellabstandEdit->text()));
    e_.TableCellPadding = Tabellenattribut(cp(ZellauffuellungEdit->text()));
    e_.UseRasterColor = CheckBox1->isChecked();
    e_.TDWrap = CheckBox2->isChecked();
    e_.TableColorMark = CheckBox3->isChecked();
    e_.NoEMailExport = CheckBox4->isChecked();
    e_.MobilePages = CheckBox5->isChecked();
    e_.StyleSheet = StyleSheetCheck->isChecked();
}

// ---- TISetupDLG ----

FormulareinstellungenDialog::FormulareinstellungenDialog(const TEinstellungen& e, QWidget* parent)
    : QDialog(parent) {
    // The dialog keeps no reference to these settings; every control is filled from e here.
    setObjectName(QStringLiteral("ISetupDLG"));
    setWindowTitle(QStringLiteral("HTML-Formulareinstellungen"));
    auto* l = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QStringLiteral("HTML-Formulare"));
    auto* g = new QVBoxLayout(gruppe);
    g->addWidget(new QLabel(QStringLiteral("E-Mailadresse des Tipprundenverwalters")));
    HTMLEmail = feld("HTMLEmail", qs(e.HTMLEmail));
    g->addWidget(HTMLEmail);
    MaskPasswortCheck = schalter("MaskPasswortCheck",
                                 "Kennwort im Formular mit \"Sternchen\" maskieren", e.MaskPass);
    CGIIntCheck = schalter("CGIIntCheck", "Web-Skript für den Formularversand verwenden", e.CGI);
    g->addWidget(MaskPasswortCheck);
    g->addWidget(CGIIntCheck);
    HomepageSkript = new QRadioButton(
        u("Formular-Skript der Homepage verwenden (php/tippscript.php, wird mit der Homepage "
          "erzeugt; der Webspace braucht PHP)"));
    HomepageSkript->setObjectName(QStringLiteral("HomepageSkript"));
    EigenSkript = new QRadioButton(
        QStringLiteral("Eigenes CGI oder PHP-Skript verwenden unter folgender URL:"));
    EigenSkript->setObjectName(QStringLiteral("EigenSkript"));
    CGIStrEdit = feld("CGIStrEdit", qs(e.CGIURL));
    KugelwerkSkript = new QRadioButton(u("Webskript des Kugelwerk-Webservice verwenden"));
    KugelwerkSkript->setObjectName(QStringLiteral("KugelwerkSkript"));
    (e.HomepageScript    ? HomepageSkript
     : e.KugelwerkSkript ? KugelwerkSkript
                         : EigenSkript)
        ->setChecked(true);
    // Exactly one script button starts checked: HomepageScript wins over KugelwerkSkript, and the
    // own script is chosen only when both flags are off. The three share the group box as parent,
    // so they exclude each other.
    g->addWidget(HomepageSkript);
    g->addWidget(EigenSkript);
    g->addWidget(CGIStrEdit);
    g->addWidget(KugelwerkSkript);
    md5checkbox = schalter(
        "md5checkbox",
        "Kennwortkontrolle mittels Skript bei Tippabgabe durchführen (falls\nvom verwendeten "
        "Skript unterstützt)",
        e.MD5Check);
    g->addWidget(md5checkbox);
    // clicked fires only on a user action, so a box loaded as ticked does not warn; only switching
    // it on does.
    connect(md5checkbox, &QCheckBox::clicked, this, [this](bool an) {
        if (an) emit md5Gewarnt();
    });
    g->addWidget(new QLabel(QStringLiteral("URL zur Bestätigungsseite (inkl. http://)")));
    CGIThanksStrEdit = feld("CGIThanksStrEdit", qs(e.CGIThanksURL));
    g->addWidget(CGIThanksStrEdit);
    // Created hidden, so the user cannot change it, and uebernehmen writes back the value that was
    // loaded.
    OperaIntCheck = schalter("OperaIntCheck", "\"Opera-Mail\" sicher", e.Opera);
    OperaIntCheck->setVisible(false);
    stylesheetCheck =
        schalter("stylesheetCheck", "Farb- und Schriftartinformationen in Stylesheet speichern",
                 e.StyleSheet);
    g->addWidget(stylesheetCheck);
    // Every script option depends on the Web-Skript box. toggled keeps them in step, and the
    // direct call sets the state at the start, because toggled did not fire for the value set at
    // creation.
    const auto skript_an = [this] {
        const bool an = CGIIntCheck->isChecked();
        for (QWidget* w :
             std::initializer_list<QWidget*>{HomepageSkript, EigenSkript, KugelwerkSkript,
                                             CGIStrEdit, md5checkbox, CGIThanksStrEdit})
            w->setEnabled(an);
    };
    connect(CGIIntCheck, &QCheckBox::toggled, this, skript_an);
    skript_an();
    l->addWidget(gruppe);
    auto* b = knoepfe(this);
    // The help role does not close the dialog; the button only forwards to the hilfe signal.
    auto* hilfe = b->addButton(QStringLiteral("Hilfe"), QDialogButtonBox::HelpRole);
    hilfe->setObjectName(QStringLiteral("Button1"));
    connect(hilfe, &QPushButton::clicked, this, &FormulareinstellungenDialog::hilfe);
    l->addWidget(b);
}

void FormulareinstellungenDialog::uebernehmen(TEinstellungen& e) const {
    // Writes only into the passed settings; the address goes through SetzeFormularadresse rather
    // than a plain assignment.
    SetzeFormularadresse(e, cp(HTMLEmail->text()));
    e.MaskPass = MaskPasswortCheck->isChecked();
    e.CGI = CGIIntCheck->isChecked();
    e.CGIURL = cp(CGIStrEdit->text());
    // Homepage script chosen gives HomepageScript and KugelwerkSkript both true, the own script
    // gives both false, and the hosted one gives only KugelwerkSkript. Loading in the constructor
    // maps each pair back to the same button.
    e.HomepageScript = HomepageSkript->isChecked();
    // Kept for older programs reading the same settings: the hosted script
    // unless the organiser's own is chosen.
    e.KugelwerkSkript = !EigenSkript->isChecked();
    e.MD5Check = md5checkbox->isChecked();
    e.CGIThanksURL = cp(CGIThanksStrEdit->text());
    e.Opera = OperaIntCheck->isChecked();
    e.StyleSheet = stylesheetCheck->isChecked();
}

// ---- THTMLExport ----

HtmlExportDialog::HtmlExportDialog(const TTipprunde& r, const TEinstellungen& e, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HTMLExport"));
    setWindowTitle(QStringLiteral("HTML-Export"));
    // ExportAuswahlStart supplies the default matchday and the statistics preset; standard_ is
    // also the fallback for every range box.
    const ExportAuswahl start = ExportAuswahlStart(r, e);
    standard_ = start.Standard;
    auto* l = new QVBoxLayout(this);
    auto* oben =
        new QLabel(u("HTML-Dateien lassen sich problemlos von allen neueren "
                     "Office-Anwendungen einlesen. Dort können Sie auch die Tabellen "
                     "nach Ihren Wünschen umstellen und ausdrucken."));
    oben->setWordWrap(true);
    l->addWidget(oben);

    // The range boxes list the matchdays of the standings range; a number
    // typed in selects its entry.
    QStringList tage;
    // Lists TipperVon (at least 1) to TipperBis (at most kMaxSpieltage). For example, TipperVon 0
    // and TipperBis 5 give 1..5, and a default of 7 is then appended so it can be selected.
    for (int d = std::max(1, r.TipperVon); d <= std::min(r.TipperBis, kMaxSpieltage); ++d)
        tage << QString::number(d);
    if (!tage.contains(QString::number(standard_))) tage << QString::number(standard_);
    // Index 0 is the results range, 1 the overview and 2 the form; their object names count from
    // 1.
    for (int i = 0; i < 3; ++i) {
        for (auto** box : {&VonBox[i], &BisBox[i]}) {
            *box = new QComboBox;
            (*box)->setEditable(true);
            (*box)->addItems(tage);
            (*box)->setCurrentText(QString::number(standard_));
        }
        VonBox[i]->setObjectName(QStringLiteral("VonBox%1").arg(i + 1));
        BisBox[i]->setObjectName(QStringLiteral("BisBox%1").arg(i + 1));
    }
    // One row: the check box, then the von and bis boxes pushed to the right.
    const auto bereich = [](QCheckBox* c, QComboBox* von, QComboBox* bis) {
        auto* z = new QHBoxLayout;
        z->addWidget(c);
        z->addStretch(1);
        z->addWidget(new QLabel(QStringLiteral("von")));
        z->addWidget(von);
        z->addWidget(new QLabel(QStringLiteral("bis")));
        z->addWidget(bis);
        return z;
    };

    FormularBox = schalter("FormularBox", "Formular für die Tippabgabe", false);
    StatInfoCheck = schalter("StatInfoCheck", "mit Statistikinfos", start.Statistik);
    StatInfoCheck->setToolTip(
        u("Zeigt auf Wunsch ein Popup-Fenster mit Statistikinfos zu jeder Begegnung"));
    BestaetigungBox = schalter("BestaetigungBox", "Bestätigungsseite für Abgabe erzeugen", false);
    TabellentippFormularCheck =
        schalter("TabellentippFormularCheck", "Formular für den Tabellentipp", false);
    Ergebnisse = schalter("Ergebnisse", "Spieltagpaarungen mit evtl. Ergebnissen", false);
    LigaTabelleCheck = schalter("LigaTabelleCheck", "Ligatabelle", false);
    TipperTabelleCheck = schalter("TipperTabelleCheck", "Tippertabelle", false);
    Uebersicht1GridCheck = schalter("Uebersicht1GridCheck", "Spieltagübersicht", true);
    CheckBox2 = schalter("CheckBox2", "Tabellentippauswertung", false);
    SaisonGridCheckbox = schalter("SaisonGridCheckbox", "Saisonüberblick", false);
    EinzelnCheckBox = schalter("EinzelnCheckBox",
                               "Für jede Übersicht eine extra HTML-Seite erzeugen", e.SinglePage);
    StyleNewCheck =
        schalter("StyleNewCheck", "Existierende Stylesheets überschreiben", e.NewStyleSheet);
    // Overwriting stylesheets is offered only when stylesheets are switched on in the settings.
    StyleNewCheck->setEnabled(e.StyleSheet);
    NoMoneyCheck = schalter("NoMoneyCheck", "Export der Konto-Spalten unterdrücken", e.NoAccount);
    WeiterKnopf =
        schalter("WeiterKnopf", "Seiten mit \"Zurück\"- und \"Weiter\"-Links erzeugen", false);

    auto* formulare = new QGroupBox(QStringLiteral("Formulare"));
    auto* fl = new QVBoxLayout(formulare);
    fl->addLayout(bereich(FormularBox, VonBox[2], BisBox[2]));
    fl->addWidget(StatInfoCheck);
    fl->addWidget(BestaetigungBox);
    fl->addWidget(TabellentippFormularCheck);
    l->addWidget(formulare);
    auto* seiten = new QGroupBox(u("Übersichten"));
    auto* sl = new QVBoxLayout(seiten);
    sl->addLayout(bereich(Ergebnisse, VonBox[0], BisBox[0]));
    sl->addWidget(LigaTabelleCheck);
    sl->addWidget(TipperTabelleCheck);
    sl->addLayout(bereich(Uebersicht1GridCheck, VonBox[1], BisBox[1]));
    sl->addWidget(CheckBox2);
    sl->addWidget(SaisonGridCheckbox);
    for (QCheckBox* c : {EinzelnCheckBox, StyleNewCheck, NoMoneyCheck, WeiterKnopf})
        sl->addWidget(c);
    l->addWidget(seiten);

    auto* statistik = new QGroupBox(QStringLiteral("Statistik-Seiten"));
    auto* stl = new QGridLayout(statistik);
    ExpTeam = schalter("ExpTeam", "Statistik-Seite für folgendes Team erzeugen:", false);
    StatTeam = new QComboBox;
    StatTeam->setObjectName(QStringLiteral("StatTeam"));
    StatTeam->addItem(QStringLiteral("Alle Teams"));
    for (const auto& t : r.Teams) StatTeam->addItem(qs(t->Name));
    ExpTipper = schalter("ExpTipper", "Statistik-Seite für folgenden Tipper erzeugen:", false);
    StatTipper = new QComboBox;
    StatTipper->setObjectName(QStringLiteral("StatTipper"));
    StatTipper->addItem(QStringLiteral("Alle Tipper u. Tipp-Gemeinschaft"));
    StatTipper->addItem(QStringLiteral("Tipp-Gemeinschaft"));
    for (const auto& t : r.Tipper) StatTipper->addItem(qs(t->Name));
    stl->addWidget(ExpTeam, 0, 0);
    stl->addWidget(StatTeam, 0, 1);
    stl->addWidget(ExpTipper, 1, 0);
    stl->addWidget(StatTipper, 1, 1);
    l->addWidget(statistik);

    auto* unten = new QHBoxLayout;
    // Each button sits alone in a titled group box in the bottom row; the lambda captures unten by
    // reference and is used only here.
    const auto knopf = [&](const char* gruppe, const char* name, const char* text) {
        auto* g = new QGroupBox(u(gruppe));
        auto* gl = new QVBoxLayout(g);
        auto* k = new QPushButton(u(text));
        k->setObjectName(QString::fromLatin1(name));
        gl->addWidget(k);
        unten->addWidget(g);
        return k;
    };
    connect(knopf("Tabellengestaltung", "SpeedButton1", "Bearbeiten"), &QPushButton::clicked, this,
            [this] {
                // The callbacks are optional, so an unset one leaves its button doing nothing;
                // when set, they run while this dialog stays open.
                if (gestaltung) gestaltung();
            });
    connect(knopf("Internet-Einstellungen", "SpeedButton2", "Bearbeiten"), &QPushButton::clicked,
            this, [this] {
                if (internet) internet();
            });
    connect(knopf("Homepage-Generator", "SpeedButton3", "Komplette Homepage erzeugen"),
            &QPushButton::clicked, this, [this] {
                // Accepting with homepage set tells the caller to skip this export and start the
                // generator instead.
                homepage = true;
                accept();
            });
    l->addLayout(unten);
    l->addWidget(knoepfe(this));
}

namespace {

// A range box: the number typed or chosen, or the dialog's default.
int tag_aus(const QComboBox* box, int standard) {
    bool ok = false;
    // Text counts only as a whole number from 1 to kMaxSpieltage after trimming: " 12 " gives 12,
    // while "0", "x" or an empty box give the default.
    const int d = box->currentText().trimmed().toInt(&ok);
    return ok && d >= 1 && d <= kMaxSpieltage ? d : standard;
}

}  // namespace

// Von and Bis of each range are read independently through tag_aus, each falling back to standard_
// on its own.
ExportAuswahl HtmlExportDialog::auswahl() const {
    ExportAuswahl a;
    a.Standard = standard_;
    a.Formular = FormularBox->isChecked();
    a.FormVon = tag_aus(VonBox[2], standard_);
    a.FormBis = tag_aus(BisBox[2], standard_);
    a.Statistik = StatInfoCheck->isChecked();
    a.Bestaetigung = BestaetigungBox->isChecked();
    a.TabellentippFormular = TabellentippFormularCheck->isChecked();
    a.Ergebnisse = Ergebnisse->isChecked();
    a.ErgebnisVon = tag_aus(VonBox[0], standard_);
    a.ErgebnisBis = tag_aus(BisBox[0], standard_);
    a.Ligatabelle = LigaTabelleCheck->isChecked();
    a.Tippertabelle = TipperTabelleCheck->isChecked();
    a.Uebersicht = Uebersicht1GridCheck->isChecked();
    a.UebersichtVon = tag_aus(VonBox[1], standard_);
    a.UebersichtBis = tag_aus(BisBox[1], standard_);
    a.Tabellentippauswertung = CheckBox2->isChecked();
    a.Saison = SaisonGridCheckbox->isChecked();
    a.Einzeln = EinzelnCheckBox->isChecked();
    a.Navigation = WeiterKnopf->isChecked();
    a.StatistikTeam = ExpTeam->isChecked();
    // currentIndex is -1 only for an empty box, and that is clamped to 0. For teams, index 0 means
    // all teams and team k sits at k+1. For tippers, 0 means all, 1 the Tipp-Gemeinschaft, and
    // tipper k sits at k+2.
    a.StatTeam = std::max(0, StatTeam->currentIndex());
    a.StatistikTipper = ExpTipper->isChecked();
    a.StatTipper = std::max(0, StatTipper->currentIndex());
    return a;
}

// The caller reads this after OK and stores it as NewStyleSheet.
bool HtmlExportDialog::NeuesStylesheet() const {
    return StyleNewCheck->isChecked();
}

// The caller reads this after OK and stores it as NoAccount.
bool HtmlExportDialog::OhneKonto() const {
    return NoMoneyCheck->isChecked();
}

}  // namespace kw::ui
