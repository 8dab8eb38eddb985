/*
 * Runs the mailbox import: it logs in, fetches every mail, runs each body through the tip parser
 * and, when asked, deletes from the server the mails whose tips were taken in. Abrufen first asks
 * for a missing password. It then takes the plain path, which fetches all mails first and keeps
 * them in nachrichten_ with their numbers in nummern_, or the TLS path, which checks each mail as
 * it arrives and keeps none. Text, TextErsetzen, ErneutPruefen and Loeschen work on the kept
 * mails, so they only have something to work on after a plain run. All output goes through the
 * optional callbacks, and a missing one is skipped.
 */
#include "intake/mailbox_import.h"

#include <algorithm>
#include <ctime>

#include "intake/browser_mail.h"
#include "intake/decoding_queue.h"
#include "intake/text_lines.h"
#include "intake/tip_parser.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {
namespace {

std::string zahl(long v) {
    return std::to_string(v);
}

// The marks that make a mail body a tip text worth the parser.
bool ist_tipptext(const std::vector<std::string>& zeilen) {
    for (const auto& z : zeilen)
        if (z.find("Diese Email wurde erzeugt mit einem Formular") != std::string::npos ||
            z.find("Die abgegebenen Tipps ") != std::string::npos ||
            z.find("<=== von hier ab ===>") != std::string::npos ||
            z.find("----- von hier ab -----") != std::string::npos)
            return true;
    return false;
}

std::string server_name(const Postfachkonto& k) {
    return k.Art == Postfachart::POP3 ? "POP3" : "IMAP4";
}

}  // namespace

// The server is trimmed, the port is the IMAP4 or POP3 one by type, and an empty folder becomes
// "INBOX". Example: EType IMAP with IMapPort 993 gives Art IMAP4 and Port 993, and PopPort is not
// used.
Postfachkonto KontoAusEinstellungen(const TEinstellungen& e) {
    Postfachkonto k;
    k.Art = e.EType == TEinstellungen::IMAP ? Postfachart::IMAP4 : Postfachart::POP3;
    k.Server = cp1252_to_utf8(trim(e.PopServer));
    k.Port = k.Art == Postfachart::IMAP4 ? e.IMapPort : e.PopPort;
    // Servers take names and passwords in UTF-8.
    k.Benutzer = cp1252_to_utf8(e.Account);
    k.Passwort = cp1252_to_utf8(e.Connection);
    k.Ordner = e.IMapFolder.empty() ? std::string("INBOX") : cp1252_to_utf8(e.IMapFolder);
    k.TLS = e.TLSEncrypted;
    // Only the one stored fingerprint is put in the trusted list.
    k.VertrauteZertifikate = {e.PopFingerabdruck};
    k.ZertifikatVertrauen = e.TLSZertifikatVertrauen;
    k.Gesamtzeit = {e.PopZeitlimit, {}};
    return k;
}

// A server or user made only of whitespace counts as missing, since both are trimmed before the
// test.
std::optional<std::string> KontoUnvollstaendig(const Postfachkonto& konto) {
    if (trim(konto.Server).empty() || trim(konto.Benutzer).empty())
        return W("Sie müssen erst Ihre Pop3-Mail Daten eintragen!");
    return std::nullopt;
}

// The IMAP4 caption never mentions TLS; only POP3 marks the encrypted case.
std::string TitelPostfachImport(const Postfachkonto& konto) {
    if (konto.Art == Postfachart::IMAP4) return "IMAP4-Postfach Import";
    return konto.TLS ? W("POP3-Postfach Import (TLS-verschlüsselt)") : "POP3-Postfach Import";
}

// Starts after the last matchday with a result, but never past the last matchday and never below
// 1. Example: with 34 matchdays, results up to 10 give {11, 34} and results up to 34 give {34,
// 34}; an empty schedule gives {1, 0}.
std::pair<int, int> VorschlagBereich(const TTipprunde& runde) {
    const int n = AnzahlSpieltage(runde);
    const int von = std::min(LetzterErgebnisSpieltag(runde) + 1, std::max(n, 1));
    return {std::max(von, 1), n};
}

