/*
 * Tests SmtpVersand against a local SMTP sink that expects login "orga"/"geheim" and records each
 * received message. The recorded messages carry X-Envelope-From, X-Envelope-To and X-Auth lines.
 * `mail` builds a message with non-ASCII names and subject, plus a body line holding only a dot.
 * `konto` points an account at the sink. `fehler_beim_senden` turns the outcome of one Sende into
 * a comparable string. The tests cover delivery, the error text and kind for each failure,
 * STARTTLS certificate checking, and reminder mails built by SendeErinnerungen.
 */
#include "net/smtp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "intake/mail_decoder.h"
#include "intake/reminders.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/smtp_sink.h"

namespace kw {
namespace {

using test::SmtpSenke;

AusgehendeMail mail(const std::string& an) {
    AusgehendeMail m;
    m.Absender = "tipps@example.org";
    m.AbsenderName = W("Bürotipp");
    m.Empfaenger = an;
    m.EmpfaengerName = W("Jörg");
    m.AntwortAn = "tipps@example.org";
    m.Betreff = W("Erinnerung: Tipps für den 2. Spieltag");
    // The body has a line holding only "." and non-ASCII letters, to test dot handling and body
    // encoding.
    m.Text = W("Hallo Jörg!\n\n.\nEine Zeile mit einem Punkt davor und Umlauten: äöüß\n");
    return m;
}

SmtpKonto konto(const SmtpSenke& s, SmtpSicherheit sicherheit = SmtpSicherheit::Keine) {
    SmtpKonto k;
    k.Server = "127.0.0.1";
    k.Port = s.port();
    k.Sicherheit = sicherheit;
    k.Benutzer = "orga";
    k.Passwort = "geheim";
    return k;
}

// Returns the SmtpFehler text converted to UTF-8, or "(gesendet)" on success, so EXPECT_EQ can
// compare either outcome. `art` is written only on failure.
std::string fehler_beim_senden(SmtpVersand& v, const AusgehendeMail& m,
                               SmtpFehler::Art* art = nullptr) {
    try {
        v.Sende(m);
    } catch (const SmtpFehler& f) {
        if (art) *art = f.art();
        return cp1252_to_utf8(f.what());
    }
    return "(gesendet)";
}

TEST(Smtp, MailArrivesWithLoginEncodedHeadersAndCrlf) {
    SmtpSenke senke("orga", "geheim");
    SmtpVersand versand(konto(senke));
    versand.Sende(mail("joerg@example.org"));
    versand.Sende(mail("hans@example.org"));  // the same connection again
    const auto mails = senke.mails();
    ASSERT_EQ(mails.size(), 2u) << senke.log();
    const std::string& m = mails[0];
    EXPECT_NE(m.find("X-Envelope-From: tipps@example.org\r\n"), std::string::npos);
    EXPECT_NE(m.find("X-Envelope-To: joerg@example.org\r\n"), std::string::npos);
    EXPECT_NE(m.find("X-Auth: True\r\n"), std::string::npos);
    // Headers outside ASCII travel encoded; decoded, subject and text are as sent.
    EXPECT_NE(m.find("Reply-To: tipps@example.org"), std::string::npos) << m;
    // The subject must not travel unencoded; its decoded form is checked below.
    EXPECT_EQ(m.find("Subject: Erinnerung: Tipps f\xC3"), std::string::npos) << m;
    const Mail gelesen = DecodiereMail(m);
    EXPECT_EQ(gelesen.Betreff, mail("").Betreff);
    EXPECT_EQ(gelesen.Absender, W("Bürotipp <tipps@example.org>"));
    std::string text;
    for (const auto& z : gelesen.Zeilen) text += z + "\n";
    EXPECT_EQ(text, mail("").Text);
    // A lone dot line is not the end of the mail.
    EXPECT_NE(m.find("\r\n.\r\nEine Zeile"), std::string::npos) << m;
    // Every LF in the stored message must follow a CR.
    for (std::size_t p = 0; (p = m.find('\n', p)) != std::string::npos; ++p)
        ASSERT_EQ(m[p - 1], '\r') << "bare LF at " << p;
}

// Each failure has its own text and kind. A wrong password gives Anmeldung, naming server and
// port. A 550 refusal gives Abgelehnt, naming the address, and the session stays usable. Missing
// STARTTLS is reported, and an unused port gives Verbindung.
TEST(Smtp, FailuresSayWhatWentWrong) {
    SmtpSenke senke("orga", "geheim");
    SmtpKonto falsch = konto(senke);
    falsch.Passwort = "falsch";
    SmtpVersand v1(falsch);
    SmtpFehler::Art art{};
    EXPECT_EQ(fehler_beim_senden(v1, mail("a@example.org"), &art),
              "Der Mail-Server 127.0.0.1:" + std::to_string(senke.port()) +
                  " lehnt die Anmeldung ab. Überprüfen Sie Benutzer und Passwort!");
    EXPECT_EQ(art, SmtpFehler::Art::Anmeldung);

    SmtpVersand v2(konto(senke));
    const std::string abgelehnt = fehler_beim_senden(v2, mail("abgelehnt@example.org"), &art);
    EXPECT_EQ(abgelehnt.rfind("Der Mail-Server lehnt die Mail an abgelehnt@example.org ab (550", 0),
              0u)
        << abgelehnt;
    EXPECT_EQ(art, SmtpFehler::Art::Abgelehnt);
    // The next mail over the same session still goes.
    EXPECT_EQ(fehler_beim_senden(v2, mail("b@example.org")), "(gesendet)");
    EXPECT_EQ(senke.mails().size(), 1u);

    // No STARTTLS offered where it is required.
    SmtpVersand v3(konto(senke, SmtpSicherheit::STARTTLS));
    EXPECT_EQ(fehler_beim_senden(v3, mail("a@example.org"), &art),
              "Der Mail-Server 127.0.0.1:" + std::to_string(senke.port()) +
                  " bietet keine Verschlüsselung (STARTTLS) an.");

    SmtpKonto weg = konto(senke);
    weg.Port = test::free_port();
    SmtpVersand v4(weg);
    EXPECT_EQ(
        fehler_beim_senden(v4, mail("a@example.org"), &art)
            .rfind("Keine Verbindung zum Mail-Server 127.0.0.1:" + std::to_string(weg.Port), 0),
        0u);
    EXPECT_EQ(art, SmtpFehler::Art::Verbindung);

    // An address that would smuggle in a command never reaches the server.
    EXPECT_EQ(fehler_beim_senden(v2, mail("x@example.org>\r\nRCPT TO:<y@example.org")),
              "Die Adresse „x@example.org>\r\nRCPT TO:<y@example.org“ ist keine gültige "
              "E-Mail-Adresse.");
    // The count is unchanged: the address with CRLF produced no mail.
    EXPECT_EQ(senke.mails().size(), 1u);
}

TEST(Smtp, StartTlsWithTheServersCertificate) {
    // The third argument makes the sink offer STARTTLS. Without CaDatei the certificate check
    // fails with kind Zertifikat. With the sink's CA file the mail goes through and is logged in.
    SmtpSenke senke("orga", "geheim", true);
    SmtpKonto k = konto(senke, SmtpSicherheit::STARTTLS);
    SmtpVersand ungeprueft(k);
    SmtpFehler::Art art{};
    EXPECT_NE(fehler_beim_senden(ungeprueft, mail("a@example.org"), &art), "(gesendet)");
    EXPECT_EQ(art, SmtpFehler::Art::Zertifikat);
    k.CaDatei = senke.ca_file();
    SmtpVersand versand(k);
    EXPECT_EQ(fehler_beim_senden(versand, mail("a@example.org")), "(gesendet)") << senke.log();
    ASSERT_EQ(senke.mails().size(), 1u);
    EXPECT_NE(senke.mails()[0].find("X-Auth: True"), std::string::npos);
}

// Matchday 1 is played and matchday 2 is open, and only Hans has tipped it. So Grete and Jörg each
// get one reminder, in tipper order. Jörg's mail carries his name line, and ErinnerungVersandt
// then reports matchday 2 as done.
TEST(Smtp, RemindersReachTheTippersInArrears) {
    SmtpSenke senke("orga", "geheim");
    test::RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
        .spieltag(2, "Bochum-Celle, Dessau-Aachen")
        .tipper("Hans", "hans@example.org")
        .tipper("Grete", "grete@example.org")
        .tipper("Jörg", "joerg@example.org")
        .tipps("Hans", 2, "1:0 2:2");
    TTipprunde& r = b.runde();
    const Erinnerung e = PlaneErinnerung(r);
    SmtpVersand versand(konto(senke));
    const Versandbericht bericht = SendeErinnerungen(
        r, e, "tipps@example.org", [&](const AusgehendeMail& m) { versand.Sende(m); });
    EXPECT_EQ(bericht.Gesendet, 2);
    const auto mails = senke.mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_NE(mails[0].find("X-Envelope-To: grete@example.org"), std::string::npos);
    EXPECT_NE(mails[1].find("X-Envelope-To: joerg@example.org"), std::string::npos);
    const Mail joerg = DecodiereMail(mails[1]);
    EXPECT_NE(std::find(joerg.Zeilen.begin(), joerg.Zeilen.end(), W("Name des Tippers:Jörg")),
              joerg.Zeilen.end());
    EXPECT_TRUE(ErinnerungVersandt(r, 2));
}

}  // namespace
}  // namespace kw
