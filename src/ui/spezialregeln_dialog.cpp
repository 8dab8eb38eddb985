/*
 * Builds the modal dialog of special tip rules on two tabs and moves its values to and from a
 * SpezialRegelnFormular. Every line edit, combo box and check box is made through a helper that
 * files it in a map under its object name. zeige and formular then reach each control by that
 * name, field by field, in the form's order. The radio buttons and the currency label live in
 * their own members outside the maps. The penalty field is handed to beim_verlassen with a
 * callback that rewrites its text.
 */
#include "ui/spezialregeln_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <variant>

#include "ui/focus_events.h"
#include "ui/qt_text.h"
#include "ui/sentence_row.h"

namespace kw::ui {

namespace {

// Adds a titled group box at the given cell of a tab's grid and returns its vertical layout, into
// which the caller puts the sentence rows. The box has no parent until the grid adopts it; when
// box is given, the group box itself is also handed back through it.
QVBoxLayout* neue_gruppe(QGridLayout* seite, const char* titel, int zeile, int spalte,
                         QGroupBox** box = nullptr) {
    auto* g = new QGroupBox(QString::fromUtf8(titel));
    auto* l = new QVBoxLayout(g);
    l->setSpacing(2);
    l->setContentsMargins(6, 4, 6, 4);
    seite->addWidget(g, zeile, spalte);
    if (box) *box = g;
    return l;
}

// Shared items of every minimum-category choice; the stored index is 0 for exakt, 1 for
// differentiell and 2 for tendenziell.
const QStringList kKategorien = {QStringLiteral("exakt"), QStringLiteral("differentiell"),
                                 QStringLiteral("tendenziell")};

}  // namespace

// The name is both the object name and the key in felder_, which feld() looks up later.
// QMap::insert replaces an entry with the same key, so each name must be unique or the earlier
// field can no longer be found by name. The fixed width of 42 suits the short numbers typed here.
QLineEdit* SpezialRegelnDialog::neues_feld(const char* name) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(42);
    felder_.insert(e->objectName(), e);
    return e;
}

// Same scheme as neues_feld, filed in auswahlen_; the items keep the list's order, and that
// position is the index zeige and formular exchange.
QComboBox* SpezialRegelnDialog::neue_auswahl(const char* name, QStringList eintraege) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(eintraege);
    auswahlen_.insert(c->objectName(), c);
    return c;
}

// Same scheme for check boxes, filed in schalter_.
QCheckBox* SpezialRegelnDialog::neuer_schalter(const char* name, const QString& text) {
    auto* c = new QCheckBox(text);
    c->setObjectName(QString::fromLatin1(name));
    schalter_.insert(c->objectName(), c);
    return c;
}

