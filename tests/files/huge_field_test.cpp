// Opening a game file with a huge field (the format lets the round's name be
// of any length): the reader holds the file a line at a time, and a line only
// up to its limit, so the memory it needs stays the same however long the
// field is. Measured by counting what this test program allocates.
#include <malloc.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "files/game_file.h"
#include "files/line_reader.h"
#include "model/limits.h"
#include "model/text.h"
#include "support/recording_dialogs.h"
#include "support/sample_round.h"
#include "support/temp_dir.h"

namespace {

std::atomic<std::size_t> g_belegt{0};
std::atomic<std::size_t> g_spitze{0};

void belege(void* p) {
    const std::size_t jetzt = g_belegt += malloc_usable_size(p);
    std::size_t spitze = g_spitze.load();
    while (jetzt > spitze && !g_spitze.compare_exchange_weak(spitze, jetzt)) {
    }
}

void* neu(std::size_t n) noexcept {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p != nullptr) belege(p);
    return p;
}

void frei(void* p) noexcept {
    if (p == nullptr) return;
    g_belegt -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

// Every allocation of this program goes through these, so the test sees the
// most it ever held at once.
void* operator new(std::size_t n) {
    if (void* p = neu(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = neu(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return neu(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return neu(n);
}
void operator delete(void* p) noexcept {
    frei(p);
}
void operator delete[](void* p) noexcept {
    frei(p);
}
void operator delete(void* p, std::size_t) noexcept {
    frei(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    frei(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    frei(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    frei(p);
}

namespace kw {
namespace {

TEST(RiesigesFeld, ARoundNameOf12MBOpensInLittleMemoryAndIsCutWithANote) {
    const test::EigenesTmpdir tmp;
    const test::TempDir dir;
    const std::string datei = (dir / "riesig.bltip").string();
    constexpr std::size_t kLaenge = std::size_t(12) << 20;
    TKgwkCryptLib kompressor;
    KonfiguriereKompressor(kompressor);
    TEinstellungen einstellungen;
    test::AufzeichnendeDialoge dialoge;
    {
        auto runde = test::BeispielRunde();
        const std::string satz = "Tipprunde der Kegelfreunde ";
        runde->Rundenname.clear();
        while (runde->Rundenname.size() < kLaenge) runde->Rundenname += satz;
        runde->Rundenname.resize(kLaenge);
        Spieldatei speichern(*runde, kompressor, einstellungen, dialoge);
        speichern.SpeichernName = datei;
        ASSERT_TRUE(speichern.Speichern().gespeichert);
    }

    TTipprunde offen;
    Programmstart(offen);
    Spieldatei oeffnen(offen, kompressor, einstellungen, dialoge);
    const std::size_t vorher = g_belegt.load();
    g_spitze = vorher;
    ASSERT_TRUE(oeffnen.Oeffnen(datei));
    const std::size_t spitze = g_spitze.load() - vorher;

    // Two lines of the reader at most, and the fixed buffers of the
    // container: a small part of the field.
    EXPECT_LT(spitze, 4 * Zeilenleser::kMaxZeile + (std::size_t(1) << 20)) << spitze;
    EXPECT_EQ(offen.Rundenname.size(), static_cast<std::size_t>(kMaxRundenname));
    EXPECT_EQ(offen.Rundenname.substr(0, 27), "Tipprunde der Kegelfreunde ");
    EXPECT_EQ(offen.anzahl_tipper(), 3);
    EXPECT_EQ(dialoge.meldungen,
              std::vector<std::string>{
                  "Beim Lesen der Datei wurden zu lange Angaben gekürzt:\rDer Name der Tipprunde "
                  "(Zeile 4) war 12582912 Zeichen lang und wurde auf 1000 Zeichen gekürzt."});
}

}  // namespace
}  // namespace kw
