/*
 * Maps a TEinstellungen record to and from a SettingsStore in four groups of sections and keys.
 * Each group is a generic lambda that calls a visitor v. Run with a Leser, it reads and checks
 * each value into the record, falling back to a freshly built record's defaults. Run with a
 * Schreiber, it writes the same keys, cut to their limits, and the store is then flushed.
 * LiesInternetoptionen also normalises fingerprints and derives two flags, and the mailbox
 * password is written only after the user typed one.
 */
#include "settings/settings.h"

#include <algorithm>
#include <utility>

#include "model/text.h"
#include "settings/fingerprint.h"

namespace kw {

namespace {

// Longest texts a stored value may hold; anything longer is damage, not a
// setting, and reads as the default. What the program writes is cut to these.
constexpr std::size_t kKurz = 255;   // names, servers, markers, titles
constexpr std::size_t kLang = 4096;  // paths, addresses, HTML lines

// The default rule is a short text, untrimmed, with no further check.
struct Textregel {
    std::size_t max = kKurz;
    bool getrimmt = false;                        // blanks around it removed
    bool (*gueltig)(std::string_view) = nullptr;  // further check of the value
};

bool ist_trennzeichen(std::string_view s) {
    return s == ";" || s == ",";
}

bool ist_fingerabdruck(std::string_view s) {
    // An empty fingerprint passes, so no fingerprint can be stored; any other value must
    // normalise.
    return s.empty() || NormiereFingerabdruck(s).has_value();
}

constexpr Textregel kKurzText{};
constexpr Textregel kLangText{kLang};
constexpr Textregel kAdresse{kKurz, true};
constexpr Textregel kTrenner{kKurz, false, ist_trennzeichen};
constexpr Textregel kFingerabdruck{kKurz, true, ist_fingerabdruck};

// Windows colour values keep red in the lowest byte.
Rgb aus_farbwert(int32_t value) {
    // Example: 0xFF8000 gives r 0x00, g 0x80 and b 0xFF.
    const auto v = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16)};
}
int32_t farbwert(Rgb c) {
    // The inverse of aus_farbwert.
    return c.r | (c.g << 8) | (c.b << 16);
}

// The groups below are walked by a reader and by a writer, so that both see
// the same keys in the same sections with the same defaults and ranges.

class Leser {
  public:
    // The store is held by reference, and sektion_ keeps the given pointer without copying the
    // name, so both must outlive the calls.
    explicit Leser(const SettingsStore& store) : store_(store) {}

    void sektion(const char* name) { sektion_ = name; }

    void zahl(const char* key, int& feld, int standard, int min, int max) {
        auto v = read_int(store_, sektion_, key);
        // A missing, unreadable or out-of-range number reads as the default: with the range 0 to
        // 2, a stored 5 gives standard.
        feld = v && *v >= min && *v <= max ? *v : standard;
    }
    void schalter(const char* key, bool& feld, bool standard) {
        feld = read_bool(store_, sektion_, key).value_or(standard);
    }
    void farbe(const char* key, Rgb& feld, Rgb standard) {
        auto v = read_int(store_, sektion_, key);
        // A negative value or one above 0xFFFFFF reads as the default.
        feld = v && *v >= 0 && *v <= 0xFFFFFF ? aus_farbwert(*v) : standard;
    }
    void text(const char* key, std::string& feld, const std::string& standard, Textregel regel) {
        auto v = store_.read(sektion_, key);
        // Trimming comes before the length and validity checks, so a fingerprint with blanks
        // around it still passes.
        if (v && regel.getrimmt) v = trim(*v);
        const bool ok = v && v->size() <= regel.max && (!regel.gueltig || regel.gueltig(*v));
        feld = ok ? *v : standard;
    }
    // `eingegeben`: a password the user typed that is not stored yet stays.
    void kennwort(const char* key, std::string& feld, const bool* eingegeben) {
        // A typed password not yet written is not overwritten by the stored one.
        if (eingegeben && *eingegeben) return;
        auto v = store_.read(sektion_, key);
        // A missing or over-long value gives the empty password, not a default.
        feld = v && v->size() <= kMaxVerschleiertLaenge ? EntschleiereKennwort(*v) : "";
    }
    void zeilen(const char* count_key, const char* prefix, std::vector<std::string>& feld,
                int max_zeilen, const std::vector<std::string>& standard) {
        auto v = read_list(store_, sektion_, count_key, prefix, max_zeilen);
        if (!v || v->empty()) {
            feld = standard;
            return;
        }
        for (auto& line : *v)
            if (line.size() > kLang) line.clear();
        feld = std::move(*v);
    }

