// Work off the UI thread that talks back to it. The mailbox transfer runs in
// a thread of its own so that the window stays responsive while a server
// takes its time; what the work has to show goes to the UI thread in order,
// and what it has to ask waits there for the answer.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace kw::ui {

// Runs `fn` on the thread of `ziel` and returns its result; on that thread
// itself it runs at once. Should `ziel` go away first, the default value.
template <typename F>
auto aufUiThread(QObject* ziel, F&& fn) {
    using R = std::invoke_result_t<F&>;
    if (QThread::currentThread() == ziel->thread()) return fn();
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(
            ziel, [&fn] { fn(); }, Qt::BlockingQueuedConnection);
    } else {
        std::optional<R> r;
        QMetaObject::invokeMethod(
            ziel, [&] { r.emplace(fn()); }, Qt::BlockingQueuedConnection);
        return r ? std::move(*r) : R{};
    }
}

// Hands `fn` to the thread of `ziel` without waiting (a line for a log).
inline void nachUiThread(QObject* ziel, std::function<void()> fn) {
    if (QThread::currentThread() == ziel->thread())
        fn();
    else
        QMetaObject::invokeMethod(ziel, std::move(fn), Qt::QueuedConnection);
}

// One job at a time in a thread of its own.
class Hintergrundarbeit : public QObject {
    Q_OBJECT
  public:
    explicit Hintergrundarbeit(QObject* parent = nullptr);
    // The owner waits for a running job (abwarten) before it goes.
    ~Hintergrundarbeit() override;

    // Starts `arbeit`; `fertig` follows on this object's thread.
    void starten(std::function<void()> arbeit);
    bool laeuft() const;
    // Until the running job is done, handling the window's events meanwhile
    // (the job may be waiting for an answer on this thread).
    void abwarten();

  signals:
    void fertig();

  private:
    QThread* thread_ = nullptr;
};

}  // namespace kw::ui
