/*
 * Plans, previews, builds and sends reminder mails for the matchday whose tips are behind, and
 * records in the round which matchday was reminded. PlaneErinnerung picks the matchday and splits
 * the tippers in arrears into reachable recipients and names without a valid address.
 * Erinnerungsvorschau lists that plan, and SendeErinnerungen sends one Erinnerungsmail per
 * recipient through the given sender. Once at least one mail went out, a mark made of the matchday
 * and its first kick-off date is stored in the round's extras, and ErinnerungVersandt compares
 * against it when the next plan is made.
 */
#include "intake/reminders.h"

#include "intake/tip_request.h"
#include "model/error.h"
#include "model/kickoff.h"
#include "model/numbers.h"
#include "model/round_extras.h"
#include "model/schedule.h"
#include "model/text.h"

namespace kw {
namespace {

// The key of the reminder mark in the round's extras.
constexpr const char* kErinnert = "Erinnerung.Spieltag";

std::string betreff(int d) {
    return W("Erinnerung: Tipps für den ") + std::to_string(d) + ". Spieltag";
}

// The matchday reminded of, with the date of its first kick-off: a round
// started anew with "Neu" keeps the reserved text of the old one, and must
// not take the old season's reminders for its own.
std::string erinnerungsmarke(const TTipprunde& runde, int d) {
    // Without a known kick-off, the part after "@" stays empty, e.g. "7@".
    const auto anstoss = ErsterAnstoss(runde, d);
    return std::to_string(d) + "@" + (anstoss ? DatumText(*anstoss) : std::string());
}

}  // namespace

// An empty schedule throws. Otherwise only tippers in arrears for the chosen matchday are looked
// at, each sorted by whether the trimmed address is valid; a recipient keeps the tipper's index.
Erinnerung PlaneErinnerung(const TTipprunde& runde) {
    if (AnzahlSpieltage(runde) == 0)
        throw Fehler(
            W("Der Spielplan ist leer: es gibt keinen Spieltag, an den erinnert werden "
              "könnte."));
    Erinnerung e;
    e.Spieltag = RueckstandSpieltag(runde);
    e.SchonErinnert = ErinnerungVersandt(runde, e.Spieltag);
    for (int i = 0; i < runde.anzahl_tipper(); ++i) {
        const TTipper& t = runde.tipper(i);
        if (!ImRueckstand(runde, t, e.Spieltag)) continue;
        const std::string adresse = trim(t.Email);
        if (GueltigeMailadresse(adresse))
            e.Empfaenger.push_back({i, t.Name, adresse});
        else
            e.OhneAdresse.push_back(t.Name);
    }
    return e;
}

std::vector<std::string> Erinnerungsvorschau(const Erinnerung& e) {
    std::vector<std::string> z;
    z.push_back(W("Erinnerung an den ") + std::to_string(e.Spieltag) +
                ". Spieltag: " + std::to_string(e.Empfaenger.size()) + W(" Empfänger"));
    if (e.SchonErinnert) z.push_back(W("Für diesen Spieltag wurden schon Erinnerungen versandt."));
    for (const auto& a : e.Empfaenger) z.push_back("  " + a.Name + " <" + a.Email + ">");
    if (!e.OhneAdresse.empty()) {
        z.push_back(W("Ohne (gültige) E-Mail-Adresse, nicht erreichbar:"));
        for (const auto& n : e.OhneAdresse) z.push_back("  " + n);
    }
    return z;
}

AusgehendeMail Erinnerungsmail(const TTipprunde& runde, const Erinnerung& e,
                               const Erinnerungsempfaenger& an, const std::string& absender) {
    const VorlagenDaten daten = VorlagenDatenAusRunde(runde, e.Spieltag, -1);
    std::vector<std::string> zeilen = EMailVorlage(runde.Regeln, daten);
    std::string hinweis =
        W("für den ") + std::to_string(e.Spieltag) + W(". Spieltag fehlen noch Tipps von Ihnen.");
    if (const auto a = ErsterAnstoss(runde, e.Spieltag)) {
        hinweis += W(" Das erste Spiel beginnt am ") + DatumText(*a);
        if (a->hat_uhrzeit()) hinweis += " um " + UhrzeitText(*a) + " Uhr";
        hinweis += ".";
    }
    std::string text;
    bool gruss_ersetzt = false;
    // Only the first line that is exactly the greeting is replaced, by the personal greeting and
    // the hint; later equal lines stay as they are.
    for (const std::string& z : zeilen) {
        if (!gruss_ersetzt && z == "Hallo liebe Tipper!") {
            text += "Hallo " + an.Name + "!\n\n" + hinweis + "\n";
            gruss_ersetzt = true;
            continue;
        }
        // The name filled in: the tipper only adds his tips and replies.
        text += (z == "Name des Tippers:" ? z + an.Name : z) + "\n";
    }
    AusgehendeMail m;
    m.Absender = absender;
    m.AbsenderName = runde.Rundenname;
    m.Empfaenger = an.Email;
    m.EmpfaengerName = an.Name;
    m.AntwortAn = absender;
    m.Betreff = betreff(e.Spieltag);
    m.Text = text;
    return m;
}

Versandbericht SendeErinnerungen(TTipprunde& runde, const Erinnerung& e,
                                 const std::string& absender, const Mailversand& senden) {
    // An invalid sender address throws before anything is sent.
    if (!GueltigeMailadresse(trim(absender)))
        throw Fehler(
            W("Bitte tragen Sie zuerst Ihre eigene E-Mail-Adresse als Absender ein "
              "(HTML-Formulareinstellungen)."));
    Versandbericht b;
    std::string abbruch;  // set once the account itself fails
    for (const auto& an : e.Empfaenger) {
        const std::string wer = an.Name + " <" + an.Email + ">: ";
        // Once a failure affects the whole account, the remaining recipients are counted as not
        // sent without trying.
        if (!abbruch.empty()) {
            ++b.NichtGesendet;
            b.Protokoll.push_back(wer + W("nicht gesendet"));
            continue;
        }
        try {
            senden(Erinnerungsmail(runde, e, an, trim(absender)));
            ++b.Gesendet;
            b.Protokoll.push_back(wer + "gesendet");
        } catch (const SmtpFehler& f) {
            ++b.NichtGesendet;
            b.Protokoll.push_back(wer + f.what());
            if (f.betrifft_alle()) abbruch = f.what();
            // When several certificates are refused, the last fingerprint is the one kept.
            if (!f.fingerabdruck().empty()) b.UnbekanntesZertifikat = f.fingerabdruck();
        } catch (const Fehler& f) {
            ++b.NichtGesendet;
            b.Protokoll.push_back(wer + f.what());
        }
    }
    // Example: one mail sent gives "1 Erinnerung gesendet", and two give "2 Erinnerungen
    // gesendet".
    b.Protokoll.push_back(std::to_string(b.Gesendet) + " Erinnerung" +
                          (b.Gesendet == 1 ? "" : "en") + " gesendet, " +
                          std::to_string(b.NichtGesendet) + " nicht gesendet.");
    // The mark is stored only when at least one mail went out, so a run where every mail failed
    // leaves no "already reminded" note.
    if (b.Gesendet > 0) {
        Rundenzusatz z = Rundenzusatz::aus(runde);
        z.setze(kErinnert, erinnerungsmarke(runde, e.Spieltag));
        z.speichere_in(runde);
    }
    return b;
}

bool ErinnerungVersandt(const TTipprunde& runde, int d) {
    const auto wert = Rundenzusatz::aus(runde).wert(kErinnert);
    if (!wert) return false;
    // The text up to "@" is the matchday; with no "@" the whole value is parsed. Example: a stored
    // "5@" mark asked for matchday 4 gives true only if it still equals matchday 5's current mark,
    // and asked for matchday 6 it gives false.
    const int spieltag = int_or(wert->substr(0, wert->find('@')), 0);
    return spieltag >= d && *wert == erinnerungsmarke(runde, spieltag);
}

}  // namespace kw