  private:
    const SettingsStore& store_;
    const char* sektion_ = "";
};

class Schreiber {
  public:
    // zufall may be null; only kennwort uses it, and only the internet group, written with
    // &e.Zufall, calls kennwort.
    explicit Schreiber(SettingsStore& store, Zufallsgenerator* zufall = nullptr)
        : store_(store), zufall_(zufall) {}

    void sektion(const char* name) { sektion_ = name; }

    // The defaults and ranges are ignored here; the matching signatures let one group serve both
    // visitors.
    void zahl(const char* key, int feld, int, int, int) { write_int(store_, sektion_, key, feld); }
    void schalter(const char* key, bool feld, bool) { write_bool(store_, sektion_, key, feld); }
    void farbe(const char* key, Rgb feld, Rgb) { write_int(store_, sektion_, key, farbwert(feld)); }
    void text(const char* key, const std::string& feld, const std::string&, Textregel regel) {
        store_.write(sektion_, key, cut(regel.getrimmt ? trim(feld) : feld, regel.max));
    }
    void kennwort(const char* key, const std::string& feld, const bool* eingegeben) {
        // With eingegeben the mail password is written only after it was typed; nullptr, as for
        // Connection2 and Connection3, means it is always written. New random letters give
        // different stored bytes each time.
        if (eingegeben && !*eingegeben) return;
        store_.write(sektion_, key, VerschleiereKennwort(feld, *zufall_));
    }
    void zeilen(const char* count_key, const char* prefix, const std::vector<std::string>& feld,
                int max_zeilen, const std::vector<std::string>&) {
        std::vector<std::string> lines;
        for (const auto& line : feld) lines.push_back(cut(line, kLang));
        write_list(store_, sektion_, count_key, prefix, lines, max_zeilen);
    }

  private:
    SettingsStore& store_;
    Zufallsgenerator* zufall_;
    const char* sektion_ = "";
};

// The defaults come from a record as it starts.
const TEinstellungen& standard() {
    // Built once on first use; it gives the values a new record starts with.
    static const TEinstellungen s;
    return s;
}

constexpr auto dateien_und_ansicht = [](auto& v, auto& e) {
    const auto& d = standard();
    v.sektion("LastFiles");
    // keys is indexed up to LastFiles.size(), so LastFiles must hold at most four entries.
    const char* keys[] = {"0", "1", "2", "3"};
    for (std::size_t i = 0; i < e.LastFiles.size(); ++i)
        v.text(keys[i], e.LastFiles[i], "", kLangText);

    v.sektion("Options");
    v.zahl("SortRule", e.SortRule, d.SortRule, 0, 2);
    v.zahl("SortRuleSaison", e.SortRuleSaison, d.SortRuleSaison, 0, 2);
    v.schalter("TipTendency", e.TipTendency, d.TipTendency);
    v.zahl("ActivePage", e.ActivePage, d.ActivePage, 0, 63);
    // BrowseFolder falls back to the record's own ProgrammOrdner, not to a fresh record's value.
    v.text("BrowseFolder", e.BrowseFolder, e.ProgrammOrdner, kLangText);
};

constexpr auto ausgabeoptionen = [](auto& v, auto& e) {
    const auto& d = standard();
    v.sektion("Options");
    v.farbe("HTMLBackgroundColor", e.HTMLBackgroundColor, d.HTMLBackgroundColor);
    v.farbe("HTMLFontColor", e.HTMLFontColor, d.HTMLFontColor);
    v.text("HTMLFontName", e.HTMLFontName, d.HTMLFontName, kKurzText);
    v.zahl("HTMLFontSize", e.HTMLFontSize, d.HTMLFontSize, 1, 100);
    v.farbe("TableFontColor", e.TableFontColor, d.TableFontColor);
    v.farbe("TableHeadColor", e.TableHeadColor, d.TableHeadColor);
    v.farbe("TableColor", e.TableColor, d.TableColor);
    v.farbe("TableRasterColor", e.TableRasterColor, d.TableRasterColor);
    v.farbe("TableTopColor", e.TableTopColor, d.TableTopColor);
    v.farbe("TableFlopColor", e.TableFlopColor, d.TableFlopColor);
    v.farbe("InputColor", e.InputColor, d.InputColor);
    v.farbe("InputFontColor", e.InputFontColor, d.InputFontColor);
    v.schalter("UseRasterColor", e.UseRasterColor, d.UseRasterColor);
    v.text("ExactStr", e.ExactStr, d.ExactStr, kKurzText);
    v.text("DiffStr", e.DiffStr, d.DiffStr, kKurzText);
    v.text("TendStr", e.TendStr, d.TendStr, kKurzText);
    v.text("JokerStr", e.JokerStr, d.JokerStr, kKurzText);
    v.text("OutsiderStr", e.OutsiderStr, d.OutsiderStr, kKurzText);
    v.text("BilanzStr", e.BilanzStr, d.BilanzStr, kKurzText);
    v.zahl("StatisticFormation", e.StatisticFormation, d.StatisticFormation, 0, 1);
    v.zahl("TippStrFormation", e.TippStrFormation, d.TippStrFormation, 0, 1);
    v.zahl("TableBorderWidth", e.TableBorderWidth, d.TableBorderWidth, 0, 9);
    v.zahl("TableCellSpacing", e.TableCellSpacing, d.TableCellSpacing, 0, 9);
    v.zahl("TableCellPadding", e.TableCellPadding, d.TableCellPadding, 0, 9);
    v.schalter("TDWrap", e.TDWrap, d.TDWrap);
    v.schalter("TableColorMark", e.TableColorMark, d.TableColorMark);
    v.schalter("NoEMailExport", e.NoEMailExport, d.NoEMailExport);
    v.schalter("MobilePages", e.MobilePages, d.MobilePages);
};

