/*
 * Builds the homepage generator dialog from the round and the settings. One tab holds the titles,
 * message box, page layout, page switches and matchday ranges; a second tab holds the HTML of an
 * own navigation menu. The widgets start from the settings. uebernehmen writes them back on OK;
 * standardMenue writes the switches back, and the constructor clears the table-tip switches, even
 * if the dialog is then cancelled. The layout buttons and the own-menu switch decide which
 * switches and tabs show. auswahl gives the chosen matchdays to the caller afterwards.
 */
#include "ui/homepage_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/schedule.h"
#include "ui/dialog_controls.h"
#include "ui/qt_text.h"
#include "web/block_frame.h"

namespace kw::ui {

namespace {

// The box lists 1 to anzahl, each at index day - 1. The start day is clamped: with 34 days, 0
// picks 1 and 40 picks 34. Callers pass anzahl of at least 1, so the clamp has valid bounds.
QComboBox* tagesbox(const char* name, int anzahl, int tag) {
    auto* b = new QComboBox;
    b->setObjectName(QString::fromLatin1(name));
    for (int d = 1; d <= anzahl; ++d) b->addItem(QString::number(d));
    b->setCurrentIndex(std::clamp(tag, 1, anzahl) - 1);
    return b;
}

int tag_von(const QComboBox* b) {
    // The reverse of tagesbox: index 0 is day 1.
    return b->currentIndex() + 1;
}

QString zeilen_text(const std::vector<std::string>& zeilen) {
    QStringList l;
    for (const std::string& z : zeilen) l << qs(z);
    return l.join(QChar('\n'));
}

// The memo's lines, at most `n`.
std::vector<std::string> zeilen_von(const QPlainTextEdit* memo, int n) {
    std::vector<std::string> z;
    const QString text = memo->toPlainText();
    // Empty text gives no lines; splitting it would give one empty line.
    if (text.isEmpty()) return z;
    for (const QString& zeile : text.split(QChar('\n'))) {
        // Lines past n are dropped; with n 40, a text of 45 lines keeps the first 40.
        if (static_cast<int>(z.size()) >= n) break;
        z.push_back(cp(zeile));
    }
    return z;
}

}  // namespace

HomepageGeneratorDialog::HomepageGeneratorDialog(const TTipprunde& r, TEinstellungen& e,
                                                 QWidget* parent)
    : QDialog(parent), e_(e) {
    setObjectName(QStringLiteral("HomePageGenDialog"));
    setWindowTitle(QStringLiteral("Homepage-Generator"));
    const HomepageAuswahl start = HomepageAuswahlStart(r);
    // At least one matchday, so every day box has an item.
    const int anzahl = std::max(1, AnzahlSpieltage(r));
    const bool tabellentipps = TabellentippsInGebrauch(r);
    // When no table tips are in use, both switches are cleared in the settings at once, before OK
    // or Cancel, and their boxes are hidden further down.
    if (!tabellentipps) {
        e.TipTable = false;
        e.TipTableForm = false;
    }

    auto* l = new QVBoxLayout(this);
    Seiten = new QTabWidget;
    Seiten->setObjectName(QStringLiteral("Seiten"));
    l->addWidget(Seiten);

    // ---- The first page: texts, structure, pages ----
    auto* haupt = new QWidget;
    auto* hl = new QVBoxLayout(haupt);
    auto* titel = new QGroupBox(QStringLiteral("Homepage-Titel"));
    auto* tl = new QVBoxLayout(titel);
    HomeTitel = new QLineEdit(qs(e.HPTitle));
    HomeTitel->setObjectName(QStringLiteral("HomeTitel"));
    tl->addWidget(HomeTitel);
    hl->addWidget(titel);
    auto* begruessung = new QHBoxLayout;
    begruessung->addWidget(new QLabel(u("Begrüßungstext:")));
    BegrEdit = new QLineEdit(qs(e.HPWelcome));
    BegrEdit->setObjectName(QStringLiteral("BegrEdit"));
    begruessung->addWidget(BegrEdit);
    hl->addLayout(begruessung);
    hl->addWidget(new QLabel(
        u("Mitteilungskasten (max. 40 Zeilen, HTML-Code mit Einschränkungen erlaubt):")));
    MitteilungMemo = new QPlainTextEdit(zeilen_text(e.Memo));
    MitteilungMemo->setObjectName(QStringLiteral("MitteilungMemo"));
    MitteilungMemo->setFixedHeight(110);
    hl->addWidget(MitteilungMemo);

    auto* struktur = new QGroupBox(QStringLiteral("Seitenstruktur"));
    struktur->setObjectName(QStringLiteral("LayoutGroup"));
    auto* sl = new QHBoxLayout(struktur);
    Rahmen = new QRadioButton(QStringLiteral("Rahmen"));
    Rahmen->setObjectName(QStringLiteral("Rahmen"));
    BlockElemente = new QRadioButton(QStringLiteral("Block-Elemente"));
    BlockElemente->setObjectName(QStringLiteral("BlockElemente"));
    sl->addWidget(Rahmen);
    sl->addWidget(BlockElemente);
    sl->addStretch(1);
    hl->addWidget(struktur);

    CheckBox1 = schalter("CheckBox1", "Startseite", e.StartPage);
    CheckBox13 = schalter("CheckBox13", "Anmeldung", e.Registration);
    CheckBox2 = schalter("CheckBox2", "Tipper (mit Links zu Tipperstatistiken)", e.Tipper);
    CheckBox3 = schalter("CheckBox3", "Tippabgabe", e.TipSubmit);
    CheckBox10 = schalter("CheckBox10", "mit Statistikinfos", e.FormInfo);
    CheckBox10->setToolTip(
        u("Zeigt auf Wunsch ein Popup-Fenster mit Statistikinfos zu jeder Begegnung"));
    Tabellentippformulare =
        schalter("Tabellentippformulare", "Tabellentippformulare", e.TipTableForm);
    CheckBox4 = schalter("CheckBox4", "Aktueller Spieltag", e.CurrentDay);
    CheckBox5 = schalter("CheckBox5", "Auswertungen", e.Summary);
    CheckBox9 = schalter("CheckBox9", "Tabellentippauswertung", e.TipTable);
    CheckBox6 = schalter("CheckBox6", "Saisonüberblick", e.Season);
    CheckBox7 =
        schalter("CheckBox7", "Tippertabelle (mit Links zu Tipperstatistiken)", e.TipperTable);
    CheckBox8 = schalter("CheckBox8", "Ligatabelle (mit Links zu Teamstatistiken)", e.LeagueTable);
    CheckBox12 = schalter("CheckBox12", "Impressum", e.Impressum);
    NoMoneyCheck = schalter("NoMoneyCheck", "Export der Konto-Spalten unterdrücken", e.NoAccount);
    StyleNewCheck =
        schalter("StyleNewCheck", "Existierende Stylesheets überschreiben", e.NewStyleSheet);
    // Overwriting stylesheets can only be switched when stylesheets are on; the dialog does not
    // change that setting.
    StyleNewCheck->setEnabled(e.StyleSheet);
    CheckBox14 = schalter("CheckBox14", "Export ohne HTML-Kopf- und Fußzeilen (nur Experten!)",
                          e.NoHeadFooter);
    CheckBox11 = schalter("CheckBox11", "Eigenes Navigationsmenü", e.OwnMenu);
    Tabellentippformulare->setVisible(tabellentipps);
    CheckBox9->setVisible(tabellentipps);

    // The matchday boxes start from HomepageAuswahlStart for the round, not from the settings.
    VonBox1 = tagesbox("VonBox1", anzahl, start.Aktuell);
    ComboBox1 = tagesbox("ComboBox1", anzahl, start.AuswertungVon);
    ComboBox2 = tagesbox("ComboBox2", anzahl, start.AuswertungBis);
    ComboBox3 = tagesbox("ComboBox3", anzahl, start.FormVon);
    ComboBox4 = tagesbox("ComboBox4", anzahl, start.FormBis);

    auto* elemente = new QGroupBox(QStringLiteral("Homepage-Elemente"));
    auto* g = new QGridLayout(elemente);
    int zeile = 0;
    // Lays one switch on a row with its matchdays. With bis it adds a label and a from and to box;
    // without it, an empty label and one box.
    const auto bereich = [&](QCheckBox* c, QComboBox* von, QComboBox* bis) {
        g->addWidget(c, zeile, 0);
        g->addWidget(new QLabel(bis ? QStringLiteral("Spieltage von:") : QString()), zeile, 1);
        g->addWidget(von, zeile, 2);
        if (bis) {
            g->addWidget(new QLabel(QStringLiteral("bis:")), zeile, 3);
            g->addWidget(bis, zeile, 4);
        }
        ++zeile;
    };
    // These switches take the whole row, across all five grid columns.
    for (QCheckBox* c : {CheckBox1, CheckBox13, CheckBox2}) g->addWidget(c, zeile++, 0, 1, 5);
    bereich(CheckBox3, ComboBox3, ComboBox4);
    for (QCheckBox* c : {CheckBox10, Tabellentippformulare})
        g->addWidget(c, zeile++, 0, 1, 5, Qt::AlignLeft);
    bereich(CheckBox4, VonBox1, nullptr);
    bereich(CheckBox5, ComboBox1, ComboBox2);
    for (QCheckBox* c : {CheckBox9, CheckBox6, CheckBox7, CheckBox8, CheckBox12})
        g->addWidget(c, zeile++, 0, 1, 5);
    // Indented as sub-options of Tippabgabe above them.
    CheckBox10->setContentsMargins(20, 0, 0, 0);
    Tabellentippformulare->setContentsMargins(20, 0, 0, 0);
    hl->addWidget(elemente);
    for (QCheckBox* c : {NoMoneyCheck, StyleNewCheck, CheckBox14, CheckBox11}) hl->addWidget(c);
    Seiten->addTab(haupt, QStringLiteral("Homepage"));

    // ---- The own menu ----
    auto* menue = new QWidget;
    auto* ml = new QVBoxLayout(menue);
    ml->addWidget(
        new QLabel(u("Hier können Sie Ihren eigenen HTML-Code für das "
                     "Navigationsmenü einfügen (max. 100 Zeilen).")));
    ml->addWidget(
        new QLabel(u("Nachträgliche Änderungen an den Homepage-Elementen werden nicht "
                     "übernommen!")));
    MenueMemo = new QPlainTextEdit(zeilen_text(e.Menu));
    MenueMemo->setObjectName(QStringLiteral("MenueMemo"));
    ml->addWidget(MenueMemo);
    SpeedButton1 = new QPushButton(u("Auf Standard zurücksetzen"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    ml->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    // The tab index is kept to show and hide the menu tab later.
    menue_seite_ = Seiten->addTab(menue, u("Eigenes Navigationsmenü"));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    auto* hilfe_knopf = knoepfe->addButton(QStringLiteral("Hilfe"), QDialogButtonBox::HelpRole);
    hilfe_knopf->setObjectName(QStringLiteral("Button1"));
    l->addWidget(knoepfe);

    // OK writes every widget into the settings before closing; Cancel writes nothing here.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        uebernehmen();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(hilfe_knopf, &QPushButton::clicked, this, &HomepageGeneratorDialog::hilfe);
    connect(Rahmen, &QRadioButton::clicked, this, [this] { layoutGewaehlt(); });
    connect(BlockElemente, &QRadioButton::clicked, this, [this] { layoutGewaehlt(); });
    connect(CheckBox11, &QCheckBox::clicked, this, [this](bool an) { eigenesMenueGeklickt(an); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { standardMenue(); });

    (e.LayoutInt == TEinstellungen::Rahmen ? Rahmen : BlockElemente)->setChecked(true);
    // setChecked does not emit clicked, so the layout's dependent widgets are set by hand.
    layoutGewaehlt();
    Seiten->setCurrentIndex(0);
}

void HomepageGeneratorDialog::layoutGewaehlt() {
    const bool block = BlockElemente->isChecked();
    // The block structure's start page is "index.html" itself.
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(!block);
    CheckBox11->setVisible(block);
    // The menu tab shows only in the block layout with the own-menu switch on. The switch keeps
    // its state while hidden, and schalterUebernehmen stores it.
    Seiten->setTabVisible(menue_seite_, block && CheckBox11->isChecked());
}

void HomepageGeneratorDialog::eigenesMenueGeklickt(bool an) {
    Seiten->setTabVisible(menue_seite_, an);
    // The first time it is switched on with no stored menu and an empty box, the default is filled
    // in; an existing menu is kept.
    if (an && e_.Menu.empty() && MenueMemo->toPlainText().isEmpty()) standardMenue();
}

void HomepageGeneratorDialog::schalterUebernehmen() {
    e_.StartPage = CheckBox1->isChecked();
    e_.Registration = CheckBox13->isChecked();
    e_.Tipper = CheckBox2->isChecked();
    e_.TipSubmit = CheckBox3->isChecked();
    e_.FormInfo = CheckBox10->isChecked();
    e_.TipTableForm = Tabellentippformulare->isChecked();
    e_.CurrentDay = CheckBox4->isChecked();
    e_.Summary = CheckBox5->isChecked();
    e_.TipTable = CheckBox9->isChecked();
    e_.Season = CheckBox6->isChecked();
    e_.TipperTable = CheckBox7->isChecked();
    e_.LeagueTable = CheckBox8->isChecked();
    e_.Impressum = CheckBox12->isChecked();
    e_.NoAccount = NoMoneyCheck->isChecked();
    e_.NoHeadFooter = CheckBox14->isChecked();
    e_.OwnMenu = CheckBox11->isChecked();
    e_.NewStyleSheet = StyleNewCheck->isChecked();
    e_.LayoutInt = Rahmen->isChecked() ? TEinstellungen::Rahmen : TEinstellungen::BlockElemente;
}

void HomepageGeneratorDialog::standardMenue() {
    // The default takes the boxes as they stand.
    schalterUebernehmen();
    MenueMemo->setPlainText(zeilen_text(EigenesMenueVorlage(e_, tag_von(VonBox1))));
}

void HomepageGeneratorDialog::uebernehmen() {
    e_.HPTitle = cp(HomeTitel->text());
    e_.HPWelcome = cp(BegrEdit->text());
    schalterUebernehmen();
    // The message box and menu are cut to their line limits.
    e_.Memo = zeilen_von(MitteilungMemo, TEinstellungen::kMaxMemo);
    e_.Menu = zeilen_von(MenueMemo, TEinstellungen::kMaxMenu);
}

HomepageAuswahl HomepageGeneratorDialog::auswahl() const {
    HomepageAuswahl a;
    a.Aktuell = tag_von(VonBox1);
    a.AuswertungVon = tag_von(ComboBox1);
    a.AuswertungBis = tag_von(ComboBox2);
    a.FormVon = tag_von(ComboBox3);
    // The form range never ends before it starts: from 10 to 7 gives 10 to 10. The evaluation
    // range is not adjusted.
    a.FormBis = std::max(a.FormVon, tag_von(ComboBox4));
    return a;
}

bool HomepageGeneratorDialog::menueSichtbar() const {
    // The tab's visibility follows the layout and the own-menu switch.
    return Seiten->isTabVisible(menue_seite_);
}

}  // namespace kw::ui
