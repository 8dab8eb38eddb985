// The mailbox import of 1000 tip mails from a local dovecot, over IMAP4 and
// over POP3, against a bare libcurl loop that only fetches the same mails in
// the same run.
#include <curl/curl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_util.h"
#include "intake/mail_decoder.h"
#include "intake/mailbox_import.h"
#include "intake/tip_parser.h"
#include "model/round.h"
#include "model/schedule.h"
#include "support/dovecot_server.h"

namespace {

constexpr int kMails = 1000;

std::string tippmail(int i) {
    std::string text =
        "-= Diese Email wurde erzeugt mit einem Formular von Kugelwerk BL =-\r\n"
        "<=== von hier ab ===>\r\nSpieltag=1\r\n";
    // Each body carries 18 tip lines between the two marker lines; mail i tips (i + k) mod 4 for
    // team k, so mail 0 gives Tipp_1;Team1=1.
    for (int k = 1; k <= 18; ++k)
        text += "Tipp_" + std::to_string(k) + ";Team" + std::to_string(k) + "=" +
                std::to_string((i + k) % 4) + "\r\n";
    // Tipper names repeat every 50 mails, matching the 50 tippers main adds, so each tipper
    // receives 20 of the 1000 mails.
    text += "Joker=3\r\nTipper=Tipper" + std::to_string(i % 50) +
            "\r\nCode=geheim\r\nAbgeschickt=Senden\r\n"
            "<=== bis hier in die Zwischenablage kopieren ===>\r\n";
    return "From: Tipper <t" + std::to_string(i) +
           "@example.org>\r\nTo: tipps@example.org\r\n"
           "Subject: Tipps " +
           std::to_string(i) +
           "\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
           "Content-Transfer-Encoding: 8bit\r\n\r\n" +
           text;
}

// User and system time of this process so far, in seconds.
double prozess_cpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // Seconds and microseconds are added separately for user and system time, then joined.
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// A libcurl write callback: it adds the bytes to the counter behind summe and returns g * n, as
// libcurl treats any other return as an error.
std::size_t verwerfen(char*, std::size_t g, std::size_t n, void* summe) {
    *static_cast<std::size_t*>(summe) += g * n;
    return g * n;
}

// The reference: one handle, one session, each mail fetched and thrown away.
std::size_t bare_fetch(const std::string& basis, const kw::test::DovecotServer& s, bool pop3) {
    CURL* c = curl_easy_init();
    std::size_t summe = 0;
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user().c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password().c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, verwerfen);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &summe);
    for (int i = 1; i <= kMails; ++i) {
        // POP3 asks for message number i and IMAP for UID i in INBOX, i from 1 to kMails; a failed
        // fetch is printed and the loop goes on.
        const std::string url =
            basis + (pop3 ? std::to_string(i) : "INBOX/;UID=" + std::to_string(i));
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        if (curl_easy_perform(c) != CURLE_OK) std::fprintf(stderr, "fetch %d failed\n", i);
    }
    curl_easy_cleanup(c);
    return summe;
}

}  // namespace

