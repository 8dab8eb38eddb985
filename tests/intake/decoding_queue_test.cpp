// Mails decoded beside the session: the order stays, a broken mail keeps its
// raw lines with the decoder's message, and a queue dropped midway is safe.
#include "intake/decoding_queue.h"

#include <gtest/gtest.h>

#include <string>

#include "model/text.h"

namespace kw {
namespace {

// Builds a small UTF-8 plain-text mail whose subject is "Nr i" and whose first body line is "Zeile
// i", so each decoded result can be matched to the position it was queued at.
std::string mail(int i) {
    return "From: T <t@example.org>\r\nSubject: Nr " + std::to_string(i) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nZeile " + std::to_string(i) +
           "\r\nZweite Zeile\r\n";
}

TEST(Dekodierschlange, KeepsTheOrderAndTheBrokenMails) {
    Dekodierschlange s;
    // Mail 50 is one blank line, which the decoder rejects as empty; it is queued among valid
    // mails to show that a failure keeps its slot in the order.
    for (int i = 0; i < 200; ++i) s.hinzu(i == 50 ? std::string(" \r\n") : mail(i));
    for (int i = 0; i < 200; ++i) {
        const GeleseneMail g = s.naechste();
        if (i == 50) {
            EXPECT_EQ(cp1252_to_utf8(g.fehler),
                      "Die E-Mail ist beschädigt und kann nicht gelesen werden: die Nachricht ist "
                      "leer");
            EXPECT_EQ(g.betreff_von, g.fehler);
            // The broken mail's raw text comes back as its only line, without the line break, and
            // its error text also fills the subject-and-sender field.
            EXPECT_EQ(g.zeilen, std::vector<std::string>{" "});
            continue;
        }
        ASSERT_EQ(g.zeilen.size(), 2u) << i;
        EXPECT_EQ(g.zeilen[0], "Zeile " + std::to_string(i));
        EXPECT_EQ(g.betreff_von, "Nr " + std::to_string(i) + " von T <t@example.org>");
        EXPECT_TRUE(g.fehler.empty());
    }
}

TEST(Dekodierschlange, CanBeDroppedWithMailsPending) {
    // For n = 0 an empty queue is dropped; for 1 and 100 only the first mail is taken, so the rest
    // are still pending when the queue goes out of scope at the end of each pass.
    for (int n : {0, 1, 100}) {
        Dekodierschlange s;
        for (int i = 0; i < n; ++i) s.hinzu(mail(i));
        if (n > 0) {
            EXPECT_EQ(s.naechste().zeilen.front(), "Zeile 0");
        }
    }
}

}  // namespace
}  // namespace kw
