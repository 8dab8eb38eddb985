// kugelwerkbl-cli postfach against a real dovecot: the account from the
// settings file, the protocol on the terminal, the round saved with its
// safety copy, and mails deleted only after that save.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "files/container.h"
#include "files/game_file.h"
#include "model/text.h"
#include "net/mailbox.h"
#include "settings/password_scramble.h"
#include "support/cutting_proxy.h"
#include "support/dovecot_suite.h"
#include "support/recording_dialogs.h"
#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

using test::run_program;

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

using test::textmail;

// Builds a text mail whose subject is betreff and whose body is a tip form for Hans: matchday
// spieltag, four tips, Joker=2 and the password code. The tests tell the mails on the server apart
// by these subjects, and passing spieltag 2 makes a mail the import refuses when the run is
// limited to matchday 1.
std::string formular(const std::string& betreff, const std::string& code, int spieltag = 1) {
    return textmail(betreff,
                    "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
                    "<=== von hier ab ===>\r\nSpieltag=" +
                        std::to_string(spieltag) +
                        "\r\nTipp_1;Aachen=2\r\nTipp_2;Bochum=1\r\nTipp_3;Celle=0\r\n"
                        "Tipp_4;Dessau=0\r\nJoker=2\r\nTipper=Hans\r\nCode=" +
                        code +
                        "\r\nAbgeschickt=Senden\r\n"
                        "<=== bis hier in die Zwischenablage kopieren ===>");
}

// A value as QSettings writes it into an INI file: UTF-8, control
// characters, quotes and backslashes escaped, and a hex digit right after an
// escape escaped as well.
std::string ini_wert(const std::string& cp1252) {
    // Worked example: a tab followed by "ag" becomes "\x9\x61g". The 'a' after "\x9" is escaped
    // too, so a reader cannot take it as "\x9a". The 'g' is not a hex digit, so it ends the chain.
    // UTF-8 bytes of 0x80 and above pass through unchanged.
    std::string out = "\"";
    bool nach_escape = false;
    for (unsigned char c : cp1252_to_utf8(cp1252)) {
        if (c < 0x20 || (nach_escape && std::isxdigit(c))) {
            char puffer[8];
            // %x writes lowercase hex without padding, so the longest output is "\x1f" plus NUL,
            // which fits in the 8-byte buffer.
            std::snprintf(puffer, sizeof puffer, "\\x%x", c);
            out += puffer;
            nach_escape = true;
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += static_cast<char>(c);
        nach_escape = false;
    }
    return out + "\"";
}

// Each test gets the dovecot server from MitDovecot, its own temporary folder, and a freshly saved
// game file in which Hans, with password "geheim", is tipper 0.
class PostfachCli : public test::MitDovecot<::testing::Test> {
  protected:
    void SetUp() override {
        MitDovecot::SetUp();
        // If the base setup failed fatally, no game file is written.
        if (HasFatalFailure()) return;
        spieldatei_schreiben();
    }

    test::TempDir dir_;
    std::string datei() const { return (dir_ / "saison.bltip").string(); }
    std::string ini() const { return (dir_ / "kw.conf").string(); }

    // Also called again inside the looping tests, so that every mailbox kind starts from the same
    // unsaved state.
    void spieldatei_schreiben() {
        test::RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau")
            .spieltag(2, "Bochum-Aachen, Dessau-Celle")
            .tipper("Hans", "hans@example.org", "geheim");
        b->Regeln.Joker = 1;
        // Enough of a round that saving keeps a safety copy.
        for (int i = 0; i < 30; ++i) b.tipper("Mitspieler " + std::to_string(i));
        TKgwkCryptLib kompressor;
        KonfiguriereKompressor(kompressor);
        TEinstellungen e;
        test::AufzeichnendeDialoge dialoge;
        dialoge.speichern_pfad = datei();
        Spieldatei sd(b.runde(), kompressor, e, dialoge);
        ASSERT_TRUE(sd.Speichern().gespeichert);
        // Removes the safety copy that this first save may leave behind, so that a later ".bak"
        // check only passes if the command's own save wrote one.
        std::filesystem::remove(datei() + ".bak");
    }

    // The settings of the window, as its store writes them; `port` replaces
    // the server's port of the account's kind.
    void konto(Postfachart art, const std::string& passwort, int port = 0) {
        // The fixed seed makes the scrambled password the same on every run. EType 0 selects POP3;
        // any other kind writes 1.
        Zufallsgenerator zufall(7);
        const bool pop3 = art == Postfachart::POP3;
        std::string text =
            "[Internet]\nEType=" + std::string(pop3 ? "0" : "1") +
            "\nPopServer=127.0.0.1\nPopPort=" +
            std::to_string(pop3 && port ? port : server().pop3_port()) +
            "\nIMapPort=" + std::to_string(!pop3 && port ? port : server().imap_port()) +
            "\nAccount=" + server().user() + "\n";
        // With an empty password no Connection line is written, so the command finds no stored
        // password and has to stop or read one from a file.
        if (!passwort.empty())
            text += "Connection=" + ini_wert(VerschleiereKennwort(passwort, zufall)) + "\n";
        test::write_file(ini(), text);
    }

    // Opens the saved file into a fresh round after Programmstart. A failed open is only an EXPECT
    // failure, so the round is returned as Oeffnen left it.
    TTipprunde lies_runde() {
        TTipprunde runde;
        Programmstart(runde);
        TKgwkCryptLib kompressor;
        KonfiguriereKompressor(kompressor);
        TEinstellungen e;
        test::AufzeichnendeDialoge dialoge;
        Spieldatei sd(runde, kompressor, e, dialoge);
        EXPECT_TRUE(sd.Oeffnen(datei()));
        return runde;
    }

    std::vector<std::string> betreffs() { return server().subjects(); }

    // Prepends the subcommand, the game file and the settings file, so each test passes only its
    // own options.
    test::Lauf cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"postfach", datei(), "--einstellungen", ini()});
        return run_program(KW_CLI, args);
    }
};

