// The German help: every page the window opens exists with its anchor, every
// help button of a dialog leads to its own topic, and no link inside the help
// goes nowhere.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/round.h"
#include "ui/help_topics.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Root of the help pages. Every page, link and topic below is resolved against this folder.
// thema_da compares a topic's parent folder with it as a path, so a topic whose file lands in any
// other folder fails.
const fs::path kHilfe = fs::path(KW_SOURCE_DIR) / "data" / "help";

// Reads the whole file in binary mode, so line endings stay as stored. Nothing is checked, so an
// unreadable file yields an empty string.
std::string lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a page of the help offers and where it points.
struct Seite {
    // A multiset, not a set, so that an id written twice on a page can be counted and reported by
    // the link test.
    std::multiset<std::string> ids;
    std::vector<std::string> links;  // href and src values, in order
    // The raw page text, kept for the plain substring checks of the charset, the stylesheet and
    // outside sources.
    std::string text;
};

Seite lies_seite(const fs::path& p) {
    Seite s;
    s.text = lies(p);
    // Needs whitespace before the name and double quotes around the value. For example, `<h2
    // id="top">` adds id "top" and `<a href="ftp.html#x">` adds link "ftp.html#x". Single-quoted
    // or unquoted attributes are not seen.
    static const std::regex attribut(R"re(\s(id|href|src)="([^"]*)")re");
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), attribut);
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the attribute name; href and src values both count as links, in document
        // order.
        if ((*it)[1] == "id")
            s.ids.insert((*it)[2]);
        else
            s.links.push_back((*it)[2]);
    }
    return s;
}

// Only .html files directly in the help folder, not in subfolders. They are keyed by bare file
// name, the form that local links use.
std::map<std::string, Seite> alle_seiten() {
    std::map<std::string, Seite> seiten;
    for (const auto& e : fs::directory_iterator(kHilfe))
        if (e.path().extension() == ".html")
            seiten[e.path().filename().string()] = lies_seite(e.path());
    return seiten;
}

// `rfind(prefix, 0) == 0` is a starts-with test. Links that pass it are skipped by the local-link
// check.
bool ausserhalb(const std::string& link) {
    return link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0 ||
           link.rfind("mailto:", 0) == 0;
}

// Whether the topic's page exists in the help and holds its anchor.
::testing::AssertionResult thema_da(const QString& thema) {
    // Resolves the topic against the real index page the way the window does. The cases of
    // TopicsLeadToTheirPageAndAnchor show that "" gives index.html, a bare word gives an anchor in
    // index.html, and "ftp.html#einstellungen" gives that page and anchor.
    const QUrl url = ui::HilfeUrl(QString::fromStdString((kHilfe / "index.html").string()), thema);
    const fs::path datei = url.toLocalFile().toStdString();
    // Leaving the folder is reported before existence, so a missing page outside the help is named
    // as outside.
    if (datei.parent_path() != kHilfe)
        return ::testing::AssertionFailure() << "outside the help: " << datei;
    if (!fs::is_regular_file(datei))
        return ::testing::AssertionFailure() << "no page " << datei.filename();
    const std::string anker = url.fragment().toStdString();
    // An empty fragment only needs the page to exist; otherwise the page must declare that id.
    if (!anker.empty() && lies_seite(datei).ids.count(anker) == 0)
        return ::testing::AssertionFailure() << datei.filename() << " has no id \"" << anker << '"';
    return ::testing::AssertionSuccess();
}

TEST(Hilfe, TopicsLeadToTheirPageAndAnchor) {
    // A fixed absolute index path, so the expected files can be written as literals independent of
    // the build location.
    const QString index = QStringLiteral("/opt/kw/help/index.html");
    struct Fall {
        const char* thema;
        const char* datei;
        const char* anker;
    } faelle[] = {
        {"", "/opt/kw/help/index.html", ""},
        {"Emailfunktionen", "/opt/kw/help/index.html", "Emailfunktionen"},
        {"ftp.html#einstellungen", "/opt/kw/help/ftp.html", "einstellungen"},
        {"tabellenoptionen.html", "/opt/kw/help/tabellenoptionen.html", ""},
    };
    for (const Fall& f : faelle) {
        const QUrl url = ui::HilfeUrl(index, QString::fromLatin1(f.thema));
        EXPECT_EQ(url.toLocalFile(), QString::fromLatin1(f.datei)) << f.thema;
        EXPECT_EQ(url.fragment(), QString::fromLatin1(f.anker)) << f.thema;
    }
    // Every listed topic must resolve against the real help folder to an existing page and anchor.
    for (const QLatin1String thema : ui::hilfethema::kAlle) EXPECT_TRUE(thema_da(thema));
}

