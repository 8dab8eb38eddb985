// The dialogs of the season's outside data: OpenLigaDB with its change log
// and team mapping, the reminders with their dry run; against local servers.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "model/schedule.h"
#include "net/certificate_trust.h"
#include "settings/memory_store.h"
#include "support/http_server.h"
#include "support/round_builder.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"
#include "ui/openligadb_dialog.h"
#include "ui/qt_text.h"
#include "ui/reminder_dialog.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Serves a folder laid out like the OpenLigaDB paths, so a request for league tl1 and season 2025
// gets the copied season file; store_ collects the settings the dialogs write, and meldungen_
// records every message and answers questions from its antworten list.
class SaisonDialoge : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_ / "getmatchdata" / "tl1");
        fs::copy_file(fs::path(KW_SOURCE_DIR) / "tests/net/openligadb/saison.json",
                      dir_ / "getmatchdata" / "tl1" / "2025");
    }
    TempDir dir_;
    MemorySettingsStore store_;
    TEinstellungen einstellungen_;
    Aufzeichner meldungen_;
};

// A fetch only plans and logs the changes; the round stays untouched until Übernehmen. The log
// line fits a full season: 18 teams make 9 pairings a matchday, and 9 × 34 = 306 pairings.
TEST_F(SaisonDialoge, OpenLigaDBShowsTheChangesBeforeTakingThem) {
    HttpServer server(dir_.path());
    RundeBauer b;
    TTipprunde& r = b.runde();
    ui::OpenLigaDBDialog d(r, einstellungen_, store_, meldungen_);
    // These are the defaults before anything is typed; Übernehmen stays disabled until a fetch has
    // produced a plan.
    EXPECT_EQ(d.adresse()->text(), QStringLiteral("https://api.openligadb.de"));
    EXPECT_EQ(d.liga()->text(), QStringLiteral("bl1"));
    EXPECT_FALSE(d.uebernehmenKnopf()->isEnabled());
    d.liga()->setText(QStringLiteral("tl1"));
    d.saison()->setValue(2025);
    d.adresse()->setText(QStringLiteral("http://127.0.0.1:") + QString::number(server.port()));
    d.abrufen();
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join('\n').toStdString();
    const QString log = d.protokoll()->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("34 Spieltage mit 306 Begegnungen angelegt.")))
        << log.toStdString();
    EXPECT_TRUE(r.Teams.empty()) << "nothing before Übernehmen";
    // League, season and address are kept in the store.
    EXPECT_EQ(store_.sections["Internet"]["OpenLigaDBLiga"], "tl1");
    EXPECT_EQ(store_.sections["Internet"]["OpenLigaDBSaison"], "2025");
    EXPECT_EQ(store_.sections["Internet"]["OpenLigaDBURL"],
              "http://127.0.0.1:" + std::to_string(server.port()));
    ASSERT_TRUE(d.uebernehmenKnopf()->isEnabled());
    // The click applies the plan to the round and accepts the dialog, so the round then has the
    // season's 18 teams and 34 matchdays.
    QTest::mouseClick(d.uebernehmenKnopf(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(r.anzahl_teams(), 18);
    EXPECT_EQ(AnzahlSpieltage(r), 34);
}

TEST_F(SaisonDialoge, OpenLigaDBTeamsMappedByHandAndFailuresShown) {
    HttpServer server(dir_.path());
    RundeBauer b;
    TTipprunde& r = b.runde();
    {
        // The round from the season, with one club renamed by the organiser.
        ui::OpenLigaDBDialog d(r, einstellungen_, store_, meldungen_);
        d.liga()->setText(QStringLiteral("tl1"));
        d.saison()->setValue(2025);
        d.adresse()->setText(QStringLiteral("http://127.0.0.1:") + QString::number(server.port()));
        d.abrufen();
        // uebernehmen applies the plan without a click; the first dialog ends with the block, so
        // the second one below starts from the store alone.
        d.uebernehmen();
    }
    // After the rename and the cleared mapping, the club from the season no longer matches any
    // team by name, so the next fetch has one team to map by hand.
    const int passau = FindTeam(r, "SpVgg Passau");
    RenameTeam(r, passau, "Passau", "PAS");
    r.SpaceString.clear();  // forget the mapping
    ui::OpenLigaDBDialog d(r, einstellungen_, store_, meldungen_);
    EXPECT_EQ(d.liga()->text(), QStringLiteral("tl1")) << "kept in the store";
    // The unmatched club appears as the only row of the mapping table, the log names the problem,
    // and Übernehmen stays disabled while a team has no counterpart.
    d.abrufen();
    EXPECT_FALSE(d.zuordnung()->isHidden());
    ASSERT_EQ(d.zuordnung()->rowCount(), 1);
    EXPECT_EQ(d.zuordnung()->item(0, 0)->text(), QStringLiteral("SpVgg Passau (116)"));
    EXPECT_TRUE(d.protokoll()->toPlainText().contains(QStringLiteral("keinem Team der Tipprunde")));
    EXPECT_FALSE(d.uebernehmenKnopf()->isEnabled());
    auto* wahl = qobject_cast<QComboBox*>(d.zuordnung()->cellWidget(0, 1));
    ASSERT_NE(wahl, nullptr);
    // Once Passau is chosen, the new plan finds the round already equal to the season, so the log
    // reports no changes.
    wahl->setCurrentIndex(wahl->findText(QStringLiteral("Passau")));
    QTest::qWait(50);  // the plan is made again once the choice has settled
    EXPECT_TRUE(d.protokoll()->toPlainText().contains(QStringLiteral("Keine Änderungen.")))
        << d.protokoll()->toPlainText().toStdString();

    // A server that is gone: the reason in a message and in the log.
    d.adresse()->setText(QStringLiteral("http://127.0.0.1:") + QString::number(free_port()));
    // With no server on the port, the fetch fails with exactly one message, since the fetches
    // before it produced none, and Übernehmen is disabled again.
    d.abrufen();
    ASSERT_EQ(meldungen_.texte.size(), 1);
    EXPECT_TRUE(meldungen_.texte[0].startsWith(QStringLiteral("Keine Verbindung zu OpenLigaDB")));
    EXPECT_FALSE(d.uebernehmenKnopf()->isEnabled());
}

// The dialog lists the recipients as soon as it opens, which is the dry run: only Grete is listed
// because Hans has already tipped matchday 1, and no mail has gone out yet.
TEST_F(SaisonDialoge, RemindersDryRunThenSend) {
    SmtpSenke senke("orga", "geheim");
    RundeBauer b;
    b.teams({"Aachen", "Bochum"})
        .spieltag(1, "Aachen-Bochum")
        .tipper("Hans", "hans@example.org")
        .tipper("Grete", "grete@example.org")
        .tipps("Hans", 1, "1:0");
    einstellungen_.HTMLEmail = "tipps@example.org";
    SchreibeInternetoptionen(store_, einstellungen_);
    ui::ErinnerungDialog d(b.runde(), einstellungen_, store_, meldungen_);
    EXPECT_EQ(d.liste()->toPlainText(),
              QStringLiteral("Erinnerung an den 1. Spieltag: 1 Empfänger\n  Grete "
                             "<grete@example.org>"));
    EXPECT_TRUE(senke.mails().empty());
    d.server()->setText(QStringLiteral("127.0.0.1"));
    // Index 0 is the choice that is read back below as SMTPOhne, i.e. a plain connection to the
    // local sink.
    d.sicherheit()->setCurrentIndex(0);
    d.port()->setValue(senke.port());
    d.benutzer()->setText(QStringLiteral("orga"));
    d.passwort()->setText(QStringLiteral("geheim"));
    QTest::mouseClick(d.sendenKnopf(), Qt::LeftButton);
    EXPECT_TRUE(meldungen_.texte.isEmpty()) << meldungen_.texte.join('\n').toStdString();
    ASSERT_EQ(senke.mails().size(), 1u) << senke.log();
    EXPECT_TRUE(
        d.liste()->toPlainText().contains(QStringLiteral("Grete <grete@example.org>: gesendet")));
    // The server settings are kept, the password scrambled.
    EXPECT_EQ(store_.sections["Internet"]["SMTPServer"], "127.0.0.1");
    EXPECT_EQ(store_.sections["Internet"]["SMTPUser"], "orga");
    // Connection3 holds the password; the stored text differs from it, yet LiesInternetoptionen
    // turns it back into the password.
    EXPECT_NE(store_.sections["Internet"]["Connection3"], "geheim");
    TEinstellungen gelesen;
    LiesInternetoptionen(store_, gelesen);
    EXPECT_EQ(gelesen.Connection3, "geheim");
    EXPECT_EQ(gelesen.SMTPPort, senke.port());
    EXPECT_EQ(gelesen.SMTPTLS, TEinstellungen::SMTPOhne);
}

// The organiser's own server with a self-signed certificate: the refusal
// shows its fingerprint, and confirmed, exactly this certificate is trusted,
// stored and the fetch runs again.
TEST_F(SaisonDialoge, OpenLigaDBTrustsTheOwnServersCertificateOnConfirmation) {
    // The third argument makes the server use its own certificate, whose fingerprint is read from
    // its CA file for the checks below.
    HttpServer server(dir_.path(), HttpServer::Art::Ordner, true);
    const std::string fp = net::FingerabdruckAusDatei(server.ca_file());
    RundeBauer b;
    ui::OpenLigaDBDialog d(b.runde(), einstellungen_, store_, meldungen_);
    d.liga()->setText(QStringLiteral("tl1"));
    d.saison()->setValue(2025);
    d.adresse()->setText(QStringLiteral("https://127.0.0.1:") + QString::number(server.port()));
    // The timeout starts at 120; the changed 60 is only checked in the store after the successful
    // fetch further down.
    EXPECT_EQ(d.zeitlimit()->value(), 120);
    d.zeitlimit()->setValue(60);

    // With no answers queued, the trust question counts as declined. That gives two messages, the
    // question itself and a refusal quoting the fingerprint, and nothing is stored.
    d.abrufen();  // not confirmed
    ASSERT_EQ(meldungen_.texte.size(), 2);
    EXPECT_EQ(meldungen_.texte[0],
              ui::meldungstext(net::FrageZertifikatVertrauen("127.0.0.1", fp)));
    EXPECT_TRUE(meldungen_.texte[1].contains(QString::fromStdString(fp)));
    EXPECT_FALSE(d.uebernehmenKnopf()->isEnabled());
    EXPECT_EQ(store_.sections["Internet"]["OpenLigaDBFingerabdruck"], "");

    meldungen_.texte.clear();
    // This time the question is answered yes, so the only message is the question itself. The
    // fetch then runs again and succeeds, and the fingerprint is shown and stored together with
    // the timeout.
    meldungen_.antworten = {true};
    d.abrufen();
    ASSERT_EQ(meldungen_.texte.size(), 1) << meldungen_.texte.join('\n').toStdString();
    EXPECT_TRUE(d.uebernehmenKnopf()->isEnabled()) << d.protokoll()->toPlainText().toStdString();
    EXPECT_EQ(d.fingerabdruck()->text(), QString::fromStdString(fp));
    EXPECT_EQ(store_.sections["Internet"]["OpenLigaDBFingerabdruck"], fp);
    EXPECT_EQ(store_.sections["Internet"]["OpenLigaDBZeitlimit"], "60");
}

TEST_F(SaisonDialoge, RemindersTrustTheOwnServersCertificateOnConfirmation) {
    // The third argument gives the sink its own certificate, so the first send attempt is refused
    // like the OpenLigaDB fetch above.
    SmtpSenke senke("orga", "geheim", true);
    const std::string fp = net::FingerabdruckAusDatei(senke.ca_file());
    RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(1, "Aachen-Bochum").tipper("Grete", "grete@example.org");
    einstellungen_.HTMLEmail = "tipps@example.org";
    einstellungen_.SMTPServer = "127.0.0.1";
    einstellungen_.SMTPPort = senke.port();
    einstellungen_.SMTPUser = "orga";
    einstellungen_.Connection3 = "geheim";
    // The settings go to the store before the dialog is built, so the dialog opens with the sink's
    // address and login already filled in.
    SchreibeInternetoptionen(store_, einstellungen_);
    ui::ErinnerungDialog d(b.runde(), einstellungen_, store_, meldungen_);
    meldungen_.antworten = {true};
    QTest::mouseClick(d.sendenKnopf(), Qt::LeftButton);
    // Nothing sent, the offer with the fingerprint, and the second try.
    ASSERT_EQ(meldungen_.texte.size(), 2) << meldungen_.texte.join('\n').toStdString();
    // The failed first round is summed up first, then comes the trust question; for mail it names
    // host and port, while the OpenLigaDB question names only the host.
    EXPECT_EQ(meldungen_.texte[0], QStringLiteral("0 Erinnerungen gesendet, 1 nicht gesendet."));
    EXPECT_EQ(meldungen_.texte[1], ui::meldungstext(net::FrageZertifikatVertrauen(
                                       "127.0.0.1:" + std::to_string(senke.port()), fp)));
    ASSERT_EQ(senke.mails().size(), 1u) << senke.log();
    EXPECT_TRUE(
        d.liste()->toPlainText().contains(QStringLiteral("Grete <grete@example.org>: gesendet")));
    EXPECT_EQ(d.fingerabdruck()->text(), QString::fromStdString(fp));
    EXPECT_EQ(store_.sections["Internet"]["SMTPFingerabdruck"], fp);
}

// Uses the full main window, whose menu actions are looked up by object name.
class SaisonMenue : public FensterTest {};

TEST_F(SaisonMenue, ItemsOfTheInternetMenu) {
    const std::pair<const char*, const char*> faelle[] = {
        {"OpenLigaDB1", "Spielplan und Ergebnisse (OpenLigaDB)..."},
        {"Erinnerung1", "Erinnerung an rückständige Tipper senden"},
    };
    // Each action must exist under its object name; its text is read as UTF-8 because of the "ü".
    for (const auto& [name, text] : faelle) {
        QAction* a = w().aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(text));
    }
}

}  // namespace
}  // namespace kw::test
