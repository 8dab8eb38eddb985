// The internet dialogs in the window: the results update against a local
// HTTP server (files made with our exchange writer and container), the
// version check, the FTP dialogs against pyftpdlib, and the settings dialogs
// storing what was typed.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sstream>

#include "files/container.h"
#include "files/exchange_text.h"
#include "model/text.h"
#include "model/version.h"
#include "net/certificate_trust.h"
#include "settings/password_scramble.h"
#include "support/ftp_server.h"
#include "support/http_server.h"
#include "support/random_bytes.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "ui/ftp_setup_dialog.h"
#include "ui/ftp_sync_dialog.h"
#include "ui/internet_commands.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/update_dialog.h"
#include "ui/update_setup_dialog.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// The league the results file comes from: results, dates and a validity
// manipulation on matchday 1.
std::unique_ptr<TTipprunde> quellrunde() {
    // The builder calls chain on the four teams: two scored pairings on matchday 1, one scored and
    // one unscored pairing on matchday 2, a kick-off date for one pairing, and gueltigkeit(1, 2,
    // -3), which the merge test reads back as team(2).MGegenPunkte[1] == -3.
    RundeBauer b;
    b.teams({"Altenau", "Bergheim", "Crailsdorf", "Dornfeld"})
        .spieltag(1, "Altenau-Bergheim 2:1, Crailsdorf-Dornfeld 0:3")
        .spieltag(2, "Bergheim-Crailsdorf 4:2, Dornfeld-Altenau")
        .termin(1, 1, "09.08.24", "20:30")
        .gueltigkeit(1, 2, -3);
    // release() hands the built round to the caller as a unique_ptr, so each call yields a fresh,
    // independent round.
    return b.release();
}

// The organiser's round: the same league, nothing played, a validity
// manipulation of his own on matchday 2.
std::unique_ptr<TTipprunde> offene_runde() {
    // The teams are listed in the same order as in quellrunde, so indices 0 to 3 name the same
    // clubs in both rounds; every merge assertion on r().team(i) relies on that.
    RundeBauer b;
    b.teams({"Altenau", "Bergheim", "Crailsdorf", "Dornfeld"})
        .spieltag(1, "Altenau-Bergheim, Crailsdorf-Dornfeld")
        .spieltag(2, "Bergheim-Crailsdorf, Dornfeld-Altenau")
        .gueltigkeit(2, 1, -1)
        .tipper("Hans");
    return b.release();
}

// Serialises a round in the exchange format into a string, which lege_ab then encrypts;
// Layout::Alt is passed only by the version check, for a file it must answer with "Lesefehler!".
std::string austauschtext(const TTipprunde& runde, Layout layout = Layout::Aktuell) {
    std::ostringstream out;
    SchreibeAustauschtext(out, runde, layout, kErgebnisModus);
    return out.str();
}

// Copies the item texts in list order; an empty list gives an empty QStringList.
QStringList eintraege(const QListWidget* liste) {
    QStringList s;
    for (int i = 0; i < liste->count(); ++i) s << liste->item(i)->text();
    return s;
}

// Fixture for the update and version dialogs: web_ is the folder an HttpServer serves, and
// kompressor_ turns plain exchange text into the container bytes placed there.
class InternetTest : public FensterTest {
  protected:
    TempDir web_;
    // Configured in SetUp, so it is ready before any lege_ab call in a test body.
    TKgwkCryptLib kompressor_;

    void SetUp() override {
        FensterTest::SetUp();
        // Every test starts from the default internet settings.
        TEinstellungen frisch;
        // Writing a fresh TEinstellungen and reading it straight back puts both the store and the
        // window's in-memory settings on the defaults, so a test sees the same values through
        // either path.
        SchreibeInternetoptionen(w().store(), frisch);
        LiesInternetoptionen(w().store(), w().einstellungen());
        // Must run before lege_ab, since EncryptData uses this configuration.
        KonfiguriereKompressor(kompressor_);
        // The round is replaced by the open round's contents; Gespeichert is set true so each test
        // can tell whether an action marked the round as changed.
        r() = std::move(*offene_runde());
        r().Gespeichert = true;
        w().AktualisiereAlleAnsichten();
    }

    void lege_ab(const std::string& name, const std::string& klartext) {
        // The served file is the encrypted container, so its size on disk is what the update log
        // reports.
        write_file(web_ / name, kompressor_.EncryptData(klartext));
    }

    // As the update settings dialog stores them.
    void update_adresse(const std::string& url) {
        // Changes the in-memory settings and writes them to the store, so the dialog sees the new
        // URL whichever source it reads.
        TEinstellungen& e = w().einstellungen();
        e.UpdateURL = url;
        SchreibeInternetoptionen(w().store(), e);
    }

