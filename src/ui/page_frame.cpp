/*
 * Builds the frame that every main window page sits in: a coloured panel inside a scroll area,
 * with an optional fixed-width help browser at its right. The scroll area scrolls only when the
 * tab is smaller than the panel's minimum size. Rollflaeche watches the panel for layout requests
 * and show events, then sizes it to the larger of the viewport and the panel's minimum, allowing
 * for scroll bar room. The remaining functions tighten group box margins, create group boxes and
 * assemble the help texts as HTML paragraphs.
 */
#include "ui/page_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWidget>
#include <algorithm>

namespace kw::ui {

namespace {

// The page fills the tab and scrolls only where the tab is smaller than the
// page's layout needs, measured by its minimum size (as the window measures
// a page that does not scroll).
class Rollflaeche : public QScrollArea {
  public:
    // widgetResizable is off because anpassen sizes the page itself. The event filter on the page
    // lets it react when the page's needs change.
    explicit Rollflaeche(QWidget* seite) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(false);
        setWidget(seite);
        seite->installEventFilter(this);
    }

  protected:
    // The base class updates the viewport first, so anpassen reads the new free size.
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        anpassen();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The page's needs changed (a grid grew, its controls were shown):
        // measured with its layout brought up to date.
        if (o == widget() && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)) {
            // activate recomputes the layout immediately, so minimumSizeHint already reflects the
            // change rather than the old state.
            if (QLayout* l = widget()->layout()) l->activate();
            anpassen();
        }
        return QScrollArea::eventFilter(o, e);
    }

  private:
    // The page gets the viewport's size, grown to the page's minimum in any direction where that
    // is larger.
    void anpassen() {
        QWidget* seite = widget();
        const QSize frei = maximumViewportSize();
        // expandedTo takes the larger width and the larger height of the layout's hint and of any
        // minimum size set on the page.
        const QSize noetig = seite->minimumSizeHint().expandedTo(seite->minimumSize());
        QSize groesse = frei.expandedTo(noetig);
        // A scroll bar in one direction takes its room from the other.
        if (groesse.width() > frei.width())
            groesse.setHeight(std::max(noetig.height(),
                                       frei.height() - horizontalScrollBar()->sizeHint().height()));
        // This check sees the height already reduced by the first check, so a horizontal bar can
        // force a vertical one. Example: free 800×600, needed 900×590, bar 17 px. The width 900
        // exceeds 800, so the height becomes max(590, 583) = 590. Since 590 does not exceed 600,
        // the width stays 900 and only the horizontal bar appears.
        if (groesse.height() > frei.height())
            groesse.setWidth(
                std::max(noetig.width(), frei.width() - verticalScrollBar()->sizeHint().width()));
        // Resizing only on a real change avoids a resize on every event the filter sees.
        if (seite->size() != groesse) seite->resize(groesse);
    }
};

}  // namespace

// The palette, with white text, is given to the scroll area as well, so any part of the tab the
// page does not cover shows the same colour.
Seitenrahmen neue_seite(QColor farbe, const QString& hilfe_html) {
    Seitenrahmen r;
    auto* flaeche = new QWidget;
    // Without autoFillBackground the Window colour of the palette would not be painted.
    flaeche->setAutoFillBackground(true);
    QPalette pal = flaeche->palette();
    pal.setColor(QPalette::Window, farbe);
    pal.setColor(QPalette::WindowText, Qt::white);
    flaeche->setPalette(pal);
    // A window smaller than the page needs (a small screen, a large scale
    // factor) scrolls the page instead of squeezing its controls.
    auto* rollen = new Rollflaeche(flaeche);
    rollen->setPalette(pal);
    r.seite = rollen;

    auto* zeile = new QHBoxLayout(flaeche);
    zeile->setContentsMargins(3, 3, 3, 3);
    zeile->setSpacing(5);
    // inhalt gets stretch factor 1, so it takes all the width that the help panel's fixed 135 px
    // leaves.
    r.inhalt = new QWidget(flaeche);
    zeile->addWidget(r.inhalt, 1);
    // Without a help text no browser is created and r.hilfe stays null.
    if (!hilfe_html.isEmpty()) {
        r.hilfe = new QTextBrowser(flaeche);
        r.hilfe->setObjectName(QStringLiteral("Hilfepanel"));
        r.hilfe->setHtml(hilfe_html);
        // Links in the help are not followed, so clicking one leaves the help text in place.
        r.hilfe->setOpenLinks(false);
        r.hilfe->setFocusPolicy(Qt::NoFocus);
        r.hilfe->setFixedWidth(135);
        QPalette hp = r.hilfe->palette();
        hp.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));  // the system's info colour
        hp.setColor(QPalette::Text, Qt::black);
        r.hilfe->setPalette(hp);
        zeile->addWidget(r.hilfe);
    }
    return r;
}

