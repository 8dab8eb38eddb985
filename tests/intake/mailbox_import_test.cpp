// The parts of the mailbox import that need no server; the runs against a
// real dovecot are in tests/integration/mailbox_test.cpp.
#include "intake/mailbox_import.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

// The TLS note is added for POP3 only; an IMAP4 account gets the same caption with or without TLS.
TEST(PostfachImportTexte, CaptionFollowsTheAccount) {
    struct Fall {
        Postfachart art;
        bool tls;
        const char* titel;
    } faelle[] = {
        {Postfachart::POP3, false, "POP3-Postfach Import"},
        {Postfachart::POP3, true, "POP3-Postfach Import (TLS-verschlüsselt)"},
        {Postfachart::IMAP4, false, "IMAP4-Postfach Import"},
        {Postfachart::IMAP4, true, "IMAP4-Postfach Import"},
    };
    for (const auto& f : faelle) {
        Postfachkonto k;
        k.Art = f.art;
        k.TLS = f.tls;
        EXPECT_EQ(cp1252_to_utf8(TitelPostfachImport(k)), f.titel);
    }
    // StandardPort gives the usual port for the type and TLS state, the same numbers the settings
    // form puts in.
    EXPECT_EQ(StandardPort(Postfachart::POP3, true), 995);
    EXPECT_EQ(StandardPort(Postfachart::IMAP4, false), 143);
}

// A message is returned while server or user is missing, and nothing once both are set; the
// message text is the same whichever of the two is empty.
TEST(PostfachImportTexte, AccountMustNameServerAndUser) {
    Postfachkonto k;
    EXPECT_EQ(cp1252_to_utf8(KontoUnvollstaendig(k).value_or("")),
              "Sie müssen erst Ihre Pop3-Mail Daten eintragen!");
    k.Server = "mail.example.org";
    EXPECT_TRUE(KontoUnvollstaendig(k));
    k.Benutzer = "tipps";
    EXPECT_FALSE(KontoUnvollstaendig(k));
}

// The start is the matchday after the last one with a result, clamped to the last matchday, so
// results on 1 and 3 of three matchdays give 3 to 3.
TEST(PostfachImportTexte, ProposedRangeStartsAfterTheLastPlayedMatchday) {
    test::RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B").spieltag(2, "B-A").spieltag(3, "A-B");
    EXPECT_EQ(VorschlagBereich(b.runde()), std::make_pair(1, 3));
    b.ergebnis(1, 1, 1, 0);
    EXPECT_EQ(VorschlagBereich(b.runde()), std::make_pair(2, 3));
    b.ergebnis(3, 1, 1, 0);
    EXPECT_EQ(VorschlagBereich(b.runde()), std::make_pair(3, 3));  // never past the last
}

// Without fetched mails each of the three single-message actions reports one message through the
// Meldung callback and changes nothing; Text returns an empty optional.
TEST(PostfachImportTexte, SingleMessageActionsWithoutMails) {
    test::RundeBauer b;
    std::vector<std::string> meldungen;
    PostfachImportRueckrufe r;
    r.Meldung = [&](const std::string& s) { meldungen.push_back(s); };
    PostfachImport import(b.runde(), r);
    EXPECT_FALSE(import.Text(1));
    import.TextErsetzen(1, "x");
    import.ErneutPruefen(1, {});
    EXPECT_EQ(meldungen, std::vector<std::string>(3, "Keine Nachrichten mehr vorhanden!"));
}

// The warning uses bare CR characters as line breaks and must match exactly.
TEST(PostfachImportTexte, DeleteWarning) {
    EXPECT_EQ(cp1252_to_utf8(frage_loeschen_aktivieren()),
              "Wenn Sie die Tipps vom Server löschen lassen und diese nicht zuvor\r"
              "z.B. mit einem E-Mailprogramm erst abgerufen und so gesichert haben,\r"
              "kann dies bei einer mögllichen Fehlfunktion von Kugelwerk beim Abrufen und "
              "Löschen dazu führen, dass die Tipps unwiederbringlich verloren gehen!\r\r"
              "Möchten Sie das Löschen der E-Mails vom Server dennoch aktivieren?");
}

}  // namespace
}  // namespace kw