    // Runs `fn` on the dialog `name` once it is on screen (inside its modal
    // loop); the poll starts now, so it may be set up before the command.
    template <typename D>
    void wenn_offen(const char* name, std::function<void(D*)> fn) {
        // Parented to the window, so a timer whose dialog never appears is still destroyed with
        // the window; it polls every 10 ms.
        auto* takt = new QTimer(&w());
        takt->setInterval(10);
        // name and fn are captured by value because wenn_offen returns before the dialog exists;
        // name must point to storage that outlives the poll, which the string literals passed here
        // do.
        QObject::connect(takt, &QTimer::timeout, &w(), [this, takt, name, fn] {
            // findChild finds the dialog only if it is a child of the window and carries this
            // objectName.
            D* d = w().findChild<D*>(QString::fromLatin1(name));
            // A dialog that exists but is not yet shown is skipped, so fn runs only once the modal
            // loop has shown it.
            if (!d || !d->isVisible()) return;
            // Stopping before fn keeps a nested modal loop started inside fn from firing this slot
            // again; deleteLater is used because the timer is still inside its own timeout signal.
            takt->stop();
            takt->deleteLater();
            fn(d);
        });
        // Started before the command, because the trigger() that opens the dialog does not return
        // until the dialog closes.
        takt->start();
    }