// Three mails per kind: a valid one, one with a wrong password, and one for matchday 2 while the
// run stops at matchday 1. Only #1 has its tips taken over, so only #1 is deleted and the other
// two subjects remain. Tipper 0 ends with two tips: home goals 2 from "Tipp_1;Aachen=2" and joker
// 2.
TEST_F(PostfachCli, ImportsSavesAndThenDeletes) {
    for (const auto art : {Postfachart::POP3, Postfachart::IMAP4}) {
        SCOPED_TRACE(art == Postfachart::POP3 ? "POP3" : "IMAP4");
        test::empty_inbox(server());
        spieldatei_schreiben();
        server().deliver(formular("Hans", "geheim"));
        server().deliver(formular("Falsch", "falsch"));
        server().deliver(formular("Zukunft", "geheim", 2));
        konto(art, server().password());
        const auto lauf = cli({"--bis", "1", "--loeschen"});
        ASSERT_EQ(lauf.exit_code, 0) << lauf.err;
        EXPECT_EQ(lauf.out,
                  "Nachricht #1: Tipps von Hans für den 1. Spieltag importiert!\n"
                  "Nachricht #2: Falsches Passwort für Hans\n"
                  "\n"
                  "In Nachricht 3 wurden Tipps für Spieltag 2 abgegeben!\n"
                  "=> Außerhalb des zulässigen Bereichs - Tipps nicht übernommen!\n"
                  "\n"
                  "Bereite Löschung der Nachrichten vor.\n"
                  "Lösche Nachricht #1\n"
                  "Löschen der E-Mails beendet.\n"
                  "3 Nachrichten empfangen, 1 mit übernommenen Tipps, 1 vom Server gelöscht.\n"
                  "Gespeichert: " +
                      datei() + "\n");
        EXPECT_TRUE(enthaelt(lauf.err, "Fertig. 3 Nachrichten empfangen.\n")) << lauf.err;
        EXPECT_TRUE(enthaelt(lauf.err, "Empfange Nachricht #2;Fortschritt: 100%;abgeschlossen\n"));
        EXPECT_FALSE(enthaelt(lauf.err, "Fortschritt 0%"));  // only each line's last state
        EXPECT_EQ(betreffs(), (std::vector<std::string>{"Falsch", "Zukunft"}));
        const TTipprunde runde = lies_runde();
        ASSERT_EQ(runde.tipper(0).Tipps[1].size(), 2u);
        EXPECT_EQ(runde.tipper(0).Tipps[1][0].Heim, 2);
        EXPECT_EQ(runde.tipper(0).Tipps[1][1].Joker, 2);
        EXPECT_TRUE(std::filesystem::exists(datei() + ".bak"));
    }
}