std::string frage_loeschen_aktivieren() {
    return W(
        "Wenn Sie die Tipps vom Server löschen lassen und diese nicht zuvor\r"
        "z.B. mit einem E-Mailprogramm erst abgerufen und so gesichert haben,\r"
        "kann dies bei einer mögllichen Fehlfunktion von Kugelwerk beim Abrufen "
        "und Löschen dazu führen, dass die Tipps unwiederbringlich verloren gehen!\r\r"
        "Möchten Sie das Löschen der E-Mails vom Server dennoch aktivieren?");
}

PostfachImport::PostfachImport(TTipprunde& runde, PostfachImportRueckrufe rueckrufe)
    : runde_(runde), r_(std::move(rueckrufe)) {}

// The wrappers below skip a callback that was left empty; without Abbrechen a run is never
// cancelled.
void PostfachImport::log(const std::string& s) {
    if (r_.Log) r_.Log(s);
}
void PostfachImport::protokoll(const std::string& s) {
    if (r_.Protokoll) r_.Protokoll(s);
}
void PostfachImport::meldung(const std::string& s) {
    if (r_.Meldung) r_.Meldung(s);
}
bool PostfachImport::abgebrochen() {
    return r_.Abbrechen && r_.Abbrechen();
}

// The stored password wins, and only an empty one makes the Passwort callback ask. A cancelled
// dialog or an empty answer yields none, and the run stops before any connection is made.
std::optional<Postfachkonto> PostfachImport::konto_mit_passwort(
    const PostfachImportEinstellungen& e) {
    Postfachkonto k = e.Konto;
    if (k.Passwort.empty()) {
        std::optional<std::string> p = r_.Passwort ? r_.Passwort() : std::nullopt;
        if (!p || p->empty()) return std::nullopt;
        k.Passwort = *p;
    }
    return k;
}

// Moves the decoded lines, the decoder message and the send time into a kept message; uebernommen
// starts false.
PostfachImport::Nachricht PostfachImport::aus(GeleseneMail g, std::string kennung) {
    Nachricht n;
    n.kennung = std::move(kennung);
    n.zeilen = std::move(g.zeilen);
    n.fehler = std::move(g.fehler);
    n.zeitpunkt = g.zeitpunkt;
    return n;
}

// The message check of one mail: the parser takes a tip text, and only a
// mail whose tips went into the round may later be deleted.
void PostfachImport::pruefe(int k, Nachricht& n, const PostfachImportEinstellungen& e) {
    // Reset first, so that a repeated check of a mail that now fails takes away its earlier
    // permission to be deleted.
    n.uebernommen = false;
    const std::string nr = "Nachricht #" + zahl(k);
    // A mail the decoder could not read is only reported and never parsed, until TextErsetzen
    // clears its message.
    if (!n.fehler.empty()) {
        protokoll(nr + ": " + n.fehler);
        return;
    }
    if (!ist_tipptext(BrowserFormularZeilen(n.zeilen))) {
        protokoll(nr + ": Keine Tipps erkannt!");
        return;
    }
    // The parser runs in protocol mode with the run's matchday range and accept switches, and it
    // gets the mail number k so its reports can name the mail.
    TippImportParameter p;
    p.Von = e.Von;
    p.Bis = e.Bis;
    p.Protokollmodus = true;
    p.Nachricht = k;
    p.MasterAccept = e.MasterAccept;
    p.PartAccept = e.PartAccept;
    p.AktuellerTipper = e.AktuellerTipper;
    // A mail without a date counts as sent now.
    p.Absendezeit = n.zeitpunkt.value_or(static_cast<std::int64_t>(std::time(nullptr)));
    // The parser gets a copy of the lines; the copy is made again before the second run, so that
    // run starts from the mail as received.
    std::vector<std::string> zeilen = n.zeilen;
    TippImport ergebnis = TippTextImport(runde_, zeilen, p);
    // When the mail names an unknown tipper, the parser runs once more with the chosen index; if
    // there is no callback or no choice is made, -1 is passed.
    if (ergebnis.TipperwahlNoetig) {
        const std::optional<int> wahl =
            r_.Tipperwahl ? r_.Tipperwahl(ergebnis.Tippername) : std::nullopt;
        p.Tipperwahl = wahl.value_or(-1);
        zeilen = n.zeilen;
        ergebnis = TippTextImport(runde_, zeilen, p);
    }
    // Parser reports of kind Protokoll go to the tip protocol, and all others go to a message box.
    for (const Bericht& b : ergebnis.Berichte) {
        if (b.art == Bericht::Art::Protokoll)
            protokoll(b.text);
        else
            meldung(b.text);
    }
    // A negative result carries the rejected matchday as its magnitude: -40 is logged as tips for
    // "Spieltag 40", outside the allowed range.
    if (ergebnis.Ergebnis < 0) {
        protokoll("In Nachricht " + zahl(k) + W(" wurden Tipps für Spieltag ") +
                  zahl(-static_cast<long>(ergebnis.Ergebnis)) + " abgegeben!");
        protokoll(W("=> Außerhalb des zulässigen Bereichs - Tipps nicht übernommen!"));
    }
    // Only a positive result with tips actually taken over marks the mail for deletion.
    n.uebernommen = ergebnis.Ergebnis > 0 && ergebnis.Uebernommen;
}

