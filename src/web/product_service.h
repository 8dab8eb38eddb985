// Addresses of the product's web service that generated pages link to or post
// to: the home page named in every page head, the hosted form script and the
// pages the note of the mail forms points to.
#pragma once

namespace kw {

inline constexpr const char* kProduktSeite = "https://www.kugelwerk.example/";
inline constexpr const char* kProduktService = "www.kugelwerk.example";
// The hosted form script (setting KugelwerkSkript): path "/php/tippscript.php".
inline constexpr const char* kTippSkript = "https://www.kugelwerk.example/php/tippscript.php";
inline constexpr const char* kSkriptSeite = "https://www.kugelwerk.example/skripte.html";
inline constexpr const char* kWebskriptAnmeldung =
    "https://www.kugelwerk.example/webskript-anmeldung.html";

}  // namespace kw