constexpr auto internetoptionen = [](auto& v, auto& e) {
    const auto& d = standard();
    v.sektion("Internet");
    v.text("CGIURL", e.CGIURL, d.CGIURL, kLangText);
    v.text("CGIThanksURL", e.CGIThanksURL, d.CGIThanksURL, kLangText);
    v.schalter("CGI", e.CGI, d.CGI);
    v.schalter("KugelwerkSkript", e.KugelwerkSkript, d.KugelwerkSkript);
    v.schalter("HomepageScript", e.HomepageScript, d.HomepageScript);
    v.schalter("Opera", e.Opera, d.Opera);
    v.schalter("MaskPass", e.MaskPass, d.MaskPass);
    v.schalter("MD5Check", e.MD5Check, d.MD5Check);
    v.text("HTMLEmail", e.HTMLEmail, d.HTMLEmail, kAdresse);
    v.schalter("StyleSheet", e.StyleSheet, d.StyleSheet);
    v.text("UpdateURL", e.UpdateURL, d.UpdateURL, kLangText);
    v.text("ProxyIP", e.ProxyIP, d.ProxyIP, kKurzText);
    v.zahl("Port", e.Port, d.Port, 1, 65535);
    v.schalter("KeepManipulation", e.KeepManipulation, d.KeepManipulation);
    v.text("UpdateFingerabdruck", e.UpdateFingerabdruck, d.UpdateFingerabdruck, kFingerabdruck);
    v.zahl("UpdateZeitlimit", e.UpdateZeitlimit, d.UpdateZeitlimit, 1, kMaxZeitlimit);
    // EType accepts only the values from POP3 to IMAP.
    v.zahl("EType", e.EType, d.EType, TEinstellungen::POP3, TEinstellungen::IMAP);
    v.text("PopServer", e.PopServer, d.PopServer, kKurzText);
    v.zahl("PopPort", e.PopPort, d.PopPort, 1, 65535);
    v.zahl("IMapPort", e.IMapPort, d.IMapPort, 1, 65535);
    v.text("IMapFolder", e.IMapFolder, d.IMapFolder, kKurzText);
    v.schalter("TLSEncrypted", e.TLSEncrypted, d.TLSEncrypted);
    v.schalter("TLSZertifikatVertrauen", e.TLSZertifikatVertrauen, d.TLSZertifikatVertrauen);
    v.text("PopFingerabdruck", e.PopFingerabdruck, d.PopFingerabdruck, kFingerabdruck);
    v.zahl("PopZeitlimit", e.PopZeitlimit, d.PopZeitlimit, 1, kMaxZeitlimit);
    v.text("Account", e.Account, d.Account, kKurzText);
    // Only the mailbox password is tied to a flag, the one MailKennwortEingegeben sets.
    v.kennwort("Connection", e.Connection, &e.ConnectionEingegeben);
    v.schalter("DeleteTippMessages", e.DeleteTippMessages, d.DeleteTippMessages);
    v.schalter("MasterAccept", e.MasterAccept, d.MasterAccept);
    v.schalter("PartAccept", e.PartAccept, d.PartAccept);
    v.text("EMailSeperator", e.EMailSeperator, d.EMailSeperator, kTrenner);
    v.text("FTPServer", e.FTPServer, d.FTPServer, kKurzText);
    v.zahl("FTPPort", e.FTPPort, d.FTPPort, 1, 65535);
    v.text("FTPUser", e.FTPUser, d.FTPUser, kKurzText);
    v.kennwort("Connection2", e.Connection2, nullptr);
    v.text("FTPRemoteDir", e.FTPRemoteDir, d.FTPRemoteDir, kLangText);
    v.schalter("FTPZertifikatVertrauen", e.FTPZertifikatVertrauen, d.FTPZertifikatVertrauen);
    v.text("FTPFingerabdruck", e.FTPFingerabdruck, d.FTPFingerabdruck, kFingerabdruck);
    v.zahl("FTPZeitlimit", e.FTPZeitlimit, d.FTPZeitlimit, 1, kMaxZeitlimit);
    v.text("SMTPServer", e.SMTPServer, d.SMTPServer, kAdresse);
    v.zahl("SMTPPort", e.SMTPPort, d.SMTPPort, 1, 65535);
    v.zahl("SMTPTLS", e.SMTPTLS, d.SMTPTLS, TEinstellungen::SMTPOhne, TEinstellungen::SMTPImplizit);
    v.text("SMTPUser", e.SMTPUser, d.SMTPUser, kKurzText);
    v.kennwort("Connection3", e.Connection3, nullptr);
    v.text("SMTPFingerabdruck", e.SMTPFingerabdruck, d.SMTPFingerabdruck, kFingerabdruck);
    v.zahl("SMTPZeitlimit", e.SMTPZeitlimit, d.SMTPZeitlimit, 1, kMaxZeitlimit);
    v.text("OpenLigaDBURL", e.OpenLigaDBURL, d.OpenLigaDBURL, kAdresse);
    v.text("OpenLigaDBLiga", e.OpenLigaDBLiga, d.OpenLigaDBLiga, kAdresse);
    v.zahl("OpenLigaDBSaison", e.OpenLigaDBSaison, d.OpenLigaDBSaison, 0, 2100);
    v.text("OpenLigaDBFingerabdruck", e.OpenLigaDBFingerabdruck, d.OpenLigaDBFingerabdruck,
           kFingerabdruck);
    v.zahl("OpenLigaDBZeitlimit", e.OpenLigaDBZeitlimit, d.OpenLigaDBZeitlimit, 1, kMaxZeitlimit);
};

