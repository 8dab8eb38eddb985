// Fetched mails decoded in a thread of their own while the session fetches
// the next ones: the session mostly waits for the server, and decoding is
// the larger part of the import's own work.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kw {

// A fetched mail as the import keeps it.
struct GeleseneMail {
    std::vector<std::string> zeilen;        // the text body, Windows-1252
    std::string fehler;                     // the decoder's message for a broken mail
    std::string betreff_von;                // "Betreff von Absender", or the message
    std::optional<std::int64_t> zeitpunkt;  // when it was sent (its "Date")
};

// Decodes one mail. A broken mail keeps its raw lines, so that it can be
// looked at and corrected by hand.
GeleseneMail LiesMail(std::string_view roh);

class Dekodierschlange {
  public:
    Dekodierschlange();
    // Drops what is still queued and waits for the thread.
    ~Dekodierschlange();
    Dekodierschlange(const Dekodierschlange&) = delete;
    Dekodierschlange& operator=(const Dekodierschlange&) = delete;

    void hinzu(std::string roh);
    // The next mail in the order they were added; waits until it is decoded.
    GeleseneMail naechste();

  private:
    void lauf();

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::string> roh_;
    std::deque<GeleseneMail> fertig_;
    std::exception_ptr fehler_;
    bool ende_ = false;
    bool eilig_ = false;  // someone waits for a mail still queued
    // The thread is woken for this many mails at once, or when a result is
    // wanted: waking it for each mail costs more than decoding one.
    static constexpr std::size_t kStapel = 16;
    std::thread thread_;  // last: starts when everything else is ready
};

}  // namespace kw
