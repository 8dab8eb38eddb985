/*
 * Builds the rules page in two columns, with points, joker and the tie rule on the left and money
 * on the right, and ties each control to the main window's round. zeige() fills every control from
 * the round's rules. Changes go back into the round through the model's take-over functions,
 * either at once on a click or choice, or when a field or grid loses the focus. After a points
 * grid or some box choices, every view of the window is refreshed. grids_uebernehmen reads the
 * four grids without any focus change.
 */
#include "ui/rules_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/numbers.h"
#include "model/rules_editing.h"
#include "model/tip_closing.h"
#include "ui/focus_events.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"
#include "views/rules_grids.h"

namespace kw::ui {

namespace {

// The money fields and the rule value each one edits.
Cent TTippRegeln::*const kGeldFelder[] = {
    &TTippRegeln::GebuehrProSaison,
    &TTippRegeln::GebuehrProSpieltag,
    &TTippRegeln::AusKasse,
    &TTippRegeln::ProDifferenzPunkt,
};

// The layout that receives the field becomes responsible for it. The width is 54 pixels unless the
// caller gives another.
QLineEdit* feld(const char* name, int breite = 54) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(breite);
    return e;
}

// Besides enabling or disabling the field, this sets its background to white or light grey, so an
// inactive joker value also looks inactive. The text is left as it is.
void grau(QLineEdit* e, bool aktiv) {
    e->setEnabled(aktiv);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, aktiv ? Qt::white : QColor(0xC0, 0xC0, 0xC0));
    e->setPalette(p);
}

