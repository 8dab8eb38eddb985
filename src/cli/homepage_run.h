// The homepage of an open round written without a window, for the command
// `homepage` and for unattended runs: the generator's options of the
// settings, the matchdays its dialog would preselect, the charts painted on
// the offscreen platform, and every message on stderr.
#pragma once

#include <filesystem>

#include "model/round.h"
#include "settings/settings.h"
#include "web/homepage.h"

namespace kw::cli {

// Writes the site into `ordner` (created when missing). The round should be
// evaluated. Returns what was written and how many files failed; a build
// that cannot paint charts writes nothing and reports one failure.
HomepageErgebnis SchreibeHomepage(TTipprunde& runde, TEinstellungen& einstellungen,
                                  const std::filesystem::path& ordner);

}  // namespace kw::cli