// Without a password the command exits 1. With a password file it imports. Without --loeschen the
// mail stays on the server.
TEST_F(PostfachCli, WithoutDeletionAndWithAPasswordFile) {
    server().deliver(formular("Hans", "geheim"));
    konto(Postfachart::IMAP4, "");
    const auto ohne = cli({});
    EXPECT_EQ(ohne.exit_code, 1);
    EXPECT_TRUE(enthaelt(ohne.err, "kein Kennwort")) << ohne.err;

    test::write_file(dir_ / "pw", server().password() + "\n");
    const auto lauf = cli({"--passwort-datei", (dir_ / "pw").string()});
    ASSERT_EQ(lauf.exit_code, 0) << lauf.err;
    EXPECT_TRUE(enthaelt(lauf.out,
                         "1 Nachrichten empfangen, 1 mit übernommenen Tipps, 0 vom Server "
                         "gelöscht.\n"))
        << lauf.out;
    EXPECT_EQ(server().mails().size(), 1u);
    EXPECT_EQ(lies_runde().tipper(0).Tipps[1].size(), 2u);

    // Nothing taken over: nothing saved.
    const auto zeit = std::filesystem::last_write_time(datei());
    // The Hans form for matchday 1 is still on the server but outside --von 2 --bis 2, and this
    // mail holds no tips, so nothing is taken over. The unchanged write time shows the file was
    // not saved.
    server().deliver(textmail("Frage", "Wann?"));
    const auto leer = cli({"--passwort-datei", (dir_ / "pw").string(), "--von", "2", "--bis", "2"});
    ASSERT_EQ(leer.exit_code, 0) << leer.err;
    EXPECT_FALSE(enthaelt(leer.out, "Gespeichert")) << leer.out;
    EXPECT_EQ(std::filesystem::last_write_time(datei()), zeit);
}

// Each refusal exits with code 1 and leaves the delivered mail on the server. The non-numeric
// "--von x" instead exits with 2.
TEST_F(PostfachCli, RefusalsAndFaults) {
    server().deliver(formular("Hans", "geheim"));
    konto(Postfachart::POP3, "falsch");
    const auto falsch = cli({"--loeschen"});
    EXPECT_EQ(falsch.exit_code, 1);
    EXPECT_TRUE(enthaelt(
        falsch.err, "Unberechtigter Zugriff. Überprüfen Sie Serveradresse, Login und Passwort!"))
        << falsch.err;
    EXPECT_EQ(server().mails().size(), 1u);

    // Leaves out the account and port lines, so the settings are incomplete.
    test::write_file(ini(), "[Internet]\nPopServer=127.0.0.1\n");
    const auto unvollstaendig = cli({});
    EXPECT_EQ(unvollstaendig.exit_code, 1);
    EXPECT_TRUE(enthaelt(unvollstaendig.err, "Sie müssen erst Ihre Pop3-Mail Daten eintragen!"))
        << unvollstaendig.err;

    konto(Postfachart::POP3, server().password());
    // Matchday 0, matchday 3, and a start after the end are each refused against the round's
    // matchdays 1 to 2.
    for (const std::vector<std::string>& bereich :
         {std::vector<std::string>{"--von", "0"}, {"--bis", "3"}, {"--von", "2", "--bis", "1"}}) {
        const auto l = cli(bereich);
        EXPECT_EQ(l.exit_code, 1);
        EXPECT_TRUE(enthaelt(l.err, "passt nicht zu den Spieltagen 1 bis 2")) << l.err;
    }
    const auto kaputt = cli({"--von", "x"});
    EXPECT_EQ(kaputt.exit_code, 2);

    const auto fehlt = run_program(
        KW_CLI, {"postfach", (dir_ / "nicht-da.bltip").string(), "--einstellungen", ini()});
    EXPECT_EQ(fehlt.exit_code, 1);
    EXPECT_TRUE(enthaelt(fehlt.err, "Datei nicht gefunden!")) << fehlt.err;
    EXPECT_EQ(server().mails().size(), 1u);
}

