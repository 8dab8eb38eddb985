/*
 * Tests the results-update flow of ErgebnisUpdate. BeimZeigen resets the previous download and
 * returns the stored KeepManipulation flag. BereiteDownloadVor creates the target file and returns
 * a THTTPGet whose OnProgress, OnDoneFile and OnError callbacks fill the event log, the ZuKurz
 * flag, Fortschritt and the downloaded file name. Uebernehmen deciphers that file through an
 * injected Entschluessler and passes the plain text to an injected ErgebnisLeser. Attrappen
 * records what those two callbacks receive, so the tests can check the legacy and manipulation
 * flags and that both files are gone afterwards. The version-check tests drive PruefeVersion and
 * Versionspruefung on the same download state.
 */
#include "net/results_update.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/error.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"

namespace kw::net {
namespace {

namespace fs = std::filesystem;

// Converts each CP1252 string the update produces to UTF-8, so the expected lines can be written
// as plain UTF-8 literals such as "Dateigröße".
std::vector<std::string> utf8(const std::vector<std::string>& texte) {
    std::vector<std::string> out;
    for (const auto& t : texte) out.push_back(cp1252_to_utf8(t));
    return out;
}

// Stand-ins for the container and the exchange reader: they record what the
// update hands them.
struct Attrappen {
    // When false, the decipher callback deletes its output file and reports failure instead of
    // copying.
    bool entschluesselt_gut = true;
    // Counts reader calls; MergeOutcomes expects exactly 1 when the merge reaches the reader and 0
    // otherwise.
    int gelesen = 0;
    bool legacy = false;
    bool import_manipulationen = false;
    std::string klartext_pfad;
    std::vector<std::string> leser_meldungen;

