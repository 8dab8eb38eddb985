/*
 * A single worker thread turns raw mails into decoded ones. hinzu appends raw text and wakes the
 * worker only once a batch is queued. naechste marks a waiter as urgent and blocks until the
 * oldest result is ready. lauf drains the raw queue and decodes outside the lock. All queues and
 * flags share one mutex and condition variable. An exception in the worker is stored and rethrown
 * by naechste once the mails decoded before it have been taken.
 */
#include "intake/decoding_queue.h"

#include "intake/mail_decoder.h"
#include "intake/text_lines.h"
#include "model/error.h"

namespace kw {

GeleseneMail LiesMail(std::string_view roh) {
    GeleseneMail g;
    try {
        Mail m = DecodiereMail(roh);
        g.zeilen = std::move(m.Zeilen);
        g.betreff_von = m.Betreff + " von " + m.Absender;
        g.zeitpunkt = m.Zeitpunkt;
    } catch (const Fehler& f) {
        g.fehler = f.what();
        g.zeilen = ZeilenAusText(roh);
        g.betreff_von = f.what();
    }
    return g;
}

Dekodierschlange::Dekodierschlange() : thread_([this] { lauf(); }) {}

Dekodierschlange::~Dekodierschlange() {
    {
        std::lock_guard<std::mutex> lock(m_);
        ende_ = true;
        roh_.clear();
    }
    cv_.notify_all();
    thread_.join();
}

void Dekodierschlange::hinzu(std::string roh) {
    bool wecken = false;
    {
        std::lock_guard<std::mutex> lock(m_);
        roh_.push_back(std::move(roh));
        wecken = roh_.size() >= kStapel;
    }
    if (wecken) cv_.notify_all();
}

GeleseneMail Dekodierschlange::naechste() {
    std::unique_lock<std::mutex> lock(m_);
    if (fertig_.empty() && !roh_.empty()) {
        // eilig_ is never cleared once raised, so from then on the worker also wakes for a single
        // queued mail.
        eilig_ = true;
        cv_.notify_all();
    }
    cv_.wait(lock, [this] { return !fertig_.empty() || fehler_; });
    // Reached only when the worker failed and no decoded mail is left: its exception goes to the
    // caller.
    if (fertig_.empty()) std::rethrow_exception(fehler_);
    GeleseneMail g = std::move(fertig_.front());
    fertig_.pop_front();
    return g;
}

void Dekodierschlange::lauf() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        cv_.wait(lock,
                 [this] { return ende_ || roh_.size() >= kStapel || (eilig_ && !roh_.empty()); });
        // Once awake, everything that is queued.
        while (!ende_ && !roh_.empty()) {
            std::string roh = std::move(roh_.front());
            roh_.pop_front();
            // Decoding runs unlocked, so hinzu and naechste can proceed meanwhile.
            lock.unlock();
            try {
                GeleseneMail g = LiesMail(roh);
                lock.lock();
                fertig_.push_back(std::move(g));
            } catch (...) {
                // Memory ran out, say: the import ends with it after the
                // mails before, as it would without this thread.
                lock.lock();
                fehler_ = std::current_exception();
                cv_.notify_all();
                return;
            }
            cv_.notify_all();
        }
        if (ende_) return;
    }
}

}  // namespace kw
