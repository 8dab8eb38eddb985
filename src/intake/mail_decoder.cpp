/*
 * Parses a raw mail with GMime, copies its header fields as Windows-1252 and picks one body. The
 * first choice is a plain-text part that is not an attachment, then HTML rendered to text, then a
 * plain-text attachment. suche walks the MIME tree and records the first candidate of each kind in
 * a Fund. part_inhalt undoes transfer encoding and charset, and DecodiereMail turns the chosen
 * content into lines. Every unreadable case throws through beschaedigt, and GPtr releases the
 * GMime objects on that throw.
 */
#include "intake/mail_decoder.h"

#include <gmime/gmime.h>

#include <memory>
#include <mutex>

#include "intake/html_text.h"
#include "intake/text_lines.h"
#include "model/error.h"
#include "model/text.h"

namespace kw {
namespace {

// call_once runs g_mime_init a single time even when several threads decode at once.
void gmime_start() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { g_mime_init(); });
}

struct GUnref {
    // Drops one GObject reference; null is ignored, so an empty GPtr can be destroyed.
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};
template <typename T>
using GPtr = std::unique_ptr<T, GUnref>;

struct GFree {
    void operator()(gpointer p) const { g_free(p); }
};

[[noreturn]] void beschaedigt(std::string_view grund) {
    throw Fehler(W("Die E-Mail ist beschädigt und kann nicht gelesen werden: ") +
                 W(std::string(grund)));
}

// A null from GMime, such as a missing subject, becomes an empty string.
std::string utf8_text(const char* s) {
    return s ? utf8_to_cp1252(s) : std::string();
}

std::string klein(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The bytes of a GMime stream, read from its start.
std::string stream_bytes(GMimeStream* s) {
    std::string out;
    // Rewinds first, so the whole stream is read; a read error ends the loop like the end of the
    // stream.
    g_mime_stream_reset(s);
    char puffer[4096];
    for (;;) {
        const ssize_t n = g_mime_stream_read(s, puffer, sizeof puffer);
        if (n <= 0) break;
        out.append(puffer, static_cast<std::size_t>(n));
    }
    return out;
}

bool base64_zeichen(unsigned char c) {
    // The base64 alphabet plus padding and white space, since encoded bodies are wrapped into
    // lines.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The decoded content of a leaf part: UTF-8, or Windows-1252 where the part
// says it is that (or ISO-8859-1, or nothing), so that the usual tip mail
// needs no conversion at all.
struct Inhalt {
    std::string text;
    bool utf8 = false;
};

std::string als_utf8(Inhalt i) {
    return i.utf8 ? std::move(i.text) : cp1252_to_utf8(i.text);
}

std::string als_cp1252(Inhalt i) {
    return i.utf8 ? utf8_to_cp1252(i.text) : std::move(i.text);
}

Inhalt part_inhalt(GMimePart* part) {
    GMimeDataWrapper* inhalt = g_mime_part_get_content(part);
    if (!inhalt) return {};
    if (g_mime_data_wrapper_get_encoding(inhalt) == GMIME_CONTENT_ENCODING_BASE64) {
        // GMime skips foreign bytes silently; a base64 body with any is damaged.
        for (unsigned char c : stream_bytes(g_mime_data_wrapper_get_stream(inhalt)))
            if (!base64_zeichen(c)) beschaedigt("Base64-Inhalt mit fremden Zeichen");
    }
    GPtr<GMimeStream> ziel(g_mime_stream_mem_new());
    // The wrapper writes the decoded content, so roh holds the bytes with base64 or
    // quoted-printable undone.
    if (g_mime_data_wrapper_write_to_stream(inhalt, ziel.get()) < 0)
        beschaedigt("Inhalt nicht lesbar");
    std::string roh = stream_bytes(ziel.get());

    const char* cs = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    const std::string zeichensatz = klein(cs ? cs : "");
    if (zeichensatz.empty() || zeichensatz == "us-ascii" || zeichensatz == "iso-8859-1" ||
        zeichensatz == "latin1" || zeichensatz == "windows-1252" || zeichensatz == "cp1252")
        // Windows mailers label Windows-1252 text "ISO-8859-1": read both as it.
        return {std::move(roh), false};
    if (zeichensatz == "utf-8" || zeichensatz == "utf8") return {std::move(roh), true};
    gsize gelesen = 0, geschrieben = 0;
    GError* fehler = nullptr;
    // Any other charset goes through GLib's conversion to UTF-8 under GMime's iconv name for it;
    // only the bytes written are kept.
    std::unique_ptr<gchar, GFree> utf8(
        g_convert(roh.data(), static_cast<gssize>(roh.size()), "UTF-8",
                  g_mime_charset_iconv_name(zeichensatz.c_str()), &gelesen, &geschrieben, &fehler));
    if (fehler) g_error_free(fehler);
    if (!utf8) return {std::move(roh), false};  // unknown or mislabelled: the bytes as they are
    return {std::string(utf8.get(), geschrieben), true};
}

struct Fund {
    GMimePart* text = nullptr;
    GMimePart* html = nullptr;
    GMimePart* text_anhang = nullptr;
};

void suche(GMimeObject* o, Fund& f, int tiefe) {
    // Parts nested deeper than 32 levels are ignored, which bounds the recursion.
    if (!o || tiefe > 32) return;
    if (GMIME_IS_MULTIPART(o)) {
        GMimeMultipart* mp = GMIME_MULTIPART(o);
        const int n = g_mime_multipart_get_count(mp);
        // Only an empty top-level multipart is an error; empty inner ones are passed over.
        if (n == 0 && tiefe == 0) beschaedigt("die Teile der Nachricht fehlen");
        for (int i = 0; i < n; ++i) suche(g_mime_multipart_get_part(mp, i), f, tiefe + 1);
        return;
    }
    if (GMIME_IS_MESSAGE_PART(o)) {
        GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(o));
        // An attached message is searched as part of the tree, so its text can serve as the body.
        if (inner) suche(g_mime_message_get_mime_part(inner), f, tiefe + 1);
        return;
    }
    if (!GMIME_IS_PART(o)) return;
    GMimePart* part = GMIME_PART(o);
    GMimeContentType* typ = g_mime_object_get_content_type(o);
    // A part without a content type counts as plain text.
    const bool text = !typ || g_mime_content_type_is_type(typ, "text", "plain");
    const bool html = typ && g_mime_content_type_is_type(typ, "text", "html");
    const bool anhang = g_mime_part_is_attachment(part);
    // Each slot keeps the first part of its kind in tree order.
    if (text && !anhang && !f.text) f.text = part;
    if (text && anhang && !f.text_anhang) f.text_anhang = part;
    if (html && !anhang && !f.html) f.html = part;
}

}  // namespace

