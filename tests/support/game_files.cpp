/*
 * Opens and saves game files through the program's Spieldatei with fresh settings, a TKgwkCryptLib
 * passed through KonfiguriereKompressor and AufzeichnendeDialoge, failing the test instead of
 * throwing.
 */
#include "support/game_files.h"

#include <gtest/gtest.h>

#include "files/container.h"
#include "files/game_file.h"
#include "support/recording_dialogs.h"

namespace kw::test {

std::unique_ptr<TTipprunde> oeffne_spieldatei(const std::string& pfad) {
    auto r = std::make_unique<TTipprunde>();
    Programmstart(*r);
    TKgwkCryptLib k;
    KonfiguriereKompressor(k);
    TEinstellungen e;
    AufzeichnendeDialoge d;
    Spieldatei s(*r, k, e, d);
    // EXPECT rather than ASSERT, so the round is returned even when the file did not open.
    EXPECT_TRUE(s.Oeffnen(pfad)) << pfad;
    return r;
}

void speichere_spieldatei(TTipprunde& runde, const std::string& pfad) {
    TKgwkCryptLib k;
    KonfiguriereKompressor(k);
    TEinstellungen e;
    AufzeichnendeDialoge d;
    d.speichern_pfad = pfad;
    Spieldatei s(runde, k, e, d);
    EXPECT_TRUE(s.Speichern().gespeichert) << pfad;
}

}  // namespace kw::test
