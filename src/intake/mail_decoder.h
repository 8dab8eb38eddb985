// A mail as the mailbox delivers it (RFC 5322 with MIME) becomes its header
// fields and its text body in lines, all in Windows-1252, for the tip parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

struct Mail {
    std::vector<std::pair<std::string, std::string>> Kopfzeilen;  // every header field, decoded
    std::string Betreff;
    std::string Absender;  // "Name <address>" as the From field gives it
    std::string Datum;
    // The instant of "Date" in seconds since 1970 UTC; nothing when the
    // field is missing or no date.
    std::optional<std::int64_t> Zeitpunkt;
    std::vector<std::string> Zeilen;  // the text body

    // The value of the first header field of that name (any case), or "".
    std::string Kopf(std::string_view name) const;
};

// Decodes a whole mail. The body is the first plain-text part that is not an
// attachment; a mail without one uses the text of its first HTML part. The
// transfer encodings (quoted-printable, base64) and the declared charset
// (UTF-8, ISO-8859-1/15, Windows-1252, ...) are undone; characters that
// Windows-1252 lacks become "?". A mail that cannot be read throws Fehler
// with a German message.
Mail DecodiereMail(std::string_view roh);

}  // namespace kw
