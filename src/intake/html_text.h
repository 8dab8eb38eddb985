// The readable text of an HTML mail body, for mails that come without a
// plain-text part. No library of ours renders HTML to text, and the tip
// parser needs no more than the text with its line breaks.
#pragma once

#include <string>
#include <string_view>

namespace kw {

// UTF-8 HTML in, UTF-8 text out: tags dropped (block tags and <br> end a
// line), script, style and head contents left out, runs of white space
// collapsed outside <pre>, character references decoded.
std::string TextAusHtml(std::string_view html);

}  // namespace kw
