// Windows open inside the screen they appear on, title bar included, at any
// screen size and scale factor.
#pragma once

class QWidget;

namespace kw::ui {

// Shrinks a top-level window that is larger than the free area of its
// screen (the frame counted) to fit, and moves it so that its frame lies
// inside that area. Call it once the window is shown: only then does the
// window system know the frame.
void InsBild(QWidget* fenster);

// Shows the window with its frame's top-left corner at the top-left corner
// of the free area of `bezug`'s screen.
void ObenLinksZeigen(QWidget* fenster, const QWidget* bezug);

}  // namespace kw::ui