constexpr auto homepageoptionen = [](auto& v, auto& e) {
    const auto& d = standard();
    v.sektion("HPGenerator");
    v.text("HPTitle", e.HPTitle, d.HPTitle, kKurzText);
    v.text("HPWelcome", e.HPWelcome, d.HPWelcome, kKurzText);
    // The number of stored lines is limited to kMaxMemo and kMaxMenu.
    v.zeilen("MemoCount", "Memo", e.Memo, TEinstellungen::kMaxMemo, d.Memo);
    v.zeilen("MenuCount", "Menu", e.Menu, TEinstellungen::kMaxMenu, d.Menu);
    v.schalter("OwnMenu", e.OwnMenu, d.OwnMenu);
    v.schalter("NoAccount", e.NoAccount, d.NoAccount);
    v.schalter("Tipper", e.Tipper, d.Tipper);
    v.schalter("StartPage", e.StartPage, d.StartPage);
    v.schalter("TipSubmit", e.TipSubmit, d.TipSubmit);
    v.schalter("CurrentDay", e.CurrentDay, d.CurrentDay);
    v.schalter("Summary", e.Summary, d.Summary);
    v.schalter("Season", e.Season, d.Season);
    v.schalter("TipperTable", e.TipperTable, d.TipperTable);
    v.schalter("LeagueTable", e.LeagueTable, d.LeagueTable);
    v.schalter("NewStyleSheet", e.NewStyleSheet, d.NewStyleSheet);
    v.schalter("SinglePage", e.SinglePage, d.SinglePage);
    v.schalter("TipTableForm", e.TipTableForm, d.TipTableForm);
    v.schalter("TipTable", e.TipTable, d.TipTable);
    v.schalter("FormInfo", e.FormInfo, d.FormInfo);
    v.zahl("LayoutInt", e.LayoutInt, d.LayoutInt, TEinstellungen::Rahmen,
           TEinstellungen::BlockElemente);
    v.schalter("Impressum", e.Impressum, d.Impressum);
    v.schalter("Registration", e.Registration, d.Registration);
    v.schalter("NoHeadFooter", e.NoHeadFooter, d.NoHeadFooter);
};

template <class Gruppe>
void lies(const SettingsStore& store, TEinstellungen& e, Gruppe gruppe) {
    // Each call uses a new Leser, which starts with the section "" until the group names one.
    Leser leser(store);
    gruppe(leser, e);
}

