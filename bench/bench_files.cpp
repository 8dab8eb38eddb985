// Saving and opening game files: the typical season (18 teams, 34 matchdays,
// 30 tippers) and the largest round the model holds (150 teams, 75 matches a
// day, 200 matchdays, 250 tippers, every tip filled). Figures for the game
// text alone, the whole save and open through the container, and the sizes.
// Last, opening a season whose round name is 100 MB long (the format sets no
// limit): its time and the peak memory of the process that opens it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

#include "bench_util.h"
#include "files/game_file.h"
#include "files/game_text.h"
#include "files/safe_file.h"
#include "model/demo_season.h"
#include "model/schedule.h"

namespace {

using namespace kw;

// "<vorne><n><hinten>" without adding to a temporary (GCC 12 warns about that
// in optimised builds).
std::string nummeriert(const char* vorne, int n, const char* hinten = "") {
    std::string s = vorne;
    s += std::to_string(n);
    s += hinten;
    return s;
}

// Every team plays on every matchday; every tipper tips every match.
void groesste_runde(TTipprunde& r) {
    Programmstart(r);
    r.Rundenname = "Groesste Runde";
    for (int i = 0; i < kMaxTeams; ++i)
        AddTeam(r, nummeriert("Verein Nummer ", i + 1), nummeriert("V", i + 1));
    std::mt19937 z(7);
    for (int d = 1; d <= kMaxSpieltage; ++d) {
        for (int i = 0; i < kMaxTeams; ++i) {
            // On matchday d, team (i + d) mod kMaxTeams gets pairing byte i + 1, so the teams
            // shift by one place each day and each byte from 1 to kMaxTeams is used once.
            TTeam& t = r.team((i + d) % kMaxTeams);
            t.Spielpaarung[d] = static_cast<uint8_t>(i + 1);
            t.SpielDatum[d] = "14.08.24";
            t.SpielUhrzeit[d] = "15:30";
        }
        // Match m pairs the teams holding bytes 2m+1 and 2m+2: on matchday 1, m = 0 puts team 1
        // (byte 1) at home against team 2 (byte 2).
        for (int m = 0; m < kMaxTeams / 2; ++m) {
            TTeam& h = r.team((2 * m + d) % kMaxTeams);
            TTeam& g = r.team((2 * m + 1 + d) % kMaxTeams);
            // Goals and goals against are set pairwise, so both teams of a match hold the same
            // score from their own side.
            h.Tore[d] = g.GegenTore[d] = static_cast<int32_t>(z() % 5);
            g.Tore[d] = h.GegenTore[d] = static_cast<int32_t>(z() % 4);
        }
    }
    for (int j = 0; j < kMaxTipper; ++j) {
        AddTipper(r, nummeriert("Tipper ", j + 1), nummeriert("t", j, "@example.org"), "pw");
        TTipper& t = r.tipper(j);
        for (int d = 1; d <= kMaxSpieltage; ++d) {
            auto& liste = t.Tipps[d];
            liste.resize(kMaxTeams / 2);
            for (int m = 0; m < kMaxTeams / 2; ++m)
                liste[m] = TTipp{.Spiel = m + 1,
                                 .Heim = static_cast<int32_t>(z() % 4),
                                 .Gast = static_cast<int32_t>(z() % 3),
                                 .Joker = static_cast<uint8_t>(m == 5 ? 6 : 0)};
            t.Bezahlt[d] = 1;
        }
        // A rotated ranking per tipper: position p gets (p + j) mod kMaxTeams + 1, so for j = 0
        // position 1 holds 2 and the last position holds 1; each value appears once.
        for (int p = 1; p <= kMaxTeams; ++p) t.MeisterTipp[0][p] = (p + j) % kMaxTeams + 1;
    }
    r.LigaBis = r.TipperBis = kMaxSpieltage;
    // Called last, once every pairing byte and both range ends are set.
    BaueAllePaarungen(r);
}

class Stumm : public Dialoge {
  public:
    bool frage(const std::string&) override { return true; }
    // Any message ends the process with status 1, so a run that shows a message reports no
    // figures.
    void meldung(const std::string& t) override {
        std::fprintf(stderr, "%s\n", t.c_str());
        std::exit(1);
    }
};

void miss(const std::string& name, TTipprunde& runde, int laeufe) {
    // The text is produced once before the timing, so every read run parses the same string, and
    // its size is reported.
    std::string text;
    {
        std::ostringstream out;
        SchreibeSpieltext(out, runde, Layout::Aktuell);
        text = out.str();
    }
    const double schreiben = bench::median_seconds(laeufe, [&] {
        std::ostringstream out;
        SchreibeSpieltext(out, runde, Layout::Aktuell);
        bench::keep(out);
    });
    const double lesen = bench::median_seconds(laeufe, [&] {
        TTipprunde r;
        LadeSpieltext(text, Layout::Aktuell, r);
        bench::keep(r);
    });

    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "kw-bench-files";
    std::filesystem::create_directories(ordner);
    const std::string ziel = (ordner / (name + ".bltip")).string();
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Stumm dialoge;
    Spieldatei datei(runde, kompressor, einstellungen, dialoge);
    const double speichern = bench::median_seconds(laeufe, [&] {
        // The target name is set again before every save, so each run writes to ziel.
        datei.SpeichernName = ziel;
        datei.Speichern();
    });
    TTipprunde offen;
    Spieldatei lesend(offen, kompressor, einstellungen, dialoge);
    const double oeffnen = bench::median_seconds(laeufe, [&] { lesend.Oeffnen(ziel); });

    std::string figur = "files.";
    figur += name;
    auto f = [&](const char* was) { return figur + was; };
    bench::report(f(".text_bytes"), static_cast<double>(text.size()), "B");
    bench::report(f(".file_bytes"), static_cast<double>(Dateigroesse(ziel)), "B");
    bench::report(f(".write_text"), schreiben * 1e3, "ms");
    bench::report(f(".read_text"), lesen * 1e3, "ms");
    bench::report(f(".save"), speichern * 1e3, "ms");
    bench::report(f(".open"), oeffnen * 1e3, "ms");
    // Whole save over writing the text alone: 30 ms against 10 ms reports 3x.
    bench::report(f(".save_vs_text"), speichern / schreiben, "x");
    std::filesystem::remove_all(ordner);
}

// Answers yes and drops every message, where Stumm would end the process.
class Leise : public Dialoge {
  public:
    bool frage(const std::string&) override { return true; }
    void meldung(const std::string&) override {}
};

// Runs `f` in a child process; its wall time in seconds and its peak resident
// memory in MB, less that of a child that does nothing.
std::pair<double, double> im_kindprozess(const std::function<void()>& f) {
    // One child run: the child times g itself and sends the seconds through the pipe; the parent
    // reads them, then collects the child's resource use through wait4.
    const auto lauf = [](const std::function<void()>& g) {
        int rohr[2];
        if (::pipe(rohr) != 0) std::exit(1);
        const pid_t kind = ::fork();
        if (kind == 0) {
            const auto a = std::chrono::steady_clock::now();
            g();
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
            // The child ends with _exit, which skips the destructors and exit handlers of the
            // state it copied from the parent.
            if (::write(rohr[1], &t, sizeof t) != sizeof t) ::_exit(1);
            ::_exit(0);
        }
        ::close(rohr[1]);
        double t = 0;
        if (::read(rohr[0], &t, sizeof t) != sizeof t) std::exit(1);
        ::close(rohr[0]);
        int status = 0;
        rusage nutzung{};
        ::wait4(kind, &status, 0, &nutzung);
        // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MB.
        return std::pair<double, double>(t, static_cast<double>(nutzung.ru_maxrss) / 1024.0);
    };
    // A child that does nothing still reports a peak, so that peak is subtracted: 180 MB against
    // 30 MB reports 150 MB.
    const double leer = lauf([] {}).second;
    const auto [t, rss] = lauf(f);
    return {t, rss - leer};
}

void riesiger_rundenname() {
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "kw-bench-name";
    std::filesystem::create_directories(ordner);
    const std::string ziel = (ordner / "riesig.bltip").string();
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    Leise dialoge;
    {
        TTipprunde r;
        Programmstart(r);
        BaueDemoSaison(r, DemoOptionen{.tipper = 30, .gespielt = 34, .getippt = 34});
        const std::string satz = "Tipprunde der Kegelfreunde ";
        // 100u << 20 is 104,857,600 bytes; reserving first keeps the appending loop from
        // reallocating.
        r.Rundenname.reserve(100u << 20);
        while (r.Rundenname.size() < (100u << 20)) r.Rundenname += satz;
        // The loop can overshoot by part of one sentence; resize trims the name to the exact size.
        r.Rundenname.resize(100u << 20);
        Spieldatei datei(r, kompressor, einstellungen, dialoge);
        datei.SpeichernName = ziel;
        // The save runs in its own block, so the round with its long name is gone before the
        // children fork.
        if (!datei.Speichern().gespeichert) std::exit(1);
    }
    std::vector<double> zeiten, speicher;
    for (int i = 0; i < 3; ++i) {
        const auto [t, rss] = im_kindprozess([&] {
            TTipprunde offen;
            Programmstart(offen);
            Spieldatei lesend(offen, kompressor, einstellungen, dialoge);
            // The child builds an empty round and opens the file; a failed open ends it with
            // status 1.
            if (!lesend.Oeffnen(ziel)) ::_exit(1);
        });
        zeiten.push_back(t);
        speicher.push_back(rss);
    }
    // Times and peaks are sorted apart, so index 1 is the median of three for each, possibly from
    // different runs.
    std::sort(zeiten.begin(), zeiten.end());
    std::sort(speicher.begin(), speicher.end());
    bench::report("files.huge_name.file_bytes", static_cast<double>(Dateigroesse(ziel)), "B");
    bench::report("files.huge_name.open", zeiten[1] * 1e3, "ms");
    bench::report("files.huge_name.open_peak_rss", speicher[1], "MB");
    std::filesystem::remove_all(ordner);
}

}  // namespace

int main() {
    TTipprunde typisch;
    Programmstart(typisch);
    BaueDemoSaison(typisch, DemoOptionen{.tipper = 30, .gespielt = 34, .getippt = 34});
    miss("typical", typisch, 15);

    TTipprunde gross;
    groesste_runde(gross);
    miss("largest", gross, 3);

    riesiger_rundenname();
    return 0;
}
