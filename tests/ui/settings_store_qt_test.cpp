/*
 * These tests check QtSettingsStore against the INI files it keeps: where the user store lives,
 * that any bytes and INI-like strings round-trip, that hand-edited or damaged files still give up
 * every readable line, and that a failed write throws Fehler. Most tests write through the
 * Schreibe… helpers, end or reopen the store, then read back with the Lies… helpers into a fresh
 * TEinstellungen. Damage is reported once through take_damage_report, after a copy of the
 * untouched file has been kept beside it with the suffix ".defekt".
 */
#include "ui/settings_store_qt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "model/error.h"
#include "model/text.h"
#include "settings/settings.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace kw::ui {
namespace {

// Goes through the narrow std::string form of the path, so the file names the tests build must
// survive that conversion.
QString qpath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

TEST(QtSettingsStore, UserStoreIsAnIniFileInTheConfigFolder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());  // set by the test main: never the real user's folder
    {
        QtSettingsStore store;
        // With no path given, the store must sit in the folder named by XDG_CONFIG_HOME, under
        // "Kugelwerk/Kugelwerk BL.conf".
        EXPECT_EQ(store.location().toStdString(),
                  QDir(config).filePath("Kugelwerk/Kugelwerk BL.conf").toStdString());
        TEinstellungen e;
        e.DateiBenutzt(W("/home/tipp/Saison Köln.bltip"));
        e.ActivePage = 3;
        SchreibeDateienUndAnsicht(store, e);
        SchreibeAusgabeoptionen(store, e);
    }
    // The inner block has ended the first store's life, so the test relies on its writes being on
    // disk by now.
    QFile file(QDir(config).filePath("Kugelwerk/Kugelwerk BL.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("[Options]"));
    EXPECT_TRUE(text.contains("TableHeadColor=14476773"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Saison Köln.bltip")));

    QtSettingsStore again;
    TEinstellungen back;
    LiesDateienUndAnsicht(again, back);
    EXPECT_EQ(back.LastFiles[0], W("/home/tipp/Saison Köln.bltip"));
    EXPECT_EQ(back.ActivePage, 3);
    // The config folder outlives this test, so the file is removed to keep later tests from
    // starting with it.
    QFile::remove(file.fileName());
}

TEST(QtSettingsStore, EveryByteRoundTrips) {
    test::TempDir dir;
    const QString ini = qpath(dir / "kw.ini");
    std::string all;
    // Every byte value from 0 to 255, including NUL, CR, LF and bytes that are not valid UTF-8.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string values[] = {
        all, "  blanks around  ", "@Rect(1 2 3 4)", "a, b", "x=y;z", "\"quoted\"", "", "\\"};
    TEinstellungen e;
    e.MailKennwortEingegeben(W("Zürich;=, \"\\"));
    // The length argument is needed because the literal holds a NUL, where a plain const char*
    // constructor would stop.
    e.Connection2 = std::string("\0\r\n\x81\xFF", 5);
    {
        QtSettingsStore store(ini);
        for (std::size_t i = 0; i < std::size(values); ++i)
            store.write("Test", "v" + std::to_string(i), values[i]);
        SchreibeInternetoptionen(store, e);
    }
    QtSettingsStore store(ini);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(store.read("Test", "v" + std::to_string(i)), values[i]) << i;
    // An absent key reads as false, while v6, whose stored value is the empty string, reads back
    // as "": read keeps the two apart.
    EXPECT_FALSE(store.read("Test", "missing"));
    TEinstellungen back;
    LiesInternetoptionen(store, back);
    EXPECT_EQ(back.Connection, e.Connection);
    EXPECT_EQ(back.Connection2, e.Connection2);

    store.remove("Test", "v0");
    EXPECT_FALSE(store.read("Test", "v0"));
}

TEST(QtSettingsStore, HandEditedAndDamagedFile) {
    test::TempDir dir;
    const auto ini = dir / "kw.ini";
    std::string junk;
    // 3000 bytes of mixed values are appended after the last line, so the file ends in garbage
    // with no section header.
    for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919) % 256);
    test::write_file(ini,
                     "[Options]\n"
                     "HTMLFontName=Arial, Narrow\n"
                     "HTMLFontSize=@Rect(1 2 3 4)\n"
                     "TableHeadColor=255\n"
                     "SortRule=1, 2\n"
                     "[HPGenerator]\n"
                     "HPTitle=Tipprunde M\xC3\xBCller \xE6\x97\xA5\n" +
                         junk);
    QtSettingsStore store(qpath(ini));
    TEinstellungen e;
    LiesAusgabeoptionen(store, e);
    LiesDateienUndAnsicht(store, e);
    LiesHomepageoptionen(store, e);
    // The comma stays part of the font name instead of splitting the value into a list.
    EXPECT_EQ(e.HTMLFontName, "Arial, Narrow");
    // An @Rect value is not a size, so the field falls back to 10.
    EXPECT_EQ(e.HTMLFontSize, 10);
    // A stored 255 comes back as from_hex(0xFF0000), so the file's integer keeps red in its low
    // byte.
    EXPECT_EQ(e.TableHeadColor, Rgb::from_hex(0xFF0000));
    // "1, 2" is not a single number and reads as 0.
    EXPECT_EQ(e.SortRule, 0);
    // The ü survives, while the three-byte UTF-8 character comes back as a single "?".
    EXPECT_EQ(e.HPTitle, W("Tipprunde Müller ?"));

    // Writing over the damaged file works and is reported as success.
    e.HTMLFontSize = 12;
    EXPECT_NO_THROW(SchreibeAusgabeoptionen(store, e));
    EXPECT_NO_THROW(SchreibeHomepageoptionen(store, e));
    QtSettingsStore fresh(qpath(ini));
    TEinstellungen back;
    LiesAusgabeoptionen(fresh, back);
    LiesHomepageoptionen(fresh, back);
    EXPECT_EQ(back.HTMLFontSize, 12);
    EXPECT_EQ(back.HTMLFontName, "Arial, Narrow");
    EXPECT_EQ(back.HPTitle, e.HPTitle);
}

// One damaged line in a hand-edited settings file used to cost every section
// after it: a stray quote swallowed the rest of the file, and the next write
// left the file without the accounts and the generator's texts. Now each
// kind of damage costs its own line only: the file as it was is kept beside
// it first, the user is told once which settings fell back, and writes keep
// everything that could be read.
TEST(QtSettingsStore, ADamagedFileCostsOnlyItsDamagedLines) {
    // One kind of damage: mitte goes among the Options keys, ende follows the last line with no
    // newline after it, and schluessel is the key the report must name, or null when no key is
    // checked.
    struct Fall {
        const char* was;
        std::string mitte;  // among the "Options" keys
        std::string ende;   // after the last line
        const char* schluessel;
    } faelle[] = {
        {"stray quote", "SortRule=\"; von Hand bearbeitet\n", "", "SortRule"},
        {"binary garbage", std::string("\x01\x02\xFF\xFE\x00\x7F\n", 7), "", nullptr},
        {"key line without =", "SortRule 1\n", "", nullptr},
        {"header without ]", "[Sonstiges\nFarbe=1\n", "", nullptr},
        {"cut off", "", "HPWelcome=Will", "HPWelcome"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TempDir dir;
        const auto ini = dir / "Kugelwerk BL.conf";
        // The damage sits between TipTendency and the [Internet] section, so each section after it
        // shows whether it survived.
        const std::string original =
            "[LastFiles]\n0=/home/otto/saison.bltip\n\n[Options]\nSortRuleSaison=2\n"
            "TipTendency=1\n" +
            f.mitte +
            "\n[Internet]\nUpdateURL=https://x.example/b.blexd\nFTPServer=ftp.example.org\n"
            "FTPUser=fred\n\n[HPGenerator]\nHPTitle=Meine Runde\n" +
            f.ende;
        test::write_file(ini, original);
        {
            QtSettingsStore store(qpath(ini));
            // Kept before anything was written, for its owner's eyes only.
            EXPECT_EQ(test::read_file(dir / "Kugelwerk BL.conf.defekt"), original);
            EXPECT_EQ(std::filesystem::status(dir / "Kugelwerk BL.conf.defekt").permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            TEinstellungen e;
            LiesEinstellungenBeimStart(store, e);
            LiesHomepageoptionen(store, e);
            EXPECT_EQ(e.LastFiles[0], "/home/otto/saison.bltip");
            EXPECT_EQ(e.SortRuleSaison, 2);
            EXPECT_TRUE(e.TipTendency);
            EXPECT_EQ(e.UpdateURL, "https://x.example/b.blexd");
            EXPECT_EQ(e.FTPServer, "ftp.example.org");
            EXPECT_EQ(e.HPTitle, "Meine Runde");
            const std::string bericht = store.take_damage_report();
            EXPECT_TRUE(bericht.starts_with("Die Einstellungsdatei " + ini.string() +
                                            W(" war beschädigt.")))
                << bericht;
            if (f.schluessel) {
                EXPECT_NE(bericht.find(f.schluessel), std::string::npos) << bericht;
            }
            EXPECT_TRUE(
                bericht.ends_with(W("liegt unverändert unter ") + ini.string() + ".defekt."))
                << bericht;
            // Taking the report empties it, so a second call gives "".
            EXPECT_EQ(store.take_damage_report(), "");
            // What the window writes at every start and at the end.
            e.ActivePage = 3;
            SchreibeDateienUndAnsicht(store, e);
        }
        QtSettingsStore wieder(qpath(ini));
        // The write left a file this store reads without damage, and reopening reports nothing.
        EXPECT_EQ(wieder.take_damage_report(), "");  // told once
        TEinstellungen zurueck;
        LiesEinstellungenBeimStart(wieder, zurueck);
        LiesHomepageoptionen(wieder, zurueck);
        EXPECT_EQ(zurueck.ActivePage, 3);
        EXPECT_EQ(zurueck.UpdateURL, "https://x.example/b.blexd");
        EXPECT_EQ(zurueck.FTPUser, "fred");
        EXPECT_EQ(zurueck.HPTitle, "Meine Runde");
        // The later write leaves the kept copy untouched.
        EXPECT_EQ(test::read_file(dir / "Kugelwerk BL.conf.defekt"), original);
    }
}

// The window tells it in a message box when it starts, once.
TEST(QtSettingsStore, TheWindowTellsOnceWhichSettingsFellBack) {
    test::TempDir dir;
    const auto ini = dir / "kw.conf";
    test::write_file(ini,
                     "[Options]\nSortRule=\"; von Hand bearbeitet\n[HPGenerator]\n"
                     "HPTitle=Meine Runde\n");
    // A real QtSettingsStore on the damaged file, so the report reaches the window's recorder
    // instead of a message box.
    ui::MainWindow fenster(std::make_unique<QtSettingsStore>(qpath(ini)));
    auto meldungen = std::make_unique<test::Aufzeichner>();
    test::Aufzeichner& m = *meldungen;
    fenster.setMeldungen(std::move(meldungen));
    fenster.starten({});
    ASSERT_EQ(m.texte.size(), 1);
    EXPECT_TRUE(m.texte[0].startsWith(QStringLiteral("Die Einstellungsdatei ")));
    // Lines are counted from 1: SortRule is the second line of the file.
    EXPECT_TRUE(m.texte[0].contains(
        QStringLiteral("\nZeile 2 ([Options] SortRule): ein Anführungszeichen ohne Gegenstück\n")));
    fenster.starten({});
    // A second start shows no further message, since the report was taken once.
    EXPECT_EQ(m.texte.size(), 1);
    // Marked saved so that closing the window asks nothing.
    fenster.runde().Gespeichert = true;
}

TEST(QtSettingsStore, FailedWriteIsReported) {
    test::TempDir dir;
    test::write_file(dir / "datei", "kein Ordner");
    // The parent of kw.ini is a regular file, so the store cannot create it and every write must
    // fail.
    QtSettingsStore store(qpath(dir / "datei" / "kw.ini"));
    TEinstellungen e;
    try {
        SchreibeDateienUndAnsicht(store, e);
        FAIL() << "no error";
    } catch (const Fehler& f) {
        EXPECT_TRUE(std::string(f.what()).starts_with(
            W("Die Einstellungen konnten nicht gespeichert werden:\r")))
            << f.what();
        EXPECT_TRUE(std::string(f.what()).ends_with("kw.ini"));
    }
    // The next write reports its own failure again.
    EXPECT_THROW(SchreibeAusgabeoptionen(store, e), Fehler);
}

}  // namespace
}  // namespace kw::ui
