// TEinstellungen: the user's preferences in memory for the whole run, mirrored
// in the settings store group by group. Nothing here belongs to a tipping
// round, and nothing here is written to a game file.
//
// Every field is named like its key in the store and starts at its default.
// The keys and the ranges a stored value must lie in are the tables in
// settings.cpp; a value that is missing, no number where a number belongs,
// out of range or absurdly long reads as its default.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/password_scramble.h"
#include "settings/store.h"
#include "views/color.h"

namespace kw {

// The 14 message lines the homepage starts with while none are stored.
const std::vector<std::string>& StandardMitteilung();

// The default source of the results update.
inline constexpr const char* kStandardUpdateURL =
    "https://www.kugelwerk.example/update/bundesliga.blexd";

// The public address of OpenLigaDB.
inline constexpr const char* kStandardOpenLigaDBURL = "https://api.openligadb.de";

// How many seconds a whole network session may take: a download, a mailbox
// session, the reminders over SMTP, an upload run.
inline constexpr int kZeitlimitUpdate = 120;
inline constexpr int kZeitlimitOpenLigaDB = 120;
inline constexpr int kZeitlimitPostfach = 600;
inline constexpr int kZeitlimitSMTP = 300;
inline constexpr int kZeitlimitFTP = 1800;
inline constexpr int kMaxZeitlimit = 86400;

struct TEinstellungen {
    // ---- Section "LastFiles" (keys "0".."3") ----
    // Full paths of the four most recently used game files, [0] the most
    // recent; an empty entry is no entry.
    std::array<std::string, 4> LastFiles;

    // ---- Section "Options", general keys (the view options) ----
    static constexpr int Alphabetisch = 0, PunkteAktuellerTag = 1, PunkteGesamt = 2;
    int SortRule = Alphabetisch;        // sorting of the matchday overview
    int SortRuleSaison = Alphabetisch;  // sorting of the season overview
    bool TipTendency = false;           // "Tipptendenzverteilung anzeigen"
    int ActivePage = 0;                 // main window tab shown at start
    // Local folder of the HTML export and the homepage; read as the program's
    // folder (ProgrammOrdner) while none is stored.
    std::string BrowseFolder;

    // ---- Section "Options", HTML and table output (the output options) ----
    // The store holds colours as Windows colour values, red in the lowest
    // byte (0xBBGGRR); here they are Rgb, written #RRGGBB.
    Rgb HTMLBackgroundColor = farbe::Weiss;
    Rgb HTMLFontColor = farbe::Schwarz;
    std::string HTMLFontName = "Verdana";
    int HTMLFontSize = 10;
    Rgb TableFontColor = farbe::Schwarz;
    Rgb TableHeadColor = Rgb::from_hex(0xE5E5DC);
    Rgb TableColor = farbe::Weiss;
    Rgb TableRasterColor = Rgb::from_hex(0xF5F5F5);  // every second row
    Rgb TableTopColor = Rgb::from_hex(0x00C400);     // best of a matchday
    Rgb TableFlopColor = Rgb::from_hex(0xFF2424);    // worst of a matchday
    Rgb InputColor = farbe::Weiss;                   // background of form input fields
    Rgb InputFontColor = farbe::Schwarz;
    bool UseRasterColor = true;  // alternate row colours
    // Markers of the overviews (Windows-1252 bytes).
    std::string ExactStr = "\xF7";  // division sign
    std::string DiffStr = ":";
    std::string TendStr = "\xB7";   // middle dot
    std::string JokerStr = "\xA4";  // currency sign
    std::string OutsiderStr = "$";
    std::string BilanzStr = "\xA7";  // section sign
    int StatisticFormation = 0;      // 0 shares in percent, 1 counts
    int TippStrFormation = 1;        // 0 the markers above, 1 the tip points as index
    int TableBorderWidth = 0;        // HTML table attributes, 0..9
    int TableCellSpacing = 1;
    int TableCellPadding = 1;
    bool TDWrap = false;
    bool TableColorMark = false;  // mark the best and the worst tipper of each matchday
    bool NoEMailExport = false;   // no "tipper.html"
    // "Seiten für Smartphones": every page gets a viewport, a stylesheet part
    // for narrow screens and names for assistive technology, and the tip
    // forms one row per match with large fields. Off: the pages as they were.
    bool MobilePages = true;

