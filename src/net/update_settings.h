// The settings of the results update and the FTP upload, named after their
// keys in the section "Internet" of the settings store ("BrowseFolder" is in
// "Options"). The store maps its record onto these; the dialogs edit them.
#pragma once

#include <cstdint>
#include <string>

#include "net/product_service.h"

namespace kw::net {

struct UpdateEinstellungen {
    std::string UpdateURL = kStandardUpdateURL;
    std::string ProxyIP;           // empty: no proxy
    int32_t Port = 80;             // server port of plain HTTP addresses
    int32_t KeepManipulation = 0;  // 1: keep the validity manipulations of the round
    std::string CAFile;            // extra trusted certificates; empty in the program
};

struct FTPEinstellungen {
    std::string FTPServer;
    int32_t FTPPort = 21;
    std::string FTPUser;
    std::string Connection2;   // the FTP password in clear (scrambled only in the store)
    std::string FTPRemoteDir;  // relative to the server's root; "\" and "/" both accepted
    std::string BrowseFolder;  // the local homepage folder
    std::string CAFile;        // extra trusted certificates; empty in the program
};

// OK of the update settings dialog: the three fields are taken over, the port
// by the prefix rule of the file formats (leading blanks, sign and digits;
// what follows is ignored; no digits count as 0).
void UpdateSetupUebernehmen(UpdateEinstellungen& e, const std::string& url,
                            const std::string& proxy, const std::string& port);

// OK of the FTP settings dialog: every field without leading and trailing
// blanks; the port only when the field holds a whole number, else the old one
// stays.
void FTPSetupUebernehmen(FTPEinstellungen& e, const std::string& server, const std::string& user,
                         const std::string& passwort, const std::string& port,
                         const std::string& verzeichnis, const std::string& ordner);

// Whether the FTP settings dialog must be shown before a run: server, user
// name or password empty.
bool FTPEinstellungenFehlen(const FTPEinstellungen& e);

// The integer rule of the file formats: leading blanks, an optional sign,
// decimal digits ("$" selects hexadecimal); reading stops at the first other
// character and the value read up to there counts; nothing readable gives 0.
int32_t praefix_zahl(const std::string& text);

}  // namespace kw::net
