// The contents of the dialog "Spezielle Tipp-Regeln" as plain values: what
// its controls show for a rule set, and how pressing OK stores them back.
// Number fields are texts (a text that is no whole number keeps the old
// value), choices are item indices, check boxes flags.
#pragma once

#include <string>

#include "model/rules.h"

namespace kw {

struct SpezialRegelnFormular {
    // Page "Zusätzliche Punkte".
    std::string Torreich2, Torreich;  // threshold, points
    int ComboBox1 = 0;                // TorreichKategorie (direct)
    int ComboBox3 = 0;                // TorausbeuteKategorie
    std::string Torausbeute;
    int ComboBox6 = 0;  // KnappModus
    std::string Knapp;
    std::string Aussenseiteranzahl, Aussenseiter;
    int ComboBox8 = 0;  // AussenseiterKategorie (reversed)
    std::string AnzahlTore;
    bool AutoSpieltagToreCheck = false;
    std::string TagesSieg;
    bool TagessiegerCheck = false;
    std::string VieleTrefferEdit, VielePktEdit;
    int ComboBox2 = 0;  // VieleKategorie (direct)
    int ComboBox4 = 0;  // RekordModus
    std::string RekordPunkt, MinRekord;
    int ComboBox5 = 0;  // OhneJokerKategorie (direct)
    std::string OhneJoker;
    std::string HeimToreEdit, GastToreEdit, PartieTore;
    bool EingeschDifferenz = false, UnentDanebenCheck = false;
    std::string DiffAnzahlEdit, DiffReich;
    int ComboBox7 = 0;  // DiffReichKategorie (reversed)

    // Page "Sonstiges".
    bool SpieltagAuswertungStart = false;
    bool Spieltagauswertung = false;
    bool VergessenCheck = false, StrafeCheck = false;
    std::string VergessenEdit, StrafeEdit;
    bool BuchCheck = false, BeitragszahlungCheck = false;
    bool JackCheck = false;
    int JackpotRadio = 0;  // 1..3: RadioButton1..3, 0 none
    std::string TippMinEdit, SpielMinEdit, MindestPkt;
    bool GewinnNaechsterCheck = false;
    bool KeineGewinnaufteilung = false;
    std::string KeineGewinnaufteilungEdit;
    bool ExaktJoker = false;
    bool VariableTipper = false;
    bool ManipulationVorher = false;  // RadioButton5 checked (else RadioButton4)
    bool KeinMalus = false;
    bool VorgeschriebenesJokerspiel = false;
    bool DiffPunktWertungCheck = false;
    std::string DiffPunktExaktEdit, DiffPunktAbzugEdit;
};

// What the dialog shows on opening. A goal-rich threshold of -1 becomes 5 and
// a category of -1 becomes 0 in the rule set itself, as the dialog shows them.
SpezialRegelnFormular SpezialRegelnAnzeigen(TTippRegeln& regeln);

// OK: stores every control into its field.
void SpezialRegelnUebernehmen(TTippRegeln& regeln, const SpezialRegelnFormular& f);

// Leaving the penalty field turns every "," into ".".
std::string StrafeFeldVerlassen(const std::string& text);

}  // namespace kw