int main() {
    using namespace kw;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    test::DovecotServer server;
    for (int i = 0; i < kMails; ++i) server.deliver(tippmail(i));

    TTipprunde runde;
    Programmstart(runde);
    for (int t = 1; t <= 36; ++t) AddTeam(runde, "Team" + std::to_string(t), "T");
    // Pairing bytes 1 to 36 on matchday 1 give the 18 pairings that the mails tip.
    for (int t = 0; t < 36; ++t) runde.team(t).Spielpaarung[1] = static_cast<uint8_t>(t + 1);
    BaueAllePaarungen(runde);
    // Tipper0 to Tipper49 with code geheim, the names and code the mails send.
    for (int t = 0; t < 50; ++t) AddTipper(runde, "Tipper" + std::to_string(t), "", "geheim");
    runde.Regeln.Joker = 1;

    {
        // Decoding and parsing are timed without the network first, then decoding alone, so the
        // parsing share is the difference.
        std::vector<std::string> roh;
        for (int i = 0; i < kMails; ++i) roh.push_back(tippmail(i));
        const double s = bench::median_seconds(5, [&] {
            for (const auto& m : roh) {
                Mail mail = DecodiereMail(m);
                TippImportParameter p;
                p.Protokollmodus = true;
                TippTextImport(runde, mail.Zeilen, p);
            }
        });
        bench::report("mailbox_import.decode_and_parse_1000", s * 1e3, "ms");
        const double d = bench::median_seconds(5, [&] {
            for (const auto& m : roh) bench::keep(DecodiereMail(m));
        });
        bench::report("mailbox_import.decode_1000", d * 1e3, "ms");
    }
    // IMAP4 runs first, then POP3; each reaches the same local server on its own port.
    for (const bool pop3 : {false, true}) {
        PostfachImportEinstellungen e;
        e.Konto.Art = pop3 ? Postfachart::POP3 : Postfachart::IMAP4;
        e.Konto.Server = "127.0.0.1";
        e.Konto.Port = pop3 ? server.pop3_port() : server.imap_port();
        e.Konto.Benutzer = server.user();
        e.Konto.Passwort = server.password();
        e.Von = 1;
        e.Bis = 1;
        const std::string basis = std::string(pop3 ? "pop3" : "imap") +
                                  "://127.0.0.1:" + std::to_string(e.Konto.Port) + "/";
        // Import and bare fetch take turns, so that the noise of a shared
        // machine falls on both alike; the ratio is the median of the pairs.
        int uebernommen = 0;
        std::size_t bytes = 0;
        std::vector<double> importe, bloss, verhaeltnisse, cpu_import, cpu_bloss;
        // Seven pairs, each side timed once per pair; the medians below are taken over the seven.
        for (int lauf = 0; lauf < 7; ++lauf) {
            double cpu = prozess_cpu();
            importe.push_back(bench::median_seconds(1, [&] {
                PostfachImportRueckrufe r;
                r.Meldung = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
                PostfachImport import(runde, r);
                // Only the count of the last run is kept and checked against kMails after the
                // loop.
                uebernommen = import.Abrufen(e).Uebernommen;
            }));
            cpu_import.push_back(prozess_cpu() - cpu);
            cpu = prozess_cpu();
            bloss.push_back(
                bench::median_seconds(1, [&] { bytes = bare_fetch(basis, server, pop3); }));
            cpu_bloss.push_back(prozess_cpu() - cpu);
            // The ratio is taken per pair: pairs of 2 s/1 s, 3 s/2 s and 4 s/1 s give ratios 2,
            // 1.5 and 4 with median 2, while the median times would give 3 / 1 = 3.
            verhaeltnisse.push_back(importe.back() / bloss.back());
        }
        bench::keep(bytes);
        if (uebernommen != kMails) std::fprintf(stderr, "only %d mails taken in\n", uebernommen);
        // Takes its vector by value and sorts the copy; with seven entries it returns the fourth
        // smallest.
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double import_s = median(importe), bare_s = median(bloss);
        const std::string name = pop3 ? "mailbox_import.pop3_1000" : "mailbox_import.imap4_1000";
        bench::report(name, import_s * 1e3, "ms");
        bench::report(name + "_bare_fetch", bare_s * 1e3, "ms");
        bench::report(name + "_ratio", median(verhaeltnisse), "x");
        // The processor time of this process (every thread, not the server's):
        // steadier than the wall time on a busy machine.
        bench::report(name + "_cpu_per_mail", median(cpu_import) / kMails * 1e6, "us");
        // Same scaling as above: 0.5 s of CPU for the 1000 fetches reports 500 us per mail.
        bench::report(name + "_bare_fetch_cpu_per_mail", median(cpu_bloss) / kMails * 1e6, "us");
    }
    return 0;
}