    // ---- Section "Internet" (the internet options) ----
    // Tip forms.
    std::string CGIURL;           // the organiser's own form script
    std::string CGIThanksURL;     // page shown after a form was sent
    bool CGI = true;              // forms post to a web script, not to a mailto address
    bool KugelwerkSkript = true;  // true: the hosted script; false: CGIURL
    // The homepage's own form-mail script ("php/tippscript.php" beside the
    // pages, written with them): the forms post to it by a relative address,
    // so a web space with PHP needs nothing more. Before KugelwerkSkript.
    bool HomepageScript = true;
    bool Opera = false;       // mailto form without subject
    bool MaskPass = true;     // password field masked
    bool MD5Check = false;    // forms carry the password check value
    std::string HTMLEmail;    // the organiser's address, never with blanks around it
    bool StyleSheet = false;  // a stylesheet file instead of inline styles
    // Results update.
    std::string UpdateURL = kStandardUpdateURL;
    std::string ProxyIP;  // empty: no proxy
    int Port = 80;        // port of the proxy
    bool KeepManipulation = false;
    // Each account below has these two: the SHA-256 fingerprint of the one
    // certificate trusted as it is although no authority vouches for it (a
    // self-signed one of the organiser's own server; empty: none), and the
    // time in seconds a whole session may take.
    std::string UpdateFingerabdruck;
    int UpdateZeitlimit = kZeitlimitUpdate;
    // Mailbox.
    static constexpr int POP3 = 0, IMAP = 1;
    int EType = POP3;
    std::string PopServer;
    int PopPort = 110;
    int IMapPort = 143;
    std::string IMapFolder = "INBOX";
    bool TLSEncrypted = false;
    // The old switch that turned the verification of the certificate off. It
    // is still read, and obeyed while no certificate is trusted, so that
    // settings written before keep working until the e-mail settings are
    // saved, which clears it.
    bool TLSZertifikatVertrauen = false;
    std::string PopFingerabdruck;
    int PopZeitlimit = kZeitlimitPostfach;
    std::string Account;
    std::string Connection;  // mailbox password in clear (empty: ask); scrambled in the store
    bool DeleteTippMessages = false;
    bool MasterAccept = true;          // "Tabellentipps übernehmen"
    bool PartAccept = false;           // keep old partial matchday tips
    std::string EMailSeperator = ";";  // ";" or ","
    // FTP.
    std::string FTPServer;
    int FTPPort = 21;
    std::string FTPUser;
    std::string Connection2;  // FTP password in clear; scrambled in the store
    std::string FTPRemoteDir;
    // The old switch, as TLSZertifikatVertrauen; saving the FTP settings clears it.
    bool FTPZertifikatVertrauen = false;
    std::string FTPFingerabdruck;
    int FTPZeitlimit = kZeitlimitFTP;
    // Sending mail (the reminders to tippers in arrears); the sender is HTMLEmail.
    static constexpr int SMTPOhne = 0, SMTPStartTLS = 1, SMTPImplizit = 2;
    std::string SMTPServer;
    int SMTPPort = 587;
    int SMTPTLS = SMTPStartTLS;  // none, STARTTLS, or TLS from the first byte
    std::string SMTPUser;        // empty: no login
    std::string Connection3;     // SMTP password in clear; scrambled in the store
    std::string SMTPFingerabdruck;
    int SMTPZeitlimit = kZeitlimitSMTP;
    // Fixtures and results from OpenLigaDB.
    std::string OpenLigaDBURL = kStandardOpenLigaDBURL;
    std::string OpenLigaDBLiga = "bl1";
    int OpenLigaDBSaison = 0;  // 0: the season running now
    std::string OpenLigaDBFingerabdruck;
    int OpenLigaDBZeitlimit = kZeitlimitOpenLigaDB;