// Fits a grid to its whole content. For example, 4 rows with a frame width of 1 give a height of 4
// * kZeilenhoehe + 2 + 2. Without scroll bars, every row must fit, and this height makes them fit.
void passend(GridView* g) {
    g->setFixedWidth(g->naturalWidth() + 2);
    g->setFixedHeight(g->rows() * GridView::kZeilenhoehe + 2 * g->frameWidth() + 2);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

// The page object is a child of `inhalt`, so it is destroyed together with the page widget.
RegelnSeite::RegelnSeite(MainWindow& w, QWidget* inhalt) : QObject(inhalt), w_(w) {
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    spalten->addLayout(links);
    // Every currency label made here is remembered in WaehrungLabels, so waehrung_getippt can
    // change the text of all of them at once.
    auto waehrung_label = [this] {
        auto* l = new QLabel;
        WaehrungLabels << l;
        return l;
    };

    // League points.
    auto* liga = gruppe(QStringLiteral("Liga-Punkte"));
    auto* ll = new QVBoxLayout(liga);
    LigaPunkteGrid = new GridView;
    LigaPunkteGrid->setObjectName(QStringLiteral("LigaPunkteGrid"));
    ll->addWidget(LigaPunkteGrid);
    auto* gleich =
        new QLabel(QStringLiteral("Bei Punktgleichheit entscheidet das bessere Torverhältnis."));
    gleich->setWordWrap(true);
    ll->addWidget(gleich);
    links->addWidget(liga);

    // Tip points with the joker.
    auto* tipp = gruppe(QStringLiteral("Tipp-Punkte"));
    auto* tl = new QVBoxLayout(tipp);
    TippPunkteGrid = new GridView;
    TippPunkteGrid->setObjectName(QStringLiteral("TippPunkteGrid"));
    tl->addWidget(TippPunkteGrid);
    auto* besonder = gruppe(QStringLiteral("Besonderheiten"));
    auto* bl = new QGridLayout(besonder);
    JokerCheck = new QCheckBox(QStringLiteral("Joker"));
    JokerCheck->setObjectName(QStringLiteral("JokerCheck"));
    MultipliziertRadio = new QRadioButton(QStringLiteral("Multipliziert mit"));
    MultipliziertRadio->setObjectName(QStringLiteral("MultipliziertRadio"));
    ErhoehtRadio = new QRadioButton(QStringLiteral("Erhöht um"));
    ErhoehtRadio->setObjectName(QStringLiteral("ErhoehtRadio"));
    // Both are unchecked while the joker is off: in a group that is not
    // exclusive (as radio buttons on their own are) they can be.
    auto* joker_gruppe = new QButtonGroup(this);
    joker_gruppe->setExclusive(false);
    joker_gruppe->addButton(MultipliziertRadio);
    joker_gruppe->addButton(ErhoehtRadio);
    // The joker factor and summand fields are narrower than the money fields.
    FaktorEdit = feld("FaktorEdit", 36);
    SummandEdit = feld("SummandEdit", 36);
    SpezialButton = new QPushButton(QStringLiteral("weitere Spezialregeln"));
    SpezialButton->setObjectName(QStringLiteral("SpezialButton"));
    bl->addWidget(JokerCheck, 0, 0);
    bl->addWidget(MultipliziertRadio, 0, 1);
    bl->addWidget(FaktorEdit, 0, 2);
    bl->addWidget(ErhoehtRadio, 1, 1);
    bl->addWidget(SummandEdit, 1, 2);
    bl->addWidget(SpezialButton, 2, 0, 1, 3);
    AnpfiffCheck = new QCheckBox(QStringLiteral("Tipps nach Anpfiff nicht annehmen"));
    AnpfiffCheck->setObjectName(QStringLiteral("AnpfiffCheck"));
    AnpfiffCheck->setToolTip(QStringLiteral(
        "Formulare, Formular-Skript, Postfach- und Zwischenablage-Import nehmen keinen Tipp für "
        "ein Spiel an, das beim Absenden schon angepfiffen war."));
    bl->addWidget(AnpfiffCheck, 3, 0, 1, 3);
    tl->addWidget(besonder);
    links->addWidget(tipp);

    // Tie rule of the standings.
    auto* platz = gruppe(QStringLiteral("Platzierung der Tipper bei Punktgleichheit"));
    auto* pl = new QVBoxLayout(platz);
    auto* sort_gruppe = new QButtonGroup(this);
    int nr = 0;
    for (const char* t : {"Gleicher Rang", "Höhere Anzahl exakten Tipps entscheidet",
                          "Höhere Anzahl mind. tend. richtiger Tipps entscheidet"}) {
        auto* rb = new QRadioButton(QString::fromUtf8(t));
        rb->setObjectName(QStringLiteral("SortPlatz%1").arg(nr));
        // The button id equals its index in SortPlatzRadios. The id sent by idClicked and the
        // index that zeige checks therefore mean the same rule value, 0, 1 or 2.
        sort_gruppe->addButton(rb, nr++);
        SortPlatzRadios << rb;
        pl->addWidget(rb);
    }
    links->addWidget(platz);
    // The stretch keeps the left groups at the top when the window is taller than they need.
    links->addStretch(1);

    // Money.
    auto* konto = gruppe(QStringLiteral("Konto"));
    auto* kl = new QVBoxLayout(konto);
    auto* wz = new QHBoxLayout;
    wz->addWidget(new QLabel(QStringLiteral("Währungszeichen:")));
    WaehrungEdit = feld("WaehrungEdit", 50);
    wz->addWidget(WaehrungEdit);
    wz->addStretch(1);
    kl->addLayout(wz);

    auto* gebuehr = gruppe(QStringLiteral("Teilnahmegebühren für jeden Tipper"));
    auto* gl = new QGridLayout(gebuehr);
    SaisonEdit = feld("SaisonEdit");
    SpieltagGebuehrEdit = feld("SpieltagGebuehrEdit");
    gl->addWidget(new QLabel(QStringLiteral("pro Saison:")), 0, 0);
    gl->addWidget(SaisonEdit, 0, 1);
    gl->addWidget(waehrung_label(), 0, 2);
    gl->addWidget(new QLabel(QStringLiteral("pro Spieltag:")), 1, 0);
    gl->addWidget(SpieltagGebuehrEdit, 1, 1);
    gl->addWidget(waehrung_label(), 1, 2);
    gl->setColumnStretch(3, 1);
    kl->addWidget(gebuehr);

    auto* punkte = gruppe(QStringLiteral("Bonus/Malus nach Punkten"));
    auto* ql = new QGridLayout(punkte);
    AusKasseEdit = feld("AusKasseEdit");
    ql->addWidget(new QLabel(QStringLiteral("Pro Tipp-Punkt")), 0, 0);
    auto* z0 = new QHBoxLayout;
    z0->addWidget(AusKasseEdit);
    z0->addWidget(waehrung_label());
    z0->addWidget(new QLabel(QStringLiteral("aus der Kasse")));
    z0->addStretch(1);
    ql->addLayout(z0, 0, 1);
    auto* z1a = new QHBoxLayout;
    z1a->addWidget(new QLabel(QStringLiteral("Pro")));
    RichtigBox = new QComboBox;
    RichtigBox->setObjectName(QStringLiteral("RichtigBox"));
    // The item order is the index stored as RichtigKategorie. Index 0 is exact, 1 differential and
    // 2 tendency.
    RichtigBox->addItems(
        {QStringLiteral("exakt"), QStringLiteral("differentiell"), QStringLiteral("tendenziell")});
    z1a->addWidget(RichtigBox);
    z1a->addWidget(new QLabel(QStringLiteral("richtigem Tipp")));
    z1a->addStretch(1);
    ql->addLayout(z1a, 1, 0, 1, 2);
    RichtigEdit = feld("RichtigEdit");
    auto* z1 = new QHBoxLayout;
    z1->addWidget(RichtigEdit);
    z1->addWidget(waehrung_label());
    z1->addWidget(new QLabel(QStringLiteral("aus der Kasse")));
    z1->addStretch(1);
    ql->addLayout(z1, 2, 1);
    ql->addWidget(new QLabel(QStringLiteral("Pro Tipp-Punkt Differenz zahlt der")), 3, 0, 1, 2);
    auto* z2 = new QHBoxLayout;
    z2->addWidget(new QLabel(QStringLiteral("schlechtere Tipper an")));
    EmpfaengerBox = new QComboBox;
    EmpfaengerBox->setObjectName(QStringLiteral("EmpfaengerBox"));
    // Index 0 pays the better tipper and index 1 pays the kitty. This index is stored as
    // DifferenzEmpfaenger.
    EmpfaengerBox->addItems({QStringLiteral("den Besseren"), QStringLiteral("die Kasse")});
    z2->addWidget(EmpfaengerBox);
    z2->addStretch(1);
    ql->addLayout(z2, 4, 0, 1, 2);
    auto* z3 = new QHBoxLayout;
    DifferenzEdit = feld("DifferenzEdit");
    z3->addWidget(DifferenzEdit);
    z3->addWidget(waehrung_label());
    z3->addStretch(1);
    ql->addLayout(z3, 5, 1);
    kl->addWidget(punkte);

    auto* bonus = gruppe(QStringLiteral("Bonus/Malus für Platzierung"));
    auto* bg = new QGridLayout(bonus);
    auto* jeden = new QLabel(QStringLiteral("Verteilung jeden Spieltag"));
    jeden->setWordWrap(true);
    bg->addWidget(jeden, 0, 0, Qt::AlignBottom);
    auto* alle = new QGridLayout;
    alle->addWidget(new QLabel(QStringLiteral("Verteilung alle")), 0, 0);
    IntervallEdit = feld("IntervallEdit", 32);
    alle->addWidget(IntervallEdit, 0, 1);
    alle->addWidget(new QLabel(QStringLiteral("Spieltage")), 1, 0);
    alle->setColumnStretch(2, 1);
    bg->addLayout(alle, 0, 1);
    BonusGrid1 = new GridView;
    BonusGrid1->setObjectName(QStringLiteral("BonusGrid1"));
    BonusGrid2 = new GridView;
    BonusGrid2->setObjectName(QStringLiteral("BonusGrid2"));
    for (GridView* g : {BonusGrid1, BonusGrid2}) {
        // No scroll bars: the cursor keys and the wheel scroll the placements.
        g->setFixedWidth(30 + 91 + 2 * g->frameWidth());
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // At least four rows stay visible. The row stretch below lets both grids take the spare
        // height of the money column.
        g->setMinimumHeight(4 * GridView::kZeilenhoehe);
    }
    bg->addWidget(BonusGrid1, 1, 0);
    bg->addWidget(BonusGrid2, 1, 1);
    auto* geteilt =
        new QLabel(QStringLiteral("Bei mehreren Gleichplatzierten wird entsprechend geteilt."));
    geteilt->setWordWrap(true);
    bg->addWidget(geteilt, 2, 0, 1, 2);
    bg->setRowStretch(1, 1);
    // The placement group takes the spare height of the money column.
    kl->addWidget(bonus, 1);
    // The money column takes the spare width; the left column keeps its natural width.
    spalten->addWidget(konto, 1);

    // Entering a points grid or a joker control counts as a change.
    auto geaendert = [this] { w_.runde().Gespeichert = false; };
    for (QWidget* x : std::initializer_list<QWidget*>{LigaPunkteGrid, TippPunkteGrid, JokerCheck,
                                                      MultipliziertRadio, ErhoehtRadio})
        beim_betreten(x, geaendert);
    // Leaving a grid takes its cells into the round. The points grids then refresh every view,
    // while the bonus grids only rewrite their own cells.
    beim_verlassen(LigaPunkteGrid, [this] { liga_punkte_uebernehmen(); });
    beim_verlassen(TippPunkteGrid, [this] { tipp_punkte_uebernehmen(); });
    beim_verlassen(BonusGrid1, [this] { bonus_uebernehmen(false); });
    beim_verlassen(BonusGrid2, [this] { bonus_uebernehmen(true); });

    // Qt emits clicked only for user actions, not for setChecked. The calls in zeige and
    // joker_anzeigen therefore never come back here.
    connect(JokerCheck, &QCheckBox::clicked, this, [this](bool an) { joker_geklickt(an); });
    connect(MultipliziertRadio, &QRadioButton::clicked, this, [this] { joker_art(true); });
    connect(ErhoehtRadio, &QRadioButton::clicked, this, [this] { joker_art(false); });
    // The factor field passes true and the summand field false. This is the same flag that
    // joker_art receives for the matching radio button.
    beim_verlassen(FaktorEdit, [this] { JokerAusFeld(w_.runde(), true, cp(FaktorEdit->text())); });
    beim_verlassen(SummandEdit,
                   [this] { JokerAusFeld(w_.runde(), false, cp(SummandEdit->text())); });
    connect(AnpfiffCheck, &QCheckBox::clicked, this,
            [this](bool an) { SetzeTippsNachAnpfiffGesperrt(w_.runde(), an); });
    connect(SpezialButton, &QPushButton::clicked, this, [this] {
        w_.fokusSenke();
        w_.SpezialRegelnOeffnen();
    });

    // textEdited fires only while the user types, not on setText, so the labels follow every
    // keystroke. The round itself changes only when the field is left.
    connect(WaehrungEdit, &QLineEdit::textEdited, this,
            [this](const QString& t) { waehrung_getippt(t); });
    beim_verlassen(WaehrungEdit, [this] {
        TTipprunde& r = w_.runde();
        const std::string neu = cp(WaehrungEdit->text());
        // The saved flag is cleared only when the symbol really differs. Tabbing through the field
        // therefore marks nothing as changed.
        if (neu != r.Regeln.Waehrung) {
            r.Regeln.Waehrung = neu;
            r.Gespeichert = false;
        }
    });
    // The number picks the member from kGeldFelder. This order must stay the same as that array
    // and as the field list in zeige.
    const std::pair<QLineEdit*, int> geld[] = {
        {SaisonEdit, 0}, {SpieltagGebuehrEdit, 1}, {AusKasseEdit, 2}, {DifferenzEdit, 3}};
    // The bindings are copied into init-captures, because structured bindings cannot be captured
    // by name before C++20.
    for (auto [e, i] : geld) beim_verlassen(e, [this, e = e, i = i] { geld_verlassen(e, i); });
    beim_verlassen(RichtigEdit, [this] {
        // The field first shows its normalised text, and the value is then read from that text.
        // What stays visible is what went into the round, the same as in geld_verlassen.
        RichtigEdit->setText(qs(GeldFeldNormalisieren(cp(RichtigEdit->text()))));
        SetzeSlot(w_.runde(), Slot::ProRichtigemTipp, GeldFeld(cp(RichtigEdit->text())));
    });
    // activated fires only on the user's choice, not on setCurrentIndex in zeige. Unlike the
    // recipient and the tie rule, the category refreshes no views.
    connect(RichtigBox, &QComboBox::activated, this,
            [this](int i) { SetzeSlot(w_.runde(), Slot::RichtigKategorie, i); });
    connect(EmpfaengerBox, &QComboBox::activated, this, [this](int i) {
        SetzeSlot(w_.runde(), Slot::DifferenzEmpfaenger, i);
        w_.AktualisiereAlleAnsichten();
    });
    beim_verlassen(IntervallEdit, [this] {
        // The field shows the text returned by the take-over, not the text that was typed.
        IntervallEdit->setText(
            qs(BesondererSpieltagUebernehmen(w_.runde(), cp(IntervallEdit->text()))));
    });
    connect(sort_gruppe, &QButtonGroup::idClicked, this, [this](int id) {
        SetzeSlot(w_.runde(), Slot::SortPlatz, id);
        w_.AktualisiereAlleAnsichten();
    });
}

void RegelnSeite::zeige() {
    const TTipprunde& r = w_.runde();
    const TTippRegeln& g = r.Regeln;
    TippPunkteGrid->setGrid(kw::TippPunkteGrid(g, w_.farben()));
    passend(TippPunkteGrid);
    LigaPunkteGrid->setGrid(kw::LigaPunkteGrid(g, w_.farben()));
    passend(LigaPunkteGrid);
    joker_anzeigen();
    AnpfiffCheck->setChecked(TippsNachAnpfiffGesperrt(r));
    WaehrungEdit->setText(qs(g.Waehrung));
    // setText emits no textEdited, so the currency labels and the window's display are updated
    // here explicitly.
    waehrung_getippt(WaehrungEdit->text());
    QLineEdit* geldfelder[] = {SaisonEdit, SpieltagGebuehrEdit, AusKasseEdit, DifferenzEdit};
    for (int i = 0; i < 4; ++i) geldfelder[i]->setText(qs(format_money(g.*kGeldFelder[i])));
    RichtigEdit->setText(qs(format_money(g.ProRichtigemTipp())));
    // Stored values outside a box's range are clamped before display. For example, a
    // RichtigKategorie of 7 shows "tendenziell" and -1 shows "exakt"; the round itself keeps the
    // stored value.
    RichtigBox->setCurrentIndex(std::clamp(g.RichtigKategorie(), 0, 2));
    EmpfaengerBox->setCurrentIndex(std::clamp(g.DifferenzEmpfaenger(), 0, 1));
    const int sort = std::clamp(g.SortPlatz(), 0, 2);
    // In the exclusive group this unchecks the other two buttons. idClicked is not emitted.
    SortPlatzRadios[sort]->setChecked(true);
    // A value of 0 or less shows an empty field.
    IntervallEdit->setText(g.BesondererSpieltag > 0 ? QString::number(g.BesondererSpieltag)
                                                    : QString());
    zeige_bonus();
}

void RegelnSeite::zeige_bonus() {
    BonusGrid1->setGrid(kw::BonusGrid(w_.runde(), false, w_.farben()));
    BonusGrid2->setGrid(kw::BonusGrid(w_.runde(), true, w_.farben()));
}

// Joker encodes its kind in the sign. 0 is off, a negative value multiplies by its absolute value,
// and a positive value adds itself. For example, -2 checks "Multipliziert mit" with factor 2, and
// 3 checks "Erhöht um" with summand 3.
void RegelnSeite::joker_anzeigen() {
    const int32_t j = w_.runde().Regeln.Joker;
    JokerCheck->setChecked(j != 0);
    MultipliziertRadio->setEnabled(j != 0);
    ErhoehtRadio->setEnabled(j != 0);
    MultipliziertRadio->setChecked(j < 0);
    ErhoehtRadio->setChecked(j > 0);
    // The value is widened before negation, so the most negative int32 value does not overflow.
    FaktorEdit->setText(j < 0 ? QString::number(-static_cast<int64_t>(j)) : QString());
    SummandEdit->setText(j > 0 ? QString::number(j) : QString());
    grau(FaktorEdit, j < 0);
    grau(SummandEdit, j > 0);
}

// Switching on leaves the round untouched and leaves both kinds unchecked until one is chosen.
// Switching off clears Joker at once and marks the round as unsaved.
void RegelnSeite::joker_geklickt(bool an) {
    MultipliziertRadio->setEnabled(an);
    ErhoehtRadio->setEnabled(an);
    MultipliziertRadio->setChecked(false);
    ErhoehtRadio->setChecked(false);
    grau(FaktorEdit, false);
    grau(SummandEdit, false);
    if (!an) {
        w_.runde().Regeln.Joker = 0;
        w_.runde().Gespeichert = false;
    }
}

// Radio exclusivity is kept by hand, because the joker group is not exclusive. The chosen field is
// emptied, and the round's Joker changes only when that field is left.
void RegelnSeite::joker_art(bool multiplizieren) {
    MultipliziertRadio->setChecked(multiplizieren);
    ErhoehtRadio->setChecked(!multiplizieren);
    QLineEdit* an = multiplizieren ? FaktorEdit : SummandEdit;
    QLineEdit* aus = multiplizieren ? SummandEdit : FaktorEdit;
    grau(an, true);
    an->clear();
    grau(aus, false);
}

void RegelnSeite::liga_punkte_lesen() {
    // The three values come from cells (1,1), (1,2) and (1,3) and are passed as raw texts.
    LigaPunkteUebernehmen(w_.runde(), {LigaPunkteGrid->text(1, 1), LigaPunkteGrid->text(1, 2),
                                       LigaPunkteGrid->text(1, 3)});
}

void RegelnSeite::tipp_punkte_lesen() {
    std::array<std::array<std::string, 3>, 3> z;
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a < 3; ++a)
            z[static_cast<std::size_t>(k)][static_cast<std::size_t>(a)] =
                TippPunkteGrid->text(k + 1, a + 1);
    TippPunkteUebernehmen(w_.runde(), z);
}

