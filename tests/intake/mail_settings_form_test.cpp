// The form behind the e-mail settings dialog: ports per account type and
// TLS, what "OK" takes and what it refuses.
#include "intake/mail_settings_form.h"

#include <gtest/gtest.h>

#include "intake/mailbox_import.h"
#include "model/text.h"

namespace kw {
namespace {

// The displayed port is the one of the chosen type, here IMAP's 1143; Trennzeichen is an index,
// and the "," separator shows as 1; the stored password fills the field but does not count as
// edited.
TEST(EMailFormular, ShowsTheSettings) {
    TEinstellungen e;
    e.EType = TEinstellungen::IMAP;
    e.PopPort = 1110;
    e.IMapPort = 1143;
    e.EMailSeperator = ",";
    e.Connection = "alt";
    const EMailFormular f = EMailFormularAnzeigen(e);
    EXPECT_TRUE(f.IMAP);
    EXPECT_EQ(f.Port, "1143");
    EXPECT_EQ(f.Trennzeichen, 1);
    EXPECT_EQ(f.Kennwort, "alt");
    EXPECT_FALSE(f.KennwortBearbeitet);
}

// KontotypWaehlen swaps the Port field only on a real change of type, remembering what was typed
// for the other type so that switching back restores it.
TEST(EMailFormular, PortFollowsTypeAndTls) {
    TEinstellungen e;
    e.PopPort = 1110;
    e.IMapPort = 1143;
    EMailFormular f = EMailFormularAnzeigen(e);
    f.Port = "2110";  // typed for POP3
    KontotypWaehlen(f, true);
    EXPECT_EQ(f.Port, "1143");
    KontotypWaehlen(f, true);  // no change of type: the field stays
    EXPECT_EQ(f.Port, "1143");
    KontotypWaehlen(f, false);
    EXPECT_EQ(f.Port, "2110");  // what was typed comes back

    struct Fall {
        bool imap, tls;
        const char* port;
    } faelle[] = {
        {false, true, "995"}, {false, false, "110"}, {true, true, "993"}, {true, false, "143"}};
    // TLSGeklickt then puts in the standard port of the current type and TLS state: 995 or 110 for
    // POP3, 993 or 143 for IMAP.
    for (const Fall& fall : faelle) {
        KontotypWaehlen(f, fall.imap);
        TLSGeklickt(f, fall.tls);
        EXPECT_EQ(f.Port, fall.port) << fall.imap << fall.tls;
        EXPECT_EQ(f.TLS, fall.tls);
    }
}

// The stored form of a fingerprint: 32 upper-case hex pairs joined by colons, whatever form was
// typed.
const std::string kFingerabdruck =
    "0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:F0:0F:1E:2D:3C:4B:5A:69:78:87:96:A5:B4:C3:D2:E1:"
    "F0";

TEST(EMailFormular, OkTakesTheValuesIntoTheSettings) {
    TEinstellungen e;
    e.Connection = "alt";
    e.IMapPort = 1143;
    e.TLSZertifikatVertrauen = true;  // the old switch of earlier settings
    // The old trust switch is only reported as set when TLS is on as well.
    EXPECT_FALSE(EMailFormularAnzeigen(e).AltesVertrauen) << "without TLS it changes nothing";
    e.TLSEncrypted = true;
    EMailFormular f = EMailFormularAnzeigen(e);
    EXPECT_TRUE(f.AltesVertrauen);
    // Server, Port and fingerprint are given with stray blanks and a lower-case fingerprint
    // without colons; the expectations show they are trimmed and normalised, a blank folder
    // becomes INBOX, separator index 1 stores ",", and with IMAP off the port goes to PopPort
    // while IMapPort keeps 1143.
    f.Server = "  mail.example.org ";
    f.Benutzer = "tipps";
    f.Kennwort = "neu";  // the field was not entered: the stored one stays
    f.Loeschen = true;
    f.Trennzeichen = 1;
    f.TLS = true;
    f.Fingerabdruck = " 0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0";
    f.Zeitlimit = 90;
    f.Ordner = " ";
    f.Port = " 995";
    // An empty optional means the form was accepted; a value would be the refusal text.
    ASSERT_FALSE(EMailFormularUebernehmen(f, e));
    EXPECT_EQ(e.PopServer, "mail.example.org");
    EXPECT_EQ(e.PopPort, 995);
    EXPECT_EQ(e.IMapPort, 1143);
    EXPECT_EQ(e.EType, TEinstellungen::POP3);
    EXPECT_EQ(e.IMapFolder, "INBOX");
    EXPECT_EQ(e.Connection, "alt");
    EXPECT_FALSE(e.ConnectionEingegeben);
    EXPECT_TRUE(e.DeleteTippMessages);
    EXPECT_TRUE(e.TLSEncrypted);
    EXPECT_EQ(e.PopFingerabdruck, kFingerabdruck);
    EXPECT_FALSE(e.TLSZertifikatVertrauen) << "saving ends the old switch";
    EXPECT_EQ(e.PopZeitlimit, 90);
    EXPECT_EQ(e.EMailSeperator, ",");

    // Once the password field counts as edited its text replaces Connection and marks it as
    // entered; with IMAP on, the port lands in IMapPort and PopPort keeps the 995 saved before.
    f.KennwortBearbeitet = true;
    f.IMAP = true;
    f.Port = "993";
    ASSERT_FALSE(EMailFormularUebernehmen(f, e));
    EXPECT_EQ(e.Connection, "neu");
    EXPECT_TRUE(e.ConnectionEingegeben);
    EXPECT_EQ(e.IMapPort, 993);
    EXPECT_EQ(e.PopPort, 995);

    // The account the import uses, in the server's UTF-8.
    e.Account = W("Jörg");
    // The fingerprint becomes the only trusted certificate, the old blanket trust stays off, and
    // the time limit of 90 becomes the total time in seconds.
    const Postfachkonto k = KontoAusEinstellungen(e);
    EXPECT_EQ(k.Art, Postfachart::IMAP4);
    EXPECT_EQ(k.Port, 993);
    EXPECT_EQ(k.Benutzer, "Jörg");
    EXPECT_EQ(k.Passwort, "neu");
    EXPECT_TRUE(k.TLS);
    EXPECT_EQ(k.VertrauteZertifikate, std::vector<std::string>{kFingerabdruck});
    EXPECT_FALSE(k.ZertifikatVertrauen);
    EXPECT_EQ(k.Gesamtzeit.Sekunden, 90);
}

// A fingerprint that is not 64 hex digits refuses the whole form: the returned message names the
// input and no field, not even the old trust switch, is changed.
TEST(EMailFormular, RefusesATrustedCertificateThatIsNoFingerprint) {
    TEinstellungen e;
    e.PopServer = "alt";
    e.TLSZertifikatVertrauen = true;
    EMailFormular f = EMailFormularAnzeigen(e);
    f.Server = "neu";
    f.Fingerabdruck = "AB:CD";
    EXPECT_EQ(cp1252_to_utf8(EMailFormularUebernehmen(f, e).value_or("")),
              "'AB:CD' ist kein SHA-256-Fingerabdruck (64 Hexadezimalziffern, mit oder ohne "
              "Doppelpunkte).");
    EXPECT_EQ(e.PopServer, "alt");  // nothing taken
    EXPECT_TRUE(e.TLSZertifikatVertrauen);
}

// Empty or non-numeric text gets the integer-conversion message, numbers outside 1 to 65535 the
// range message; in every case the settings keep their old server.
TEST(EMailFormular, RefusesAPortThatIsNoPort) {
    struct Fall {
        const char* port;
        const char* meldung;
    } faelle[] = {
        {"", "'' ist kein gültiger Integerwert"},
        {"11o", "'11o' ist kein gültiger Integerwert"},
        {"0", "Der Port muss eine Zahl von 1 bis 65535 sein, nicht 0."},
        {"65536", "Der Port muss eine Zahl von 1 bis 65535 sein, nicht 65536."},
    };
    for (const Fall& fall : faelle) {
        TEinstellungen e;
        e.PopServer = "alt";
        EMailFormular f = EMailFormularAnzeigen(e);
        f.Server = "neu";
        f.Port = fall.port;
        EXPECT_EQ(cp1252_to_utf8(EMailFormularUebernehmen(f, e).value_or("")), fall.meldung);
        EXPECT_EQ(e.PopServer, "alt");  // nothing taken
    }
}

}  // namespace
}  // namespace kw