// A save that fails (here: the safety copy cannot take its place) deletes
// nothing, though the tips were read.
TEST_F(PostfachCli, NothingIsDeletedWhenTheSaveFails) {
    server().deliver(formular("Hans", "geheim"));
    konto(Postfachart::POP3, server().password());
    const std::string vorher = test::read_file(datei());
    // A subdirectory inside makes the ".bak" path a non-empty directory.
    std::filesystem::create_directories(datei() + ".bak/besetzt");
    const auto lauf = cli({"--loeschen"});
    EXPECT_EQ(lauf.exit_code, 1);
    EXPECT_TRUE(enthaelt(lauf.out, "Nachricht #1: Tipps von Hans")) << lauf.out;
    EXPECT_TRUE(enthaelt(lauf.out,
                         "Die Tipprunde konnte nicht gesichert werden: es wird nichts gelöscht.\n"))
        << lauf.out;
    EXPECT_FALSE(enthaelt(lauf.out, "Lösche Nachricht")) << lauf.out;
    EXPECT_TRUE(enthaelt(lauf.err,
                         "Die Tipprunde konnte nicht gespeichert werden; vom Server "
                         "wurde nichts gelöscht."))
        << lauf.err;
    EXPECT_EQ(server().mails().size(), 1u);
    // The game file is byte for byte what it was before the run.
    EXPECT_EQ(test::read_file(datei()), vorher);
}

// A connection that breaks while the mails are deleted leaves the run
// incomplete: the tips are saved first, the mails stay, and the exit code
// says that something did not complete.
TEST_F(PostfachCli, ABreakWhileDeletingEndsWithExitCode1) {
    struct Fall {
        Postfachart art;
        const char* befehl;  // the command the connection breaks at
    };
    // Two breaks per protocol: POP3 at DELE and QUIT, IMAP4 at STORE and CLOSE.
    const Fall faelle[] = {{Postfachart::POP3, "DELE"},
                           {Postfachart::POP3, "QUIT"},
                           {Postfachart::IMAP4, "STORE"},
                           {Postfachart::IMAP4, "CLOSE"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        test::empty_inbox(server());
        spieldatei_schreiben();
        server().deliver(formular("Hans", "geheim"));
        const bool pop3 = f.art == Postfachart::POP3;
        // The proxy sits in front of the port of the kind under test, and konto points the account
        // at the proxy's port instead. cuts() equal to 1 confirms that the connection was actually
        // broken, once.
        test::CuttingProxy proxy(pop3 ? server().pop3_port() : server().imap_port(), f.befehl);
        konto(f.art, server().password(), proxy.port());
        const auto lauf = cli({"--loeschen"});
        EXPECT_EQ(lauf.exit_code, 1) << lauf.out << lauf.err;
        EXPECT_EQ(proxy.cuts(), 1);
        EXPECT_TRUE(enthaelt(lauf.out,
                             "Das Löschen auf dem Server wurde nicht abgeschlossen: die "
                             "übernommenen Tipp-E-Mails sind dort möglicherweise noch vorhanden."))
            << lauf.out;
        EXPECT_TRUE(enthaelt(lauf.err, "Der Postfach-Import wurde nicht vollständig ausgeführt."))
            << lauf.err;
        EXPECT_EQ(server().mails().size(), 1u);
        // The tips are in the file even though deleting failed, so the save came before the
        // deletion.
        EXPECT_EQ(lies_runde().tipper(0).Tipps[1].size(), 2u) << "saved before deleting";
    }
}

}  // namespace
}  // namespace kw
