// Any bytes as a mail: the decoder gives lines or a German message, and the
// lines go on through the tip parser in log mode as the mailbox import does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "intake/mail_decoder.h"
#include "intake/tip_parser.h"
#include "model/error.h"
#include "model/round.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static kw::TTipprunde runde = [] {
        kw::TTipprunde r;
        kw::Programmstart(r);
        kw::AddTipper(r, "Hans", "", "");
        return r;
    }();
    try {
        kw::Mail m = kw::DecodiereMail(std::string_view(reinterpret_cast<const char*>(data), size));
        kw::TippImportParameter p;
        p.Protokollmodus = true;
        kw::TippTextImport(runde, m.Zeilen, p);
    } catch (const kw::Fehler&) {
    }
    return 0;
}
