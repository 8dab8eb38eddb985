// Trust in one certificate and the session deadline, without a server: the
// fingerprint as users type it and as openssl prints it, the certificate
// file, and the texts the clients give.
#include "net/certificate_trust.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "net/time_limit.h"
#include "settings/fingerprint.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/tls_cert.h"

namespace kw::net {
namespace {

// The usual form: 32 bytes as upper-case hex pairs joined by colons, 95 characters in all.
const std::string kForm =
    "0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:"
    "F0";

TEST(Fingerabdruck, TypedFormsBecomeTheUsualOne) {
    const char* gleich[] = {
        "0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:"
        "E1:F0",
        "0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0",
        "  0f:1E:2d:3C:4b:5A:69:78:87:96:a5:b4:c3:d2:e1:f0 0f 1e 2d 3c 4b 5a 69 78 87 96 a5 b4 c3 "
        "d2 e1 f0\n",
        "sha256 "
        "Fingerprint=0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:"
        "87:96:A5:B4:C3:D2:E1:F0",
    };
    // Accepted, per these cases: lower case, no colons, blanks or a line end between pairs, and
    // the "sha256 Fingerprint=" prefix that openssl prints. value_or("-") turns a refusal into a
    // visible mismatch.
    for (const char* text : gleich) EXPECT_EQ(NormiereFingerabdruck(text).value_or("-"), kForm);

    const std::string kein[] = {
        "",
        "0F:1E",
        kForm + ":00",                               // 33 bytes
        kForm.substr(0, kForm.size() - 1) + "G",     // no hex digit
        "sha1 Fingerprint=0F:1E:2D:3C:4B:5A:69:78",  // another digest
    };
    // Refused: empty text, too few bytes, 33 bytes, a character that is no hex digit, and a
    // fingerprint labelled with another digest.
    for (const auto& text : kein) EXPECT_FALSE(NormiereFingerabdruck(text)) << text;
    EXPECT_EQ(cp1252_to_utf8(MeldungKeinFingerabdruck("0F:1E")),
              "'0F:1E' ist kein SHA-256-Fingerabdruck (64 Hexadezimalziffern, mit oder ohne "
              "Doppelpunkte).");
}

// The fingerprint of a certificate file is the one openssl shows for it,
// whether the file is PEM or DER.
TEST(Fingerabdruck, OfACertificateFileAsOpensslShowsIt) {
    // Makes a self-signed certificate in a temporary directory. The openssl tool's SHA-256
    // fingerprint of it, once normalised, is the expected value.
    test::TempDir dir;
    const test::TlsCert cert = test::make_self_signed_cert(dir.path());
    const auto openssl = test::run_program(
        "/usr/bin/openssl", {"x509", "-in", cert.cert, "-noout", "-fingerprint", "-sha256"});
    ASSERT_EQ(openssl.exit_code, 0) << openssl.err;
    const std::string erwartet = NormiereFingerabdruck(openssl.out).value_or("");
    // A length of 95 shows that openssl's output normalised to a full 32-byte fingerprint; if not,
    // the raw output is printed.
    ASSERT_EQ(erwartet.size(), 95u) << openssl.out;

    const std::string der = (dir / "cert.der").string();
    // The same certificate is also written as DER, so both file formats must give the same
    // fingerprint.
    ASSERT_EQ(test::run_program("/usr/bin/openssl",
                                {"x509", "-in", cert.cert, "-outform", "DER", "-out", der})
                  .exit_code,
              0);
    EXPECT_EQ(FingerabdruckAusDatei(cert.cert), erwartet);
    EXPECT_EQ(FingerabdruckAusDatei(der), erwartet);

    // A key is no certificate; a missing file says so.
    try {
        // A key file must throw Fehler; reaching the next line means nothing was thrown. The
        // message is converted to UTF-8 for comparing.
        FingerabdruckAusDatei(cert.key);
        ADD_FAILURE() << "a key taken for a certificate";
    } catch (const Fehler& f) {
        EXPECT_EQ(cp1252_to_utf8(f.what()),
                  "Die Datei " + cert.key + " enthält kein Zertifikat (PEM oder DER).");
    }
    try {
        // A missing file throws with a message naming the path that cannot be read.
        FingerabdruckAusDatei((dir / "fehlt.pem").string());
        ADD_FAILURE() << "a missing file read";
    } catch (const Fehler& f) {
        EXPECT_EQ(cp1252_to_utf8(f.what()), "Die Zertifikatsdatei " + (dir / "fehlt.pem").string() +
                                                " kann nicht gelesen werden.");
    }
}

TEST(Fingerabdruck, SentenceOfARefusalAndTheDialogsQuestion) {
    // No fingerprint gives an empty sentence. Otherwise the sentence begins with a blank, so it
    // can be added after a refusal message.
    EXPECT_EQ(SatzFingerabdruck(""), "");
    EXPECT_EQ(cp1252_to_utf8(SatzFingerabdruck(kForm)),
              " Der SHA-256-Fingerabdruck seines Zertifikats ist " + kForm +
                  ". Ist es das Zertifikat Ihres eigenen Servers, können Sie genau diesem "
                  "Zertifikat vertrauen (in den Einstellungen des Kontos oder mit "
                  "--fingerabdruck).");
    // The question puts \r\r paragraph breaks before and after the fingerprint.
    EXPECT_EQ(cp1252_to_utf8(FrageZertifikatVertrauen("mail.example.org:993", kForm)),
              "Dem Zertifikat des Servers mail.example.org:993 wird nicht vertraut. Sein "
              "SHA-256-Fingerabdruck ist:\r\r" +
                  kForm +
                  "\r\rVergleichen Sie ihn mit dem Fingerabdruck des Zertifikats Ihres Servers. "
                  "Möchten Sie genau diesem Zertifikat vertrauen? Ein anderes Zertifikat wird "
                  "weiterhin abgelehnt.");
}

// The session's own allowance and the end of the whole run: the earlier
// counts, and the message says what the session had.
TEST(Frist, TheEarlierLimitCountsAndTheMessageSaysHowLong) {
    // Every end instant is relative to one start instant, so the expected seconds are exact.
    const Uhr::time_point start = Uhr::now();
    struct Fall {
        Zeitlimit limit;
        const char* meldung;  // empty: no deadline
    } faelle[] = {
        {{0, {}}, ""},
        {{30, {}},
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nach 30 Sekunden "
         "abgebrochen."},
        {{1, {}},
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nach 1 Sekunde "
         "abgebrochen."},
        {{600, start + std::chrono::milliseconds(4500)},
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nach 5 Sekunden abgebrochen."},
        {{2, start + std::chrono::seconds(60)},
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nach 2 Sekunden abgebrochen."},
        {{0, start + std::chrono::seconds(7)},
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nach 7 Sekunden abgebrochen."},
        // The run's time was over before the session began.
        {{600, start - std::chrono::seconds(1)},
         "Zeitlimit überschritten: Die FTP-Übertragung wurde nicht mehr begonnen."},
    };
    for (const Fall& f : faelle) {
        // A Frist combines the session's own allowance in seconds, where 0 means none, with an end
        // instant for the whole run, where a default value means none. The earlier of the two
        // counts. For example, 600 s against a run end 4.5 s away is reported as 5 seconds, and 2
        // s against 60 s gives 2.
        const Frist frist(f.limit, start);
        // A Frist is set when either limit exists. Only the first case, with neither, has the
        // empty message.
        EXPECT_EQ(frist.gesetzt(), *f.meldung != 0) << f.meldung;
        if (frist.gesetzt()) {
            // The message names the transfer it is given and uses the singular "Sekunde" for one
            // second.
            EXPECT_EQ(cp1252_to_utf8(frist.Meldung(W("Die FTP-Übertragung"))), f.meldung);
        }
    }
    // A run end already past at the start makes the Frist expired at once. A fresh 600 s allowance
    // is not yet expired, and a default Frist never is.
    EXPECT_TRUE(Frist({600, start - std::chrono::seconds(1)}, start).abgelaufen());
    EXPECT_FALSE(Frist({600, {}}, start).abgelaufen());
    EXPECT_FALSE(Frist().abgelaufen());
}

}  // namespace
}  // namespace kw::net