std::string Mail::Kopf(std::string_view name) const {
    const std::string gesucht = klein(name);
    // The header fields are scanned in mail order; the first match wins.
    for (const auto& [n, w] : Kopfzeilen)
        if (klein(n) == gesucht) return w;
    return {};
}

Mail DecodiereMail(std::string_view roh) {
    gmime_start();
    // Input of only blanks and line breaks is rejected before parsing.
    if (roh.find_first_not_of(" \t\r\n") == std::string_view::npos)
        beschaedigt("die Nachricht ist leer");

    GPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(roh.data(), roh.size()));
    GPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
    GPtr<GMimeMessage> nachricht(g_mime_parser_construct_message(parser.get(), nullptr));
    if (!nachricht) beschaedigt("kein gültiger Nachrichtenkopf");

    Mail mail;
    GMimeHeaderList* kopf = g_mime_object_get_header_list(GMIME_OBJECT(nachricht.get()));
    const int anzahl = kopf ? g_mime_header_list_get_count(kopf) : 0;
    for (int i = 0; i < anzahl; ++i) {
        GMimeHeader* h = g_mime_header_list_get_header_at(kopf, i);
        mail.Kopfzeilen.emplace_back(utf8_text(g_mime_header_get_name(h)),
                                     utf8_text(g_mime_header_get_value(h)));
    }
    // A message without any header field counts as damaged.
    if (mail.Kopfzeilen.empty()) beschaedigt("kein Nachrichtenkopf");
    mail.Betreff = utf8_text(g_mime_message_get_subject(nachricht.get()));
    // The decoded field as it stands: formatting the parsed address list
    // again would cost more than the rest of a small mail.
    mail.Absender = mail.Kopf("From");
    mail.Datum = mail.Kopf("Date");
    // Zeitpunkt is set only when a Date field exists and GMime parses it into a date.
    if (!mail.Datum.empty())
        if (GDateTime* datum = g_mime_message_get_date(nachricht.get()))
            mail.Zeitpunkt = g_date_time_to_unix(datum);

    Fund f;
    suche(g_mime_message_get_mime_part(nachricht.get()), f, 0);
    std::string text;
    // HTML goes to UTF-8 for TextAusHtml and back to Windows-1252; with none of the three parts
    // the text stays empty.
    if (f.text)
        text = als_cp1252(part_inhalt(f.text));
    else if (f.html)
        text = utf8_to_cp1252(TextAusHtml(als_utf8(part_inhalt(f.html))));
    else if (f.text_anhang)
        text = als_cp1252(part_inhalt(f.text_anhang));
    mail.Zeilen = ZeilenAusText(text);
    return mail;
}

}  // namespace kw