// Every call of the window's help in the sources names a topic that exists:
// a topic of the list, or a literal one.
TEST(Hilfe, EveryTopicTheSourcesOpenExists) {
    // Built by parsing the header's source text, not from the compiled constants, so the names
    // used in calls can be mapped to topic strings.
    std::map<std::string, std::string> namen;  // kName -> topic
    {
        const std::string kopf = lies(fs::path(KW_SOURCE_DIR) / "src/ui/help_topics.h");
        // Only declarations spelled `QLatin1String kName{"topic"}` are found; any other spelling
        // is invisible here.
        static const std::regex eintrag(R"re(QLatin1String (k\w+)\{"([^"]*)"\})re");
        for (auto it = std::sregex_iterator(kopf.begin(), kopf.end(), eintrag);
             it != std::sregex_iterator(); ++it)
            namen[(*it)[1]] = (*it)[2];
    }
    std::set<std::string> in_liste;
    for (const QLatin1String thema : ui::hilfethema::kAlle)
        in_liste.insert(QString(thema).toStdString());
    // Each constant declared in the header must also be in kAlle, which the first test checks
    // against the folder.
    for (const auto& [name, thema] : namen)
        EXPECT_TRUE(in_liste.count(thema)) << name << " is missing from kAlle";

    // The argument is either a whole QStringLiteral("…"), which may contain ')' inside its quotes,
    // or everything up to the first ')'.
    static const std::regex aufruf(R"re(HilfeOeffnen\((QStringLiteral\("[^"]*"\)|[^)]*)\))re");
    static const std::regex literal(R"re(^QStringLiteral\("([^"]*)"\)$)re");
    static const std::regex liste(R"re(^hilfethema::(k\w+)$)re");
    int aufrufe = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KW_SOURCE_DIR) / "src")) {
        if (e.path().extension() != ".cpp") continue;
        const std::string text = lies(e.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), aufruf);
             it != std::sregex_iterator(); ++it) {
            const std::string arg = (*it)[1];
            // The function's own definition matches the call pattern too; its parameter text
            // starts with "const QString", which is how it is skipped.
            if (arg.rfind("const QString", 0) == 0) continue;  // the definition
            ++aufrufe;
            SCOPED_TRACE(e.path().filename().string() + ": HilfeOeffnen(" + arg + ")");
            std::smatch m;
            // A call without an argument opens the table of contents, so it is checked as the
            // empty topic.
            if (arg.empty()) {
                EXPECT_TRUE(thema_da({}));
            } else if (std::regex_match(arg, m, literal)) {
                EXPECT_TRUE(thema_da(QString::fromStdString(m[1])));
            } else if (std::regex_match(arg, m, liste)) {
                // ASSERT ends the whole test at the first constant the header does not declare.
                ASSERT_TRUE(namen.count(m[1])) << "no topic " << m[1];
                EXPECT_TRUE(thema_da(QString::fromStdString(namen[m[1]])));
            } else {
                // A variable or expression as argument cannot be checked statically, so it fails
                // rather than passing unseen.
                ADD_FAILURE() << "a topic the test cannot check";
            }
        }
    }
    // Without this, a pattern that matched no call would let the test pass having checked nothing.
    EXPECT_GT(aufrufe, 0) << "no call of HilfeOeffnen found";
}

