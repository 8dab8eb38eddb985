// What the program relies on from our web service on kugelwerk.example: the
// published results file, the hosted form and sign-up scripts, and the pages
// that messages and generated pages link to.
#pragma once

namespace kw::net {

// Host of the service; the addresses below all live on it.
inline constexpr const char* kDiensteHost = "kugelwerk.example";

// Default of "UpdateURL": the current results file, fetched over TLS.
inline constexpr const char* kStandardUpdateURL =
    "https://kugelwerk.example/daten/bundesliga.blexd";

// The download page named in the newer-version message.
inline constexpr const char* kDownloadSeite = "https://kugelwerk.example/download";

// The product's web site (logo link, page heads, notes of mail forms).
inline constexpr const char* kWebseite = "https://kugelwerk.example/";

// Hosted scripts and the page the sign-up script sends the browser to.
inline constexpr const char* kTippSkriptPfad = "/php/tippscript.php";
inline constexpr const char* kAnmeldeSkriptPfad = "/php/anmeldescript.php";
inline constexpr const char* kAnmeldeOkayPfad = "/bsp/okay.html";
inline constexpr const char* kTippSkriptURL = "https://kugelwerk.example/php/tippscript.php";
inline constexpr const char* kAnmeldeSkriptURL = "https://kugelwerk.example/php/anmeldescript.php";
inline constexpr const char* kAnmeldeOkayURL = "https://kugelwerk.example/bsp/okay.html";

}  // namespace kw::net
