// Checks a generated site: every link, frame, stylesheet, picture and
// drop-down target of every page must name a file inside the site's folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kw::test {

// Every ".html" file below `wurzel`, sorted.
std::vector<std::filesystem::path> html_seiten(const std::filesystem::path& wurzel);

// The local references of a page: href and src attributes and the option
// values of ".html" pages, as written (entities decoded). Addresses with a
// scheme ("https:", "mailto:", "javascript:") and fragments are left out.
std::vector<std::string> lokale_verweise(const std::string& seite);

// "seite: verweis" for every reference of every page below `wurzel` that
// names no file, or one outside `wurzel`.
std::vector<std::string> tote_links(const std::filesystem::path& wurzel);

}  // namespace kw::test
