/*
 * Runs the form-mail PHP scripts under PHP's built-in web server in a temporary folder and talks
 * to them over libcurl. The constructor copies the scripts, writes konfiguration.php with
 * PHP-quoted literals, and writes a shell sink that PHP uses as its sendmail program, so each mail
 * lands as a .eml file beside a .args file of the same stem. post and get both go through anfrage,
 * which collects the page and any Location header into an Antwort. mails reads the sink's files
 * back sorted by name, which is their order of arrival.
 */
#include "support/form_mail_server.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace kw::test {

namespace fs = std::filesystem;

namespace {

// Single-quoted PHP literals only need a backslash before a quote or a backslash, e.g. O'Neil
// becomes 'O\'Neil'.
std::string php_text(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

// libcurl body callback: the size argument is 1 for body data, so n is the byte count; returning
// anything other than n would make curl abort the transfer.
size_t sammle(char* daten, size_t, size_t n, void* ziel) {
    static_cast<std::string*>(ziel)->append(daten, n);
    return n;
}

// libcurl calls this once per header line, CRLF included; "Location: /danke.html\r\n" leaves
// "/danke.html" in ziel, and a later Location line overwrites an earlier one.
size_t kopf(char* daten, size_t, size_t n, void* ziel) {
    const std::string zeile(daten, n);
    if (zeile.size() > 9 &&
        (zeile.rfind("Location:", 0) == 0 || zeile.rfind("location:", 0) == 0)) {
        std::string wert = zeile.substr(9);
        while (!wert.empty() && (wert.front() == ' ')) wert.erase(0, 1);
        while (!wert.empty() && (wert.back() == '\r' || wert.back() == '\n')) wert.pop_back();
        *static_cast<std::string*>(ziel) = wert;
    }
    return n;
}

}  // namespace

FormMailServer::FormMailServer(std::vector<std::string> empfaenger, std::string absender) {
    const fs::path doc = work_ / "htdocs";
    fs::create_directories(doc / "php");
    fs::create_directories(work_ / "mails");
    for (const auto& e : fs::directory_iterator(fs::path(KW_SOURCE_DIR) / "data" / "web" / "php"))
        fs::copy_file(e.path(), doc / "php" / e.path().filename());

    // The comma after the last recipient is valid PHP, and an empty list gives array().
    std::string konfiguration = "<?php\n$kugelwerk_empfaenger = array(";
    for (const auto& e : empfaenger) konfiguration += php_text(e) + ", ";
    konfiguration += ");\n$kugelwerk_absender = " + php_text(absender) + ";\n";
    write_file(doc / "php" / "konfiguration.php", konfiguration);

    // Each mail in its own file, named so that they sort in order of arrival.
    const fs::path senke = work_ / "senke.sh";
    // The PID after the nanosecond time keeps two mails in the same nanosecond apart; the
    // arguments go to .args, the message read from stdin to .eml.
    write_file(senke,
               "#!/bin/sh\n"
               "n=$(date +%s%N)-$$\n"
               "echo \"$@\" > '" +
                   (work_ / "mails").string() +
                   "'/$n.args\n"
                   "cat > '" +
                   (work_ / "mails").string() + "'/$n.eml\n");
    // PHP runs the sink as a program, so it must be executable.
    fs::permissions(senke, fs::perms::owner_all);

    // display_errors=stderr sends PHP errors into server.log, which log() returns and failed
    // requests quote.
    const int port = free_port();
    process_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{"/usr/bin/php", "-d", "sendmail_path=" + senke.string(), "-d",
                                 "display_errors=stderr", "-d", "mail.add_x_header=0", "-S",
                                 "127.0.0.1:" + std::to_string(port), "-t", doc.string()},
        port, work_ / "server.log");
}

std::string FormMailServer::url(const std::string& pfad) const {
    return "http://127.0.0.1:" + std::to_string(port()) + "/" + pfad;
}

FormMailServer::Antwort FormMailServer::post(const std::string& pfad, const std::string& body,
                                             const std::string& content_type) const {
    return anfrage(pfad, &body, content_type);
}

FormMailServer::Antwort FormMailServer::get(const std::string& pfad) const {
    return anfrage(pfad, nullptr, "");
}

// Uses a fresh curl handle per request; a non-null body makes it a POST with that exact byte
// count, so a body with NUL bytes is sent whole.
FormMailServer::Antwort FormMailServer::anfrage(const std::string& pfad, const std::string* body,
                                                const std::string& content_type) const {
    Antwort a;
    CURL* h = curl_easy_init();
    if (!h) throw std::runtime_error("curl_easy_init failed");
    curl_slist* koepfe = nullptr;
    const std::string adresse = url(pfad);
    curl_easy_setopt(h, CURLOPT_URL, adresse.c_str());
    // An empty proxy string keeps curl from taking a proxy from the environment, so the request
    // goes straight to 127.0.0.1.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &sammle);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &a.text);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &kopf);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &a.location);
    if (body) {
        koepfe = curl_slist_append(koepfe, ("Content-Type: " + content_type).c_str());
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, koepfe);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    const CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &a.status);
    // The header list and handle are freed before any throw, so a failed request leaks neither.
    curl_slist_free_all(koepfe);
    curl_easy_cleanup(h);
    // Only a transport failure throws, with the server log attached; an HTTP error status is
    // returned in a.status like any other.
    if (rc != CURLE_OK)
        throw std::runtime_error(std::string("request failed: ") + curl_easy_strerror(rc) + "\n" +
                                 log());
    return a;
}

// Only .eml files are listed; the .args file of the same stem is read alongside each one.
std::vector<FormMailServer::Mail> FormMailServer::mails() const {
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(work_ / "mails"))
        if (e.path().extension() == ".eml") dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    std::vector<Mail> result;
    for (const auto& d : dateien) {
        fs::path args = d;
        args.replace_extension(".args");
        result.push_back({read_file(d), read_file(args)});
    }
    return result;
}

}  // namespace kw::test
