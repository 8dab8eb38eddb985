/*
 * Checks the settings record's group writers and readers against an in-memory store. The tests
 * cover what a first start reads, how each key is stored at its default, that every key survives a
 * write and a read, which sections each group touches, and how damaged values, memo and menu
 * counts, recent files and the three passwords are handled. snapshot writes all four groups into a
 * fresh store and unscrambles the passwords, so two records compare as plain maps. read_all reads
 * the start-up settings and the homepage options after setting a fixed program folder. Several
 * tests compare snapshot(read_all(...)) with a snapshot of defaults, so any key a reader changes
 * shows up as a map difference.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <set>

#include "model/text.h"
#include "settings/memory_store.h"

namespace kw {
namespace {

using Sections = decltype(MemorySettingsStore::sections);

// Everything a record writes, with the passwords unscrambled (their
// stored form differs from write to write).
Sections snapshot(TEinstellungen e) {
    // Forcing the entered flag makes the Internet writer store the mail password Connection too.
    // Without it, that key is left untouched, as MailPasswordIsWrittenOnlyWhenEntered shows, and
    // the snapshot would not carry the mail password.
    e.ConnectionEingegeben = true;
    MemorySettingsStore store;
    SchreibeDateienUndAnsicht(store, e);
    SchreibeAusgabeoptionen(store, e);
    SchreibeInternetoptionen(store, e);
    SchreibeHomepageoptionen(store, e);
    // Each password is stored wrapped in random letters, so its stored bytes change with every
    // write. Unscrambling back to the plain text lets snapshots of equal records compare equal.
    for (const char* key : {"Connection", "Connection2", "Connection3"}) {
        auto& v = store.sections["Internet"][key];
        v = EntschleiereKennwort(v);
    }
    return store.sections;
}

// The program folder must be set before reading, since a missing BrowseFolder key falls back to
// it. The homepage options need their own call on top of the start-up reads.
TEinstellungen read_all(const SettingsStore& store) {
    TEinstellungen e;
    e.ProgrammOrdner = "/opt/kugelwerk";
    LiesEinstellungenBeimStart(store, e);
    LiesHomepageoptionen(store, e);
    return e;
}

// An empty store stands for a first start: every field must come out at its default, the memo as
// the 14-line standard message and the menu empty.
TEST(Einstellungen, FirstStartWithAnEmptyStore) {
    MemorySettingsStore store;
    const TEinstellungen e = read_all(store);
    EXPECT_EQ(e.HTMLBackgroundColor, Rgb::from_hex(0xFFFFFF));
    EXPECT_EQ(e.TableHeadColor, Rgb::from_hex(0xE5E5DC));
    EXPECT_EQ(e.TableTopColor, Rgb::from_hex(0x00C400));
    EXPECT_EQ(e.TableFlopColor, Rgb::from_hex(0xFF2424));
    EXPECT_EQ(e.HTMLFontName, "Verdana");
    EXPECT_EQ(e.HTMLFontSize, 10);
    EXPECT_EQ(e.ExactStr + e.DiffStr + e.TendStr + e.JokerStr + e.OutsiderStr + e.BilanzStr,
              W("÷:·¤$§"));
    EXPECT_EQ(e.ActivePage, 0);
    for (const auto& f : e.LastFiles) EXPECT_EQ(f, "");
    // With no stored value, BrowseFolder becomes the program folder set in read_all, not the empty
    // value a fresh record writes in DefaultsAsStored.
    EXPECT_EQ(e.BrowseFolder, "/opt/kugelwerk");
    ASSERT_EQ(e.Memo.size(), 14u);
    EXPECT_EQ(e.Memo[1], "Diese Homepage wurde automatisch mit Kugelwerk BL erzeugt.");
    EXPECT_EQ(e.Memo[8], "<hr>");
    EXPECT_EQ(e.Memo[12], W("persönlich bekannt sind, ist ausgeschlossen."));
    EXPECT_TRUE(e.Menu.empty());
    EXPECT_TRUE(e.ImportManipulationen);
    EXPECT_TRUE(e.UpdateURL.ends_with("/bundesliga.blexd"));
    EXPECT_EQ(store.sections.size(), 0u);  // reading writes nothing
}

// The stored form of every key at its default: names, sections, number and
// colour encodings. Colours are Windows colour values, red in the low byte.
TEST(Einstellungen, DefaultsAsStored) {
    // Colours worked through: TableHeadColor 0xE5E5DC has red E5, green E5 and blue DC, so it is
    // stored as 0xDCE5E5 = 14476773. TableFlopColor 0xFF2424 becomes 0x2424FF = 2368767. The memo
    // lines are left out of this table and checked against the standard message below.
    const std::map<std::string, std::map<std::string, std::string>> expected = {
        {"LastFiles", {{"0", ""}, {"1", ""}, {"2", ""}, {"3", ""}}},
        {"Options",
         {{"SortRule", "0"},
          {"SortRuleSaison", "0"},
          {"TipTendency", "0"},
          {"ActivePage", "0"},
          {"BrowseFolder", ""},
          {"HTMLBackgroundColor", "16777215"},
          {"HTMLFontColor", "0"},
          {"HTMLFontName", "Verdana"},
          {"HTMLFontSize", "10"},
          {"TableFontColor", "0"},
          {"TableHeadColor", "14476773"},
          {"TableColor", "16777215"},
          {"TableRasterColor", "16119285"},
          {"TableTopColor", "50176"},
          {"TableFlopColor", "2368767"},
          {"InputColor", "16777215"},
          {"InputFontColor", "0"},
          {"UseRasterColor", "1"},
          {"ExactStr", "\xF7"},
          {"DiffStr", ":"},
          {"TendStr", "\xB7"},
          {"JokerStr", "\xA4"},
          {"OutsiderStr", "$"},
          {"BilanzStr", "\xA7"},
          {"StatisticFormation", "0"},
          {"TippStrFormation", "1"},
          {"TableBorderWidth", "0"},
          {"TableCellSpacing", "1"},
          {"TableCellPadding", "1"},
          {"TDWrap", "0"},
          {"TableColorMark", "0"},
          {"NoEMailExport", "0"},
          {"MobilePages", "1"}}},
        {"Internet",
         {{"CGIURL", ""},
          {"CGIThanksURL", ""},
          {"CGI", "1"},
          {"KugelwerkSkript", "1"},
          {"HomepageScript", "1"},
          {"Opera", "0"},
          {"MaskPass", "1"},
          {"MD5Check", "0"},
          {"HTMLEmail", ""},
          {"StyleSheet", "0"},
          {"UpdateURL", kStandardUpdateURL},
          {"ProxyIP", ""},
          {"Port", "80"},
          {"KeepManipulation", "0"},
          {"UpdateFingerabdruck", ""},
          {"UpdateZeitlimit", "120"},
          {"EType", "0"},
          {"PopServer", ""},
          {"PopPort", "110"},
          {"IMapPort", "143"},
          {"IMapFolder", "INBOX"},
          {"TLSEncrypted", "0"},
          {"TLSZertifikatVertrauen", "0"},
          {"PopFingerabdruck", ""},
          {"PopZeitlimit", "600"},
          {"Account", ""},
          {"Connection", ""},
          {"DeleteTippMessages", "0"},
          {"MasterAccept", "1"},
          {"PartAccept", "0"},
          {"EMailSeperator", ";"},
          {"FTPServer", ""},
          {"FTPPort", "21"},
          {"FTPUser", ""},
          {"Connection2", ""},
          {"FTPRemoteDir", ""},
          {"FTPZertifikatVertrauen", "0"},
          {"FTPFingerabdruck", ""},
          {"FTPZeitlimit", "1800"},
          {"SMTPServer", ""},
          {"SMTPPort", "587"},
          {"SMTPTLS", "1"},
          {"SMTPUser", ""},
          {"Connection3", ""},
          {"SMTPFingerabdruck", ""},
          {"SMTPZeitlimit", "300"},
          {"OpenLigaDBURL", "https://api.openligadb.de"},
          {"OpenLigaDBLiga", "bl1"},
          {"OpenLigaDBSaison", "0"},
          {"OpenLigaDBFingerabdruck", ""},
          {"OpenLigaDBZeitlimit", "120"}}},
        {"HPGenerator",
         {{"HPTitle", "Bundesliga Tipp-Runde"},
          {"HPWelcome", "Willkommen!"},
          {"MemoCount", "14"},
          {"MenuCount", "0"},
          {"OwnMenu", "0"},
          {"NoAccount", "0"},
          {"Tipper", "1"},
          {"StartPage", "1"},
          {"TipSubmit", "1"},
          {"CurrentDay", "1"},
          {"Summary", "1"},
          {"Season", "1"},
          {"TipperTable", "1"},
          {"LeagueTable", "1"},
          {"NewStyleSheet", "1"},
          {"SinglePage", "1"},
          {"TipTableForm", "0"},
          {"TipTable", "0"},
          {"FormInfo", "1"},
          {"LayoutInt", "1"},
          {"Impressum", "1"},
          {"Registration", "0"},
          {"NoHeadFooter", "0"}}},
    };
    // The keys Memo0 to Memo13 hold the standard message. Each is checked and then erased, so the
    // key sets compared below need not list them.
    Sections stored = snapshot(TEinstellungen{});
    for (int i = 0; i < 14; ++i) {
        auto& hp = stored["HPGenerator"];
        const std::string key = "Memo" + std::to_string(i);
        EXPECT_EQ(hp[key], StandardMitteilung()[i]);
        hp.erase(key);
    }
    // Exactly these four sections may appear. A writer that strayed into any other section would
    // fail here.
    std::set<std::string> sections;
    for (const auto& [section, keys] : stored) sections.insert(section);
    EXPECT_EQ(sections, (std::set<std::string>{"LastFiles", "Options", "Internet", "HPGenerator"}));
    // Values are compared only for keys that both maps have. The name sets compared after the
    // inner loop catch keys that are missing or extra, so the continue on an unlisted key does not
    // let that key pass.
    for (const auto& [section, keys] : expected) {
        std::set<std::string> names;
        for (const auto& [key, value] : stored[section]) {
            names.insert(key);
            auto want = keys.find(key);
            if (want == keys.end()) continue;
            EXPECT_EQ(value, want->second) << section << "/" << key;
        }
        std::set<std::string> wanted;
        for (const auto& [key, value] : keys) wanted.insert(key);
        EXPECT_EQ(names, wanted) << section;
    }
}

// A record with every stored field away from its default.
// A fingerprint of 32 equal bytes, written as the settings hold one.
std::string fingerabdruck(char ziffer) {
    // Builds pairs of ziffer separated by colons: 95 characters hold 32 pairs and 31 colons (32*2
    // + 31 = 95). With ziffer 'A' the result is AA:AA:...:AA.
    std::string fp(95, ziffer);
    // Positions 2, 5, 8 and so on up to 92 become colons, which is the third character of each
    // group of three.
    for (std::size_t i = 2; i < fp.size(); i += 3) fp[i] = ':';
    return fp;
}

// Every field gets a value that a default record does not write; RoundTripOfEveryKey checks this
// key by key. Each fingerprint uses its own letter, so fingerprints swapped between keys would
// show.
TEinstellungen alles_anders() {
    TEinstellungen e;
    e.LastFiles = {"/a/eins.bltip", "/b/zwei.bltip", W("/c/drei ä.bltip"), "/d/vier.kgwk"};
    e.SortRule = 2;
    e.SortRuleSaison = 1;
    e.TipTendency = true;
    e.ActivePage = 5;
    e.BrowseFolder = "/home/tipp/seite";
    e.HTMLBackgroundColor = Rgb::from_hex(0x102030);
    e.HTMLFontColor = Rgb::from_hex(0x405060);
    e.HTMLFontName = "Liberation Sans";
    e.HTMLFontSize = 12;
    e.TableFontColor = Rgb::from_hex(0x010203);
    e.TableHeadColor = Rgb::from_hex(0xA0B0C0);
    e.TableColor = Rgb::from_hex(0xFFFFFE);
    e.TableRasterColor = Rgb::from_hex(0x000001);
    e.TableTopColor = Rgb::from_hex(0x00FF00);
    e.TableFlopColor = Rgb::from_hex(0xFF0000);
    e.InputColor = Rgb::from_hex(0xEEEEEE);
    e.InputFontColor = Rgb::from_hex(0x0000FF);
    e.UseRasterColor = false;
    e.ExactStr = "E";
    e.DiffStr = "D";
    e.TendStr = "T";
    e.JokerStr = "J";
    e.OutsiderStr = "O";
    e.BilanzStr = "B";
    e.StatisticFormation = 1;
    e.TippStrFormation = 0;
    e.TableBorderWidth = 2;
    e.TableCellSpacing = 3;
    e.TableCellPadding = 4;
    e.TDWrap = true;
    e.TableColorMark = true;
    e.NoEMailExport = true;
    e.MobilePages = false;
    e.CGIURL = "https://example.org/tipp.php";
    e.CGIThanksURL = "https://example.org/danke.html";
    e.CGI = false;
    e.KugelwerkSkript = false;
    e.HomepageScript = false;
    e.Opera = true;
    e.MaskPass = false;
    e.MD5Check = true;
    e.HTMLEmail = "chef@example.org";
    e.StyleSheet = true;
    e.UpdateURL = "http://127.0.0.1:8080/liga.blexd";
    e.ProxyIP = "proxy.local";
    e.Port = 3128;
    e.KeepManipulation = true;
    e.UpdateFingerabdruck = fingerabdruck('A');
    e.UpdateZeitlimit = 30;
    e.EType = TEinstellungen::IMAP;
    e.PopServer = "mail.example.org";
    e.PopPort = 995;
    e.IMapPort = 993;
    e.IMapFolder = "Tipps";
    e.TLSEncrypted = true;
    e.TLSZertifikatVertrauen = true;
    e.PopFingerabdruck = fingerabdruck('B');
    e.PopZeitlimit = 31;
    e.Account = "tipps";
    e.Connection = W("Pöst");
    e.DeleteTippMessages = true;
    e.MasterAccept = false;
    e.PartAccept = true;
    e.EMailSeperator = ",";
    e.FTPServer = "ftp.example.org";
    e.FTPPort = 2121;
    e.FTPUser = "web";
    // This password holds a semicolon, an equals sign and both kinds of quote, all characters with
    // a meaning in INI lines.
    e.Connection2 = "ftp;=\"'";
    e.FTPRemoteDir = "htdocs/tipp";
    e.FTPZertifikatVertrauen = true;
    e.FTPFingerabdruck = fingerabdruck('C');
    e.FTPZeitlimit = 32;
    e.SMTPServer = "smtp.example.org";
    e.SMTPPort = 465;
    e.SMTPTLS = TEinstellungen::SMTPImplizit;
    e.SMTPUser = "chef";
    e.Connection3 = W("smtp;ä");
    e.SMTPFingerabdruck = fingerabdruck('D');
    e.SMTPZeitlimit = 33;
    e.OpenLigaDBURL = "http://127.0.0.1:8080/";
    e.OpenLigaDBLiga = "bl2";
    e.OpenLigaDBSaison = 2024;
    e.OpenLigaDBFingerabdruck = fingerabdruck('E');
    e.OpenLigaDBZeitlimit = 34;
    e.HPTitle = "Stammtisch";
    e.HPWelcome = "Hallo!";
    // Three memo lines, one of them empty, replace the 14 standard ones, so both MemoCount and the
    // line keys change.
    e.Memo = {"Zeile 1", "", "<b>fett</b>"};
    e.Menu = {"<a href=\"x\">x</a>"};
    e.OwnMenu = true;
    e.NoAccount = true;
    e.Tipper = false;
    e.StartPage = false;
    e.TipSubmit = false;
    e.CurrentDay = false;
    e.Summary = false;
    e.Season = false;
    e.TipperTable = false;
    e.LeagueTable = false;
    e.NewStyleSheet = false;
    e.SinglePage = false;
    e.TipTableForm = true;
    e.TipTable = true;
    e.FormInfo = false;
    e.LayoutInt = TEinstellungen::Rahmen;
    e.Impressum = false;
    e.Registration = true;
    e.NoHeadFooter = true;
    return e;
}

TEST(Einstellungen, RoundTripOfEveryKey) {
    const TEinstellungen original = alles_anders();
    const Sections written = snapshot(original);

    // The fixture really moves every key away from its default, so the
    // round trip below covers each of them.
    const Sections defaults = snapshot(TEinstellungen{});
    for (const auto& [section, keys] : defaults)
        for (const auto& [key, value] : keys) {
            // Memo lines are skipped because the fixture writes only Memo0 to Memo2, so the
            // default Memo3 to Memo13 have no counterpart. MemoCount still covers the memo.
            if (key.starts_with("Memo") && key != "MemoCount") continue;
            // written is const, so at() is used. A section missing from written would throw and
            // fail the test.
            auto w = written.at(section).find(key);
            ASSERT_NE(w, written.at(section).end()) << key;
            EXPECT_NE(w->second, value) << section << "/" << key;
        }

    TEinstellungen e = original;
    // Unlike snapshot, which sets the flag directly, this marks the mail password as entered
    // through the record's own method, so the real write below includes Connection.
    e.MailKennwortEingegeben(original.Connection);
    MemorySettingsStore store;
    SchreibeDateienUndAnsicht(store, e);
    SchreibeAusgabeoptionen(store, e);
    SchreibeInternetoptionen(store, e);
    SchreibeHomepageoptionen(store, e);
    // Four group writes give four flushes, as counted by the memory store.
    EXPECT_EQ(store.flushes, 4);

    const TEinstellungen back = read_all(store);
    // Comparing snapshots covers every key at once. The passwords on both sides are unscrambled,
    // so only their plain text must match.
    EXPECT_EQ(snapshot(back), written);
    EXPECT_EQ(back.Connection, W("Pöst"));
    EXPECT_EQ(back.TableFlopColor, Rgb::from_hex(0xFF0000));
    EXPECT_EQ(back.Memo, original.Memo);
    // The stored key and the field are inverse: KeepManipulation 1 reads back as
    // ImportManipulationen false.
    EXPECT_FALSE(back.ImportManipulationen);  // KeepManipulation 1
}

// Each writer runs alone on a fresh store and must touch only its own sections. Dateien writes
// LastFiles and Options, while Ausgabe writes only Options.
TEST(Einstellungen, EachGroupWritesOnlyItsKeys) {
    struct Case {
        const char* name;
        void (*write)(SettingsStore&, TEinstellungen&);
        std::set<std::string> sections;
    } cases[] = {
        {"Dateien",
         [](SettingsStore& s, TEinstellungen& e) { SchreibeDateienUndAnsicht(s, e); },
         {"LastFiles", "Options"}},
        {"Ausgabe",
         [](SettingsStore& s, TEinstellungen& e) { SchreibeAusgabeoptionen(s, e); },
         {"Options"}},
        {"Internet",
         [](SettingsStore& s, TEinstellungen& e) { SchreibeInternetoptionen(s, e); },
         {"Internet"}},
        {"Homepage",
         [](SettingsStore& s, TEinstellungen& e) { SchreibeHomepageoptionen(s, e); },
         {"HPGenerator"}},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        TEinstellungen e;
        c.write(store, e);
        std::set<std::string> sections;
        for (const auto& [section, keys] : store.sections) sections.insert(section);
        EXPECT_EQ(sections, c.sections) << c.name;
    }
    // The view options and the output options share "Options" but no key.
    MemorySettingsStore view, output;
    SchreibeDateienUndAnsicht(view, TEinstellungen{});
    SchreibeAusgabeoptionen(output, TEinstellungen{});
    // Both groups write into Options, so a shared key would let one group's write overwrite the
    // other's value.
    for (const auto& [key, value] : view.sections["Options"])
        EXPECT_EQ(output.sections["Options"].count(key), 0u) << key;
}

// A damaged or hostile value gives the default of its key, and only of it.
TEST(Einstellungen, DamagedValuesReadAsDefault) {
    // Each case stores a single key with a bad value; the rest of the store stays empty.
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    } cases[] = {
        {"Options", "SortRule", "abc"},
        {"Options", "SortRule", "3"},
        {"Options", "SortRuleSaison", "-1"},
        {"Options", "ActivePage", "99999999999"},
        {"Options", "HTMLFontSize", "0"},
        {"Options", "HTMLFontSize", "10pt"},
        {"Options", "TableHeadColor", "-16777201"},  // a system colour
        {"Options", "TableHeadColor", "16777216"},
        {"Options", "TableBorderWidth", "10"},
        {"Options", "UseRasterColor", "ja"},
        {"Options", "UseRasterColor", ""},
        {"Options", "HTMLFontName", std::string(256, 'V')},
        {"Options", "ExactStr", std::string(100000, 'x')},
        {"Options", "TippStrFormation", "2"},
        {"LastFiles", "0", std::string(5000, '/')},
        {"Internet", "Port", "0"},
        {"Internet", "PopPort", "65536"},
        {"Internet", "FTPPort", "2121x"},
        {"Internet", "EType", "2"},
        {"Internet", "EMailSeperator", "|"},
        {"Internet", "EMailSeperator", ";,"},
        {"Internet", "Connection", std::string(256, 'c')},
        {"Internet", "UpdateURL", std::string(5000, 'u')},
        {"Internet", "PopFingerabdruck", "AB:CD:EF"},
        {"Internet", "FTPFingerabdruck", std::string(64, 'g')},
        {"Internet", "FTPZeitlimit", "0"},
        {"Internet", "SMTPZeitlimit", "86401"},
        {"HPGenerator", "LayoutInt", "7"},
        {"HPGenerator", "MemoCount", "lots"},
        {"HPGenerator", "MemoCount", "99999999999"},
        {"HPGenerator", "MenuCount", "-5"},
        {"HPGenerator", "Tipper", "\x01"},
    };
    MemorySettingsStore empty;
    // The reference is what an empty store reads as, with BrowseFolder at the program folder. It
    // is not what a fresh record writes.
    const Sections defaults = snapshot(read_all(empty));
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.write(c.section, c.key, c.value);
        // Comparing the whole snapshot checks both halves of the rule above: the bad key falls
        // back, and no other key moves. Worked numbers: TableHeadColor 16777216 is 0x1000000, one
        // past the largest 24-bit colour, and ActivePage 99999999999 exceeds a 32-bit int. The
        // message cuts each value to 20 characters because some cases are thousands long.
        EXPECT_EQ(snapshot(read_all(store)), defaults)
            << c.section << "/" << c.key << " = " << c.value.substr(0, 20);
    }
}

// Values that look odd but carry a clear meaning must be taken as written, not replaced by
// defaults.
TEST(Einstellungen, ValuesReadAsTheUserMeantThem) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        bool (*check)(const TEinstellungen&);
    } cases[] = {
        {"Options", "UseRasterColor", "0",
         [](const TEinstellungen& e) { return !e.UseRasterColor; }},
        {"HPGenerator", "Tipper", "0", [](const TEinstellungen& e) { return !e.Tipper; }},
        {"Options", "TDWrap", "2", [](const TEinstellungen& e) { return e.TDWrap; }},
        {"Options", "TDWrap", "-1", [](const TEinstellungen& e) { return e.TDWrap; }},
        {"Options", "TableTopColor", "255",
         [](const TEinstellungen& e) { return e.TableTopColor == Rgb::from_hex(0xFF0000); }},
        {"Options", "TableTopColor", "16711680",
         [](const TEinstellungen& e) { return e.TableTopColor == Rgb::from_hex(0x0000FF); }},
        {"Options", "HTMLFontSize", " 14",
         [](const TEinstellungen& e) { return e.HTMLFontSize == 14; }},
        {"Internet", "HTMLEmail", "  chef@example.org \t",
         [](const TEinstellungen& e) { return e.HTMLEmail == "chef@example.org"; }},
        {"Internet", "EMailSeperator", ",",
         [](const TEinstellungen& e) { return e.EMailSeperator == ","; }},
        {"Internet", "KeepManipulation", "1",
         [](const TEinstellungen& e) { return !e.ImportManipulationen; }},
        {"Internet", "KeepManipulation", "0",
         [](const TEinstellungen& e) { return e.ImportManipulationen; }},
        {"Options", "BrowseFolder", "",
         [](const TEinstellungen& e) { return e.BrowseFolder.empty(); }},
        {"HPGenerator", "HPTitle", "", [](const TEinstellungen& e) { return e.HPTitle.empty(); }},
        // A fingerprint edited by hand in the file, as openssl prints it.
        {"Internet", "UpdateFingerabdruck",
         " sha256 Fingerprint=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ",
         [](const TEinstellungen& e) { return e.UpdateFingerabdruck == fingerabdruck('A'); }},
    };
    // Each check looks only at its own field. Worked colours: 255 is 0x0000FF with red in the low
    // byte, so it reads as from_hex(0xFF0000); 16711680 is 0xFF0000, all blue. TDWrap 2 and -1
    // both read as true, and surrounding blanks are trimmed. An empty BrowseFolder or HPTitle
    // stays empty instead of taking the fallback that a missing key gets. The hand-edited
    // fingerprint, with its sha256 prefix and 64 lower-case hex digits, reads as the
    // colon-separated form fingerabdruck('A').
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.write(c.section, c.key, c.value);
        EXPECT_TRUE(c.check(read_all(store))) << c.section << "/" << c.key << " = " << c.value;
    }
}

// Trimming happens on the write side as well, not only when reading.
TEST(Einstellungen, HTMLEmailIsStoredTrimmed) {
    MemorySettingsStore store;
    TEinstellungen e;
    e.HTMLEmail = " chef@example.org ";
    SchreibeInternetoptionen(store, e);
    EXPECT_EQ(store.read("Internet", "HTMLEmail"), "chef@example.org");
}

// With 200 lines of each kind in the store, only the count decides how many are read: the memo is
// cut at 48 lines and the menu at 99. A missing, zero or negative MemoCount gives 14 memo lines,
// and a missing or zero MenuCount gives no menu.
TEST(Einstellungen, MemoAndMenuLines) {
    struct Case {
        const char* count_key;
        std::string count;
        std::size_t memo, menu;  // lines read
    } cases[] = {
        {"MemoCount", "60", 48, 0}, {"MenuCount", "150", 14, 99}, {"MemoCount", "0", 14, 0},
        {"MemoCount", "-3", 14, 0}, {"MemoCount", "2", 2, 0},     {"MenuCount", "0", 14, 0},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        for (int i = 0; i < 200; ++i) {
            store.write("HPGenerator", "Memo" + std::to_string(i), "m" + std::to_string(i));
            store.write("HPGenerator", "Menu" + std::to_string(i), "n" + std::to_string(i));
        }
        store.write("HPGenerator", c.count_key, c.count);
        TEinstellungen e;
        LiesHomepageoptionen(store, e);
        EXPECT_EQ(e.Memo.size(), c.memo) << c.count_key << "=" << c.count;
        EXPECT_EQ(e.Menu.size(), c.menu) << c.count_key << "=" << c.count;
        // A result of 14 memo lines is not checked by content, because 14 is also the length of
        // the standard message. Otherwise the last line read must be the one at index count - 1,
        // for example m1 for MemoCount 2.
        if (c.memo != 14 && c.memo > 0) {
            EXPECT_EQ(e.Memo.back(), "m" + std::to_string(c.memo - 1));
        }
        if (c.menu > 0) {
            EXPECT_EQ(e.Menu.back(), "n" + std::to_string(c.menu - 1));
        }
    }
}

TEST(Einstellungen, MissingMemoLineReadsEmpty) {
    MemorySettingsStore store;
    store.write("HPGenerator", "MemoCount", "3");
    store.write("HPGenerator", "Memo0", "a");
    store.write("HPGenerator", "Memo2", std::string(5000, 'x'));  // damaged line
    TEinstellungen e;
    LiesHomepageoptionen(store, e);
    // A missing Memo1 and an over-long Memo2 both read as empty lines, and the count of 3 is kept.
    EXPECT_EQ(e.Memo, (std::vector<std::string>{"a", "", ""}));
}

// Writing a shorter list must delete the line keys beyond it; otherwise stale Memo and Menu keys
// would stay in the store.
TEST(Einstellungen, WritingFewerLinesRemovesTheOldOnes) {
    MemorySettingsStore store;
    TEinstellungen e;
    e.Menu.assign(120, "x");  // more than the 99 kept
    SchreibeHomepageoptionen(store, e);
    // The 120 lines are cut to 99, stored as Menu0 to Menu98.
    EXPECT_EQ(store.read("HPGenerator", "MenuCount"), "99");
    EXPECT_TRUE(store.read("HPGenerator", "Menu98"));
    EXPECT_FALSE(store.read("HPGenerator", "Menu99"));

    e.Memo = {"nur eine"};
    e.Menu = {"eins", "zwei"};
    SchreibeHomepageoptionen(store, e);
    EXPECT_EQ(store.read("HPGenerator", "MemoCount"), "1");
    // The earlier write had left the 14 standard memo lines and 99 menu lines. Memo1 and Menu2 are
    // the first keys past the new counts.
    EXPECT_FALSE(store.read("HPGenerator", "Memo1"));
    EXPECT_FALSE(store.read("HPGenerator", "Menu2"));
    TEinstellungen back;
    LiesHomepageoptionen(store, back);
    EXPECT_EQ(back.Memo, e.Memo);
    EXPECT_EQ(back.Menu, e.Menu);

    // An emptied message box brings the standard message back.
    e.Memo.clear();
    SchreibeHomepageoptionen(store, e);
    LiesHomepageoptionen(store, back);
    // After an empty memo is written, reading back gives the standard message again, and the read
    // replaces the Memo already in back.
    EXPECT_EQ(back.Memo, StandardMitteilung());
}

// DateiBenutzt puts the opened file first, removes an equal entry further down, and drops the last
// entry when the list is full. Traced for "d": d is removed from position 3 and put in front,
// giving d, a, b, c.
TEST(Einstellungen, RecentFiles) {
    using Liste = std::array<std::string, 4>;
    struct Case {
        Liste before;
        std::string opened;
        Liste after;
    } cases[] = {
        {{"a", "b", "c", "d"}, "b", {"b", "a", "c", "d"}},  // second moves to the top
        {{"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},  // fifth drops the oldest
        {{"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
        {{"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
        {{"a", "b", "c", "d"}, "A", {"A", "a", "b", "c"}},  // case-sensitive
        {{"", "", "", ""}, "a", {"a", "", "", ""}},
        {{"a", "", "", ""}, "b", {"b", "a", "", ""}},
        {{"a", "b", "", ""}, "", {"a", "b", "", ""}},  // nothing to remember
    };
    for (const auto& c : cases) {
        TEinstellungen e;
        e.LastFiles = c.before;
        e.DateiBenutzt(c.opened);
        EXPECT_EQ(e.LastFiles, c.after) << c.opened;
    }
}

// The mail password is written only after MailKennwortEingegeben. The write clears that flag
// again, so later writes leave the stored value alone.
TEST(Einstellungen, MailPasswordIsWrittenOnlyWhenEntered) {
    MemorySettingsStore store;
    TEinstellungen e;
    e.MailKennwortEingegeben("alt");
    SchreibeInternetoptionen(store, e);
    EXPECT_FALSE(e.ConnectionEingegeben);
    const auto stored = store.read("Internet", "Connection");
    ASSERT_TRUE(stored);
    EXPECT_EQ(EntschleiereKennwort(*stored), "alt");

    // Confirming the e-mail settings without touching the password field.
    e.Connection = "nicht eingegeben";
    e.Account = "neu";
    SchreibeInternetoptionen(store, e);
    // The stored bytes stay exactly as before even though Connection now holds other text, while
    // other keys such as Account are still written.
    EXPECT_EQ(store.read("Internet", "Connection"), stored);
    EXPECT_EQ(store.read("Internet", "Account"), "neu");

    // A password typed but not yet written survives a re-read of the options.
    e.MailKennwortEingegeben("neu");
    LiesInternetoptionen(store, e);
    // Reading does not overwrite a password marked as entered. The following write stores it, and
    // a fresh record reads it back.
    EXPECT_EQ(e.Connection, "neu");
    SchreibeInternetoptionen(store, e);
    TEinstellungen back;
    LiesInternetoptionen(store, back);
    EXPECT_EQ(back.Connection, "neu");
}

// The FTP password needs no entered flag: each write wraps it in new random letters from e.Zufall,
// which is seeded here so the test runs the same way each time.
TEST(Einstellungen, FtpPasswordIsWrittenEveryTimeWithNewLetters) {
    MemorySettingsStore store;
    TEinstellungen e;
    e.Zufall = Zufallsgenerator(99);
    e.Connection2 = "ftp";
    SchreibeInternetoptionen(store, e);
    const auto first = store.read("Internet", "Connection2");
    SchreibeInternetoptionen(store, e);
    const auto second = store.read("Internet", "Connection2");
    ASSERT_TRUE(first && second);
    // The two stored forms differ, yet both unscramble to ftp.
    EXPECT_NE(*first, *second);
    TEinstellungen back;
    LiesInternetoptionen(store, back);
    EXPECT_EQ(back.Connection2, "ftp");
    EXPECT_EQ(EntschleiereKennwort(*first), "ftp");
}

// When the plain text is shorter than four characters, there are no wrapping letters to strip, so
// the whole text is taken, as EntschleiereKennwort does for short values.
TEST(Einstellungen, StoredPasswordOfThreeCharactersIsUsedUnchanged) {
    MemorySettingsStore store;
    store.write("Internet", "Connection", Verschleiere("abc"));
    store.write("Internet", "Connection2", Verschleiere("xy"));
    TEinstellungen e;
    LiesInternetoptionen(store, e);
    EXPECT_EQ(e.Connection, "abc");
    EXPECT_EQ(e.Connection2, "xy");
}

// Limits worked: a 400-character font name comes back as 255 characters, and a 5000-character memo
// line comes back as 4096.
TEST(Einstellungen, LongTextsAreCutWhenWritten) {
    MemorySettingsStore store;
    TEinstellungen e;
    e.HTMLFontName = std::string(400, 'f');
    e.Memo = {std::string(5000, 'm')};
    SchreibeAusgabeoptionen(store, e);
    SchreibeHomepageoptionen(store, e);
    TEinstellungen back;
    LiesAusgabeoptionen(store, back);
    LiesHomepageoptionen(store, back);
    EXPECT_EQ(back.HTMLFontName, std::string(255, 'f'));
    EXPECT_EQ(back.Memo, std::vector<std::string>{std::string(4096, 'm')});
}

}  // namespace
}  // namespace kw