// Covers every group box anywhere below seite, nested boxes included. Boxes without a layout are
// skipped, and boxes added after the call keep their default margins.
void kompakt(QWidget* seite) {
    for (QGroupBox* g : seite->findChildren<QGroupBox*>()) {
        if (QLayout* l = g->layout()) {
            l->setContentsMargins(4, 2, 4, 3);
            l->setSpacing(3);
        }
    }
}

QGroupBox* gruppe(const QString& titel, QWidget* eltern) {
    return new QGroupBox(titel, eltern);
}

namespace {
// Wraps each sentence in its own HTML paragraph. The sentences are read as UTF-8 and may carry
// markup such as <b> or &nbsp;, which passes through unchanged.
QString absatz(std::initializer_list<const char*> saetze) {
    QString html;
    for (const char* s : saetze)
        html += QStringLiteral("<p>") + QString::fromUtf8(s) + QStringLiteral("</p>");
    return html;
}
}  // namespace

// In each help text the first paragraph is the bold title of the page.
QString hilfe_liga() {
    return absatz({
        "<b>Liga</b>",
        "Geben Sie den ausführlichen Teamnamen und das Kürzel (höchstens fünf Zeichen, "
        "z.&nbsp;B. drei Buchstaben) ein und klicken Sie auf <i>Neu in Liga</i>.",
        "Um ein Team zu ändern, wählen Sie es in der Liste aus und klicken auf <i>Editieren</i> "
        "(oder doppelklicken auf die Zeile). Nach der Änderung übernimmt <i>Zurück</i> die "
        "neuen Daten.",
        "Der Rundenname erscheint in den Übersichten und auf den HTML-Seiten.",
    });
}

QString hilfe_spieltage() {
    return absatz({
        "<b>Spieltage</b>",
        "Wählen Sie mit <i>Spieltag vor</i> und <i>Spieltag zurück</i> den Spieltag. Ein Team "
        "aus der Teamliste kommt per Doppelklick oder mit <i>Einfügen</i> in die markierte "
        "Zelle der Paarungstabelle; <i>Zurück</i> (oder ein Doppelklick in die Tabelle) nimmt "
        "es wieder heraus.",
        "Datum und Uhrzeit einer Begegnung tragen Sie in die ersten beiden Spalten ein, sobald "
        "das Heimteam feststeht.",
        "<i>Rückrunde dual zu Hinrunde</i> wiederholt alle festgelegten Paarungen nach dem "
        "letzten festgelegten Spieltag mit vertauschtem Heimrecht. Danach lassen sich keine "
        "Paarungen mehr ändern.",
    });
}

QString hilfe_tipper() {
    return absatz({
        "<b>Tipper</b>",
        "Tragen Sie den Namen des Tippers ein und klicken Sie auf <i>Neu in Gemeinschaft</i>. "
        "Jeder Name darf nur einmal vorkommen.",
        "Kennwort und E-Mail-Adresse sind freiwillig; sie werden nur für die "
        "Internet-Erweiterungen gebraucht (Tippformulare, Postfach-Import, E-Mail-Vorlagen).",
        "Beachten Sie: Das Kennwort wird mit den Tipps im Klartext per E-Mail verschickt. "
        "Verwenden Sie also kein wichtiges Kennwort.",
    });
}

QString hilfe_regeln() {
    return absatz({
        "<b>Tipp-Regeln</b>",
        "Die Punkte für <i>Differenz</i> sollten nicht unter denen für <i>Tendenz</i> liegen "
        "und die für <i>Exakt</i> nicht unter denen für <i>Differenz</i>. Die Werte sind "
        "absolut, sie werden nicht addiert.",
        "Mit dem Joker verdoppelt (multipliziert) oder erhöht ein Tipper die Punkte eines "
        "Spiels seiner Wahl.",
        "Im Konto legen Sie Gebühren, Gewinne pro Punkt oder richtigem Tipp und einen Bonus "
        "oder Malus für die Platzierung fest. Die Liga-Punkte gelten für die echte "
        "Ligatabelle.",
    });
}

QString hilfe_ergebnisse() {
    return absatz({
        "<b>Ergebnisse+Tipps</b>",
        "HT und GT sind die Tore der Heim- und der Gastmannschaft. Wählen Sie als Tipper den "
        "Rundennamen, tragen Sie die echten Ergebnisse ein; wählen Sie einen Tipper, seine "
        "Tipps.",
        "Nur die auf der Seite <i>Spieltage</i> festgelegten Paarungen lassen sich ausfüllen.",
        "Einzelne Spiele nehmen Sie über <i>Extras, Manipulation, Spiel-Gültigkeit</i> aus der "
        "Wertung.",
        "Im Feld <i>Jokerspiel</i> steht die Nummer der Paarung, auf die der Tipper seinen "
        "Joker setzt. Tipps aus E-Mails übernehmen Sie mit <i>Zwischenablage Import</i>.",
    });
}

}  // namespace kw::ui
