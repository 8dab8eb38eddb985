// What every account of a network service shows besides its server: the one
// certificate trusted as it is, and the time a whole session may take; and
// the offer to trust a certificate the server showed and that was refused.
#pragma once

#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace kw::ui {

class Meldungen;

// "Vertrautes Zertifikat (SHA-256):" and "Zeitlimit (Sekunden):".
QString text_vertrautes_zertifikat();
QString text_zeitlimit();

QLineEdit* neues_fingerabdruck_feld(const char* name, const std::string& fingerabdruck);
QSpinBox* neues_zeitlimit_feld(const char* name, int sekunden);
// The note while the old switch that turned the verification off is on.
QLabel* neuer_hinweis_altes_vertrauen(const char* name, bool sichtbar);

// Shows the refused certificate's fingerprint and asks whether to trust
// exactly it; true when the user does.
bool ZertifikatVertrauenAnbieten(Meldungen& meldungen, const std::string& server,
                                 const std::string& fingerabdruck);

}  // namespace kw::ui
