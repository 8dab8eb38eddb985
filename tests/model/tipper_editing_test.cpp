/*
 * Checks tipper editing: validating e-mail addresses, adding a tipper through NeuerTipper with its
 * checks and messages, the limit on tippers, stars standing for a remembered password, and which
 * tipper is current after a deletion. NeuerTipper takes the dialog fields as TipperFelder and
 * returns a message or std::nullopt. On success it empties the fields; on refusal it leaves the
 * trimmed text in them.
 */
#include "model/tipper_editing.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

TEST(TipperEditing, EmailAddresses) {
    struct Fall {
        const char* adresse;
        bool gueltig;
    };
    // Per these cases, the domain needs a full stop and must not begin or end with a hyphen or a
    // full stop, nor hold an underscore. A quoted local part may contain blanks and escaped
    // quotes, but not a line break. An unquoted local part may not begin with a full stop, hold
    // two in a row, or contain a parenthesis.
    const Fall faelle[] = {
        {"hans@example.de", true},
        {"h.mueller@mail.example-host.de", true},
        {"\"hans meier\"@example.de", true},  // quoted local part with a blank
        {"\"a\\\"b\"@x.de", true},            // escaped quote inside quotes
        {"a@b--c.de", true},
        {"hans@localhost", false},  // no full stop after the at sign
        {"hans@example.de-", false},
        {"hans@example.de.", false},
        {"hans@-example.de", false},
        {"hans..x@example.de", false},
        {".hans@example.de", false},
        {"hans@exa_mple.de", false},
        {"ha(ns@example.de", false},
        {"hans", false},
        {"", false},
        {"\"a\rb\"@x.de", false},
        {"hans@@example.de", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(EmailGueltig(f.adresse), f.gueltig) << f.adresse;
}

TEST(TipperEditing, AddingChecksNameAndAddress) {
    RundeBauer b;
    TTipprunde& r = b.tipper("Hans").runde();
    r.Rundenname = "Stammtisch";
    struct Fall {
        const char* name;
        const char* email;
        const char* meldung;  // nullptr: accepted
    };
    // Per the cases, the checks run in this order: the round's own name is refused whatever the
    // address; then a bad address; then a name already taken. Names are trimmed before comparing,
    // so an empty or blank-only name gets the same message as a taken one. The comparison respects
    // letter case.
    const Fall faelle[] = {
        {"Stammtisch", "", "Der Tippername Stammtisch ist nicht zulässig!"},
        {"Stammtisch", "kaputt", "Der Tippername Stammtisch ist nicht zulässig!"},
        {"Hans", "kaputt", "Ungültiges Format der E-Mailadresse!"},
        {"Neu", "kaputt@", "Ungültiges Format der E-Mailadresse!"},
        {"Hans", "", "Der Tippername ist schon vergeben!"},
        {"  Hans ", "", "Der Tippername ist schon vergeben!"},
        {"", "", "Der Tippername ist schon vergeben!"},
        {"   ", "a@b.de", "Der Tippername ist schon vergeben!"},
        {"hans", "", nullptr},  // other letter case is another name
        {" Grete ", " grete@example.de ", nullptr},
    };
    for (const Fall& f : faelle) {
        TipperFelder felder{f.name, f.email, ""};
        // The last argument is the remembered password, which is empty here.
        const auto m = NeuerTipper(r, felder, "");
        if (f.meldung) {
            EXPECT_EQ(m, W(f.meldung)) << f.name;
            // On refusal the trimmed name is written back into the field, so the dialog shows it.
            EXPECT_EQ(felder.name, trim(f.name));  // trimmed text stays in the field
        } else {
            EXPECT_EQ(m, std::nullopt) << f.name;
            EXPECT_TRUE(felder.name.empty() && felder.email.empty());
        }
    }
    // Only "hans" and "Grete" are accepted, which with the builder's "Hans" makes three. The
    // address is stored trimmed.
    ASSERT_EQ(r.anzahl_tipper(), 3);
    EXPECT_EQ(r.tipper(2).Name, "Grete");
    EXPECT_EQ(r.tipper(2).Email, "grete@example.de");
}

TEST(TipperEditing, FullListRefused) {
    TTipprunde r;
    // Fills the list up to kMaxTipper, each add returning no error.
    for (int i = 0; i < kMaxTipper; ++i)
        ASSERT_FALSE(AddTipper(r, "T" + std::to_string(i), "", ""));
    r.Gespeichert = true;
    TipperFelder f{"Einer mehr", "", ""};
    // Even the refused add clears Gespeichert, and the typed name stays in the field.
    EXPECT_EQ(NeuerTipper(r, f, ""), "Maximale Anzahl an Tippern erreicht!");
    EXPECT_EQ(r.anzahl_tipper(), kMaxTipper);
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(f.name, "Einer mehr");
}

TEST(TipperEditing, StarsStandForTheRememberedPassword) {
    RundeBauer b;
    TTipprunde& r = b.tipper("Hans", "", "geheim").runde();
    // One star per character of the password, so six for "geheim".
    EXPECT_EQ(Sternchen("geheim"), "******");

    // Leaving the stars untouched keeps the password; emptying removes it.
    TipperUebernehmen(r, 0, {"Hans", "", "******"}, "geheim");
    // A field of stars only, of any count, keeps the remembered password. An empty field removes
    // it. Any other text becomes the new password, even when it contains a star.
    EXPECT_EQ(r.tipper(0).Passwort, "geheim");
    TipperUebernehmen(r, 0, {"Hans", "", "***"}, "geheim");
    EXPECT_EQ(r.tipper(0).Passwort, "geheim");
    TipperUebernehmen(r, 0, {"Hans", "", ""}, "geheim");
    EXPECT_EQ(r.tipper(0).Passwort, "");
    TipperUebernehmen(r, 0, {"Hans2", "x", "neu*"}, "geheim");
    EXPECT_EQ(r.tipper(0).Passwort, "neu*");
    EXPECT_EQ(r.tipper(0).Name, "Hans2");

    // A new tipper with a star-only field gets the remembered password.
    TipperFelder f{"Grete", "", "**"};
    // A new tipper whose field holds stars only gets the remembered password passed as the last
    // argument.
    EXPECT_EQ(NeuerTipper(r, f, "geheim"), std::nullopt);
    EXPECT_EQ(r.tipper(1).Passwort, "geheim");
}

TEST(TipperEditing, CurrentTipperAfterDeletion) {
    RundeBauer b;
    TTipprunde& r = b.tipper("A").tipper("B").tipper("C").runde();
    DeleteTipper(r, 1);
    // After B at index 1 is deleted, index 1 holds C and stays current. Index 2 is now past the
    // end and gives -1, as does -1 itself.
    EXPECT_EQ(AktuellerTipperNachLoeschen(r, 1), 1);  // now shows C
    EXPECT_EQ(AktuellerTipperNachLoeschen(r, 2), -1);
    EXPECT_EQ(AktuellerTipperNachLoeschen(r, -1), -1);
}

}  // namespace
}  // namespace kw
