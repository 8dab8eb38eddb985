/*
 * Fetches a league season's schedule and results from OpenLigaDB, shows the changes they would
 * make to the round, and applies them on "Übernehmen". abrufen stores the edited settings, loads
 * the plan into plan_ and calls plane. plane matches the plan against the round using the manual
 * team pairings in von_hand_, fills the change log and decides whether the plan can be applied.
 * When teams stay unmatched, zeige_zuordnung offers a combo box per team; every choice updates
 * von_hand_ and runs plane again. A new fetch clears plan_ and von_hand_, and uebernehmen applies
 * only what plane last approved in abgleich_.
 */
#include "ui/openligadb_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/error.h"
#include "net/certificate_trust.h"
#include "net/http_download.h"
#include "net/internet_settings.h"
#include "net/openligadb.h"
#include "ui/account_fields.h"
#include "ui/background_work.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace kw::ui {

OpenLigaDBDialog::OpenLigaDBDialog(TTipprunde& runde, TEinstellungen& einstellungen,
                                   SettingsStore& store, Meldungen& meldungen, QWidget* parent)
    : QDialog(parent),
      runde_(runde),
      einstellungen_(einstellungen),
      store_(store),
      meldungen_(meldungen) {
    setWindowTitle(QStringLiteral("Spielplan und Ergebnisse (OpenLigaDB)"));
    // Runs before OpenLigaDBAbrufFuer reads einstellungen_, so the fields start from the stored
    // options.
    LiesInternetoptionen(store_, einstellungen_);
    // The round's own league and season first: it was set up from them.
    const OpenLigaDBAbruf abruf = OpenLigaDBAbrufFuer(runde_, einstellungen_);
    liga_ = new QLineEdit(qs(abruf.Liga));
    liga_->setObjectName(QStringLiteral("LigaEdit"));
    liga_->setToolTip(QStringLiteral("Kürzel der Liga bei OpenLigaDB, z.B. bl1, bl2, bl3"));
    saison_ = new QSpinBox;
    saison_->setObjectName(QStringLiteral("SaisonEdit"));
    // QSpinBox clamps setValue to this range, so a season outside 1900 to 2100 shows as the
    // nearest bound.
    saison_->setRange(1900, 2100);
    saison_->setValue(abruf.Saison);
    saison_->setToolTip(QStringLiteral("Jahr, in dem die Saison beginnt"));
    adresse_ = new QLineEdit(qs(abruf.Basis));
    adresse_->setObjectName(QStringLiteral("AdresseEdit"));
    abrufen_ = new QPushButton(QStringLiteral("&Abrufen"));
    abrufen_->setObjectName(QStringLiteral("AbrufenButton"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Liga (Kürzel):"), liga_);
    form->addRow(QStringLiteral("&Saison:"), saison_);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(adresse_, 1);
    zeile->addWidget(abrufen_);
    form->addRow(QStringLiteral("A&dresse:"), zeile);
    fingerabdruck_ =
        neues_fingerabdruck_feld("FingerabdruckEdit", einstellungen_.OpenLigaDBFingerabdruck);
    form->addRow(text_vertrautes_zertifikat(), fingerabdruck_);
    zeitlimit_ = neues_zeitlimit_feld("ZeitlimitEdit", einstellungen_.OpenLigaDBZeitlimit);
    form->addRow(text_zeitlimit(), zeitlimit_);

    zuordnung_ = new QTableWidget(0, 2);
    zuordnung_->setObjectName(QStringLiteral("ZuordnungGrid"));
    zuordnung_->setHorizontalHeaderLabels(
        {QStringLiteral("Team bei OpenLigaDB"), QStringLiteral("Team der Tipprunde")});
    zuordnung_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    zuordnung_->verticalHeader()->hide();
    zuordnung_->setVisible(false);
    protokoll_ = new QPlainTextEdit;
    protokoll_->setObjectName(QStringLiteral("ProtokollMemo"));
    protokoll_->setReadOnly(true);
    protokoll_->setLineWrapMode(QPlainTextEdit::NoWrap);
    protokoll_->setPlaceholderText(
        QStringLiteral("Nach dem Abruf stehen hier die Änderungen, bevor sie übernommen werden."));

    auto* knoepfe = new QDialogButtonBox;
    uebernehmen_ = knoepfe->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    uebernehmen_->setObjectName(QStringLiteral("UebernehmenButton"));
    // Stays disabled until plane finds a plan that can be applied and changes something.
    uebernehmen_->setEnabled(false);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(zuordnung_);
    layout->addWidget(new QLabel(QStringLiteral("Änderungen:")));
    layout->addWidget(protokoll_, 1);
    layout->addWidget(knoepfe);
    resize(640, 520);

    connect(abrufen_, &QPushButton::clicked, this, [this] { abrufen(); });
    // accepted does not close the dialog by itself. uebernehmen calls accept only after a
    // successful apply, so a failure keeps the dialog open.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { uebernehmen(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void OpenLigaDBDialog::abrufen() {
    std::string fehler;
    // The fingerprint is checked first. If it is faulty, no setting is stored and nothing is
    // fetched; focus moves to that field.
    const auto fingerabdruck = net::FingerabdruckFeld(cp(fingerabdruck_->text()), fehler);
    if (!fingerabdruck) {
        meldungen_.fehler(meldungstext(fehler));
        fingerabdruck_->setFocus();
        return;
    }
    einstellungen_.OpenLigaDBLiga = cp(liga_->text().trimmed());
    einstellungen_.OpenLigaDBSaison = saison_->value();
    einstellungen_.OpenLigaDBURL = cp(adresse_->text().trimmed());
    einstellungen_.OpenLigaDBFingerabdruck = *fingerabdruck;
    einstellungen_.OpenLigaDBZeitlimit = zeitlimit_->value();
    // Liga and Saison are set from the user's entries afterwards, replacing whatever
    // OpenLigaDBAbrufFuer chose for them.
    OpenLigaDBAbruf abruf = OpenLigaDBAbrufFuer(runde_, einstellungen_);
    abruf.Liga = einstellungen_.OpenLigaDBLiga;
    abruf.Saison = einstellungen_.OpenLigaDBSaison;
    // The old plan and manual pairings are dropped before anything can fail, so a failed fetch
    // leaves no stale table and no enabled "Übernehmen".
    plan_.reset();
    von_hand_.clear();
    uebernehmen_->setEnabled(false);
    zuordnung_->setVisible(false);
    try {
        // The settings are saved before the download, so they persist even when the fetch then
        // fails.
        SchreibeInternetoptionen(store_, einstellungen_);
        protokoll_->setPlainText(QStringLiteral("Abruf von ") + qs(OpenLigaDBAdresse(abruf)) +
                                 QStringLiteral(" ..."));
        abrufen_->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard's destructor restores the cursor and re-enables the button whenever the try
        // block is left, including by an exception. It runs before the catch handlers, so their
        // message boxes appear with the normal cursor.
        struct Ende {
            QPushButton* k;
            ~Ende() {
                QGuiApplication::restoreOverrideCursor();
                k->setEnabled(true);
            }
        } ende{abrufen_};
        // The request is captured by value, so the background work gets its own copy of abruf.
        plan_ = ImHintergrund([abruf] { return LadeOpenLigaDB(abruf); });
        plane();
    } catch (const net::ZertifikatFehler& f) {
        protokoll_->setPlainText(meldungstext(f.what()));
        // The organiser's own server: trusted, the fetch runs again.
        const auto adresse = net::ZerlegeAdresse(einstellungen_.OpenLigaDBURL);
        // The host comes from the parsed address, or the whole URL text when it cannot be parsed.
        // If the user trusts the certificate, its fingerprint goes into the field and abrufen runs
        // again, now passing the fingerprint check with it.
        if (ZertifikatVertrauenAnbieten(meldungen_,
                                        adresse ? adresse->host : einstellungen_.OpenLigaDBURL,
                                        f.fingerabdruck())) {
            fingerabdruck_->setText(qs(f.fingerabdruck()));
            abrufen();
        } else {
            meldungen_.fehler(meldungstext(f.what()));
        }
    } catch (const Fehler& f) {
        protokoll_->setPlainText(meldungstext(f.what()));
        meldungen_.fehler(meldungstext(f.what()));
    }
}

void OpenLigaDBDialog::plane() {
    // Without a fetched plan there is nothing to match; this guard also covers replanning queued
    // after a failed fetch.
    if (!plan_) return;
    try {
        abgleich_ = PlaneSpielplan(runde_, *plan_, von_hand_);
    } catch (const Fehler& f) {
        // Dropping the plan after a planning error keeps uebernehmen from applying a plan that
        // never matched.
        plan_.reset();
        protokoll_->setPlainText(meldungstext(f.what()));
        meldungen_.fehler(meldungstext(f.what()));
        return;
    }
    QStringList zeilen;
    // An unmatched plan shows the reason and asks for manual pairings. A matched plan shows its
    // change lines, then the hints.
    if (!abgleich_.anwendbar()) {
        zeilen << meldungstext(abgleich_.meldung_nicht_anwendbar(*plan_))
               << QStringLiteral("Bitte ordnen Sie diese Teams oben zu.");
    } else {
        for (const auto& z : abgleich_.Protokoll) zeilen << qs(z);
        for (const auto& z : abgleich_.Hinweise) zeilen << QStringLiteral("Hinweis: ") + qs(z);
    }
    protokoll_->setPlainText(zeilen.join(QChar('\n')));
    zeige_zuordnung();
    // A plan that matches but changes nothing leaves "Übernehmen" disabled as well.
    uebernehmen_->setEnabled(abgleich_.anwendbar() && abgleich_.aendert_etwas());
}

// The teams without partner, and those the user paired himself, each with a
// choice of the round's teams.
void OpenLigaDBDialog::zeige_zuordnung() {
    // Rows are indices into plan_->Teams: the unmatched teams plus those paired by hand, sorted so
    // they keep plan order.
    std::vector<int> zeilen = abgleich_.NichtZugeordnet;
    for (std::size_t i = 0; i < plan_->Teams.size(); ++i)
        if (von_hand_.count(plan_->Teams[i].Kennung)) zeilen.push_back(static_cast<int>(i));
    std::sort(zeilen.begin(), zeilen.end());
    zuordnung_->setRowCount(static_cast<int>(zeilen.size()));
    zuordnung_->setVisible(!zeilen.empty());
    for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
        const SpielplanTeam& t = plan_->Teams[static_cast<std::size_t>(zeilen[z])];
        auto* name = new QTableWidgetItem(qs(t.Name) + QStringLiteral(" (") + qs(t.Kennung) +
                                          QStringLiteral(")"));
        // Only the enabled flag is set, so the name cell can be neither edited nor selected.
        name->setFlags(Qt::ItemIsEnabled);
        zuordnung_->setItem(z, 0, name);
        auto* wahl = new QComboBox;
        // Item data -1 means "no pairing"; every other item carries the round's team index.
        wahl->addItem(QStringLiteral("(nicht zugeordnet)"), -1);
        for (int i = 0; i < runde_.anzahl_teams(); ++i) wahl->addItem(qs(runde_.team(i).Name), i);
        const auto gewaehlt = von_hand_.find(t.Kennung);
        // The saved pairing is preselected before the connect below, so this setCurrentIndex does
        // not trigger another replanning.
        if (gewaehlt != von_hand_.end()) wahl->setCurrentIndex(wahl->findData(gewaehlt->second));
        // The identifier is copied because t refers into plan_, which a later fetch resets while
        // the combo box's slot may still run.
        const std::string kennung = t.Kennung;
        connect(wahl, &QComboBox::currentIndexChanged, this, [this, wahl, kennung] {
            const int team = wahl->currentData().toInt();
            if (team < 0)
                von_hand_.erase(kennung);
            else
                von_hand_[kennung] = team;
            // Replanning rebuilds this table: leave the signal first.
            QMetaObject::invokeMethod(
                this, [this] { plane(); }, Qt::QueuedConnection);
        });
        zuordnung_->setCellWidget(z, 1, wahl);
    }
}

void OpenLigaDBDialog::uebernehmen() {
    // Repeats the conditions that enable the button, so nothing is applied without a current,
    // applicable, changing plan.
    if (!plan_ || !abgleich_.anwendbar() || !abgleich_.aendert_etwas()) return;
    try {
        // If applying throws, the dialog stays open with the plan kept, and the user sees the
        // error.
        UebernimmSpielplan(runde_, *plan_, abgleich_);
    } catch (const Fehler& f) {
        meldungen_.fehler(meldungstext(f.what()));
        return;
    }
    accept();
}

}  // namespace kw::ui