SpezialRegelnDialog::SpezialRegelnDialog(QWidget* parent) : QDialog(parent) {
    // The object names here and on every control are what tests and the name maps find them by.
    setObjectName(QStringLiteral("SpezialTippRegeln"));
    setWindowTitle(QStringLiteral("Spezielle Tipp-Regeln"));
    setModal(true);
    auto* haupt = new QVBoxLayout(this);
    auto* seiten = new QTabWidget;
    haupt->addWidget(seiten);

    // ---- Zusätzliche Punkte ----
    auto* punkte = new QWidget;
    auto* pg = new QGridLayout(punkte);
    // Both tabs use a two-column grid. Groups go into rows 0 to 5 of column 0 and of column 1, and
    // an empty row 6 later gets all spare height so the groups stay packed at the top.
    QVBoxLayout* g = neue_gruppe(pg, "Torreiche Begegnung", 0, 0);
    satz(g, {"Bei mehr als", neues_feld("Torreich2"), "Toren (Tipp und Ergebnis)"});
    satz(g, {"erhält ein mind.", neue_auswahl("ComboBox1", kKategorien), "richtiger Tipp"});
    satz(g, {neues_feld("Torreich"), "Zusatzpunkte."});

    g = neue_gruppe(pg, "Richtige Torausbeute des Heim- oder Gastteams", 1, 0);
    satz(g, {"Bei",
             neue_auswahl("ComboBox3",
                          {QStringLiteral("nicht exakten"), QStringLiteral("tendenziell falschen"),
                           QStringLiteral("tendenziell richtigen")}),
             "Tipps"});
    satz(g, {"mit richtiger Toranzahl eines Teams", neues_feld("Torausbeute"), "Punkte."});

    g = neue_gruppe(pg, "Knapp daneben", 2, 0);
    satz(g, {"Richtige Tendenz, ein Tor daneben:", neues_feld("Knapp"), "Punkte."});
    satz(g,
         {"Unentschieden-Tipps:", neue_auswahl("ComboBox6", {QStringLiteral("auch an zwei Stellen"),
                                                             QStringLiteral("keine Ausnahme")})});

    g = neue_gruppe(pg, "Außenseiter-Tipp", 3, 0);
    satz(g, {"Haben höchstens", neues_feld("Aussenseiteranzahl"), "Tipper die Tendenz richtig,"});
    satz(g, {"erhält jeder mind.", neue_auswahl("ComboBox8", kKategorien), "richtige Tipp"});
    satz(g, {neues_feld("Aussenseiter"), "Punkte."});

    g = neue_gruppe(pg, "Richtige Anzahl der Tore eines Spieltages", 4, 0);
    satz(g, {"Punkte für die richtige Toranzahl:", neues_feld("AnzahlTore")});
    g->addWidget(neuer_schalter(
        "AutoSpieltagToreCheck",
        QStringLiteral("Spieltagtore beim Import automatisch aus den Tipps berechnen.")));

    g = neue_gruppe(pg, "Tagessieger", 5, 0);
    satz(g, {"Der Tagessieger erhält", neues_feld("TagesSieg"), "Punkte."});
    g->addWidget(neuer_schalter(
        "TagessiegerCheck", QStringLiteral("Erst wenn alle Spiele des Spieltags gespielt sind")));

    // The second column begins at row 0 again, so its groups sit beside those of the first column.
    g = neue_gruppe(pg, "Viele richtige Tipps", 0, 1);
    satz(g, {"Mehr als", neues_feld("VieleTrefferEdit"), "mind.",
             neue_auswahl("ComboBox2", kKategorien)});
    satz(g, {"richtige Tipps an einem Spieltag:", neues_feld("VielePktEdit"), "Punkte."});

    g = neue_gruppe(pg, "Rekordhalter", 1, 1);
    satz(g, {"Tagesrekord",
             neue_auswahl("ComboBox4",
                          {QStringLiteral("mind. eingestellt"), QStringLiteral("übertroffen")}),
             ":", neues_feld("RekordPunkt"), "Punkte"});
    satz(g, {"ab einer Tagespunktzahl von", neues_feld("MinRekord")});

    QGroupBox* ohne_joker = nullptr;
    g = neue_gruppe(pg, "Zusatzpunkte ohne Auswirkung auf Jokerregel", 2, 1, &ohne_joker);
    // The link target is never opened, because a QLabel opens no link unless openExternalLinks is
    // set. A click only raises linkActivated, which the dialog passes on as supportMailAngeklickt
    // for the receiver to act on.
    auto* anregung = new QLabel(
        QStringLiteral("<a href=\"mailto\">Weitere Regel gewünscht? Schreiben Sie uns.</a>"));
    anregung->setObjectName(QStringLiteral("SupportLabel"));
    connect(anregung, &QLabel::linkActivated, this, [this] { emit supportMailAngeklickt(); });
    satz(g, {"Für mind.", neue_auswahl("ComboBox5", kKategorien), "richtige Tipps",
             neues_feld("OhneJoker"), "Punkte."});
    g->addWidget(anregung);

    g = neue_gruppe(pg, "Tore einer Begegnung", 3, 1);
    satz(g, {"Tipps ohne Treffer erhalten für richtige"});
    satz(g, {"Heimtore", neues_feld("HeimToreEdit"), "Gasttore", neues_feld("GastToreEdit"),
             "Gesamttore", neues_feld("PartieTore"), "Punkte."});

    g = neue_gruppe(pg, "Eingeschränkte Differenzpunkte", 4, 1);
    g->addWidget(neuer_schalter(
        "EingeschDifferenz",
        QStringLiteral("Differenzpunkte nur, wenn jede Toranzahl höchstens um eins abweicht")));
    g->addWidget(
        neuer_schalter("UnentDanebenCheck", QStringLiteral("nur für Unentschieden-Tipps")));

    g = neue_gruppe(pg, "Große Differenz", 5, 1);
    satz(g, {"Bei mind.", neues_feld("DiffAnzahlEdit"), "Toren Differenz (Tipp und Ergebnis)"});
    satz(g, {"erhält ein mind.", neue_auswahl("ComboBox7", kKategorien), "richtiger Tipp",
             neues_feld("DiffReich"), "Punkte."});
    pg->setRowStretch(6, 1);
    seiten->addTab(punkte, QStringLiteral("Zusätzliche Punkte"));

    // ---- Sonstiges ----
    auto* sonst = new QWidget;
    // The second tab repeats the grid scheme of the first.
    auto* sg = new QGridLayout(sonst);
    g = neue_gruppe(sg, "Spieltagauswertung beginnen", 0, 0);
    g->addWidget(
        neuer_schalter("SpieltagAuswertungStart",
                       QStringLiteral("erst wenn ein Spiel des Spieltags ein Ergebnis hat")));
    g = neue_gruppe(sg, "Spieltagauswertung aufschieben", 1, 0);
    g->addWidget(neuer_schalter(
        "Spieltagauswertung", QStringLiteral("bis alle Spiele des Spieltags ein Ergebnis haben")));
    g = neue_gruppe(sg, "Tippabgabe vergessen", 2, 0);
    // A check box can open a sentence row too; it is still filed in schalter_ under its name.
    satz(g, {neuer_schalter("VergessenCheck", QStringLiteral("Punkte des Schlechtesten minus")),
             neues_feld("VergessenEdit")});
    // Kept as a member because it is in no map; zeige puts the currency into it, after the penalty
    // field.
    Label43 = new QLabel;
    Label43->setObjectName(QStringLiteral("Label43"));
    satz(g, {neuer_schalter("StrafeCheck", QStringLiteral("Strafe:")), neues_feld("StrafeEdit"),
             Label43});
    g = neue_gruppe(sg, "Buchführung", 3, 0);
    g->addWidget(neuer_schalter(
        "BuchCheck",
        QStringLiteral("Für jeden Spieltag wird gespeichert, ob die Tipps bezahlt sind.")));
    g->addWidget(neuer_schalter("BeitragszahlungCheck",
                                QStringLiteral("Bezahlte Beiträge nicht noch einmal berechnen")));
    g = neue_gruppe(sg, "Mindestpunktzahl und Jackpot", 4, 0);
    g->addWidget(
        neuer_schalter("JackCheck", QStringLiteral("Gewinne und Verluste nur für Tipper mit")));
    // The three jackpot choices are made here rather than through a helper because they belong to
    // no map. Their order fixes JackpotRadio: button i stands for i + 1, and 0 means none.
    const char* namen[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    for (int i = 0; i < 3; ++i) {
        jackpot_[i] =
            new QRadioButton(i == 2 ? QStringLiteral("mind.") : QStringLiteral("mehr als"));
        jackpot_[i]->setObjectName(QString::fromLatin1(namen[i]));
    }
    // Each jackpot button leads its own sentence row, with its threshold field beside it.
    satz(g, {jackpot_[0], neues_feld("TippMinEdit"), "Punkten"});
    satz(g, {jackpot_[1], neues_feld("SpielMinEdit"), "exakten Tipps"});
    satz(g, {jackpot_[2], neues_feld("MindestPkt"), "Punkten mehr als Spiele"});
    g->addWidget(
        neuer_schalter("GewinnNaechsterCheck",
                       QStringLiteral("Nicht ausgezahlte Gewinne erhält der nächste Gewinner")));
    g = neue_gruppe(sg, "Keine Gewinnaufteilung", 5, 0);
    satz(g, {neuer_schalter("KeineGewinnaufteilung", QStringLiteral("bei mehr als")),
             neues_feld("KeineGewinnaufteilungEdit"), "Gleichplatzierten"});

    g = neue_gruppe(sg, "Exakter Jokertipp", 0, 1);
    g->addWidget(
        neuer_schalter("ExaktJoker", QStringLiteral("Der Joker gilt nur für exakte Tipps")));
    g = neue_gruppe(sg, "Variable Tipperzahl", 1, 1);
    g->addWidget(neuer_schalter("VariableTipper",
                                QStringLiteral("Gebühren nur von Tippern, die getippt haben")));
    g = neue_gruppe(sg, "Berücksichtigung der Punktemanipulationen", 2, 1);
    auto* manip = new QWidget;  // its own exclusive pair
    auto* ml = new QVBoxLayout(manip);
    ml->setContentsMargins(0, 0, 0, 0);
    // RadioButton4 and RadioButton5 stand for one flag: RadioButton5 checked means
    // ManipulationVorher is true.
    RadioButton4 = new QRadioButton(QStringLiteral("Nach der Berechnung der Spezialpunkte"));
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5 = new QRadioButton(QStringLiteral("Vor der Berechnung der Spezialpunkte"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    ml->addWidget(RadioButton4);
    ml->addWidget(RadioButton5);
    g->addWidget(manip);
    g = neue_gruppe(sg, "Keine Aufteilung von Mali", 3, 1);
    g->addWidget(neuer_schalter(
        "KeinMalus", QStringLiteral("Gleichplatzierte erhalten den Betrag des letzten Platzes")));
    g = neue_gruppe(sg, "Vorgeschriebenes Jokerspiel", 4, 1);
    g->addWidget(neuer_schalter("VorgeschriebenesJokerspiel",
                                QStringLiteral("Das Jokerspiel wird für alle Tipper vorgegeben")));
    g = neue_gruppe(sg, "Differenz-Punktwertung", 5, 1);
    satz(g, {neuer_schalter("DiffPunktWertungCheck", QStringLiteral("Tendenz richtig:")),
             neues_feld("DiffPunktExaktEdit"), "Punkte minus", neues_feld("DiffPunktAbzugEdit"),
             "je Tor Abstand"});
    sg->setRowStretch(6, 1);
    seiten->addTab(sonst, QStringLiteral("Sonstiges"));

    // Registered after every field exists, since feld() finds StrafeEdit only once neues_feld has
    // filed it. The callback looks the field up again and replaces its text with what
    // StrafeFeldVerlassen makes of it.
    beim_verlassen(feld(QStringLiteral("StrafeEdit")), [this] {
        QLineEdit* e = feld(QStringLiteral("StrafeEdit"));
        e->setText(qs(StrafeFeldVerlassen(cp(e->text()))));
    });

    // The box holds only an OK button in the accept role. Closing the dialog any other way rejects
    // it, so a caller can tell OK apart by the result of exec().
    auto* knoepfe = new QDialogButtonBox;
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    // As default button, OK is pressed by Enter in a line edit.
    ok->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    haupt->addWidget(knoepfe);
}

// Each helper looks its control up by name and sets it. An unknown name yields a null pointer from
// the map, so every name here must match one given in the constructor.
void SpezialRegelnDialog::zeige(const SpezialRegelnFormular& f, const QString& waehrung) {
    auto text = [this](const char* n, const std::string& v) {
        feld(QString::fromLatin1(n))->setText(qs(v));
    };
    auto index = [this](const char* n, int v) {
        auswahl(QString::fromLatin1(n))->setCurrentIndex(v);
    };
    auto an = [this](const char* n, bool v) { schalter(QString::fromLatin1(n))->setChecked(v); };
    text("Torreich2", f.Torreich2);
    index("ComboBox1", f.ComboBox1);
    text("Torreich", f.Torreich);
    index("ComboBox3", f.ComboBox3);
    text("Torausbeute", f.Torausbeute);
    index("ComboBox6", f.ComboBox6);
    text("Knapp", f.Knapp);
    text("Aussenseiteranzahl", f.Aussenseiteranzahl);
    index("ComboBox8", f.ComboBox8);
    text("Aussenseiter", f.Aussenseiter);
    text("AnzahlTore", f.AnzahlTore);
    an("AutoSpieltagToreCheck", f.AutoSpieltagToreCheck);
    text("TagesSieg", f.TagesSieg);
    an("TagessiegerCheck", f.TagessiegerCheck);
    text("VieleTrefferEdit", f.VieleTrefferEdit);
    index("ComboBox2", f.ComboBox2);
    text("VielePktEdit", f.VielePktEdit);
    index("ComboBox4", f.ComboBox4);
    text("RekordPunkt", f.RekordPunkt);
    text("MinRekord", f.MinRekord);
    index("ComboBox5", f.ComboBox5);
    text("OhneJoker", f.OhneJoker);
    text("HeimToreEdit", f.HeimToreEdit);
    text("GastToreEdit", f.GastToreEdit);
    text("PartieTore", f.PartieTore);
    an("EingeschDifferenz", f.EingeschDifferenz);
    an("UnentDanebenCheck", f.UnentDanebenCheck);
    text("DiffAnzahlEdit", f.DiffAnzahlEdit);
    index("ComboBox7", f.ComboBox7);
    text("DiffReich", f.DiffReich);

    an("SpieltagAuswertungStart", f.SpieltagAuswertungStart);
    an("Spieltagauswertung", f.Spieltagauswertung);
    an("VergessenCheck", f.VergessenCheck);
    text("VergessenEdit", f.VergessenEdit);
    an("StrafeCheck", f.StrafeCheck);
    text("StrafeEdit", f.StrafeEdit);
    an("BuchCheck", f.BuchCheck);
    an("BeitragszahlungCheck", f.BeitragszahlungCheck);
    an("JackCheck", f.JackCheck);
    // An auto-exclusive radio button refuses to be unchecked by setChecked(false), so exclusivity
    // is switched off while each one is set. That way JackpotRadio 0, or any value other than 1 to
    // 3, leaves all three unchecked; JackpotRadio 2 checks jackpot_[1] only.
    for (int i = 0; i < 3; ++i) {
        jackpot_[i]->setAutoExclusive(false);
        jackpot_[i]->setChecked(f.JackpotRadio == i + 1);
        jackpot_[i]->setAutoExclusive(true);
    }
    text("TippMinEdit", f.TippMinEdit);
    text("SpielMinEdit", f.SpielMinEdit);
    text("MindestPkt", f.MindestPkt);
    an("GewinnNaechsterCheck", f.GewinnNaechsterCheck);
    an("KeineGewinnaufteilung", f.KeineGewinnaufteilung);
    text("KeineGewinnaufteilungEdit", f.KeineGewinnaufteilungEdit);
    an("ExaktJoker", f.ExaktJoker);
    an("VariableTipper", f.VariableTipper);
    // Exactly one of the pair ends up checked, whichever value the flag has.
    RadioButton4->setChecked(!f.ManipulationVorher);
    RadioButton5->setChecked(f.ManipulationVorher);
    an("KeinMalus", f.KeinMalus);
    an("VorgeschriebenesJokerspiel", f.VorgeschriebenesJokerspiel);
    an("DiffPunktWertungCheck", f.DiffPunktWertungCheck);
    text("DiffPunktExaktEdit", f.DiffPunktExaktEdit);
    text("DiffPunktAbzugEdit", f.DiffPunktAbzugEdit);
    Label43->setText(waehrung);
}

// Reads every control back by the same names as zeige, under the same rule for unknown names. A
// combo box with no current item gives -1, and the result holds what is shown, unchecked.
SpezialRegelnFormular SpezialRegelnDialog::formular() const {
    auto text = [this](const char* n) { return cp(feld(QString::fromLatin1(n))->text()); };
    auto index = [this](const char* n) { return auswahl(QString::fromLatin1(n))->currentIndex(); };
    auto an = [this](const char* n) { return schalter(QString::fromLatin1(n))->isChecked(); };
    SpezialRegelnFormular f;
    f.Torreich2 = text("Torreich2");
    f.ComboBox1 = index("ComboBox1");
    f.Torreich = text("Torreich");
    f.ComboBox3 = index("ComboBox3");
    f.Torausbeute = text("Torausbeute");
    f.ComboBox6 = index("ComboBox6");
    f.Knapp = text("Knapp");
    f.Aussenseiteranzahl = text("Aussenseiteranzahl");
    f.ComboBox8 = index("ComboBox8");
    f.Aussenseiter = text("Aussenseiter");
    f.AnzahlTore = text("AnzahlTore");
    f.AutoSpieltagToreCheck = an("AutoSpieltagToreCheck");
    f.TagesSieg = text("TagesSieg");
    f.TagessiegerCheck = an("TagessiegerCheck");
    f.VieleTrefferEdit = text("VieleTrefferEdit");
    f.ComboBox2 = index("ComboBox2");
    f.VielePktEdit = text("VielePktEdit");
    f.ComboBox4 = index("ComboBox4");
    f.RekordPunkt = text("RekordPunkt");
    f.MinRekord = text("MinRekord");
    f.ComboBox5 = index("ComboBox5");
    f.OhneJoker = text("OhneJoker");
    f.HeimToreEdit = text("HeimToreEdit");
    f.GastToreEdit = text("GastToreEdit");
    f.PartieTore = text("PartieTore");
    f.EingeschDifferenz = an("EingeschDifferenz");
    f.UnentDanebenCheck = an("UnentDanebenCheck");
    f.DiffAnzahlEdit = text("DiffAnzahlEdit");
    f.ComboBox7 = index("ComboBox7");
    f.DiffReich = text("DiffReich");

    f.SpieltagAuswertungStart = an("SpieltagAuswertungStart");
    f.Spieltagauswertung = an("Spieltagauswertung");
    f.VergessenCheck = an("VergessenCheck");
    f.VergessenEdit = text("VergessenEdit");
    f.StrafeCheck = an("StrafeCheck");
    f.StrafeEdit = text("StrafeEdit");
    f.BuchCheck = an("BuchCheck");
    f.BeitragszahlungCheck = an("BeitragszahlungCheck");
    f.JackCheck = an("JackCheck");
    // Stays 0 unless a jackpot button is checked; if several are, the last one counts, so
    // jackpot_[2] checked gives 3.
    f.JackpotRadio = 0;
    for (int i = 0; i < 3; ++i)
        if (jackpot_[i]->isChecked()) f.JackpotRadio = i + 1;
    f.TippMinEdit = text("TippMinEdit");
    f.SpielMinEdit = text("SpielMinEdit");
    f.MindestPkt = text("MindestPkt");
    f.GewinnNaechsterCheck = an("GewinnNaechsterCheck");
    f.KeineGewinnaufteilung = an("KeineGewinnaufteilung");
    f.KeineGewinnaufteilungEdit = text("KeineGewinnaufteilungEdit");
    f.ExaktJoker = an("ExaktJoker");
    f.VariableTipper = an("VariableTipper");
    // Only RadioButton5 is read, so with neither button of the pair checked the flag comes back
    // false, the same as with RadioButton4.
    f.ManipulationVorher = RadioButton5->isChecked();
    f.KeinMalus = an("KeinMalus");
    f.VorgeschriebenesJokerspiel = an("VorgeschriebenesJokerspiel");
    f.DiffPunktWertungCheck = an("DiffPunktWertungCheck");
    f.DiffPunktExaktEdit = text("DiffPunktExaktEdit");
    f.DiffPunktAbzugEdit = text("DiffPunktAbzugEdit");
    return f;
}

}  // namespace kw::ui
