// What every page of the main window is made of: a coloured background panel,
// white captions on it, and for the five editing pages a read-only help panel
// at the right edge.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QString>

class QWidget;
class QHBoxLayout;
class QTextBrowser;

namespace kw::ui {

struct Seitenrahmen {
    QWidget* seite = nullptr;   // goes into the tab: the page, scrolled where the window is small
    QWidget* inhalt = nullptr;  // the page's own controls go here
    QTextBrowser* hilfe = nullptr;
};

// A page with background `farbe`; with a help text (HTML) the help panel is
// added at the right.
Seitenrahmen neue_seite(QColor farbe, const QString& hilfe_html = QString());

// Small margins inside every group box of the page, so that the pages fit the
// window's initial size.
void kompakt(QWidget* seite);

// A group box of a page.
QGroupBox* gruppe(const QString& titel, QWidget* eltern = nullptr);

// The help panels of the editing pages.
QString hilfe_liga();
QString hilfe_spieltage();
QString hilfe_tipper();
QString hilfe_regeln();
QString hilfe_ergebnisse();

}  // namespace kw::ui
