// The Debian package as a user gets it: built by CPack from this build, its
// dependencies satisfiable here, unpacked into a throwaway root (nothing is
// installed into the machine), and the unpacked programs run from there: the
// command-line tool answers, the window opens the demo season on the
// offscreen platform and finds help and demo beside itself, the desktop entry
// is valid, and the desktop maps every file name of ours to our file types.
#if defined(KW_CPACK)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::TempDir;

// Runs a program with extra environment variables.
test::Lauf mit_umgebung(const std::vector<std::string>& umgebung, const std::string& programm,
                        const std::vector<std::string>& args) {
    // Builds the argument list for /usr/bin/env: the VAR=value entries first, then the program,
    // then its arguments. For example, {"HOME=/t"}, "prog", {"-x"} runs "env HOME=/t prog -x",
    // which sets HOME and then starts prog.
    std::vector<std::string> alle = umgebung;
    alle.push_back(programm);
    alle.insert(alle.end(), args.begin(), args.end());
    return run_program("/usr/bin/env", alle);
}

// Reads one control field of the .deb with "dpkg-deb -f". A failing call is recorded as a test
// failure, but its output is still returned. Trailing newlines are stripped so that callers can
// compare the value exactly.
std::string feld(const std::string& deb, const std::string& name) {
    test::Lauf l = run_program("/usr/bin/dpkg-deb", {"-f", deb, name});
    EXPECT_EQ(l.exit_code, 0) << l.err;
    while (!l.out.empty() && l.out.back() == '\n') l.out.pop_back();
    return l.out;
}

// Strips only spaces, not tabs or newlines. For "  a b ", a is 2 and b is 4, which gives "a b". An
// empty or all-space string gives "".
std::string trimmed(std::string s) {
    const auto a = s.find_first_not_of(' ');
    const auto b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Each piece is trimmed. Two separators in a row yield an empty piece, and an empty input yields
// no pieces.
std::vector<std::string> teile(const std::string& s, char trenner) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string t; std::getline(in, t, trenner);) out.push_back(trimmed(t));
    return out;
}

// "libfoo (>= 1.2)" is installed here in a version that fits.
bool erfuellt(const std::string& abhaengigkeit) {
    // The package name is everything before '(' with any ":arch" suffix dropped, so "libc6:amd64
    // (>= 2.34)" becomes "libc6".
    const auto klammer = abhaengigkeit.find('(');
    std::string name = trimmed(abhaengigkeit.substr(0, klammer));
    if (const auto doppelpunkt = name.find(':'); doppelpunkt != std::string::npos)
        name.resize(doppelpunkt);
    const test::Lauf q =
        run_program("/usr/bin/dpkg-query", {"-W", "-f=${Status}|${Version}\n", name});
    // A non-zero exit means dpkg-query knows no such package here, so the dependency counts as
    // unsatisfied.
    if (q.exit_code != 0) return false;
    for (const std::string& zeile : teile(q.out, '\n')) {
        const auto strich = zeile.find('|');
        // dpkg-query may print one "status|version" line per installed instance. Only lines whose
        // status is exactly "install ok installed" are considered.
        if (strich == std::string::npos || zeile.substr(0, strich) != "install ok installed")
            continue;
        if (klammer == std::string::npos) return true;
        // Takes the text between the parentheses: ">= 2.34" becomes the operator ">=" and the
        // version "2.34". A condition with fewer than two parts is unsatisfied.
        const std::string bedingung =
            abhaengigkeit.substr(klammer + 1, abhaengigkeit.find(')') - klammer - 1);
        const std::vector<std::string> op_und_version = teile(bedingung, ' ');
        if (op_und_version.size() < 2) return false;
        const std::string op = op_und_version.front();
        // Maps Debian's relation operators to the keywords of "dpkg --compare-versions". Any other
        // operator, including "=", becomes "eq".
        const char* dpkg_op = op == ">="   ? "ge"
                              : op == "<=" ? "le"
                              : op == ">>" ? "gt"
                              : op == "<<" ? "lt"
                                           : "eq";
        // dpkg exits with 0 when the installed version holds the relation. One matching instance
        // is enough.
        if (run_program("/usr/bin/dpkg", {"--compare-versions", zeile.substr(strich + 1), dpkg_op,
                                          op_und_version.back()})
                .exit_code == 0)
            return true;
    }
    return false;
}

// Width and height from a PNG file's header.
std::pair<int, int> png_groesse(const fs::path& datei) {
    // The input must be at least 24 bytes long, with "PNG" at offset 1. Width and height are read
    // as 4-byte big-endian numbers at offsets 16 and 20. Short or non-PNG input, including a
    // missing file, gives {0, 0}.
    const std::string b = read_file(datei);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
    auto zahl = [&](std::size_t i) {
        int v = 0;
        // The unsigned char cast keeps bytes above 127 positive. The bytes 00 00 01 00 give 256.
        for (std::size_t k = i; k < i + 4; ++k) v = v * 256 + static_cast<unsigned char>(b[k]);
        return v;
    };
    return {zahl(16), zahl(20)};
}

