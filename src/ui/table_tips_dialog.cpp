/*
 * A two-tab dialog for editing the rules of the table tip and each tipper's table tips in the
 * round `r_`. The first tab holds the point grids of table 0 and table 1 next to the settings
 * controls, and the second holds a tipper box above the tip grids of both tables. Some controls
 * write to the round at once: the interval field on focus loss, "genau"/"mindestens" on click, a
 * point grid when it is left, and a tip cell when its editor ends. The other settings reach the
 * round only through `uebernehmen`. `oeffnen` must run before showing, since it fills the tipper
 * box and starts the refresh chain `zeige_regeln` → `tabellen_sichtbar` → `zeige_punkte` and
 * `zeige_tipps`.
 */
#include "ui/table_tips_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "model/numbers.h"
#include "ui/focus_events.h"
#include "ui/grid_widget.h"
#include "ui/qt_text.h"
#include "views/table_tip_entry.h"
#include "views/table_tip_view.h"

namespace kw::ui {

namespace {

// Converts each string with `qs` and keeps the order; an empty vector gives an empty list.
QStringList texte(const std::vector<std::string>& liste) {
    QStringList l;
    for (const std::string& s : liste) l << qs(s);
    return l;
}

// The label is created without text; `tabellen_sichtbar` sets the titles later, from the
// one-or-two-tables choice.
QLabel* titel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Table 0 and table 1 side by side, each under its label.
void nebeneinander(QGridLayout* l, int zeile, std::array<QLabel*, 2> titel,
                   std::array<GridView*, 2> grids) {
    // Row `zeile` holds the two labels and row `zeile + 1` the two grids; `h` is both the table
    // index and the column, so table 1 always sits right of table 0.
    for (int h = 0; h < 2; ++h) {
        l->addWidget(titel[static_cast<std::size_t>(h)], zeile, h);
        l->addWidget(grids[static_cast<std::size_t>(h)], zeile + 1, h);
    }
}

}  // namespace

// `r_` and `farben_` are references, so the round and the colours must outlive the dialog.
MeisterDialog::MeisterDialog(TTipprunde& r, const Tabellenfarben& farben, QWidget* parent)
    : QDialog(parent), r_(r), farben_(farben) {
    setObjectName(QStringLiteral("MeisterDlg"));
    setWindowTitle(QStringLiteral("Tabellentipps"));
    auto* l = new QVBoxLayout(this);
    Seiten = new QTabWidget;
    l->addWidget(Seiten);

    // 'Tabellentippregeln'.
    auto* regeln = new QWidget;
    auto* rl = new QHBoxLayout(regeln);
    auto* tabellen = new QGridLayout;
    TabellenLabel = titel("TabellenLabel");
    TabellenLabel2 = titel("TabellenLabel2");
    // The second argument is the table index handed to the model calls: 0 is the first table, 1
    // the second.
    MeisterPunkteTabelle = punktetabelle("MeisterPunkteTabelle", 0);
    MeisterPunkteTabelle2 = punktetabelle("MeisterPunkteTabelle2", 1);
    nebeneinander(tabellen, 0, {TabellenLabel, TabellenLabel2},
                  {MeisterPunkteTabelle, MeisterPunkteTabelle2});
    rl->addLayout(tabellen);
    auto* rechts = new QVBoxLayout;
    auto* runden = new QGroupBox(QStringLiteral("Hin-/Rückrunde"));
    auto* hl = new QVBoxLayout(runden);
    // The button ids 0 and 1 are what `tabellen_sichtbar` and `uebernehmen` read through
    // `checkedId`; id 1 means two separate tables.
    RadioGroup1 = new QButtonGroup(runden);
    const char* runden_texte[] = {"eine Tabelle für die ganze Saison", "zwei getrennte Tabellen"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(runden_texte[i]));
        b->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1->addButton(b, i);
        hl->addWidget(b);
    }
    rechts->addWidget(runden);
    auto* modus = new QGroupBox(QStringLiteral("Auswertungmodalitäten"));
    auto* ml = new QVBoxLayout(modus);
    auto* alle = new QHBoxLayout;
    alle->addWidget(new QLabel(QStringLiteral("Alle")));
    AlleXTage = new QLineEdit;
    AlleXTage->setObjectName(QStringLiteral("AlleXTage"));
    AlleXTage->setFixedWidth(40);
    alle->addWidget(AlleXTage);
    alle->addWidget(new QLabel(QStringLiteral("Spieltage")));
    alle->addStretch(1);
    ml->addLayout(alle);
    ml->addWidget(new QLabel(QStringLiteral("Das Team muss die Platzierung")));
    auto* genau = new QHBoxLayout;
    // These two are in no button group. They exclude each other through Qt's auto-exclusivity
    // among radio buttons with the same parent (`modus`). The "Hin-/Rückrunde" buttons sit in
    // another group box, so the two pairs do not interfere.
    RadioButton1 = new QRadioButton(QStringLiteral("genau"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("mindestens"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    genau->addWidget(RadioButton1);
    genau->addWidget(RadioButton2);
    genau->addStretch(1);
    ml->addLayout(genau);
    ml->addWidget(new QLabel(QStringLiteral("erreichen.")));
    CheckBox1 = new QCheckBox(QStringLiteral("Platzierungskategorieren"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 =
        new QCheckBox(QStringLiteral("Tabellentipp zählt zur Tages-\nauswertung des Spieltages"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    ml->addWidget(CheckBox1);
    ml->addWidget(CheckBox2);
    rechts->addWidget(modus);
    rechts->addStretch(1);
    rl->addLayout(rechts);
    Seiten->addTab(regeln, QStringLiteral("Tabellentippregeln"));

    // 'Tabellentipps'.
    auto* tipps = new QWidget;
    auto* tl = new QGridLayout(tipps);
    auto* tipperzeile = new QHBoxLayout;
    tipperzeile->addWidget(new QLabel(QStringLiteral("Tipper:")));
    TipperNameBox = new QComboBox;
    TipperNameBox->setObjectName(QStringLiteral("TipperNameBox"));
    TipperNameBox->setMinimumWidth(180);
    tipperzeile->addWidget(TipperNameBox);
    tipperzeile->addStretch(1);
    tl->addLayout(tipperzeile, 0, 0, 1, 2);
    TippLabel = titel("TippLabel");
    TippLabel2 = titel("TippLabel2");
    MeisterTippTabelle = tipptabelle("MeisterTippTabelle", 0);
    MeisterTippTabelle2 = tipptabelle("MeisterTippTabelle2", 1);
    nebeneinander(tl, 1, {TippLabel, TippLabel2}, {MeisterTippTabelle, MeisterTippTabelle2});
    Seiten->addTab(tipps, QStringLiteral("Tabellentipps"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    UebernehmenButton = new QPushButton(QStringLiteral("Übernehmen"));
    UebernehmenButton->setObjectName(QStringLiteral("MeisterUebernehmenButton"));
    SchliessenButton = new QPushButton(QStringLiteral("Schließen"));
    SchliessenButton->setObjectName(QStringLiteral("MeisterSchliessenButton"));
    AbbrechenButton = new QPushButton(QStringLiteral("Abbrechen"));
    AbbrechenButton->setObjectName(QStringLiteral("MeisterAbbrechenButton"));
    for (QPushButton* b : {UebernehmenButton, SchliessenButton, AbbrechenButton}) {
        // Push buttons in a QDialog are auto-default; turning that off keeps Enter in the field or
        // a grid from pressing one of these three buttons.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    l->addLayout(knoepfe);

    // `idClicked` fires only on user clicks, not on `setChecked`, which is why `zeige_regeln`
    // calls `tabellen_sichtbar` itself.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { tabellen_sichtbar(); });
    // The box changes only how the point grids are built; the setting itself goes to the round in
    // `uebernehmen`.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { zeige_punkte(); });
    // The raw text, converted with `cp`, is passed on when the field loses focus; the field is not
    // rewritten here.
    beim_verlassen(AlleXTage, [this] { MeisterIntervallSetzen(r_, cp(AlleXTage->text())); });
    connect(RadioButton1, &QRadioButton::clicked, this,
            [this] { MeisterMindestensSetzen(r_, false); });
    connect(RadioButton2, &QRadioButton::clicked, this,
            [this] { MeisterMindestensSetzen(r_, true); });
    connect(TipperNameBox, &QComboBox::activated, this, [this] { zeige_tipps(); });
    connect(UebernehmenButton, &QPushButton::clicked, this, [this] { uebernehmen(); });
    // "Schließen" writes the settings first, so closing this way never drops them.
    connect(SchliessenButton, &QPushButton::clicked, this, [this] {
        uebernehmen();
        accept();
    });
    // Reloading the controls from `r_.Regeln` discards unsaved settings, so the next opening does
    // not show them. Values already sent to the round by the immediate handlers stay.
    connect(AbbrechenButton, &QPushButton::clicked, this, [this] {
        zeige_regeln();
        reject();
    });
}

// For table `h`: the class column opens a choice editor. Leaving the grid writes the whole grid
// back to the round, then rebuilds the point and tip grids from the updated round.
GridView* MeisterDialog::punktetabelle(const char* name, int h) {
    auto* g = new GridView;
    g->setObjectName(QString::fromLatin1(name));
    g->setEditor(SpalteKlasse, ZellEditor::Auswahl);
    // Called whenever an editor opens, so the list reflects the round at that moment; row and
    // column do not matter.
    g->auswahl = [this](int, int) { return texte(KlassenAuswahl(r_)); };
    g->setFixedWidth(170);
    beim_verlassen(g, [this, g, h] {
        MeisterPunkteUebernehmen(r_, h, g->grid());
        zeige_punkte();
        zeige_tipps();
    });
    return g;
}

GridView* MeisterDialog::tipptabelle(const char* name, int h) {
    auto* g = new GridView;
    g->setObjectName(QString::fromLatin1(name));
    g->setEditor(SpalteTeam, ZellEditor::Auswahl);
    // Any click or key in a cell opens the team chooser directly.
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setFixedWidth(300);
    // The position of a row is its label.
    const auto position = [g](int row) { return int_or(g->text(row, SpaltePlatz), 0); };
    g->auswahl = [this, h, position](int row, int) {
        const int t = tipper();
        // Without a valid tipper the chooser is empty, and `editorEnde` below writes nothing.
        if (t < 0) return QStringList();
        return texte(TeamAuswahl(r_, r_.tipper(t), h, position(row)));
    };
    g->editorEnde = [this, h, position](int row, int, const QString& team) {
        const int t = tipper();
        if (t < 0) return;
        MeisterTippSetzen(r_, r_.tipper(t), h, position(row), cp(team));
        // Deferred: the editor that chose is still being closed.
        QMetaObject::invokeMethod(
            this, [this] { zeige_tipps(); }, Qt::QueuedConnection);
    };
    return g;
}

// Gives -1 when the box is empty (index -1), or when its index is not below `anzahl_tipper`, for
// instance after tippers were removed since `oeffnen` filled the box.
int MeisterDialog::tipper() const {
    const int t = TipperNameBox->currentIndex();
    return t >= 0 && t < r_.anzahl_tipper() ? t : -1;
}

void MeisterDialog::oeffnen(int t) {
    {
        // The blocker silences the box's signals while it is cleared, refilled and set.
        const QSignalBlocker still(TipperNameBox);
        TipperNameBox->clear();
        for (int i = 0; i < r_.anzahl_tipper(); ++i) TipperNameBox->addItem(qs(r_.tipper(i).Name));
        // An out-of-range `t` falls back to 0. For example, t = -1 with 3 tippers selects the
        // first. With no tippers the box stays at -1, and `tipper()` then answers -1.
        TipperNameBox->setCurrentIndex(t >= 0 && t < r_.anzahl_tipper() ? t : 0);
    }
    // Every opening starts on the rules tab.
    Seiten->setCurrentIndex(0);
    zeige_regeln();
}

void MeisterDialog::setAnzeigemodus(bool an) {
    anzeige_ = an;
    zeige_tipps();
}

void MeisterDialog::zeige_regeln() {
    const TTippRegeln& g = r_.Regeln;
    // Only the stored value 1 selects two tables (button 1); any other value selects button 0. The
    // null check guards `button()` returning nothing for an id.
    if (QAbstractButton* b = RadioGroup1->button(g.MeisterHalbrunden() == 1 ? 1 : 0))
        b->setChecked(true);
    AlleXTage->setText(QString::number(g.MeisterIntervall()));
    (g.MeisterMindestens() == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    CheckBox1->setChecked(g.MeisterKlassen() == 1);
    CheckBox2->setChecked(g.MeisterZaehltZumTag() == 1);
    // Needed because the `setChecked` calls above emit no `idClicked`.
    tabellen_sichtbar();
}

void MeisterDialog::tabellen_sichtbar() {
    // Both tabs follow the same choice: the tip labels copy the point labels' titles, and the
    // second label and grid on each tab are shown only for two tables.
    const bool zwei = RadioGroup1->checkedId() == 1;
    TabellenLabel->setText(qs(MeisterTabellenTitel(zwei, 0)));
    TabellenLabel2->setText(qs(MeisterTabellenTitel(zwei, 1)));
    TippLabel->setText(TabellenLabel->text());
    TippLabel2->setText(TabellenLabel2->text());
    for (QWidget* x :
         {static_cast<QWidget*>(TabellenLabel2), static_cast<QWidget*>(MeisterPunkteTabelle2),
          static_cast<QWidget*>(TippLabel2), static_cast<QWidget*>(MeisterTippTabelle2)})
        x->setVisible(zwei);
    zeige_punkte();
    zeige_tipps();
}

void MeisterDialog::zeige_punkte() {
    const bool klassen = CheckBox1->isChecked();
    // Both tables are rebuilt even when the second one is hidden.
    MeisterPunkteTabelle->setGrid(MeisterPunkteGrid(r_, 0, klassen, farben_));
    MeisterPunkteTabelle2->setGrid(MeisterPunkteGrid(r_, 1, klassen, farben_));
}

void MeisterDialog::zeige_tipps() {
    const int t = tipper();
    // With no valid tipper, a default-constructed `TTipper` is passed, so the grids can still be
    // built.
    const TTipper leer;
    const TTipper& tipper = t >= 0 ? r_.tipper(t) : leer;
    for (int h = 0; h < 2; ++h) {
        GridView* g = h == 0 ? MeisterTippTabelle : MeisterTippTabelle2;
        g->setGrid(MeisterTippGrid(r_, tipper, h, anzeige_, farben_));
        // Fits the width to the content plus 18 pixels, replacing the fixed 300 set in
        // `tipptabelle`.
        g->setFixedWidth(g->naturalWidth() + 18);
    }
}

// Reads all five settings controls together and hands them to the round in one call. With no
// "Hin-/Rückrunde" button checked, `checkedId` is -1 and `Halbrunden` becomes 0. The interval goes
// in as raw text through `cp`, as in the focus-out handler.
void MeisterDialog::uebernehmen() {
    MeisterRegelwahl w;
    w.Klassen = CheckBox1->isChecked();
    w.Halbrunden = RadioGroup1->checkedId() == 1 ? 1 : 0;
    w.ZaehltZumTag = CheckBox2->isChecked();
    w.Intervall = cp(AlleXTage->text());
    w.Mindestens = RadioButton2->isChecked();
    MeisterRegelnUebernehmen(r_, w);
}

}  // namespace kw::ui