// Log in for the plain transport: a failure is told in a message box, its
// detail (a certificate, a refused connection) goes to the log.
bool PostfachImport::anmelden(Postfach& postfach, std::string* grund) {
    // The mailbox also checks Abbrechen during the login.
    postfach.AbbruchPruefen([this] { return abgebrochen(); });
    try {
        postfach.Anmelden();
        return true;
    } catch (const PostfachFehler& f) {
        log(f.what());
        if (grund) *grund = f.what();
        // A cancelled login is only logged; a refused login and every other failure each get their
        // own message box.
        if (f.art() != PostfachFehler::Art::Abgebrochen)
            meldung(f.art() == PostfachFehler::Art::Anmeldung
                        ? W("Unberechtigter Zugriff. Überprüfen Sie Serveradresse, Login und "
                            "Passwort!")
                        : std::string("Verbindung fehlgeschlagen!"));
        return false;
    }
}

// Without a Sichern callback, saving counts as done; a false answer stops every deletion of the
// run.
bool PostfachImport::sichern() {
    if (!r_.Sichern || r_.Sichern()) return true;
    protokoll(W("Die Tipprunde konnte nicht gesichert werden: es wird nichts gelöscht."));
    return false;
}

PostfachImportErgebnis PostfachImport::Abrufen(const PostfachImportEinstellungen& e) {
    // Cleared up front, so that after a TLS run or a failed login no mail of an earlier run can be
    // edited or deleted.
    nachrichten_.clear();
    nummern_.clear();
    std::optional<Postfachkonto> konto = konto_mit_passwort(e);
    // Without a password the result is empty: nothing received, Vollstaendig false and no Grund.
    if (!konto) return {};
    return konto->TLS ? verschluesselt(e, std::move(*konto)) : klar(e, std::move(*konto));
}

