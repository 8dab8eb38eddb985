/*
 * Runs one job at a time on a QThread created at each start. Its finished signal is relayed as
 * fertig, and the destructor waits the job out before the thread is deleted.
 */
#include "ui/background_job.h"

#include <QEventLoop>

namespace kw::ui {

Hintergrundarbeit::Hintergrundarbeit(QObject* parent) : QObject(parent) {}

Hintergrundarbeit::~Hintergrundarbeit() {
    abwarten();
}

bool Hintergrundarbeit::laeuft() const {
    return thread_ && !thread_->isFinished();
}

void Hintergrundarbeit::starten(std::function<void()> arbeit) {
    if (laeuft()) return;
    // The previous, finished thread is deleted later rather than at once, as its finished signal
    // may still be on its way.
    if (thread_) thread_->deleteLater();
    thread_ = QThread::create(std::move(arbeit));
    connect(thread_, &QThread::finished, this, &Hintergrundarbeit::fertig);
    thread_->start();
}

void Hintergrundarbeit::abwarten() {
    if (!thread_) return;
    if (!thread_->isFinished()) {
        QEventLoop schleife;
        connect(thread_, &QThread::finished, &schleife, &QEventLoop::quit);
        // Checked again after connecting: had the thread ended in between, quit would never come
        // and exec would block.
        if (!thread_->isFinished()) schleife.exec();
    }
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

}  // namespace kw::ui
