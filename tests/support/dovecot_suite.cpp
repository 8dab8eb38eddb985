/*
 * Empties the test dovecot's inbox through the program's own IMAP4 client and checks the result
 * against the server's own listing.
 */
#include "support/dovecot_suite.h"

#include <stdexcept>

#include "net/mailbox.h"

namespace kw::test {

void empty_inbox(DovecotServer& server) {
    Postfachkonto k;
    k.Art = Postfachart::IMAP4;
    k.Server = "127.0.0.1";
    k.Port = server.imap_port();
    k.Benutzer = server.user();
    k.Passwort = server.password();
    Postfach p(k);
    p.Anmelden();
    p.Oeffnen();
    for (const auto& m : p.Nachrichten()) p.Loeschen(m.Nummer);
    p.Beenden();
    // The check asks the server rather than the client, so mails the client did not really delete
    // still throw here.
    if (!server.mails().empty()) throw std::runtime_error("the inbox could not be emptied");
}

}  // namespace kw::test