PostfachImportErgebnis PostfachImport::klar(const PostfachImportEinstellungen& e,
                                            Postfachkonto konto) {
    PostfachImportErgebnis erg;
    log("Bitte einen Moment warten...");
    Postfach postfach(konto);
    if (!anmelden(postfach, &erg.Grund)) return erg;
    Postfachstand stand;
    try {
        stand = postfach.Oeffnen();
    } catch (const PostfachFehler& f) {
        erg.Grund = f.what();
        log(f.what());
        if (f.art() != PostfachFehler::Art::Abgebrochen) meldung(f.what());
        return erg;
    }
    log("Sie haben " + zahl(stand.Neu) + " neue Nachrichten von " + zahl(stand.Gesamt));

    // A local copy, so that a broken fetch turns deletion off for this run without changing the
    // caller's settings.
    bool loeschen = e.Loeschen;
    Dekodierschlange schlange;
    std::vector<std::string> kennungen;
    for (const PostfachNachricht& pn : postfach.Nachrichten()) {
        // The log line is made of ";"-separated parts, and LogErsetzen overwrites it as the
        // transfer goes on.
        const std::string kopf = "Empfange Nachricht #" + zahl(pn.Nummer) + ";";
        log(kopf + "Fortschritt 0%");
        long prozent_alt = 0;
        try {
            if (abgebrochen())
                throw PostfachFehler(PostfachFehler::Art::Abgebrochen,
                                     W("Der Abruf wurde abgebrochen."));
            const std::string roh = postfach.Abrufen(pn.Nummer, [&](long jetzt, long gesamt) {
                // The percentage of the transfer done so far, capped at 100 and only sent when it
                // changes. Example: 512 of 2048 gives 25, and an unknown total of 0 gives 0.
                // Returning false asks the mailbox to stop.
                const long p = gesamt > 0 ? std::min(100L, jetzt * 100 / gesamt) : 0;
                if (p != prozent_alt && r_.LogErsetzen)
                    r_.LogErsetzen(kopf + "Fortschritt: " + zahl(p) + "%");
                prozent_alt = p;
                return !abgebrochen();
            });
            if (r_.LogErsetzen) r_.LogErsetzen(kopf + "Fortschritt: 100%;abgeschlossen");
            // The raw mail is queued first and its identity pushed after it, so both lists keep
            // the same length and the same order.
            schlange.hinzu(std::move(roh));
            kennungen.push_back(pn.Kennung);
        } catch (const PostfachFehler& f) {
            erg.Grund = f.what();
            log(f.what());
            if (f.art() != PostfachFehler::Art::Abgebrochen) {
                meldung(f.what());
                meldung(W("Störung im Postfach. Kann nicht alle Nachrichten empfangen!"));
            }
            // Whatever broke off, nothing is deleted in this run.
            loeschen = false;
            erg.LoeschenAbgeschaltet = true;
            break;
        }
    }
    // Decoding happens here, after the transfers: each identity is paired with the next mail taken
    // from the queue.
    for (std::string& kennung : kennungen)
        nachrichten_.push_back(aus(schlange.naechste(), std::move(kennung)));
    const int n = static_cast<int>(nachrichten_.size());
    erg.Empfangen = n;
    erg.Vollstaendig = !erg.LoeschenAbgeschaltet;
    // The kept mails are numbered 1..n in fetch order, which is how nachricht() finds them, and
    // not by their server numbers.
    for (int k = 1; k <= n; ++k) nummern_.push_back(k);
    log("Fertig. " + zahl(n) + " Nachrichten empfangen.");

    for (int k = 1; k <= n; ++k) {
        pruefe(k, nachrichten_[static_cast<std::size_t>(k - 1)], e);
        if (nachrichten_[static_cast<std::size_t>(k - 1)].uebernommen) ++erg.Uebernommen;
    }

    std::vector<int> geloescht;
    bool sicher = true;          // the round is saved before anything is deleted
    bool geloescht_alle = true;  // every mail to delete is gone from the server
    if (loeschen) {
        protokoll("");
        protokoll(W("Bereite Löschung der Nachrichten vor."));
        // When no mail was taken over, nothing will be deleted, so no save is asked for.
        sicher = erg.Uebernommen == 0 || sichern();
        // From the highest number down, so the numbers still to come stay valid.
        for (int k = n; k >= 1 && sicher; --k) {
            // Mails that were not taken over stay on the server.
            if (!nachrichten_[static_cast<std::size_t>(k - 1)].uebernommen) continue;
            protokoll(W("Lösche Nachricht #") + zahl(k));
            try {
                postfach.Loeschen(k);
                geloescht.push_back(k);
            } catch (const PostfachFehler& f) {
                meldung(f.what());
                erg.LoeschenAbgeschaltet = true;
                geloescht_alle = false;
                break;
            }
        }
        protokoll(W("Löschen der E-Mails beendet."));
    }
    try {
        postfach.Beenden();
        // Numbers leave the single-message list only after the session ended without error; if
        // ending fails, Geloescht stays 0.
        for (int k : geloescht) std::erase(nummern_, k);
        erg.Geloescht = static_cast<int>(geloescht.size());
    } catch (const PostfachFehler& f) {
        log(f.what());
        // A failure to end the session only matters if deletions were issued; then it is shown and
        // the run counts as incomplete.
        if (!geloescht.empty()) {
            meldung(f.what());
            geloescht_alle = false;
        }
    }
    loeschen_beendet(erg, sicher, geloescht_alle);
    log(server_name(konto) + "-Server-Verbindung beendet.");
    return erg;
}