    // One run of the update dialog: start, wait for the end, then `danach`
    // (default: "Schließen").
    QStringList aktualisiere(bool behalten = false,
                             std::function<void(ui::UpdateDialog*)> danach = {}) {
        // Filled by reference inside the callback; trigger() below runs the whole dialog
        // synchronously, so log is set by the time it is returned.
        QStringList log;
        wenn_offen<ui::UpdateDialog>("UpdateDLG", [&](ui::UpdateDialog* d) {
            // CheckBox1 decides whether the organiser's manipulations are kept; the tests read its
            // state back as Internet/KeepManipulation "0" or "1".
            d->CheckBox1->setChecked(behalten);
            QTest::mouseClick(d->bStart, Qt::LeftButton);
            // Waits up to 20 s for the run to end; a timeout only fails the expectation, and the
            // log is read anyway.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d->laeuft(); }, 20000));
            // Read before closing, while the dialog and its list still exist.
            log = eintraege(d->ListBox1);
            if (danach)
                danach(d);
            else
                QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        // Blocks in the dialog's modal loop until one of the callbacks closes it.
        w().aktion(QStringLiteral("BLUpdate1"))->trigger();
        return log;
    }
};

TEST_F(InternetTest, MenuItemsAndToolbarButtonAreWired) {
    // Each of the five named actions must be enabled; the name is streamed into the failure
    // message to show which one failed.
    for (const char* name : {"BLUpdate1", "Versionscheck1", "FTPEinstellungen1",
                             "FTPSynchronisation1", "ErgebnisseButton"})
        EXPECT_TRUE(w().aktion(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(InternetTest, UpdateMergesAfterTheDialogClosed) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle));
    HttpServer server(web_.path());
    update_adresse(server.url("bundesliga.blexd"));

    // Start values that fail both later checks if the callback never runs: -1 is no progress, and
    // true claims an early merge.
    int fortschritt = -1;
    bool gemischt_vor_dem_schliessen = true;
    const QStringList log = aktualisiere(false, [&](ui::UpdateDialog* d) {
        fortschritt = d->ProgressBar1->value();
        // A score of -1 means unplayed, so a value of 0 or more here would show the merge happened
        // while the dialog was still open.
        gemischt_vor_dem_schliessen = r().team(0).Tore[1] >= 0;
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    // The size of the encrypted file as served, which must equal the byte count in the first log
    // line.
    const auto groesse = read_file(web_ / "bundesliga.blexd").size();
    EXPECT_EQ(log, QStringList({QStringLiteral("Dateigröße: %1 Bytes").arg(groesse),
                                QStringLiteral("Bundesliga-Ergebnisupdate abgeschlossen!")}));
    EXPECT_EQ(fortschritt, 100);
    EXPECT_FALSE(gemischt_vor_dem_schliessen);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    // The busy cursor must be gone once the dialog closes.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Results, dates and the file's validity manipulations are in the round.
    EXPECT_EQ(r().team(0).Tore[1], 2);
    EXPECT_EQ(r().team(0).GegenTore[1], 1);
    EXPECT_EQ(r().team(3).Tore[1], 3);
    EXPECT_EQ(r().team(1).Tore[2], 4);
    EXPECT_EQ(r().team(0).SpielDatum[1], "09.08.24");
    EXPECT_EQ(r().team(2).MGegenPunkte[1], -3);
    // Without "keep", the file's manipulations replace the organiser's: his -1 on team 1, matchday
    // 2 is now 0.
    EXPECT_EQ(r().team(1).MGegenPunkte[2], 0);  // the organiser's own was replaced
    // A merge marks the round as unsaved.
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_EQ(w().store().read("Internet", "KeepManipulation").value_or("?"), "0");
}

TEST_F(InternetTest, KeptManipulationsAndClosingWithoutStart) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle));
    HttpServer server(web_.path());
    update_adresse(server.url("bundesliga.blexd"));

    // "Schließen" before starting changes nothing.
    wenn_offen<ui::UpdateDialog>("UpdateDLG", [](ui::UpdateDialog* d) {
        // Unchecked at first, because SetUp restored the default settings.
        EXPECT_FALSE(d->CheckBox1->isChecked());
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("BLUpdate1"))->trigger();
    // Closing without start merges nothing: the score stays -1 and the round stays saved.
    EXPECT_EQ(r().team(0).Tore[1], -1);
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_EQ(w().store().read("Internet", "KeepManipulation").value_or("?"), "0");

    // With the box checked the results come in, but the organiser's -1 stays and the file's -3 on
    // team 2 is not taken (0).
    aktualisiere(true);
    EXPECT_EQ(r().team(0).Tore[1], 2);
    EXPECT_EQ(r().team(1).MGegenPunkte[2], -1);  // the organiser's own stayed
    EXPECT_EQ(r().team(2).MGegenPunkte[1], 0);
    EXPECT_EQ(w().store().read("Internet", "KeepManipulation").value_or("?"), "1");

    // The next update starts with the box checked.
    bool angehakt = false;
    // A third opening reads the stored "1" back into the box.
    wenn_offen<ui::UpdateDialog>("UpdateDLG", [&](ui::UpdateDialog* d) {
        angehakt = d->CheckBox1->isChecked();
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("BLUpdate1"))->trigger();
    EXPECT_TRUE(angehakt);
}

TEST_F(InternetTest, FilesThatAreNotMergedGiveTheirMessages) {
    // A sound container, but below the least size of a results file.
    lege_ab("klein.blexd", "[Kugelwerk-BL]\r\nVersion=" + version_text(kProgrammVersion) + "\r\n");
    // Keeps the case honest: the container must stay below the 600-byte minimum for the size check
    // to be what refuses it.
    ASSERT_LT(read_file(web_ / "klein.blexd").size(), 600u);
    // Bytes that are not a container at all end in the "write-protected or wrong password"
    // message.
    write_file(web_ / "fremd.blexd", random_bytes(3000, 7));
    HttpServer server(web_.path());

    struct Fall {
        std::string datei;
        QStringList meldungen;
        QString log;  // the last line of the event log
    } faelle[] = {
        {"klein.blexd",
         {QStringLiteral("Datei nicht korrekt empfangen!")},
         QStringLiteral("Bundesliga-Ergebnisupdate abgeschlossen!")},
        {"fremd.blexd",
         {QStringLiteral("Datei schreibgeschützt oder das Passwort ist falsch!")},
         QStringLiteral("Bundesliga-Ergebnisupdate abgeschlossen!")},
        {"fehlt.blexd", {}, QString()},
    };
    // In every case the round must come out untouched and still saved.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Cleared per case, so each case's messages are compared on their own.
        m().texte.clear();
        update_adresse(server.url(f.datei));
        const QStringList log = aktualisiere();
        ASSERT_FALSE(log.isEmpty());
        // An empty expected log marks the missing file: the HTTP error leads the log, and no
        // message box is expected.
        if (f.log.isEmpty()) {
            EXPECT_EQ(log.first(), QStringLiteral("Es ist ein Fehler aufgetreten!"));
        } else {
            EXPECT_EQ(log.last(), f.log);
        }
        EXPECT_EQ(m().texte, f.meldungen);
        EXPECT_EQ(r().team(0).Tore[1], -1);
        EXPECT_EQ(r().team(1).MGegenPunkte[2], -1);
        EXPECT_TRUE(r().Gespeichert);
    }
}

TEST_F(InternetTest, StopDuringDownloadKeepsWindowResponsive) {
    lege_ab("bundesliga.blexd", austauschtext(*quellrunde()));
    // Langsam is the server kind used to keep the download running long enough to stop it halfway.
    HttpServer server(web_.path(), HttpServer::Art::Langsam);
    update_adresse(server.url("bundesliga.blexd"));

    // A 5 ms timer counts its ticks; if the download blocked the event loop, the count would not
    // advance.
    int ticks = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
    uhr.start(5);
    int ticks_beim_laden = 0;
    wenn_offen<ui::UpdateDialog>("UpdateDLG", [&](ui::UpdateDialog* d) {
        QTest::mouseClick(d->bStart, Qt::LeftButton);
        // A progress value above 0 shows the download has begun.
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->ProgressBar1->value() > 0; }, 20000));
        const int vorher = ticks;
        // 100 ms at 5 ms could give about 20 ticks; more than 3 is taken as proof that events keep
        // flowing.
        QTest::qWait(100);
        ticks_beim_laden = ticks - vorher;
        EXPECT_TRUE(d->laeuft());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        // No OKBtn click follows, so the trigger() below returns only if stopping also ends the
        // dialog.
        QTest::mouseClick(d->bStop, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("BLUpdate1"))->trigger();
    EXPECT_GT(ticks_beim_laden, 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(m().texte.isEmpty());
    EXPECT_EQ(r().team(0).Tore[1], -1);
    EXPECT_TRUE(r().Gespeichert);
}

TEST_F(InternetTest, EventLogShownAndHiddenByResizing) {
    // Opened directly and without a modal loop, so its geometry can be checked right after show().
    ui::UpdateDialog& d = ui::Dienste(w()).dialog();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Toggling CheckBox2 adds or removes 260 pixels on both the dialog and Bevel1 (174 to 434, 137
    // to 397) and shows or hides ListBox1.
    EXPECT_EQ(d.height(), 174);
    EXPECT_EQ(d.Bevel1->height(), 137);
    EXPECT_FALSE(d.ListBox1->isVisible());
    d.CheckBox2->setChecked(true);
    // processEvents lets the resize take effect before the sizes are read.
    QApplication::processEvents();
    EXPECT_EQ(d.height(), 434);
    EXPECT_EQ(d.Bevel1->height(), 397);
    EXPECT_TRUE(d.ListBox1->isVisible());
    d.CheckBox2->setChecked(false);
    QApplication::processEvents();
    EXPECT_EQ(d.height(), 174);
    // The dialog is not modal here, so it is hidden by hand.
    d.hide();
}

TEST_F(InternetTest, UpdateSettingsDialogStoresItsFields) {
    // Stored first, so the setup dialog must show it as its initial URL.
    update_adresse("https://www.kugelwerk.example/update/bundesliga.blexd");
    QString vorher;
    wenn_offen<ui::UpdateDialog>("UpdateDLG", [&](ui::UpdateDialog* d) {
        // Registered inside the update dialog's callback and before Button1 is clicked, because
        // that click blocks in the setup dialog's own modal loop.
        wenn_offen<ui::UpdateSetupDialog>("UpdateSetupDLG", [&](ui::UpdateSetupDialog* s) {
            vorher = s->UpdateURLEdit->text();
            s->UpdateURLEdit->setText(QStringLiteral("http://ergebnisse.example.net/bl.blexd"));
            s->ProxyStrEdit->setText(QStringLiteral("proxy.example.net"));
            // Stored as "3128" below; the trailing letter does not make the update dialog reject
            // the port.
            s->PortEdit->setText(QStringLiteral("3128x"));
            // 120 is the default limit restored by SetUp.
            EXPECT_EQ(s->ZeitlimitEdit->value(), 120);
            s->ZeitlimitEdit->setValue(45);
            // A trusted certificate that is no fingerprint is refused.
            s->FingerabdruckEdit->setText(QStringLiteral("12:34"));
            QTest::mouseClick(s->OKBtn, Qt::LeftButton);
            // A refused fingerprint keeps the dialog open, so a second OK is possible.
            EXPECT_TRUE(s->isVisible());
            // 64 hex digits without colons are accepted and stored upper-case as 32
            // colon-separated pairs.
            s->FingerabdruckEdit->setText(QString::fromStdString(std::string(64, 'a')));
            QTest::mouseClick(s->OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("BLUpdate1"))->trigger();
    EXPECT_EQ(vorher, QStringLiteral("https://www.kugelwerk.example/update/bundesliga.blexd"));
    SettingsStore& s = w().store();
    EXPECT_EQ(s.read("Internet", "UpdateURL").value_or(""),
              "http://ergebnisse.example.net/bl.blexd");
    EXPECT_EQ(s.read("Internet", "ProxyIP").value_or(""), "proxy.example.net");
    EXPECT_EQ(s.read("Internet", "Port").value_or(""), "3128");
    EXPECT_EQ(s.read("Internet", "UpdateZeitlimit").value_or(""), "45");
    EXPECT_EQ(s.read("Internet", "UpdateFingerabdruck").value_or(""),
              "AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:AA:"
              "AA:AA:AA:AA");
    // Only the refusal of "12:34" is shown; the accepted save gives no message.
    ASSERT_EQ(m().texte.size(), 1);
    EXPECT_EQ(m().texte[0],
              QStringLiteral("'12:34' ist kein SHA-256-Fingerabdruck (64 Hexadezimalziffern, mit "
                             "oder ohne Doppelpunkte)."));

    // "Abbrechen" keeps what is stored.
    wenn_offen<ui::UpdateDialog>("UpdateDLG", [&](ui::UpdateDialog* d) {
        // The URL changed here must not reach the store, because Cancel closes the dialog.
        wenn_offen<ui::UpdateSetupDialog>("UpdateSetupDLG", [&](ui::UpdateSetupDialog* s) {
            s->UpdateURLEdit->setText(QStringLiteral("http://anders.example.net/"));
            QTest::mouseClick(s->CancelBtn, Qt::LeftButton);
        });
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("BLUpdate1"))->trigger();
    EXPECT_EQ(s.read("Internet", "UpdateURL").value_or(""),
              "http://ergebnisse.example.net/bl.blexd");
}

// The organiser's own results server with a self-signed certificate: the
// refusal is offered for trust, and confirmed, the download runs again.
TEST_F(InternetTest, UpdateTrustsTheOwnServersCertificateOnConfirmation) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle));
    // The third argument serves the folder with TLS; its CA file gives the fingerprint the trust
    // question must name.
    HttpServer server(web_.path(), HttpServer::Art::Ordner, true);
    const std::string fp = net::FingerabdruckAusDatei(server.ca_file());
    update_adresse(server.url("bundesliga.blexd"));
    // A single yes answers the trust question.
    m().antworten = {true};
    const QStringList log = aktualisiere();
    ASSERT_EQ(m().texte.size(), 1);
    EXPECT_EQ(m().texte[0], ui::meldungstext(net::FrageZertifikatVertrauen("127.0.0.1", fp)));
    // The first try's refusal, then the second download.
    ASSERT_GE(log.size(), 4) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], QStringLiteral("Es ist ein Fehler aufgetreten!"));
    EXPECT_TRUE(log[1].contains(QString::fromStdString(fp)));
    EXPECT_EQ(log.back(), QStringLiteral("Bundesliga-Ergebnisupdate abgeschlossen!"));
    EXPECT_EQ(r().team(0).Tore[1], 2) << "merged";
    // The confirmed fingerprint is stored, so the next update trusts this server.
    EXPECT_EQ(w().store().read("Internet", "UpdateFingerabdruck").value_or(""), fp);
}

// A server that trickles ten bytes a second: the download ends with the
// time limit of the update settings, and nothing is merged.
TEST_F(InternetTest, UpdateOfATricklingServerEndsWithTheLimit) {
    const auto quelle = quellrunde();
    lege_ab("bundesliga.blexd", austauschtext(*quelle));
    HttpServer server(web_.path(), HttpServer::Art::Tropfen);
    TEinstellungen& e = w().einstellungen();
    e.UpdateURL = server.url("bundesliga.blexd");
    // A 2-second limit, far shorter than the time the trickling server needs to deliver the file.
    e.UpdateZeitlimit = 2;
    SchreibeInternetoptionen(w().store(), e);
    const QStringList log = aktualisiere();
    // Exactly the error line and the time-limit line naming host and seconds; no completion line
    // follows.
    EXPECT_EQ(log, QStringList({QStringLiteral("Es ist ein Fehler aufgetreten!"),
                                QStringLiteral("Zeitlimit überschritten: Der Download von "
                                               "127.0.0.1 wurde nach 2 Sekunden abgebrochen.")}));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    EXPECT_EQ(r().team(0).Tore[1], -1);
}

TEST_F(InternetTest, VersionCheckAnswers) {
    const std::string eigene = version_text(kProgrammVersion);
    // One release higher counts as newer.
    const Version neuer{kProgrammVersion.major, kProgrammVersion.minor,
                        kProgrammVersion.release + 1};
    // One minor lower counts as older even with release 99.
    const Version aelter{kProgrammVersion.major, kProgrammVersion.minor - 1, 99};
    const std::string text = austauschtext(*quellrunde());
    auto mit_version = [&](Version v) {
        std::string t = text;
        // "Version=" has 8 characters, so 8 + eigene.size() replaces the key and the whole own
        // version text.
        const auto stelle = t.find("Version=" + eigene);
        EXPECT_NE(stelle, std::string::npos);
        t.replace(stelle, 8 + eigene.size(), "Version=" + version_text(v));
        return t;
    };
    lege_ab("gleich.blexd", text);
    lege_ab("neuer.blexd", mit_version(neuer));
    lege_ab("aelter.blexd", mit_version(aelter));
    lege_ab("alt.blexd", austauschtext(*quellrunde(), Layout::Alt));
    HttpServer server(web_.path());

    const QString keine = QStringLiteral("Es gibt zur Zeit keine neuere Version von Kugelwerk BL!");
    struct Fall {
        std::string url;
        QString anfang;
    } faelle[] = {
        {server.url("gleich.blexd"), keine},
        {server.url("aelter.blexd"), keine},
        {server.url("neuer.blexd"),
         QStringLiteral("Es gibt eine neuere Version von Kugelwerk BL.\nSie erhalten die neue "
                        "Programmversion kostenlos unter\nhttps://")},
        {server.url("alt.blexd"), QStringLiteral("Lesefehler!")},
        {"http://127.0.0.1:" + std::to_string(free_port()) + "/bundesliga.blexd",
         QStringLiteral("Verbindung konnte nicht hergestellt werden!")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.url);
        m().texte.clear();
        update_adresse(f.url);
        // The version check answers with a single message box; the trigger returns after it.
        w().aktion(QStringLiteral("Versionscheck1"))->trigger();
        ASSERT_EQ(m().texte.size(), 1) << m().texte.join(QChar('\n')).toStdString();
        // startsWith, because the newer-version message goes on with the download address.
        EXPECT_TRUE(m().texte[0].startsWith(f.anfang)) << m().texte[0].toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // The check never touches the round.
    EXPECT_EQ(r().team(0).Tore[1], -1);
    EXPECT_TRUE(r().Gespeichert);
}

TEST_F(InternetTest, VersionCheckCanBeGivenUp) {
    lege_ab("bundesliga.blexd", austauschtext(*quellrunde()));
    // Stumm is the server kind that never answers, so only the cancel button can end the check.
    HttpServer server(web_.path(), HttpServer::Art::Stumm);
    update_adresse(server.url("bundesliga.blexd"));
    wenn_offen<QProgressDialog>("Versionssuche", [](QProgressDialog* p) {
        EXPECT_TRUE(p->isModal() || p->windowModality() != Qt::NonModal);
        // Waiting 200 ms makes sure the request is pending when the cancel comes.
        QTest::qWait(200);
        // The first QPushButton child of the progress dialog is taken as its cancel button.
        auto* abbrechen = p->findChild<QPushButton*>();
        ASSERT_NE(abbrechen, nullptr);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
    });
    QElapsedTimer uhr;
    uhr.start();
    w().aktion(QStringLiteral("Versionscheck1"))->trigger();
    // Giving up must return well before any network timeout would.
    EXPECT_LT(uhr.elapsed(), 10000);
    // Giving up shows no message.
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A small homepage folder.
struct Homepage {
    TempDir dir;
    // Three files, two of them in subfolders, so the upload has to create remote directories.
    std::vector<std::pair<std::string, std::string>> dateien = {
        {"index.html", "<html>\r\n<body>Tipprunde</body>\r\n</html>\r\n"},
        {"bilder/logo.png", random_bytes(4000, 2)},
        {"stats/Hans.png", random_bytes(9000, 3)},
    };
    Homepage() {
        for (const auto& [name, inhalt] : dateien) {
            // bilder/ and stats/ are created before each file is written into them.
            fs::create_directories((dir / name).parent_path());
            write_file(dir / name, inhalt);
        }
    }
};

class FTPTest : public InternetTest {
  protected:
    // Fills an FTP account with local folder hp.dir and remote folder www; BrowseFolder is stored
    // by SchreibeDateienUndAnsicht, the other fields by SchreibeInternetoptionen.
    void konto(const FtpServer& server, const Homepage& hp, const std::string& passwort) {
        TEinstellungen& e = w().einstellungen();
        e.FTPServer = "127.0.0.1";
        e.FTPPort = server.port();
        e.FTPUser = server.user();
        // The FTP password lives in Connection2; an empty one makes the sync open the setup dialog
        // first.
        e.Connection2 = passwort;
        e.FTPRemoteDir = "www";
        e.BrowseFolder = hp.dir.path().string();
        SchreibeInternetoptionen(w().store(), e);
        SchreibeDateienUndAnsicht(w().store(), e);
    }

    // One run of the synchronisation dialog; returns its log.
    QString synchronisiere(std::function<void(ui::FTPSynchDialog*)> waehrend = {}) {
        QString log;
        wenn_offen<ui::FTPSynchDialog>("FTPSynchDLG", [&](ui::FTPSynchDialog* d) {
            QTest::mouseClick(d->bStart, Qt::LeftButton);
            // waehrend runs right after start, while the transfer is under way.
            if (waehrend) waehrend(d);
            // bStart is enabled again only when the run has ended; the wait allows 30 s.
            EXPECT_TRUE(QTest::qWaitFor([&] { return d->bStart->isEnabled(); }, 30000));
            log = d->mmoLog->toPlainText();
            QTest::mouseClick(d->bSchliessen, Qt::LeftButton);
        });
        w().aktion(QStringLiteral("FTPSynchronisation1"))->trigger();
        return log;
    }
};

TEST_F(FTPTest, SynchronisationUploadsTheFolder) {
    FtpServer server(FtpServer::Art::Klar);
    Homepage hp;
    konto(server, hp, server.password());
    const QString log = synchronisiere();
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    // Every homepage file must arrive byte for byte under www with its subfolder.
    for (const auto& [name, inhalt] : hp.dateien)
        EXPECT_EQ(read_file(server.root() / "www" / name), inhalt) << name;
    EXPECT_TRUE(log.startsWith(QStringLiteral("FTP-Übertragung wird gestartet.\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Erzeuge Verzeichnis:www")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("FTP-Übertragung erfolgreich beendet.")))
        << log.toStdString();
    // The password must never be written to the log.
    EXPECT_FALSE(log.contains(QString::fromStdString(server.password())));
}

TEST_F(FTPTest, WrongPasswordGivesTheClientsMessage) {
    FtpServer server(FtpServer::Art::Klar);
    Homepage hp;
    konto(server, hp, "falsch#1");
    const QString log = synchronisiere();
    ASSERT_EQ(m().texte.size(), 1);
    EXPECT_TRUE(m().texte[0].startsWith(QStringLiteral(
        "Anmeldung am FTP-Server fehlgeschlagen: Benutzername oder Kennwort falsch.")))
        << m().texte[0].toStdString();
    // Neither the message nor the log may contain the wrong password.
    EXPECT_FALSE(m().texte[0].contains(QStringLiteral("falsch#1")));
    EXPECT_FALSE(log.contains(QStringLiteral("falsch#1")));
    // A failed login creates no remote folder.
    EXPECT_FALSE(fs::exists(server.root() / "www"));
}

TEST_F(FTPTest, EmptyPasswordOpensTheSettingsFirst) {
    FtpServer server(FtpServer::Art::Klar);
    Homepage hp;
    konto(server, hp, "");
    bool gefragt = false;
    // Registered before synchronisiere sets up its own poll, so both callbacks wait side by side.
    wenn_offen<ui::FTPSetupDialog>("FTPSetupDLG", [&](ui::FTPSetupDialog* s) {
        gefragt = true;
        // Edit3 is the password field (shown with Password echo mode in the settings test).
        s->Edit3->setText(QString::fromStdString(server.password()));
        QTest::mouseClick(s->OKBtn, Qt::LeftButton);
    });
    synchronisiere();
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    EXPECT_TRUE(fs::exists(server.root() / "www" / "index.html"));
}

TEST_F(FTPTest, RunCanBeCancelled) {
    FtpServer server(FtpServer::Art::Klar);
    Homepage hp;
    fs::create_directories(hp.dir / "fotos");
    // 150 files of 500 bytes, named f1000.jpg to f1149.jpg, keep the run going long enough to
    // cancel it mid-transfer.
    for (int i = 0; i < 150; ++i)
        write_file(hp.dir / "fotos" / ("f" + std::to_string(1000 + i) + ".jpg"),
                   random_bytes(500, i));
    konto(server, hp, server.password());
    synchronisiere([](ui::FTPSynchDialog* d) {
        // The first "Übertrage:" line shows that files are being transferred.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return d->mmoLog->toPlainText().contains(QStringLiteral("Übertrage:")); },
            20000));
        QTest::mouseClick(d->bAbbrechen, Qt::LeftButton);
    });
    ASSERT_EQ(m().texte.size(), 1);
    EXPECT_EQ(m().texte[0], QStringLiteral("Die FTP-Übertragung wurde abgebrochen."));
    // The folder may not exist if the cancel came before any file arrived; then zero files count.
    int angekommen = 0;
    if (fs::exists(server.root() / "www" / "fotos"))
        for ([[maybe_unused]] const auto& e :
             fs::directory_iterator(server.root() / "www" / "fotos"))
            ++angekommen;
    EXPECT_LT(angekommen, 150);
}

TEST_F(FTPTest, SettingsDialogStoresItsFields) {
    TEinstellungen& e = w().einstellungen();
    // Stored beforehand, so Edit4 must show 2121 when the dialog opens.
    e.FTPPort = 2121;
    SchreibeInternetoptionen(w().store(), e);
    TempDir ordner;
    wenn_offen<ui::FTPSetupDialog>("FTPSetupDLG", [&](ui::FTPSetupDialog* s) {
        EXPECT_EQ(s->Edit4->text(), QStringLiteral("2121"));
        EXPECT_EQ(s->Edit3->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(s->FingerabdruckEdit->text().isEmpty());
        // 1800 is the default FTP time limit.
        EXPECT_EQ(s->ZeitlimitEdit->value(), 1800);
        // The spaces around the host are trimmed on save.
        s->Edit1->setText(QStringLiteral(" ftp.example.net "));
        s->Edit2->setText(QStringLiteral("tipprunde"));
        s->Edit3->setText(QStringLiteral("Kennwört 1"));
        // Unlike the update dialog's "3128x", "21a" is refused and the stored port stays 2121.
        s->Edit4->setText(QStringLiteral("21a"));
        s->Edit5->setText(QStringLiteral("\\htdocs\\tipp"));
        QString start;
        // The folder picker is replaced by a stub that records where it would start and returns
        // the temp folder.
        s->OrdnerWahl = [&](const QString& von) {
            start = von;
            return QString::fromStdString(ordner.path().string());
        };
        QTest::mouseClick(s->Button1, Qt::LeftButton);
        // The field names the program's folder (nothing chosen yet): the
        // picker starts in the documents.
        EXPECT_EQ(start, ui::dokumentenordner());
        EXPECT_EQ(s->Edit6->text(), QString::fromStdString(ordner.path().string()));
        // The "sha256 Fingerprint=" prefix is stripped; only the colon-separated hex pairs are
        // stored.
        s->FingerabdruckEdit->setText(QStringLiteral(
            "sha256 "
            "Fingerprint=0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:"
            "78:87:96:A5:B4:C3:D2:E1:F0"));
        s->ZeitlimitEdit->setValue(600);
        QTest::mouseClick(s->OKBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("FTPEinstellungen1"))->trigger();

    TEinstellungen gelesen;
    // Read into a fresh TEinstellungen, so only what reached the store is checked.
    LiesInternetoptionen(w().store(), gelesen);
    EXPECT_EQ(gelesen.FTPServer, "ftp.example.net");
    EXPECT_EQ(gelesen.FTPUser, "tipprunde");
    // The password is stored in CP1252, so it is converted back before the comparison.
    EXPECT_EQ(cp1252_to_utf8(gelesen.Connection2), "Kennwört 1");
    EXPECT_EQ(gelesen.FTPPort, 2121);  // "21a" is no port
    EXPECT_EQ(gelesen.FTPRemoteDir, "\\htdocs\\tipp");
    EXPECT_EQ(gelesen.FTPFingerabdruck,
              "0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:"
              "C3:D2:E1:F0");
    EXPECT_EQ(gelesen.FTPZeitlimit, 600);
    // The stored Connection2 must not contain the password in plain text.
    EXPECT_EQ(w().store().read("Internet", "Connection2").value_or("").find("Kennw"),
              std::string::npos);
    // The local folder stays in memory until the view options are written.
    EXPECT_EQ(e.BrowseFolder, ordner.path().string());

    // "Abbrechen" takes nothing over.
    wenn_offen<ui::FTPSetupDialog>("FTPSetupDLG", [&](ui::FTPSetupDialog* s) {
        // Reopening shows the stored value trimmed.
        EXPECT_EQ(s->Edit1->text(), QStringLiteral("ftp.example.net"));
        s->Edit1->setText(QStringLiteral("anders.example.net"));
        QTest::mouseClick(s->CancelBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("FTPEinstellungen1"))->trigger();
    // Cancel leaves the in-memory server name unchanged.
    EXPECT_EQ(e.FTPServer, "ftp.example.net");
}

// Settings with the old switch keep working until the FTP settings are
// saved; then the certificate is refused, offered for trust with its
// fingerprint, and confirmed, exactly it is trusted and the upload runs.
TEST_F(FTPTest, OldSwitchEndsWithSavingAndTheCertificateIsTrustedOnConfirmation) {
    FtpServer server(FtpServer::Art::TLS);
    const std::string fp = net::FingerabdruckAusDatei(server.ca_file());
    Homepage hp;
    konto(server, hp, server.password());
    // The old switch is written straight into the store and read back into the window's settings.
    w().store().write("Internet", "FTPZertifikatVertrauen", "1");
    LiesInternetoptionen(w().store(), w().einstellungen());
    // While the old switch is set, the TLS upload runs without any question.
    EXPECT_TRUE(synchronisiere().contains(QStringLiteral("FTP-Übertragung erfolgreich beendet.")));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();

    wenn_offen<ui::FTPSetupDialog>("FTPSetupDLG", [&](ui::FTPSetupDialog* s) {
        // The setup dialog points out the old switch; saving with OK writes it back as "0".
        EXPECT_TRUE(s->AltesVertrauenHinweis->isVisible());
        QTest::mouseClick(s->OKBtn, Qt::LeftButton);
    });
    w().aktion(QStringLiteral("FTPEinstellungen1"))->trigger();
    EXPECT_EQ(w().store().read("Internet", "FTPZertifikatVertrauen").value_or(""), "0");

    // Removed so the next run's result shows in whether www is recreated.
    fs::remove_all(server.root() / "www");
    synchronisiere();  // the offer is declined
    // Two messages: the refusal naming the fingerprint, then the trust question.
    ASSERT_EQ(m().texte.size(), 2);
    EXPECT_TRUE(m().texte[0].contains(QString::fromStdString(fp))) << m().texte[0].toStdString();
    EXPECT_EQ(m().texte[1], ui::meldungstext(net::FrageZertifikatVertrauen("127.0.0.1", fp)));
    EXPECT_FALSE(fs::exists(server.root() / "www"));

    m().texte.clear();
    m().antworten = {true};
    const QString log = synchronisiere();
    // Refusal and question again, then the confirmed upload runs over TLS.
    EXPECT_EQ(m().texte.size(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Die Verbindung ist mit TLS verschlüsselt.")));
    EXPECT_EQ(read_file(server.root() / "www" / "bilder" / "logo.png"), hp.dateien[1].second);
    // The confirmed fingerprint is stored for the FTP server.
    EXPECT_EQ(w().store().read("Internet", "FTPFingerabdruck").value_or(""), fp);
}

TEST_F(FTPTest, TrustedOwnCertificateIsUsedEncrypted) {
    FtpServer server(FtpServer::Art::TLS);
    Homepage hp;
    konto(server, hp, server.password());
    // Without trust in the certificate, the first run is refused and nothing is uploaded.
    synchronisiere();
    // The refusal, then the offer to trust the certificate (declined).
    ASSERT_EQ(m().texte.size(), 2);
    EXPECT_TRUE(m().texte[0].startsWith(
        QStringLiteral("Das Zertifikat des FTP-Servers 127.0.0.1 ist ungültig")))
        << m().texte[0].toStdString();
    EXPECT_FALSE(fs::exists(server.root() / "www"));

    m().texte.clear();
    // Set only in memory; the next run uses it without any question and uploads over TLS.
    w().einstellungen().FTPZertifikatVertrauen = true;
    const QString log = synchronisiere();
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QChar('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Verbindung ist mit TLS verschlüsselt.")));
    EXPECT_EQ(read_file(server.root() / "www" / "bilder" / "logo.png"), hp.dateien[1].second);
}

}  // namespace
}  // namespace kw::test