    // ---- Section "HPGenerator" (the homepage options) ----
    std::string HPTitle = "Bundesliga Tipp-Runde";
    std::string HPWelcome = "Willkommen!";
    static constexpr int kMaxMemo = 48, kMaxMenu = 99;
    // Message lines of the start page ("MemoCount", "Memo" i).
    std::vector<std::string> Memo = StandardMitteilung();
    // Own menu lines ("MenuCount", "Menu" i).
    std::vector<std::string> Menu;
    bool OwnMenu = false;
    bool NoAccount = false;  // no account columns
    bool Tipper = true;
    bool StartPage = true;
    bool TipSubmit = true;
    bool CurrentDay = true;
    bool Summary = true;
    bool Season = true;
    bool TipperTable = true;
    bool LeagueTable = true;
    bool NewStyleSheet = true;
    bool SinglePage = true;
    bool TipTableForm = false;
    bool TipTable = false;
    bool FormInfo = true;
    static constexpr int Rahmen = 0, BlockElemente = 1;
    int LayoutInt = BlockElemente;  // page structure
    bool Impressum = true;
    bool Registration = false;
    bool NoHeadFooter = false;

    // ---- State of the run, not stored ----
    // The program's folder: what BrowseFolder reads as while none is stored.
    std::string ProgrammOrdner;
    // Set when the mailbox password was entered (password prompt confirmed or
    // the password field of the e-mail settings edited) after the internet
    // options were last written: only then is "Connection" written.
    bool ConnectionEingegeben = false;
    // Whether the exchange reader takes over the validity manipulations of a
    // results file: follows "KeepManipulation" whenever the internet options
    // are read; the results update sets it as well.
    bool ImportManipulationen = true;
    // Draws the letters around the scrambled passwords. Seeded from the clock
    // once, so two writes in the same millisecond still differ.
    Zufallsgenerator Zufall{clock_seed_now()};

    // Puts `pfad` at the top of LastFiles: an entry already in the list moves
    // up, the others keep their order; a new one pushes the oldest out.
    // Paths compare exactly.
    void DateiBenutzt(const std::string& pfad);

    // The mailbox password as the user typed it: kept, and written with the
    // next internet options.
    void MailKennwortEingegeben(const std::string& kennwort);
};

// The eight operations between store and record. The readers never fail: a
// missing or damaged value gives its default. The writers write their whole
// group and flush the store (Fehler when that fails).

// "LastFiles" and the general "Options" keys.
void LiesDateienUndAnsicht(const SettingsStore& store, TEinstellungen& e);
void SchreibeDateienUndAnsicht(SettingsStore& store, const TEinstellungen& e);

// The HTML and table keys of "Options".
void LiesAusgabeoptionen(const SettingsStore& store, TEinstellungen& e);
void SchreibeAusgabeoptionen(SettingsStore& store, const TEinstellungen& e);

// All "Internet" keys. Reading sets ImportManipulationen from
// KeepManipulation and keeps a mailbox password entered but not yet written.
// Writing always writes "Connection2", and "Connection" only when
// ConnectionEingegeben is set, which it then clears.
void LiesInternetoptionen(const SettingsStore& store, TEinstellungen& e);
void SchreibeInternetoptionen(SettingsStore& store, TEinstellungen& e);

// All "HPGenerator" keys. A "MemoCount" of 0 or less reads the standard
// message; at most 48 memo and 99 menu lines are read and written.
void LiesHomepageoptionen(const SettingsStore& store, TEinstellungen& e);
void SchreibeHomepageoptionen(SettingsStore& store, const TEinstellungen& e);

// What the program reads when it starts: recent files and view options,
// output options, internet options.
void LiesEinstellungenBeimStart(const SettingsStore& store, TEinstellungen& e);

}  // namespace kw
