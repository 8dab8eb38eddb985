/*
 * Builds and runs the mailbox import dialog. The constructor lays out the controls, binds the
 * check boxes to the settings in e_, and creates a PostfachImport that reports back through the
 * callbacks built by rueckrufe. Each transfer, whether an import or a single delete, goes through
 * im_hintergrund. It locks the start and single-message controls and runs the work on arbeit_;
 * lauf_beendet unlocks them again when arbeit_ signals fertig. The worker reaches the widgets only
 * through nachUiThread or aufUiThread, and it reads abbrechen_ through the Abbrechen callback. A
 * close request during a run only cancels the run, and lauf_beendet closes the dialog afterwards.
 */
#include "ui/mailbox_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "evaluation/table_tips.h"
#include "intake/tip_parser.h"
#include "model/error.h"
#include "model/schedule.h"
#include "ui/account_fields.h"
#include "ui/internet_options.h"
#include "ui/message_boxes.h"
#include "ui/message_text_dialog.h"
#include "ui/password_dialog.h"
#include "ui/qt_text.h"
#include "ui/tipper_choice_dialog.h"

namespace kw::ui {

namespace {

QPushButton* knopf(const QString& text, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QCheckBox* schalter(const QString& text, const char* name) {
    auto* c = new QCheckBox(text);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Several lines can be selected at once. Uniform item sizes spare Qt from measuring each line of a
// long log.
QListWidget* liste(const char* name) {
    auto* l = new QListWidget;
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setUniformItemSizes(true);
    return l;
}

}  // namespace

PostfachDialog::PostfachDialog(TTipprunde& runde, TEinstellungen& einstellungen,
                               SettingsStore& store, Meldungen& meldungen, int aktueller_tipper,
                               QWidget* parent)
    : QDialog(parent),
      runde_(runde),
      e_(einstellungen),
      store_(store),
      meldungen_(meldungen),
      aktueller_tipper_(aktueller_tipper) {
    setObjectName(QStringLiteral("PopTippDlg"));
    resize(620, 560);
    auto* l = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    auto* zeitraum =
        new QGroupBox(QStringLiteral("E-Mail-Tipps nur im folgenden Zeitraum übernehmen"));
    auto* zl = new QHBoxLayout(zeitraum);
    VonBox1 = new QComboBox;
    VonBox1->setObjectName(QStringLiteral("VonBox1"));
    BisBox1 = new QComboBox;
    BisBox1->setObjectName(QStringLiteral("BisBox1"));
    zl->addWidget(new QLabel(QStringLiteral("Spieltage:")));
    zl->addWidget(new QLabel(QStringLiteral("von")));
    zl->addWidget(VonBox1);
    zl->addWidget(new QLabel(QStringLiteral("bis")));
    zl->addWidget(BisBox1);
    zl->addStretch(1);
    oben->addWidget(zeitraum, 1);
    l->addLayout(oben);

    MeisterschaftCheck = schalter(QStringLiteral("Tabellentipps übernehmen"), "MeisterschaftCheck");
    PartTippCheck =
        schalter(QStringLiteral("Alte Teil-Spieltagtipps bleiben erhalten - neue ergänzen"),
                 "PartTippCheck");
    l->addWidget(MeisterschaftCheck);
    l->addWidget(PartTippCheck);

    auto* start = new QHBoxLayout;
    BitBtn1 =
        knopf(QStringLiteral("Internetverbindung steht ..jetzt Postfach auslesen"), "BitBtn1");
    BitBtn1->setDefault(true);
    AbbrechenButton = knopf(QStringLiteral("Abbrechen"), "AbbrechenButton");
    // Disabled until a transfer starts; im_hintergrund enables it and lauf_beendet disables it
    // again.
    AbbrechenButton->setEnabled(false);
    AbbrechenButton->setToolTip(
        QStringLiteral("Bricht den Abruf ab; vom Server wird dann nichts gelöscht."));
    start->addWidget(BitBtn1, 1);
    start->addWidget(AbbrechenButton);
    l->addLayout(start);
    Fortschritt = new QProgressBar;
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->setTextVisible(false);
    // A range of 0..1 at value 0 shows an idle, empty bar; im_hintergrund switches to 0..0, which
    // Qt shows as a busy indicator.
    Fortschritt->setRange(0, 1);
    Fortschritt->setMaximumHeight(8);
    l->addWidget(Fortschritt);
    DeleteMailCheck = schalter(QStringLiteral("Korrekt empfangene Tipp-E-Mails vom Server löschen"),
                               "DeleteMailCheck");
    l->addWidget(DeleteMailCheck);

    auto* server = new QGroupBox(QStringLiteral("Server-Kommunikation"));
    auto* sl = new QVBoxLayout(server);
    Memo1 = liste("Memo1");
    sl->addWidget(Memo1);
    l->addWidget(server, 1);
    auto* protokoll = new QGroupBox(QStringLiteral("Tipp-E-Mail-Protokoll"));
    auto* pl = new QVBoxLayout(protokoll);
    Listbox2 = liste("Listbox2");
    pl->addWidget(Listbox2);
    l->addWidget(protokoll, 1);

    Einzelbearbeitung = new QGroupBox(QStringLiteral("Einzelbearbeitung von Nachrichten"));
    Einzelbearbeitung->setObjectName(QStringLiteral("Einzelbearbeitung"));
    auto* el = new QHBoxLayout(Einzelbearbeitung);
    el->addWidget(new QLabel(QStringLiteral("Nachricht #")));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumContentsLength(4);
    el->addWidget(ComboBox1);
    Button1 = knopf(QStringLiteral("Bearbeiten"), "Button1");
    Button4 = knopf(QStringLiteral("Erneut prüfen"), "Button4");
    Button2 = knopf(QStringLiteral("Löschen"), "Button2");
    for (QPushButton* b : {Button1, Button4, Button2}) el->addWidget(b);
    el->addStretch(1);
    l->addWidget(Einzelbearbeitung);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    btClose = knopf(QStringLiteral("Schließen"), "btClose");
    unten->addWidget(btClose);
    l->addLayout(unten);

    connect(BitBtn1, &QPushButton::clicked, this, &PostfachDialog::importieren);
    // Only sets the flag the worker reads through the Abbrechen callback; the run ends when the
    // import notices it. Disabling the button means the request is made once.
    connect(AbbrechenButton, &QPushButton::clicked, this, [this] {
        abbrechen_ = true;
        AbbrechenButton->setEnabled(false);
    });
    connect(Button1, &QPushButton::clicked, this, &PostfachDialog::bearbeiten);
    connect(Button4, &QPushButton::clicked, this, &PostfachDialog::erneut_pruefen);
    connect(Button2, &QPushButton::clicked, this, &PostfachDialog::loeschen);
    connect(btClose, &QPushButton::clicked, this, &PostfachDialog::schliessen);
    // These boxes write straight into the settings, and import_einstellungen takes MasterAccept
    // and PartAccept from there for each run.
    connect(MeisterschaftCheck, &QCheckBox::clicked, this,
            [this](bool an) { e_.MasterAccept = an; });
    connect(PartTippCheck, &QCheckBox::clicked, this, [this](bool an) { e_.PartAccept = an; });
    // Turning deletion on needs a confirmation, and a "no" unticks the box again; turning it off
    // asks nothing.
    connect(DeleteMailCheck, &QCheckBox::clicked, this, [this](bool an) {
        if (an && !meldungen_.frage(meldungstext(frage_loeschen_aktivieren())))
            DeleteMailCheck->setChecked(false);
    });
    // lauf_beendet is the place where the controls are unlocked after any run.
    connect(&arbeit_, &Hintergrundarbeit::fertig, this, &PostfachDialog::lauf_beendet);

    // The import keeps callbacks that capture this; the destructor waits for the worker before any
    // member is destroyed.
    import_ = std::make_unique<PostfachImport>(runde_, rueckrufe());

    // What the dialog shows each time it opens.
    LiesInternetoptionen(store_, e_);
    DeleteMailCheck->setChecked(e_.DeleteTippMessages);
    MeisterschaftCheck->setChecked(e_.MasterAccept);
    PartTippCheck->setChecked(e_.PartAccept);
    // The table-tips option is offered only when TabelleAktiv holds for 0 or for 1.
    MeisterschaftCheck->setVisible(TabelleAktiv(runde_, 0) || TabelleAktiv(runde_, 1));
    const int n = AnzahlSpieltage(runde_);
    const auto [von, bis] = VorschlagBereich(runde_);
    // Both boxes list matchdays 1..n, so entry d - 1 is matchday d; a suggested range von = 5
    // selects entry 4.
    for (QComboBox* box : {VonBox1, BisBox1})
        for (int d = 1; d <= n; ++d) box->addItem(QString::number(d));
    VonBox1->setCurrentIndex(von - 1);
    BisBox1->setCurrentIndex(bis - 1);
    const Postfachkonto konto = KontoAusEinstellungen(e_);
    setWindowTitle(qs(TitelPostfachImport(konto)));
    // The encrypted transport keeps no mails to work on one by one.
    Einzelbearbeitung->setVisible(!konto.TLS);
}

// Clearing schliessen_nach_lauf_ and disconnecting fertig keep lauf_beendet from running on a
// dialog that is being destroyed. abbrechen_ asks the worker to stop, and abwarten blocks until
// the worker has returned.
PostfachDialog::~PostfachDialog() {
    schliessen_nach_lauf_ = false;
    abbrechen_ = true;
    disconnect(&arbeit_, nullptr, this, nullptr);
    arbeit_.abwarten();
}

PostfachImportRueckrufe PostfachDialog::rueckrufe() {
    PostfachImportRueckrufe r;
    // The question is asked on the UI thread, and the worker waits for the answer; a cancelled
    // password dialog gives nullopt.
    r.Passwort = [this] {
        return aufUiThread(this, [this]() -> std::optional<std::string> {
            const std::optional<QString> p = PasswortDialog::fragen(this);
            if (!p) return std::nullopt;
            // Kept, and written with the settings when the dialog closes.
            e_.MailKennwortEingegeben(cp(*p));
            return p->toStdString();
        });
    };
    r.Log = [this](const std::string& s) {
        nachUiThread(this, [this, t = qs(s)] {
            Memo1->addItem(t);
            Memo1->scrollToBottom();
        });
    };
    // Replaces the last server line instead of adding one, so a repeated status line changes in
    // place. With an empty list, it adds the first line.
    r.LogErsetzen = [this](const std::string& s) {
        nachUiThread(this, [this, t = qs(s)] {
            if (Memo1->count() == 0)
                Memo1->addItem(t);
            else
                Memo1->item(Memo1->count() - 1)->setText(t);
        });
    };
    r.Protokoll = [this](const std::string& s) {
        nachUiThread(this, [this, t = qs(s)] {
            Listbox2->addItem(t);
            Listbox2->scrollToBottom();
        });
    };
    r.Meldung = [this](const std::string& s) {
        // s is captured by reference. aufUiThread hands back results, as the Passwort callback
        // shows, so the worker waits for the message box while s is still alive.
        aufUiThread(this, [this, &s] { meldungen_.information(meldungstext(s)); });
    };
    r.Abbrechen = [this] { return abbrechen_.load(); };
    // The string passed in is not used; the user picks among all tippers in round order. The
    // chosen index is returned, or nullopt when wahl is negative.
    r.Tipperwahl = [this](const std::string&) {
        return aufUiThread(this, [this]() -> std::optional<int> {
            QStringList namen;
            for (const auto& t : runde_.Tipper) namen << qs(t->Name);
            const int wahl = TipperwahlDialog::waehlen(this, qs(titel_tipperwahl()),
                                                       meldungstext(frage_tipperwahl()), namen);
            if (wahl < 0) return std::nullopt;
            return wahl;
        });
    };
    return r;
}

// A snapshot of every choice for one run, taken on the UI thread before the worker starts, so the
// worker reads no widget. The range comes from the boxes' text, and an empty box gives 0 through
// toInt.
PostfachImportEinstellungen PostfachDialog::import_einstellungen() const {
    PostfachImportEinstellungen p;
    p.Konto = KontoAusEinstellungen(e_);
    p.Von = VonBox1->currentText().toInt();
    p.Bis = BisBox1->currentText().toInt();
    p.MasterAccept = e_.MasterAccept;
    p.PartAccept = e_.PartAccept;
    p.Loeschen = DeleteMailCheck->isChecked();
    p.AktuellerTipper = aktueller_tipper_;
    return p;
}

void PostfachDialog::im_hintergrund(std::function<void()> arbeit) {
    // The flag is reset first, so a cancellation of the previous run does not stop this one.
    abbrechen_ = false;
    BitBtn1->setEnabled(false);
    Einzelbearbeitung->setEnabled(false);
    AbbrechenButton->setEnabled(true);
    Fortschritt->setRange(0, 0);  // busy
    setCursor(Qt::BusyCursor);
    // Exceptions are caught inside the worker so that none leaves the thread; the error box is
    // shown on the UI thread while text is still in scope.
    arbeit_.starten([this, arbeit = std::move(arbeit)] {
        try {
            arbeit();
        } catch (const std::exception& f) {
            // Nothing the import lets through should end the program.
            const std::string text = f.what();
            aufUiThread(this, [this, &text] { meldungen_.fehler(meldungstext(text)); });
        }
    });
}

// Runs on the UI thread when fertig arrives: it unlocks the controls, lists the message numbers
// the import now holds, and then either closes the dialog (if a close was requested during the
// run) or offers a refused certificate.
void PostfachDialog::lauf_beendet() {
    BitBtn1->setEnabled(true);
    Einzelbearbeitung->setEnabled(true);
    AbbrechenButton->setEnabled(false);
    Fortschritt->setRange(0, 1);
    unsetCursor();
    nummern_zeigen();
    emit laufBeendet();
    if (schliessen_nach_lauf_)
        schliessen();
    else
        zertifikat_anbieten();
}

// The server's certificate was refused: trusted by the user, exactly this
// certificate is stored for the account and the import runs again.
void PostfachDialog::zertifikat_anbieten() {
    // Taking the fingerprint out of the result means each refused certificate is offered once, not
    // again after later runs.
    const std::string fingerabdruck = std::exchange(ergebnis_.UnbekanntesZertifikat, {});
    const Postfachkonto konto = KontoAusEinstellungen(e_);
    // If the user declines, nothing is stored and no new run starts.
    if (!ZertifikatVertrauenAnbieten(
            meldungen_, trim(e_.PopServer) + ":" + std::to_string(konto.Port), fingerabdruck))
        return;
    e_.PopFingerabdruck = fingerabdruck;
    // The fingerprint is in e_ and saved before the import starts again.
    InternetoptionenSpeichern(store_, e_, meldungen_);
    importieren();
}

void PostfachDialog::importieren() {
    // A click while a run is active is ignored; the lists are cleared only for a new run.
    if (laeuft()) return;
    Memo1->clear();
    Listbox2->clear();
    ComboBox1->clear();
    const PostfachImportEinstellungen e = import_einstellungen();
    // e is copied into the lambda, so the run uses the choices taken at the click even if the
    // boxes change meanwhile.
    im_hintergrund([this, e] {
        ergebnis_ = import_->Abrufen(e);
        // Whatever broke off, the next run starts without deletion.
        if (ergebnis_.LoeschenAbgeschaltet)
            nachUiThread(this, [this] { DeleteMailCheck->setChecked(false); });
    });
}

void PostfachDialog::nummern_zeigen() {
    ComboBox1->clear();
    // The entries are the import's own message numbers, not positions; gewaehlte_nummer reads the
    // number back from the entry's text.
    for (int k : import_->Nummern()) ComboBox1->addItem(QString::number(k));
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
}

int PostfachDialog::gewaehlte_nummer() const {
    // An empty box gives 0.
    return ComboBox1->currentText().toInt();
}

// Runs on the UI thread without a transfer. An unknown number yields no text and nothing happens;
// the text is replaced only when the edit dialog returns a result.
void PostfachDialog::bearbeiten() {
    const int k = gewaehlte_nummer();
    const std::optional<std::string> text = import_->Text(k);
    if (!text) return;
    if (const auto neu = NachrichtDialog::bearbeiten(this, qs(*text)))
        import_->TextErsetzen(k, cp(*neu));
}

void PostfachDialog::erneut_pruefen() {
    // Re-checking runs directly on the UI thread, with the settings as they are now.
    import_->ErneutPruefen(gewaehlte_nummer(), import_einstellungen());
}

void PostfachDialog::loeschen() {
    if (laeuft()) return;
    const int k = gewaehlte_nummer();
    const PostfachImportEinstellungen e = import_einstellungen();
    // Deleting one message talks to the server, so it runs in the background like the import and
    // ends in lauf_beendet.
    im_hintergrund([this, k, e] { import_->Loeschen(k, e); });
}

void PostfachDialog::schliessen() {
    if (laeuft()) {
        // The transfer stops at the next chance; the dialog closes then.
        abbrechen_ = true;
        schliessen_nach_lauf_ = true;
        AbbrechenButton->setEnabled(false);
        return;
    }
    schliessen_nach_lauf_ = false;
    unsetCursor();
    // clicked is not emitted when the box is changed from code, so the box's final state is taken
    // over here.
    e_.MasterAccept = MeisterschaftCheck->isChecked();
    // A failed write is reported, and the dialog still closes.
    try {
        SchreibeInternetoptionen(store_, e_);
    } catch (const Fehler& f) {
        meldungen_.fehler(meldungstext(f.what()));
    }
    done(QDialog::Accepted);
}

// Escape and the window's close button go through schliessen, so a running transfer is cancelled
// first and the settings are written on close.
void PostfachDialog::reject() {
    schliessen();
}

}  // namespace kw::ui
