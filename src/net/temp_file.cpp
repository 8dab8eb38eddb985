/*
 * Creates uniquely named, empty files in the system's temporary folder and removes files without
 * ever throwing. The descriptor from mkstemp is closed at once, so callers reopen the file by the
 * path they get back.
 */
#include "net/temp_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "model/error.h"
#include "model/text.h"

namespace kw::net {

std::string NeueTempDatei(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    // When the temporary folder cannot be determined, /tmp is used.
    if (ec) dir = "/tmp";
    std::string templ = (dir / (prefix + "XXXXXX")).string();
    const int fd = mkstemp(templ.data());
    if (fd < 0)
        throw Fehler(W("Temporäre Datei in ") + utf8_to_cp1252(dir.string()) +
                     W(" kann nicht angelegt werden: ") + std::strerror(errno));
    close(fd);
    return templ;
}

void LoescheDatei(const std::string& path) {
    if (path.empty()) return;
    std::error_code ec;
    // The error_code overload makes a missing file or a failed removal pass silently.
    std::filesystem::remove(path, ec);
}

}  // namespace kw::net
