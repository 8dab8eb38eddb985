#include "ui/responsive_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace kw::ui {

// Blocks the caller in a local event loop that a single-shot timer ends.
void warte_aktiv(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

}  // namespace kw::ui
