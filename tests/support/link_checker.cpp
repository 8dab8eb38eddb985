/*
 * Finds local references in HTML pages by plain text search rather than parsing, and checks that
 * each one names a file inside the site folder. lokale_verweise searches a lower-cased copy for
 * attribute names but reads the values from the original text, so the case of paths is kept.
 * tote_links runs every page from html_seiten through it and resolves each reference against the
 * folder of its page.
 */
#include "support/link_checker.h"

#include <algorithm>
#include <cctype>

#include "support/temp_dir.h"

namespace kw::test {

namespace fs = std::filesystem;

namespace {

std::string klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Only &amp; is decoded; other entities stay as written.
std::string entities(std::string s) {
    for (std::size_t p; (p = s.find("&amp;")) != std::string::npos;) s.replace(p, 5, "&");
    return s;
}

// The value of the attribute starting at `p` (just after "name="): quoted or
// up to a blank or ">".
std::string wert_ab(const std::string& s, std::size_t p) {
    if (p >= s.size()) return {};
    if (s[p] == '"' || s[p] == '\'') {
        // An unclosed quote takes the rest of the text.
        const std::size_t ende = s.find(s[p], p + 1);
        return s.substr(p + 1, ende == std::string::npos ? std::string::npos : ende - p - 1);
    }
    std::size_t ende = p;
    while (ende < s.size() && !std::isspace(static_cast<unsigned char>(s[ende])) && s[ende] != '>')
        ++ende;
    return s.substr(p, ende - p);
}

// A colon before any slash marks a scheme: "mailto:x" has one, "a/b:c" does not.
bool hat_schema(const std::string& v) {
    const std::size_t doppelpunkt = v.find(':');
    const std::size_t schraeg = v.find('/');
    return doppelpunkt != std::string::npos &&
           (schraeg == std::string::npos || doppelpunkt < schraeg);
}

}  // namespace

std::vector<fs::path> html_seiten(const fs::path& wurzel) {
    std::vector<fs::path> seiten;
    for (const auto& e : fs::recursive_directory_iterator(wurzel))
        if (e.is_regular_file() && e.path().extension() == ".html") seiten.push_back(e.path());
    std::sort(seiten.begin(), seiten.end());
    return seiten;
}

std::vector<std::string> lokale_verweise(const std::string& seite) {
    const std::string k = klein(seite);
    std::vector<std::string> verweise;
    // value= only counts when it ends in ".html", so ordinary form values are not taken for links.
    for (const std::string attribut : {"href=", "src=", "value="}) {
        for (std::size_t p = 0; (p = k.find(attribut, p)) != std::string::npos; ++p) {
            // Only whole attribute names ("data-src=" is not one of them).
            if (p > 0 && (std::isalnum(static_cast<unsigned char>(k[p - 1])) || k[p - 1] == '-'))
                continue;
            // Positions found in k also index seite, because lower-casing keeps every byte in
            // place.
            std::string v = entities(wert_ab(seite, p + attribut.size()));
            if (attribut == "value=" && !v.ends_with(".html")) continue;
            v = v.substr(0, v.find_first_of("?#"));
            if (v.empty() || hat_schema(v)) continue;
            verweise.push_back(v);
        }
    }
    return verweise;
}

std::vector<std::string> tote_links(const fs::path& wurzel) {
    const fs::path basis = fs::weakly_canonical(wurzel);
    std::vector<std::string> tot;
    for (const fs::path& seite : html_seiten(wurzel)) {
        for (const std::string& v : lokale_verweise(read_file(seite))) {
            const fs::path ziel = fs::weakly_canonical(seite.parent_path() / v);
            // The target lies inside the site only if all components of basis are a prefix of its
            // components; a "../" leading out of the site fails this even when the file exists.
            const auto [ende, _] = std::mismatch(basis.begin(), basis.end(), ziel.begin(), ziel.end());
            if (ende != basis.end() || !fs::is_regular_file(ziel))
                tot.push_back(fs::relative(seite, wurzel).string() + ": " + v);
        }
    }
    return tot;
}

}  // namespace kw::test