// Deletion that broke off leaves the run incomplete, even with every mail
// fetched: the mails may still be on the server, and a command reports it.
void PostfachImport::loeschen_beendet(PostfachImportErgebnis& erg, bool gesichert,
                                      bool geloescht_alle) {
    // Example: a refused save gives gesichert false, so Vollstaendig is false and no line is added
    // here, since sichern already logged it. A save followed by a failed deletion clears the flag
    // and adds the protocol line.
    if (!gesichert || !geloescht_alle) erg.Vollstaendig = false;
    if (gesichert && !geloescht_alle)
        protokoll(
            W("Das Löschen auf dem Server wurde nicht abgeschlossen: die übernommenen "
              "Tipp-E-Mails sind dort möglicherweise noch vorhanden."));
}

// On the encrypted path, a failure before the mail list is known is reported only through the log
// and the result. A refused certificate leaves its fingerprint in UnbekanntesZertifikat for the
// dialog.
PostfachImportErgebnis PostfachImport::verschluesselt(const PostfachImportEinstellungen& e,
                                                      Postfachkonto konto) {
    PostfachImportErgebnis erg;
    const bool pop3 = konto.Art == Postfachart::POP3;
    log("TLS-Verbindung...");
    Postfach postfach(konto);
    postfach.AbbruchPruefen([this] { return abgebrochen(); });
    std::vector<PostfachNachricht> liste;
    std::vector<bool> markiert;
    try {
        if (!pop3) log("Verbindung auf Port " + zahl(konto.Port) + " wird aufgenommen");
        postfach.Anmelden();
        if (!pop3) log("Verbunden");
        const Postfachstand stand = postfach.Oeffnen();
        log("Sie haben " + zahl(stand.Gesamt) + " Nachrichten ");
        liste = postfach.Nachrichten();
    } catch (const PostfachFehler& f) {
        erg.Grund = f.what();
        log("Nicht verbunden");
        log(f.what());  // what failed, a certificate for instance
        if (f.art() == PostfachFehler::Art::Zertifikat)
            erg.UnbekanntesZertifikat = f.fingerabdruck();
        return erg;
    }

    // Each mail is read, decoded and checked at once; markiert records by position in the list
    // whether the mail may be deleted.
    bool vollstaendig = true;
    for (const PostfachNachricht& pn : liste) {
        try {
            if (abgebrochen())
                throw PostfachFehler(PostfachFehler::Art::Abgebrochen,
                                     W("Der Abruf wurde abgebrochen."));
            GeleseneMail g =
                LiesMail(postfach.Abrufen(pn.Nummer, [&](long, long) { return !abgebrochen(); }));
            log(g.betreff_von);
            Nachricht n = aus(std::move(g), pn.Kennung);
            pruefe(pn.Nummer, n, e);
            ++erg.Empfangen;
            if (n.uebernommen) ++erg.Uebernommen;
            markiert.push_back(n.uebernommen);
        } catch (const PostfachFehler& f) {
            erg.Grund = f.what();
            log("Nicht verbunden");
            log(f.what());
            if (pop3 && f.art() != PostfachFehler::Art::Abgebrochen)
                meldung(W("Störung im Postfach. Kann nicht alle Nachrichten empfangen!"));
            vollstaendig = false;
            erg.LoeschenAbgeschaltet = true;
            break;
        }
    }

    erg.Vollstaendig = vollstaendig;
    // IMAP4 over TLS leaves the mails on the server.
    int geloescht = 0;
    bool sicher = true, geloescht_alle = true;
    // Deletion needs POP3, a complete fetch, the delete switch and at least one mail taken over.
    if (pop3 && vollstaendig && e.Loeschen && erg.Uebernommen > 0) {
        sicher = sichern();
        // Deletes by position in the list, highest first, and stops at the first failure or after
        // a refused save.
        for (int k = static_cast<int>(markiert.size()); k >= 1 && sicher && geloescht_alle; --k) {
            if (!markiert[static_cast<std::size_t>(k - 1)]) continue;
            try {
                postfach.Loeschen(k);
                log("Nachricht " + zahl(k) + W(" gelöscht!"));
                ++geloescht;
            } catch (const PostfachFehler& f) {
                log(f.what());
                erg.LoeschenAbgeschaltet = true;
                geloescht_alle = false;
            }
        }
    }
    try {
        postfach.Beenden();
        erg.Geloescht = geloescht;
    } catch (const PostfachFehler& f) {
        if (geloescht > 0) {
            log(f.what());
            meldung(f.what());
            geloescht_alle = false;
        }
    }
    loeschen_beendet(erg, sicher, geloescht_alle);
    if (pop3) log("POP3-Server-Verbindung beendet.");
    return erg;
}