// The package is built once; each part of the check below looks at it.
class Paket {
  public:
    // CPack writes into paket/, the .deb found there is unpacked into wurzel/, and each step runs
    // only if the one before left fehler_ empty. If several .deb files exist, the last one the
    // iterator yields is kept.
    Paket() {
        const test::Lauf l = run_program(KW_CPACK, {"-G", "DEB", "--config", KW_PACKAGE_CONFIG,
                                                    "-B", (ordner_ / "paket").string()});
        fehler_ = l.exit_code == 0 ? "" : "cpack failed:\n" + l.out + l.err;
        if (fs::exists(ordner_ / "paket"))
            for (const auto& e : fs::directory_iterator(ordner_ / "paket"))
                if (e.path().extension() == ".deb") deb_ = e.path().string();
        // CPack can exit with 0 and still produce no .deb; that case is turned into an error here.
        if (fehler_.empty() && deb_.empty()) fehler_ = "cpack made no .deb:\n" + l.out;
        if (!fehler_.empty()) return;
        // "dpkg -x" only extracts the files, into a temporary root; nothing is registered with
        // dpkg.
        const test::Lauf x = run_program("/usr/bin/dpkg", {"-x", deb_, wurzel().string()});
        if (x.exit_code != 0) fehler_ = "dpkg -x failed:\n" + x.err;
    }

    // An empty string means the package was both built and unpacked.
    const std::string& fehler() const { return fehler_; }
    const std::string& deb() const { return deb_; }
    fs::path wurzel() const { return ordner_ / "wurzel"; }
    // Maps a path below the unpacked usr folder: "bin/kugelwerkbl" becomes
    // <temp>/wurzel/usr/bin/kugelwerkbl.
    std::string usr(const std::string& pfad) const { return (wurzel() / "usr" / pfad).string(); }

  private:
    TempDir ordner_;
    std::string deb_;
    std::string fehler_;
};

// Package, Version, Architecture and Recommends must match exactly. Depends is checked twice: each
// expected library must appear in it, and each of its entries must be satisfiable on this machine.
void pruefe_steuerdaten(const Paket& p) {
    EXPECT_EQ(feld(p.deb(), "Package"), "kugelwerkbl");
    EXPECT_EQ(feld(p.deb(), "Version"), "4.5.10");
    EXPECT_EQ(feld(p.deb(), "Architecture"), "amd64");
    EXPECT_EQ(feld(p.deb(), "Recommends"), "fonts-liberation");
    const std::string depends = feld(p.deb(), "Depends");
    // Found by dpkg-shlibdeps in the programs: the window's toolkit, the
    // network and mail libraries, TLS; and Qt's German dialogs.
    for (const char* lib : {"libqt6widgets6", "libqt6gui6", "libcurl4", "libgmime-3.0-0", "libssl3",
                            "libc6", "libstdc++6", "qt6-translations-l10n"})
        EXPECT_NE(depends.find(lib), std::string::npos) << lib << " missing in " << depends;
    for (const std::string& d : teile(depends, ',')) {
        bool eine = false;
        // Alternatives are separated by '|', and one installed alternative is enough. Once one is
        // found, the || stops further dpkg queries.
        for (const std::string& alternative : teile(d, '|')) eine = eine || erfuellt(alternative);
        EXPECT_TRUE(eine) << "not satisfied here: " << d;
    }
}

void pruefe_dateien(const Paket& p) {
    for (const char* datei :
         {"bin/kugelwerkbl", "bin/kugelwerkbl-cli", "share/kugelwerkbl/help/index.html",
          "share/kugelwerkbl/demo.bltip", "share/kugelwerkbl/web/php/tippscript.php",
          "share/applications/kugelwerkbl.desktop", "share/mime/packages/kugelwerkbl.xml",
          "share/doc/kugelwerkbl/README.md"})
        EXPECT_TRUE(fs::is_regular_file(p.usr(datei))) << datei;
    // The demo season in the package must be byte for byte the one in the source tree.
    EXPECT_EQ(read_file(p.usr("share/kugelwerkbl/demo.bltip")),
              read_file(fs::path(KW_SOURCE_DIR) / "data/demo.bltip"));
    // Every hicolor size folder must hold an app icon and a file-type icon whose PNG header
    // matches the folder name. For 48, both icons must be 48 x 48.
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string ordner =
            "share/icons/hicolor/" + std::to_string(n) + "x" + std::to_string(n);
        EXPECT_EQ(png_groesse(p.usr(ordner + "/apps/kugelwerkbl.png")), std::make_pair(n, n));
        EXPECT_EQ(png_groesse(p.usr(ordner + "/mimetypes/kugelwerkbl-datei.png")),
                  std::make_pair(n, n));
    }
    // Only what the package owns: no test programs, no build helpers.
    std::vector<std::string> programme;
    for (const auto& e : fs::directory_iterator(p.usr("bin")))
        programme.push_back(e.path().filename().string());
    // directory_iterator yields entries in no fixed order, so the names are sorted before the
    // comparison.
    std::sort(programme.begin(), programme.end());
    EXPECT_EQ(programme, (std::vector<std::string>{"kugelwerkbl", "kugelwerkbl-cli"}));

    const test::Lauf l = run_program("/usr/bin/desktop-file-validate",
                                     {p.usr("share/applications/kugelwerkbl.desktop")});
    EXPECT_EQ(l.exit_code, 0) << l.out << l.err;
    // Even warnings fail here: the validator must print nothing at all.
    EXPECT_EQ(l.out + l.err, "");
}

