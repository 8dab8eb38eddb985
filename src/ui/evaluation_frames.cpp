#include "ui/evaluation_frames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/navigation.h"
#include "model/schedule.h"
#include "ui/main_window.h"
#include "ui/page_frame.h"
#include "ui/qt_text.h"

namespace kw::ui {

void fuelle_spieltage(QComboBox* box, int n, int auswahl) {
    const QSignalBlocker still(box);
    box->clear();
    for (int d = 1; d <= n; ++d) box->addItem(QString::number(d));
    box->setCurrentIndex(auswahl >= 1 && auswahl <= n ? auswahl - 1 : -1);
}

Zeitraum::Zeitraum(QWidget* parent) : QGroupBox(QStringLiteral("Auswertungszeitraum"), parent) {
    auto* z = new QHBoxLayout(this);
    VonBox = new QComboBox;
    BisBox = new QComboBox;
    for (QComboBox* b : {VonBox, BisBox}) b->setMinimumWidth(50);
    z->addWidget(new QLabel(QStringLiteral("von")));
    z->addWidget(VonBox);
    z->addWidget(new QLabel(QStringLiteral("bis")));
    z->addWidget(BisBox);
    z->addWidget(new QLabel(QStringLiteral("Spieltage:")));
    z->addStretch(1);
    connect(VonBox, &QComboBox::activated, this, [this](int i) { emit vonGewaehlt(i + 1); });
    connect(BisBox, &QComboBox::activated, this, [this](int i) { emit bisGewaehlt(i + 1); });
}

void Zeitraum::fuellen(int n, int von, int bis) {
    fuelle_spieltage(VonBox, n, von);
    fuelle_spieltage(BisBox, n, bis);
}

namespace {

QVBoxLayout* spalte(QWidget* seite) {
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

QPushButton* knopf(const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QComboBox* box(const char* name, int breite) {
    auto* b = new QComboBox;
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(breite);
    return b;
}

}  // namespace

AuswertungsSeiten::AuswertungsSeiten(MainWindow& w, QWidget* ergebnisse, QWidget* ligatabelle,
                                     QWidget* tipprunde, QWidget* tipptabellen, QWidget* spieltag,
                                     QWidget* saison)
    : QObject(ergebnisse), w_(w) {
    // Ergebnisse+Tipps: matchday and tipper.
    {
        auto* l = spalte(ergebnisse);
        auto* g = gruppe(QStringLiteral("Spielpaarungen"));
        auto* gl = new QGridLayout(g);
        ErgebnisSpieltagBox = box("ErgebnisSpieltagBox", 60);
        ErgebnisZurueckButton = knopf("Spieltag zurück", "ErgebnisZurueckButton");
        ErgebnisVorButton = knopf("Spieltag vor", "ErgebnisVorButton");
        ErgebnisTipperBox = box("ErgebnisTipperBox", 160);
        TipperZurueckButton = knopf("Tipper zurück", "TipperZurueckButton");
        TipperVorButton = knopf("Tipper vor", "TipperVorButton");
        gl->addWidget(new QLabel(QStringLiteral("Spieltag:")), 0, 0);
        gl->addWidget(ErgebnisSpieltagBox, 0, 1);
        gl->addWidget(ErgebnisZurueckButton, 0, 2);
        gl->addWidget(ErgebnisVorButton, 0, 3);
        gl->addWidget(new QLabel(QStringLiteral("Tipper:")), 1, 0);
        gl->addWidget(ErgebnisTipperBox, 1, 1);
        gl->addWidget(TipperZurueckButton, 1, 2);
        gl->addWidget(TipperVorButton, 1, 3);
        gl->setColumnStretch(4, 1);
        l->addWidget(g);
        l->addStretch(1);
    }
    // Ligatabelle.
    {
        auto* l = spalte(ligatabelle);
        LigaZeitraum = new Zeitraum;
        LigaZeitraum->setObjectName(QStringLiteral("LigaZeitraum"));
        l->addWidget(LigaZeitraum);
        auto* stat = gruppe(QStringLiteral("Statistik"));
        auto* sl = new QHBoxLayout(stat);
        sl->addWidget(new QLabel(QStringLiteral("Team:")));
        TeamBox = box("TeamBox", 180);
        sl->addWidget(TeamBox);
        sl->addStretch(1);
        l->addWidget(stat);
        l->addStretch(1);
    }
    // Tipprunde.
    {
        auto* l = spalte(tipprunde);
        TipprundeZeitraum = new Zeitraum;
        TipprundeZeitraum->setObjectName(QStringLiteral("TipprundeZeitraum"));
        l->addWidget(TipprundeZeitraum);
        auto* kasse = new QHBoxLayout;
        kasse->addWidget(new QLabel(QStringLiteral("Kassenstand:")));
        KassenStandEdit = new QLineEdit;
        KassenStandEdit->setObjectName(QStringLiteral("KassenStandEdit"));
        KassenStandEdit->setReadOnly(true);
        KassenStandEdit->setFixedWidth(80);
        kasse->addWidget(KassenStandEdit);
        KassenWaehrung = new QLabel;
        kasse->addWidget(KassenWaehrung);
        kasse->addStretch(1);
        l->addLayout(kasse);
        auto* stat = gruppe(QStringLiteral("Allgemeine Tipper-Statistik"));
        auto* sl = new QHBoxLayout(stat);
        sl->addWidget(new QLabel(QStringLiteral("Tipper:")));
        TipprundeTipperBox = box("TipprundeTipperBox", 180);
        sl->addWidget(TipprundeTipperBox);
        sl->addStretch(1);
        l->addWidget(stat);
        l->addStretch(1);
    }
    // Tipptabellen.
    {
        auto* l = spalte(tipptabellen);
        TipptabellenZeitraum = new Zeitraum;
        TipptabellenZeitraum->setObjectName(QStringLiteral("TipptabellenZeitraum"));
        l->addWidget(TipptabellenZeitraum);
        auto* g = gruppe(QStringLiteral("Tipper"));
        auto* gl = new QHBoxLayout(g);
        TipptabellenTipperBox = box("TipptabellenTipperBox", 180);
        gl->addWidget(TipptabellenTipperBox);
        gl->addStretch(1);
        l->addWidget(g);
        auto* bem = gruppe(QStringLiteral("Bemerkung"));
        auto* bl = new QVBoxLayout(bem);
        auto* text = new QLabel(QStringLiteral(
            "Die Zahl in Klammern der Tipp-Ligatabelle gibt die Platzierung eines Teams in der "
            "echten Ligatabelle an."));
        text->setWordWrap(true);
        bl->addWidget(text);
        l->addWidget(bem);
        l->addStretch(1);
    }
    // Spieltagübersicht.
    {
        auto* l = spalte(spieltag);
        UebersichtZeitraum = new Zeitraum;
        UebersichtZeitraum->setObjectName(QStringLiteral("UebersichtZeitraum"));
        l->addWidget(UebersichtZeitraum);
        auto* g = gruppe(QStringLiteral("Angezeigter Spieltag"));
        auto* gl = new QHBoxLayout(g);
        gl->addWidget(new QLabel(QStringLiteral("Spieltag:")));
        UebersichtSpieltagBox = box("UebersichtSpieltagBox", 60);
        gl->addWidget(UebersichtSpieltagBox);
        UebersichtZurueckButton = knopf("Spieltag zurück", "UebersichtZurueckButton");
        UebersichtVorButton = knopf("Spieltag vor", "UebersichtVorButton");
        gl->addWidget(UebersichtZurueckButton);
        gl->addWidget(UebersichtVorButton);
        gl->addStretch(1);
        l->addWidget(g);
        l->addStretch(1);
    }
    // Saisonübersicht.
    {
        auto* l = spalte(saison);
        SaisonZeitraum = new Zeitraum;
        SaisonZeitraum->setObjectName(QStringLiteral("SaisonZeitraum"));
        l->addWidget(SaisonZeitraum);
        l->addStretch(1);
    }

    // The league range.
    connect(LigaZeitraum, &Zeitraum::vonGewaehlt, this, [this](int d) {
        WaehleVon(w_.runde(), Bereich::Liga, d);
        w_.AktualisiereAuswertung();
    });
    connect(LigaZeitraum, &Zeitraum::bisGewaehlt, this, [this](int d) {
        WaehleBis(w_.runde(), Bereich::Liga, d);
        w_.AktualisiereAuswertung();
    });
    // The four pairs of the standings range.
    tipper_bereich(TipprundeZeitraum, false);
    tipper_bereich(TipptabellenZeitraum, true);
    tipper_bereich(UebersichtZeitraum, true);
    tipper_bereich(SaisonZeitraum, true);

    // Matchday and tipper of the results page.
    connect(ErgebnisSpieltagBox, &QComboBox::activated, this,
            [this](int i) { ergebnis_tag(i + 1); });
    connect(ErgebnisVorButton, &QPushButton::clicked, this, [this] {
        ErgebnisseSpieltagVor(w_.runde());
        ergebnis_tag(w_.runde().AktuellerSpieltag);
    });
    connect(ErgebnisZurueckButton, &QPushButton::clicked, this, [this] {
        ErgebnisseSpieltagZurueck(w_.runde());
        ergebnis_tag(w_.runde().AktuellerSpieltag);
    });
    connect(ErgebnisTipperBox, &QComboBox::activated, this, [this](int i) { tipper_wahl(i - 1); });
    connect(TipperVorButton, &QPushButton::clicked, this,
            [this] { tipper_wahl(NaechsterTipper(w_.runde(), w_.AktuellerTipper)); });
    connect(TipperZurueckButton, &QPushButton::clicked, this,
            [this] { tipper_wahl(VorigerTipper(w_.runde(), w_.AktuellerTipper)); });

    // Matchday of the overview, within the standings range.
    connect(UebersichtSpieltagBox, &QComboBox::activated, this, [this](int i) {
        w_.runde().AktuellerSpieltag = i + 1;
        BauePaarungen(w_.runde(), i + 1);
        w_.ZeigeErgebnisseUndTipps();
        w_.ZeigeUebersichten();
    });
    connect(UebersichtVorButton, &QPushButton::clicked, this, [this] {
        UebersichtSpieltagVor(w_.runde());
        w_.AktualisiereAuswertung();
    });
    connect(UebersichtZurueckButton, &QPushButton::clicked, this, [this] {
        UebersichtSpieltagZurueck(w_.runde());
        w_.AktualisiereAuswertung();
    });
}

void AuswertungsSeiten::tipper_bereich(Zeitraum* z, bool ergebnisse_neu) {
    connect(z, &Zeitraum::vonGewaehlt, this, [this, ergebnisse_neu](int d) {
        WaehleVon(w_.runde(), Bereich::Tipper, d);
        if (ergebnisse_neu) w_.ZeigeErgebnisseUndTipps();
        w_.AktualisiereAuswertung();
    });
    connect(z, &Zeitraum::bisGewaehlt, this, [this, ergebnisse_neu](int d) {
        WaehleBis(w_.runde(), Bereich::Tipper, d);
        if (ergebnisse_neu) w_.ZeigeErgebnisseUndTipps();
        w_.AktualisiereAuswertung();
    });
}

void AuswertungsSeiten::ergebnis_tag(int d) {
    TTipprunde& r = w_.runde();
    r.AktuellerSpieltag = d;
    BauePaarungen(r, d);
    w_.ZeigeErgebnisseUndTipps();
    w_.ZeigeUebersichten();
    ErgebnisVorButton->setEnabled(ErgebnisseVorMoeglich(r));
}

void AuswertungsSeiten::tipper_wahl(int t) {
    w_.AktuellerTipper = t;
    w_.ZeigeErgebnisseUndTipps();
}

void AuswertungsSeiten::zeitraum_fuellen(int n) {
    const TTipprunde& r = w_.runde();
    LigaZeitraum->fuellen(n, r.LigaVon, r.LigaBis);
    for (Zeitraum* z :
         {TipprundeZeitraum, TipptabellenZeitraum, UebersichtZeitraum, SaisonZeitraum})
        z->fuellen(n, r.TipperVon, r.TipperBis);
    fuelle_spieltage(ErgebnisSpieltagBox, n, r.AktuellerSpieltag);
    fuelle_spieltage(UebersichtSpieltagBox, n, r.AktuellerSpieltag);
}

void AuswertungsSeiten::spieltag_zeigen() {
    const int d = w_.runde().AktuellerSpieltag;
    for (QComboBox* b : {ErgebnisSpieltagBox, UebersichtSpieltagBox}) {
        const QSignalBlocker still(b);
        b->setCurrentIndex(d >= 1 && d <= b->count() ? d - 1 : -1);
    }
}

void AuswertungsSeiten::tipper_boxen_fuellen() {
    const TTipprunde& r = w_.runde();
    QStringList namen;
    for (int i = 0; i < r.anzahl_tipper(); ++i) namen << qs(r.tipper(i).Name);
    const int aktuell = w_.AktuellerTipper + 1;
    auto fuellen = [&](QComboBox* b, const QString& erster, int auswahl) {
        const QSignalBlocker still(b);
        b->clear();
        b->addItem(erster);
        b->addItems(namen);
        b->setCurrentIndex(auswahl < b->count() ? auswahl : 0);
    };
    fuellen(ErgebnisTipperBox, qs(r.Rundenname), aktuell);
    fuellen(TipprundeTipperBox, QStringLiteral("Tipp-Gemeinschaft"), aktuell);
    fuellen(TipptabellenTipperBox, QStringLiteral("Tipp-Gemeinschaft"), aktuell);
}

void AuswertungsSeiten::team_box_fuellen() {
    const TTipprunde& r = w_.runde();
    const QSignalBlocker still(TeamBox);
    TeamBox->clear();
    TeamBox->addItem(qs(r.Rundenname));
    for (int i = 0; i < r.anzahl_teams(); ++i) TeamBox->addItem(qs(r.team(i).Name));
    TeamBox->setCurrentIndex(0);
}

void AuswertungsSeiten::kasse_zeigen() {
    KassenStandEdit->setText(qs(format_money(w_.runde().Kasse)));
}

void AuswertungsSeiten::waehrung_zeigen(const QString& text) {
    KassenWaehrung->setText(text);
}

}  // namespace kw::ui
