#include "ui/settings_store_qt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "model/error.h"
#include "model/text.h"
#include "settings/settings.h"
#include "support/temp_dir.h"

namespace kw::ui {
namespace {

QString qpath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

TEST(QtSettingsStore, UserStoreIsAnIniFileInTheConfigFolder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());  // set by the test main: never the real user's folder
    {
        QtSettingsStore store;
        EXPECT_EQ(store.location().toStdString(),
                  QDir(config).filePath("Kugelwerk/Kugelwerk BL.conf").toStdString());
        TEinstellungen e;
        e.DateiBenutzt(W("/home/tipp/Saison Köln.bltip"));
        e.ActivePage = 3;
        SchreibeDateienUndAnsicht(store, e);
        SchreibeAusgabeoptionen(store, e);
    }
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
    QFile::remove(file.fileName());
}

TEST(QtSettingsStore, EveryByteRoundTrips) {
    test::TempDir dir;
    const QString ini = qpath(dir / "kw.ini");
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string values[] = {
        all, "  blanks around  ", "@Rect(1 2 3 4)", "a, b", "x=y;z", "\"quoted\"", "", "\\"};
    TEinstellungen e;
    e.MailKennwortEingegeben(W("Zürich;=, \"\\"));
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
    EXPECT_EQ(e.HTMLFontName, "Arial, Narrow");
    EXPECT_EQ(e.HTMLFontSize, 10);
    EXPECT_EQ(e.TableHeadColor, Rgb::from_hex(0xFF0000));
    EXPECT_EQ(e.SortRule, 0);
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

TEST(QtSettingsStore, FailedWriteIsReported) {
    test::TempDir dir;
    test::write_file(dir / "datei", "kein Ordner");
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