void pruefe_programme(const Paket& p) {
    // Both programs are started straight from the unpacked root.
    const test::Lauf cli = run_program(p.usr("bin/kugelwerkbl-cli"), {"--version"});
    EXPECT_EQ(cli.exit_code, 0) << cli.err;
    EXPECT_EQ(cli.out, "kugelwerkbl-cli 4.5.10\n");
    const test::Lauf fenster = run_program(p.usr("bin/kugelwerkbl"), {"--version"});
    EXPECT_EQ(fenster.exit_code, 0) << fenster.err;
    EXPECT_EQ(fenster.out, "kugelwerkbl 4.5.10\n");
}

// The window on the offscreen platform, as a double-click would start it,
// with the desktop's file types taken from the unpacked package.
void pruefe_fenster(const Paket& p) {
    // Builds the MIME cache inside the unpacked share/mime. With XDG_DATA_DIRS set below, the
    // package's file types are then found before the system's. If this fails, the ASSERT skips the
    // window checks.
    const test::Lauf mime = run_program("/usr/bin/update-mime-database", {p.usr("share/mime")});
    ASSERT_EQ(mime.exit_code, 0) << mime.err;
    TempDir home;
    // The window runs without a display, and its home and XDG folders point into a fresh temporary
    // folder.
    const std::vector<std::string> umgebung = {"QT_QPA_PLATFORM=offscreen",
                                               "HOME=" + home.path().string(),
                                               "XDG_CONFIG_HOME=" + (home / "config").string(),
                                               "XDG_DATA_HOME=" + (home / "data").string(),
                                               "XDG_DATA_DIRS=" + p.usr("share") + ":/usr/share"};

    const std::string demo = p.usr("share/kugelwerkbl/demo.bltip");
    const test::Lauf l = mit_umgebung(umgebung, p.usr("bin/kugelwerkbl"), {"--selbsttest", demo});
    EXPECT_EQ(l.exit_code, 0) << l.out << l.err;
    // Nothing the window would have told the user (Qt's own notes may remain).
    EXPECT_EQ(l.err.find("Meldung:"), std::string::npos) << l.err;
    // The self-test's whole output must match. It names the window title, the file type, the team
    // and tipper counts, and the help and demo paths found next to the program.
    EXPECT_EQ(l.out, "Titel: Kugelwerk BL - " + demo +
                         "\nDateityp: application/x-kugelwerkbl-tipprunde\nTeams: 18, Tipper: 12\n"
                         "Hilfe: " +
                         p.usr("share/kugelwerkbl/help/index.html") + "\nDemo-Saison: " + demo +
                         "\n");
    // The user's settings were not touched.
    EXPECT_FALSE(fs::exists(home / "config"));

    // Each entry pairs a file name with the type the desktop must give it. No such file is written
    // here, so the type can only come from the name.
    const struct {
        const char* name;
        const char* typ;
    } typen[] = {{"runde.bltip.bak", "application/x-kugelwerkbl-sicherung"},
                 {"alt.kgwk", "application/x-kugelwerk-tipprunde"},
                 {"tipper.blexd", "application/x-kugelwerkbl-austausch"},
                 {"tipper.kexd", "application/x-kugelwerk-austausch"},
                 {"notiz.bak", "application/x-trash"}};
    for (const auto& t : typen) {
        const test::Lauf f = mit_umgebung(umgebung, p.usr("bin/kugelwerkbl"),
                                          {"--selbsttest", (home / t.name).string()});
        // The surrounding "\nDateityp: " and "\n" stop a type from matching as the prefix of a
        // longer type name.
        EXPECT_NE(f.out.find(std::string("\nDateityp: ") + t.typ + "\n"), std::string::npos)
            << t.name << ":\n"
            << f.out;
    }
}

// The package is built once and shared by all four parts. If building or unpacking failed, the
// ASSERT stops before any part runs. SCOPED_TRACE labels each failure with its part.
TEST(Paket, BuiltUnpackedAndStarted) {
    const Paket p;
    ASSERT_EQ(p.fehler(), "");
    {
        SCOPED_TRACE("control fields");
        pruefe_steuerdaten(p);
    }
    {
        SCOPED_TRACE("files");
        pruefe_dateien(p);
    }
    {
        SCOPED_TRACE("programs");
        pruefe_programme(p);
    }
    {
        SCOPED_TRACE("window");
        pruefe_fenster(p);
    }
}

}  // namespace
}  // namespace kw

#endif