void RegelnSeite::liga_punkte_uebernehmen() {
    liga_punkte_lesen();
    w_.AktualisiereAlleAnsichten();
}

void RegelnSeite::tipp_punkte_uebernehmen() {
    tipp_punkte_lesen();
    w_.AktualisiereAlleAnsichten();
}

void RegelnSeite::bonus_uebernehmen(bool besonderer) {
    GridView* g = besonderer ? BonusGrid2 : BonusGrid1;
    std::vector<std::string> zellen;
    // Every row from 1 on contributes its column-1 text, in row order.
    for (int r = 1; r < g->rows(); ++r) zellen.push_back(g->text(r, 1));
    const auto m = BonusUebernehmen(w_.runde(), besonderer, zellen);
    // After the call the texts are written back into the grid, so it shows them as they stand once
    // BonusUebernehmen has returned.
    for (std::size_t i = 0; i < zellen.size(); ++i)
        g->setText(static_cast<int>(i) + 1, 1, zellen[i]);
    // A message from the take-over is shown only after the grid has been rewritten.
    if (m) w_.meldungen().fehler(meldungstext(*m));
}

void RegelnSeite::geld_verlassen(QLineEdit* e, int i) {
    e->setText(qs(GeldFeldNormalisieren(cp(e->text()))));
    // `i` indexes kGeldFelder, so the value goes to the rule member belonging to this field.
    SetzeGeld(w_.runde(), kGeldFelder[i], GeldFeld(cp(e->text())));
}

void RegelnSeite::waehrung_getippt(const QString& text) {
    for (QLabel* l : WaehrungLabels) l->setText(text);
    w_.WaehrungAnzeigen(text);
}

// The points grids are read without refreshing the views. The bonus grids are taken over just as
// their focus-leave does it, messages included.
void RegelnSeite::grids_uebernehmen() {
    liga_punkte_lesen();
    tipp_punkte_lesen();
    bonus_uebernehmen(false);
    bonus_uebernehmen(true);
}

}  // namespace kw::ui