template <class Gruppe>
void schreibe(SettingsStore& store, const TEinstellungen& e, Gruppe gruppe,
              Zufallsgenerator* zufall = nullptr) {
    Schreiber schreiber(store, zufall);
    gruppe(schreiber, e);
    // Every Schreibe function flushes once, after its whole group is written.
    store.flush();
}

}  // namespace

const std::vector<std::string>& StandardMitteilung() {
    // Built once and returned by reference.
    static const std::vector<std::string> lines = {
        "",
        "Diese Homepage wurde automatisch mit Kugelwerk BL erzeugt.",
        "",
        W("Die verwendeten Farben können Sie über den Menüpunkt"),
        "Internet->Optionen im Kugelwerk beeinflussen.",
        W("Die Texte der Seiten können Sie mit einem"),
        W("Text- oder HTML-Editor verändern."),
        "",
        "<hr>",
        "Hinweis:",
        "Dies ist ein rein privates und nicht kommerzielles Tippspiel.",
        "Die Teilnahme von Personen, die der Spielleitung nicht",
        W("persönlich bekannt sind, ist ausgeschlossen."),
        "",
    };
    return lines;
}

void TEinstellungen::DateiBenutzt(const std::string& pfad) {
    if (pfad.empty()) return;
    // Moves pfad to the front and shifts the entries before its old place back by one: [a,b,c,d]
    // with c gives [c,a,b,d], and a new x gives [x,a,b,c]. An empty path is ignored, and LastFiles
    // must not be empty.
    auto stelle = std::find(LastFiles.begin(), LastFiles.end(), pfad);
    if (stelle == LastFiles.end()) stelle = LastFiles.end() - 1;
    std::move_backward(LastFiles.begin(), stelle, stelle + 1);
    LastFiles.front() = pfad;
}

void TEinstellungen::MailKennwortEingegeben(const std::string& kennwort) {
    // Cut so it fits the scrambled value; the flag makes the next SchreibeInternetoptionen write
    // it.
    Connection = cut(kennwort, kMaxKennwortLaenge);
    ConnectionEingegeben = true;
}

void LiesDateienUndAnsicht(const SettingsStore& store, TEinstellungen& e) {
    lies(store, e, dateien_und_ansicht);
}

void SchreibeDateienUndAnsicht(SettingsStore& store, const TEinstellungen& e) {
    schreibe(store, e, dateien_und_ansicht);
}

void LiesAusgabeoptionen(const SettingsStore& store, TEinstellungen& e) {
    lies(store, e, ausgabeoptionen);
}

void SchreibeAusgabeoptionen(SettingsStore& store, const TEinstellungen& e) {
    schreibe(store, e, ausgabeoptionen);
}

void LiesInternetoptionen(const SettingsStore& store, TEinstellungen& e) {
    lies(store, e, internetoptionen);
    // Derived anew on each read, not stored itself.
    e.ImportManipulationen = !e.KeepManipulation;
    // Typed or edited in any form; held in the usual one.
    for (std::string* fp : {&e.UpdateFingerabdruck, &e.PopFingerabdruck, &e.FTPFingerabdruck,
                            &e.SMTPFingerabdruck, &e.OpenLigaDBFingerabdruck})
        *fp = NormiereFingerabdruck(*fp).value_or("");
    // Stored by an older program: the hosted script it chose by default never
    // answered, so its forms go to the homepage's script; an own script stays.
    if (!store.read("Internet", "HomepageScript")) e.HomepageScript = e.KugelwerkSkript;
}

void SchreibeInternetoptionen(SettingsStore& store, TEinstellungen& e) {
    // The group sees the record as const, while its generator is passed mutably for the password
    // letters.
    schreibe(store, std::as_const(e), internetoptionen, &e.Zufall);
    // Cleared, so later writes skip "Connection" and keep the stored value until a new password is
    // typed.
    e.ConnectionEingegeben = false;
}

void LiesHomepageoptionen(const SettingsStore& store, TEinstellungen& e) {
    lies(store, e, homepageoptionen);
}

void SchreibeHomepageoptionen(SettingsStore& store, const TEinstellungen& e) {
    schreibe(store, e, homepageoptionen);
}

// The homepage options are read only through LiesHomepageoptionen.
void LiesEinstellungenBeimStart(const SettingsStore& store, TEinstellungen& e) {
    LiesDateienUndAnsicht(store, e);
    LiesAusgabeoptionen(store, e);
    LiesInternetoptionen(store, e);
}

}  // namespace kw