// Returns the kept mail for a number still in nummern_, or null. Only an empty list shows a
// message, so a number that was deleted or is unknown fails without one.
PostfachImport::Nachricht* PostfachImport::nachricht(int nummer) {
    if (nummern_.empty()) {
        meldung("Keine Nachrichten mehr vorhanden!");
        return nullptr;
    }
    if (std::find(nummern_.begin(), nummern_.end(), nummer) == nummern_.end() || nummer < 1 ||
        nummer > static_cast<int>(nachrichten_.size()))
        return nullptr;
    return &nachrichten_[static_cast<std::size_t>(nummer - 1)];
}

// The kept lines joined into one text for editing.
std::optional<std::string> PostfachImport::Text(int nummer) {
    Nachricht* n = nachricht(nummer);
    if (!n) return std::nullopt;
    return TextAusZeilen(n->zeilen);
}

void PostfachImport::TextErsetzen(int nummer, const std::string& text) {
    Nachricht* n = nachricht(nummer);
    if (!n) return;
    // uebernommen keeps its old value until ErneutPruefen checks the new text.
    n->zeilen = ZeilenAusText(text);
    n->fehler.clear();  // corrected by hand: the parser may try it
}

void PostfachImport::ErneutPruefen(int nummer, const PostfachImportEinstellungen& e) {
    Nachricht* n = nachricht(nummer);
    if (n) pruefe(nummer, *n, e);
}

// Deleting one mail opens its own session, with a fresh login and a password prompt when none is
// stored.
void PostfachImport::Loeschen(int nummer, const PostfachImportEinstellungen& e) {
    Nachricht* n = nachricht(nummer);
    if (!n) return;
    std::optional<Postfachkonto> konto = konto_mit_passwort(e);
    if (!konto) return;
    const std::string fehlgeschlagen = "Löschen der Nachricht " + zahl(nummer) + " fehlgeschlagen!";
    Postfach postfach(*konto);
    if (!anmelden(postfach)) return;
    try {
        postfach.Oeffnen();
        // The mail is found by its identity, not by a number that may have
        // moved since the import.
        const int server_nummer = postfach.NummerVon(n->kennung);
        // An identity that is no longer on the server is thrown with an empty text, so nothing is
        // logged but the failure box is still shown.
        if (server_nummer == 0) throw PostfachFehler(PostfachFehler::Art::Protokoll, "");
        postfach.Loeschen(server_nummer);
        postfach.Beenden();
    } catch (const PostfachFehler& f) {
        if (*f.what()) log(f.what());
        meldung(W(fehlgeschlagen));
        return;
    }
    meldung(W("Nachricht ") + zahl(nummer) + W(" gelöscht"));
    // Only on success does the number leave the list; the kept text stays in nachrichten_, but
    // nachricht() no longer hands it out.
    std::erase(nummern_, nummer);
}

}  // namespace kw