// Every local link of every page leads to a page of the help and to an anchor
// there; no page loads anything from outside; every page is reachable from
// the table of contents.
TEST(Hilfe, LinksInsideTheHelpResolve) {
    const auto seiten = alle_seiten();
    ASSERT_TRUE(seiten.count("index.html"));
    std::map<std::string, std::set<std::string>> verweise;
    for (const auto& [name, seite] : seiten) {
        SCOPED_TRACE(name);
        // Both checks are exact substring searches, so a different spelling of the same tag fails.
        EXPECT_NE(seite.text.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_NE(seite.text.find("href=\"hilfe.css\""), std::string::npos);
        // Counts over the multiset; an id written twice fails once for each of its copies.
        for (const std::string& id : seite.ids) EXPECT_EQ(seite.ids.count(id), 1u) << "id " << id;
        // Catches both "http" and "https" sources, since it searches only the common prefix.
        EXPECT_EQ(seite.text.find("src=\"http"), std::string::npos) << "outside resource";
        for (const std::string& link : seite.links) {
            if (ausserhalb(link)) continue;
            // For example, "ftp.html#x" splits into file "ftp.html" and anchor "x"; "#x" gives an
            // empty file, so the target is the current page.
            const auto raute = link.find('#');
            const std::string datei = link.substr(0, raute);
            const std::string anker = raute == std::string::npos ? "" : link.substr(raute + 1);
            const std::string ziel = datei.empty() ? name : datei;
            // A slash or ".." in the target is refused before any lookup, so only files in the
            // help folder itself count.
            if (ziel.find('/') != std::string::npos || ziel.find("..") != std::string::npos) {
                ADD_FAILURE() << link << " leaves the help folder";
                continue;
            }
            // Stylesheets and images only need to exist as files; their anchors are not looked at.
            if (fs::path(ziel).extension() != ".html") {
                EXPECT_TRUE(fs::is_regular_file(kHilfe / ziel)) << link;
                continue;
            }
            const auto s = seiten.find(ziel);
            if (s == seiten.end()) {
                ADD_FAILURE() << link << ": no such page";
                continue;
            }
            // Only links to existing pages become edges for the reachability walk below.
            verweise[name].insert(ziel);
            if (!anker.empty()) {
                EXPECT_TRUE(s->second.ids.count(anker)) << link << ": no anchor";
            }
        }
    }
    // Depth-first walk from the index. `insert().second` is true only on a page's first visit, so
    // each page is pushed once and link cycles end.
    std::set<std::string> erreicht = {"index.html"};
    std::vector<std::string> offen = {"index.html"};
    while (!offen.empty()) {
        const std::string s = offen.back();
        offen.pop_back();
        // `operator[]` adds an empty set for pages without outgoing links, so the loop then does
        // nothing for them.
        for (const std::string& z : verweise[s])
            if (erreicht.insert(z).second) offen.push_back(z);
    }
    for (const auto& [name, seite] : seiten)
        EXPECT_TRUE(erreicht.count(name)) << name << " is not reachable from index.html";
}

class HilfeImFenster : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        // The handler is process-wide: every file URL given to QDesktopServices goes to the
        // catcher's oeffnen slot instead of a browser, until TearDown removes it.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser_, "oeffnen");
    }
    void TearDown() override {
        // Removed before the base teardown so no later test or window code reaches this fixture's
        // catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FensterTest::TearDown();
    }

    // The page and anchor the browser was last given, as the help names it.
    std::string zuletzt() {
        // A placeholder instead of an empty-list access, so a test in which nothing opened fails
        // with a readable value.
        if (browser_.urls.isEmpty()) return "(nothing opened)";
        // takeLast consumes the URL, so each check sees only what was opened after the previous
        // one.
        const QUrl url = browser_.urls.takeLast();
        const QFileInfo datei(url.toLocalFile());
        // Both sides are canonical, so symlinks or relative parts of the help path do not cause a
        // mismatch.
        EXPECT_EQ(
            datei.canonicalPath().toStdString(),
            QFileInfo(QString::fromStdString(kHilfe.string())).canonicalFilePath().toStdString());
        std::string thema = datei.fileName().toStdString();
        // For example, ftp.html with fragment einstellungen gives "ftp.html#einstellungen", the
        // same form the topic constants use.
        if (url.hasFragment()) thema += "#" + url.fragment().toStdString();
        return thema;
    }

    UrlFaenger browser_;
};

TEST_F(HilfeImFenster, MenuOpensTheTableOfContents) {
    w().aktion(QStringLiteral("Hilfe1"))->trigger();
    EXPECT_EQ(zuletzt(), "index.html");
    w().aktion(QStringLiteral("HilfeButton"))->trigger();
    EXPECT_EQ(zuletzt(), "index.html");
}

// Each dialog with a help button opens its own topic and stays open.
TEST_F(HilfeImFenster, HelpButtonsOfTheDialogsOpenTheirTopic) {
    // The homepage generator opens only for a round with a team and a tipper.
    AddTeam(r(), "Nordstadt", "NOR");
    AddTipper(r(), "Hans", "", "");
    struct Fall {
        const char* aktion;
        QLatin1String thema;
    } faelle[] = {
        {"EMailEinstellungen1", ui::hilfethema::kEmailEinstellungen},
        {"FTPEinstellungen1", ui::hilfethema::kFTPEinstellungen},
        {"Optionen1", ui::hilfethema::kTabellenoptionen},
        {"HTMLFormular1", ui::hilfethema::kFormulareinstellungen},
        {"HomepageGenerator1", ui::hilfethema::kHomepageGenerator},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aktion);
        bool gefunden = false;
        // trigger() blocks in the dialog's own event loop; the zero-delay timer fires inside that
        // loop, while the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                // Mnemonic ampersands are removed so a label like "&Hilfe" still counts as the
                // help button.
                if (QString(b->text()).remove(QLatin1Char('&')) != QStringLiteral("Hilfe"))
                    continue;
                gefunden = true;
                b->click();
                EXPECT_TRUE(d->isVisible());
            }
            // Closing the dialog is what lets trigger() return to the loop.
            d->reject();
        });
        w().aktion(QString::fromLatin1(f.aktion))->trigger();
        // The flag is set inside the timer, so it is only meaningful after trigger() has returned.
        EXPECT_TRUE(gefunden) << "no help button";
        // The last URL the catcher got must be this dialog's own topic, in the page#anchor form.
        EXPECT_EQ(zuletzt(), QString(f.thema).toStdString());
        EXPECT_TRUE(thema_da(f.thema));
    }
}

}  // namespace
}  // namespace kw::test
