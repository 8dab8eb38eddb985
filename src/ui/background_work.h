// Network work off the window's thread: the dialog stays painted and
// movable while a download or a mail transfer runs. The caller's dialog is
// modal and has disabled its buttons, so nothing else touches the round
// meanwhile. Exceptions of the work arrive at the caller.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <future>

namespace kw::ui {

template <class Arbeit>
auto ImHintergrund(Arbeit arbeit) {
    auto ergebnis = std::async(std::launch::async, std::move(arbeit));
    while (ergebnis.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ergebnis.get();
}

}  // namespace kw::ui
