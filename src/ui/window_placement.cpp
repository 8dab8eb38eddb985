#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kw::ui {

namespace {

QScreen* bildschirm(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

// The frame's margins around the window's inside (zero before the window
// system has drawn a frame).
QMargins rahmen(const QWidget* w) {
    const QRect aussen = w->frameGeometry(), innen = w->geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

}  // namespace

void InsBild(QWidget* fenster) {
    const QScreen* s = bildschirm(fenster);
    if (!s) return;
    const QRect frei = s->availableGeometry();
    const QMargins m = rahmen(fenster);
    const QSize platz(frei.width() - m.left() - m.right(), frei.height() - m.top() - m.bottom());
    const QSize neu = fenster->size().boundedTo(platz).expandedTo(fenster->minimumSize());
    if (neu != fenster->size()) fenster->resize(neu);
    QRect aussen = fenster->frameGeometry();
    aussen.moveLeft(std::clamp(aussen.left(), frei.left(),
                               std::max(frei.left(), frei.right() - aussen.width() + 1)));
    aussen.moveTop(std::clamp(aussen.top(), frei.top(),
                              std::max(frei.top(), frei.bottom() - aussen.height() + 1)));
    if (aussen.topLeft() != fenster->frameGeometry().topLeft()) fenster->move(aussen.topLeft());
}

void ObenLinksZeigen(QWidget* fenster, const QWidget* bezug) {
    const QScreen* s = bildschirm(bezug);
    if (s) fenster->move(s->availableGeometry().topLeft());
    fenster->show();
    // Where the window system put the title bar is known only now (the
    // position of a window is that of its frame).
    if (s && fenster->frameGeometry().topLeft() != s->availableGeometry().topLeft())
        fenster->move(s->availableGeometry().topLeft());
    InsBild(fenster);
}

}  // namespace kw::ui
