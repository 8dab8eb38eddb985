// What the program relies on from our web service on www.kugelwerk.example:
// the published results file (its address is the default of "UpdateURL" in
// settings/settings.h), the download page of the newer-version message
// (files/file_messages.h), the hosted form and sign-up scripts, and the web
// site that generated pages link to.
#pragma once

namespace kw::net {

// The product's web site (logo link, page heads, notes of mail forms).
inline constexpr const char* kWebseite = "https://www.kugelwerk.example/";

// Hosted scripts and the page the sign-up script sends the browser to.
inline constexpr const char* kTippSkriptURL = "https://www.kugelwerk.example/php/tippscript.php";
inline constexpr const char* kAnmeldeSkriptURL =
    "https://www.kugelwerk.example/php/anmeldescript.php";
inline constexpr const char* kAnmeldeOkayURL = "https://www.kugelwerk.example/bsp/okay.html";

}  // namespace kw::net