    // The callback copies the input unchanged, so the "plain text" the reader gets is the
    // downloaded bytes. It captures this, so the Attrappen must outlive the call to Uebernehmen.
    Entschluessler entschluessler() {
        return [this](const std::string& ein, const std::string& aus) {
            if (!entschluesselt_gut) {
                fs::remove(aus);
                return false;
            }
            fs::copy_file(ein, aus, fs::copy_options::overwrite_existing);
            return true;
        };
    }
    // Keeps the path and both flags of the last call and returns a successful LeseBefund carrying
    // leser_meldungen. The exists check proves Uebernehmen deletes the plain text only after the
    // reader returns.
    ErgebnisLeser leser() {
        return [this](TTipprunde&, const std::string& pfad, bool leg, bool imp) {
            ++gelesen;
            legacy = leg;
            import_manipulationen = imp;
            klartext_pfad = pfad;
            EXPECT_TRUE(fs::exists(pfad));
            return LeseBefund{true, leser_meldungen};
        };
    }
};

// A finished download of `bytes` bytes, as the download's events deliver it.
std::string lade(ErgebnisUpdate& u, TEinstellungen& e, bool behalten, std::size_t bytes) {
    // Drives a whole download through the callbacks: prepare the target, fill it, report a third
    // done, then report completion with the full size. With done at a third, every size in
    // EventLogLines (2048, 599, 600) expects Fortschritt 33.
    THTTPGet get = u.BereiteDownloadVor(e, behalten);
    test::write_file(get.FileName, std::string(bytes, 'x'));
    get.OnProgress(static_cast<int64_t>(bytes), static_cast<int64_t>(bytes) / 3);
    get.OnDoneFile(get.FileName, static_cast<int64_t>(bytes));
    return get.FileName;
}

// A 300-byte download is flagged ZuKurz. Showing again must delete that file and clear the log,
// the flag and the file name. It returns KeepManipulation as currently stored: first true, then
// false.
TEST(ErgebnisUpdate, ShowingForgetsEarlierDownloadAndTakesCheckBox) {
    ErgebnisUpdate u;
    TEinstellungen e;
    const std::string alt = lade(u, e, false, 300);
    ASSERT_TRUE(u.ZuKurz);
    e.KeepManipulation = true;
    EXPECT_TRUE(u.BeimZeigen(e));
    EXPECT_TRUE(u.Ereignisprotokoll.empty());
    EXPECT_FALSE(u.ZuKurz);
    EXPECT_TRUE(u.HeruntergeladeneDatei().empty());
    EXPECT_FALSE(fs::exists(alt));
    e.KeepManipulation = false;
    EXPECT_FALSE(u.BeimZeigen(e));
}

// The size threshold is 600 bytes: 599 is flagged too short, 600 is not, yet the file name is kept
// either way. With Still set, the completion line is left out. Still is cleared again once the
// download is done.
TEST(ErgebnisUpdate, EventLogLines) {
    struct Fall {
        bool still;
        std::size_t bytes;
        std::vector<std::string> protokoll;
        bool zu_kurz;
    } faelle[] = {
        {false,
         2048,
         {"Dateigröße: 2048 Bytes", "Bundesliga-Ergebnisupdate abgeschlossen!"},
         false},
        {false, 599, {"Dateigröße: 599 Bytes", "Bundesliga-Ergebnisupdate abgeschlossen!"}, true},
        {false, 600, {"Dateigröße: 600 Bytes", "Bundesliga-Ergebnisupdate abgeschlossen!"}, false},
        {true, 2048, {"Dateigröße: 2048 Bytes"}, false},
    };
    for (const auto& f : faelle) {
        ErgebnisUpdate u;
        TEinstellungen e;
        u.BeimZeigen(e);
        u.Still = f.still;
        const std::string datei = lade(u, e, false, f.bytes);
        EXPECT_EQ(utf8(u.Ereignisprotokoll), f.protokoll);
        EXPECT_EQ(u.ZuKurz, f.zu_kurz);
        EXPECT_FALSE(u.Still);
        EXPECT_EQ(u.HeruntergeladeneDatei(), datei);
        EXPECT_EQ(u.Fortschritt, 33);
    }
}

// An error event logs a headline plus the error text. It deletes the file BereiteDownloadVor
// created, leaves no downloaded file name, and clears Still just as completion does.
TEST(ErgebnisUpdate, FailedDownloadLogsErrorAndRemovesTarget) {
    ErgebnisUpdate u;
    TEinstellungen e;
    u.BeimZeigen(e);
    u.Still = true;
    THTTPGet get = u.BereiteDownloadVor(e, false);
    ASSERT_TRUE(fs::exists(get.FileName));
    get.OnError(W("Keine Verbindung zum Server h."));
    EXPECT_EQ(utf8(u.Ereignisprotokoll),
              (std::vector<std::string>{"Es ist ein Fehler aufgetreten!",
                                        "Keine Verbindung zum Server h."}));
    EXPECT_FALSE(fs::exists(get.FileName));
    EXPECT_TRUE(u.HeruntergeladeneDatei().empty());
    EXPECT_FALSE(u.Still);
}

// With no download to merge, Uebernehmen returns no messages, does not ask for the settings to be
// written, never calls the reader, and leaves KeepManipulation as set.
TEST(ErgebnisUpdate, ClosingBeforeStartingChangesNothing) {
    ErgebnisUpdate u;
    Attrappen a;
    TEinstellungen e;
    e.KeepManipulation = true;
    u.BeimZeigen(e);
    u.BeiSchliessen();
    test::RundeBauer b;
    const auto r = u.Uebernehmen(b.runde(), e, a.entschluessler(), a.leser());
    EXPECT_TRUE(r.meldungen.empty());
    EXPECT_FALSE(r.einstellungen_schreiben);
    EXPECT_TRUE(e.KeepManipulation);
    EXPECT_EQ(a.gelesen, 0);
    EXPECT_TRUE(e.ImportManipulationen);
}

// Decipher failure and short size are reported independently, in that order, and both can appear
// together. The reader runs only when neither occurs. Once a download existed, the settings are
// always marked for writing.
TEST(ErgebnisUpdate, MergeOutcomes) {
    struct Fall {
        const char* name;
        bool entschluesselt_gut;
        std::size_t bytes;
        std::vector<std::string> meldungen;
        bool gelesen;
    } faelle[] = {
        {"gut", true, 4000, {}, true},
        {"falsches Passwort",
         false,
         4000,
         {"Datei schreibgeschützt oder das Passwort ist falsch!"},
         false},
        {"zu kurz", true, 599, {"Datei nicht korrekt empfangen!"}, false},
        {"beides",
         false,
         10,
         {"Datei schreibgeschützt oder das Passwort ist falsch!", "Datei nicht korrekt empfangen!"},
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ErgebnisUpdate u;
        Attrappen a;
        a.entschluesselt_gut = f.entschluesselt_gut;
        TEinstellungen e;
        u.BeimZeigen(e);
        const std::string datei = lade(u, e, false, f.bytes);
        test::RundeBauer b;
        const auto r = u.Uebernehmen(b.runde(), e, a.entschluessler(), a.leser());
        EXPECT_EQ(utf8(r.meldungen), f.meldungen);
        EXPECT_EQ(r.uebernommen, f.gelesen);
        EXPECT_EQ(a.gelesen, f.gelesen ? 1 : 0);
        EXPECT_TRUE(r.einstellungen_schreiben);
        // Neither the download nor the deciphered text stays behind.
        EXPECT_FALSE(fs::exists(datei));
        // The plain-text path is known only when the reader was called.
        if (f.gelesen) {
            EXPECT_FALSE(fs::exists(a.klartext_pfad));
        }
        EXPECT_TRUE(u.HeruntergeladeneDatei().empty());
    }
}

// The checkbox value handed to BereiteDownloadVor decides, not the stored KeepManipulation.
// Keeping manipulations means importing none, so ImportManipulationen is its negation during the
// update and reaches the reader. Afterwards KeepManipulation stores the box and
// ImportManipulationen is true again.
TEST(ErgebnisUpdate, CheckBoxDecidesManipulationsAndIsStored) {
    struct Fall {
        bool behalten;
        bool import_manipulationen;
    } faelle[] = {{true, false}, {false, true}};
    for (const auto& f : faelle) {
        ErgebnisUpdate u;
        Attrappen a;
        TEinstellungen e;
        e.KeepManipulation = !f.behalten;  // the user turned the box around
        u.BeimZeigen(e);
        lade(u, e, f.behalten, 4000);
        EXPECT_EQ(e.ImportManipulationen, f.import_manipulationen);
        test::RundeBauer b;
        u.Uebernehmen(b.runde(), e, a.entschluessler(), a.leser());
        EXPECT_EQ(a.import_manipulationen, f.import_manipulationen);
        EXPECT_EQ(e.KeepManipulation, f.behalten);
        EXPECT_TRUE(e.ImportManipulationen);  // set again at the end of every update
        // The next showing starts with the box as it was left.
        EXPECT_EQ(u.BeimZeigen(e), f.behalten);
    }
}

// The reader's legacy flag is set only when UpdateURL contains ".kexd". Messages in the reader's
// LeseBefund reach the result unchanged for both address kinds.
TEST(ErgebnisUpdate, LegacyReaderForKexdAddressAndReaderMessagesPassOn) {
    for (const char* url : {"http://h/bl.kexd", "http://h/bl.blexd"}) {
        ErgebnisUpdate u;
        Attrappen a;
        a.leser_meldungen = {W("Keine Kugelwerk BL-Datei!")};
        TEinstellungen e;
        e.UpdateURL = url;
        u.BeimZeigen(e);
        lade(u, e, false, 4000);
        test::RundeBauer b;
        const auto r = u.Uebernehmen(b.runde(), e, a.entschluessler(), a.leser());
        EXPECT_EQ(a.legacy, std::string(url).find(".kexd") != std::string::npos);
        EXPECT_EQ(utf8(r.meldungen), std::vector<std::string>{"Keine Kugelwerk BL-Datei!"});
    }
}

// A Fehler thrown by the reader becomes the single message of the result. Both the download and
// the plain-text file are still deleted.
TEST(ErgebnisUpdate, ReaderFailureBecomesMessageAndFilesGo) {
    ErgebnisUpdate u;
    TEinstellungen e;
    u.BeimZeigen(e);
    const std::string datei = lade(u, e, false, 4000);
    std::string klartext;
    test::RundeBauer b;
    const auto r = u.Uebernehmen(
        b.runde(), e,
        [](const std::string& ein, const std::string& aus) {
            fs::copy_file(ein, aus, fs::copy_options::overwrite_existing);
            return true;
        },
        [&](TTipprunde&, const std::string& pfad, bool, bool) -> LeseBefund {
            klartext = pfad;
            throw Fehler(W("Lesefehler in Zeile 7"));
        });
    EXPECT_EQ(utf8(r.meldungen), std::vector<std::string>{"Lesefehler in Zeile 7"});
    EXPECT_FALSE(fs::exists(datei));
    EXPECT_FALSE(fs::exists(klartext));
}

// "Verbindung abbrechen" while the download runs: its late events change
// nothing and its file is removed.
TEST(ErgebnisUpdate, StopIgnoresLateEventsOfTheStoppedDownload) {
    ErgebnisUpdate u;
    TEinstellungen e;
    u.BeimZeigen(e);
    THTTPGet get = u.BereiteDownloadVor(e, false);
    u.BeiStop(nullptr);
    // The file is filled only after the stop, showing that the late completion event removes it
    // regardless of its content.
    test::write_file(get.FileName, std::string(4000, 'x'));
    get.OnDoneFile(get.FileName, 4000);
    EXPECT_TRUE(u.HeruntergeladeneDatei().empty());
    EXPECT_TRUE(u.Ereignisprotokoll.empty());
    EXPECT_FALSE(fs::exists(get.FileName));

    // A second download on the same object is stopped too; its late error event is not logged
    // either.
    THTTPGet zweiter = u.BereiteDownloadVor(e, false);
    u.BeiStop(nullptr);
    zweiter.OnError("abgebrochen");
    EXPECT_TRUE(u.Ereignisprotokoll.empty());
    EXPECT_FALSE(fs::exists(zweiter.FileName));
}

// The version check reads the first two lines of the deciphered file.
TEST(Versionspruefung, ComparesWriterVersionWithOwn) {
    const std::string neuer =
        "Es gibt eine neuere Version von Kugelwerk BL.\rSie erhalten die neue Programmversion "
        "kostenlos unter\rhttps://www.kugelwerk.example/download";
    const std::string keine = "Es gibt zur Zeit keine neuere Version von Kugelwerk BL!";
    struct Fall {
        std::string text;
        bool gut;
        std::size_t fuellung;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"[Kugelwerk-BL]\r\nVersion=4.5.10\r\n", true, 1000, {keine}},
        {"[Kugelwerk-BL]\r\nVersion=4.5.11\r\n", true, 1000, {neuer}},
        {"[Kugelwerk-BL]\r\nVersion=4.6.0\r\n", true, 1000, {neuer}},
        {"[Kugelwerk-BL]\r\nVersion=4.5.9\r\n", true, 1000, {keine}},
        {"[Kugelwerk-BL]\nVersion=5.0.0\n", true, 1000, {neuer}},
        {"[Kugelwerk]\r\nVersion=4.6.0\r\n", true, 1000, {"Lesefehler!"}},
        {"", true, 1000, {"Lesefehler!"}},
        {"[Kugelwerk-BL]\r\nVersion=9.9.9\r\n", false, 1000, {"Datei nicht korrekt empfangen!"}},
        {"[Kugelwerk-BL]\r\nVersion=9.9.9\r\n", true, 10, {"Datei nicht korrekt empfangen!"}},
        {"[Kugelwerk-BL]\r\nVersion=9.9.9\r\n",
         false,
         10,
         {"Datei nicht korrekt empfangen!", "Datei nicht korrekt empfangen!"}},
    };
    // Each case writes the text plus `fuellung` spaces but reports only `fuellung` as the size. So
    // the size check sees 10 (too short) or 1000 (enough), while the version reader sees the text.
    // Against own version 4.5.10, a higher version in any part gives the "newer" message and an
    // equal or lower one gives "none". Both CRLF and LF line ends are accepted. A wrong section
    // name or an empty text is a read error. Decipher failure and short size each add "not
    // received correctly", so both together give it twice.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ErgebnisUpdate u;
        TEinstellungen e;
        u.Still = true;
        u.BeimZeigen(e);
        THTTPGet get = u.BereiteDownloadVor(e, false);
        std::string inhalt = f.text + std::string(f.fuellung, ' ');
        test::write_file(get.FileName, inhalt);
        get.OnDoneFile(get.FileName, static_cast<int64_t>(f.fuellung));
        Attrappen a;
        a.entschluesselt_gut = f.gut;
        EXPECT_EQ(utf8(PruefeVersion(u, a.entschluessler(), Version{4, 5, 10})), f.meldungen);
        EXPECT_FALSE(fs::exists(get.FileName));
        EXPECT_TRUE(u.Ereignisprotokoll.size() == 1);  // quiet: only the size line
    }
}

// Without any download, PruefeVersion reports no connection. Versionspruefung against a port with
// no listener reports the same and leaves Still false.
TEST(Versionspruefung, WithoutDownloadNoConnection) {
    ErgebnisUpdate u;
    Attrappen a;
    EXPECT_EQ(utf8(PruefeVersion(u, a.entschluessler())),
              std::vector<std::string>{"Verbindung konnte nicht hergestellt werden!"});

    TEinstellungen e;
    e.UpdateURL = "http://127.0.0.1:" + std::to_string(test::free_port()) + "/bl.blexd";
    EXPECT_EQ(utf8(Versionspruefung(u, e, a.entschluessler())),
              std::vector<std::string>{"Verbindung konnte nicht hergestellt werden!"});
    EXPECT_FALSE(u.Still);
}

}  // namespace
}  // namespace kw::net
