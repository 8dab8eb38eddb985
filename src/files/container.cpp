#include "files/container.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "files/byte_stream.h"
#include "files/cipher.h"
#include "files/file_io.h"
#include "files/lzss.h"
#include "files/temp_file.h"
#include "model/error.h"
#include "model/text.h"

namespace kw {

namespace fs = std::filesystem;

const char* const kProgrammPasswort = "kAnone42";

namespace {

constexpr std::size_t kMaxPassword = 12;
constexpr int32_t kRefusedKey = 2147483647;
constexpr const char* kTempPrefix = "tipper";

// The payload after the header, deciphered block by block as it is read; the
// blocks line up with the writer's because both count from the payload start.
class DecipherSource : public ByteSource {
  public:
    DecipherSource(ByteSource& in, Cipher& cipher)
        : in_(in), cipher_(cipher), block_(Cipher::kBlock) {}

    std::size_t read(uint8_t* buffer, std::size_t n) override {
        std::size_t got = 0;
        while (got < n) {
            if (pos_ == len_) {
                len_ = in_.read(block_.data(), block_.size());
                pos_ = 0;
                if (len_ == 0) break;
                cipher_.decipher(block_.data(), len_);
            }
            const std::size_t k = std::min(n - got, len_ - pos_);
            std::memcpy(buffer + got, block_.data() + pos_, k);
            pos_ += k;
            got += k;
        }
        return got;
    }

  private:
    ByteSource& in_;
    Cipher& cipher_;
    std::vector<uint8_t> block_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
};

// Header and payload; returns the number of payload bytes read.
uint64_t encipher_into(ByteSource& payload, uint64_t n, Cipher& cipher, ByteSink& out) {
    const auto header = cipher.header(static_cast<uint32_t>(n));
    out.write(header.data(), header.size());
    std::vector<uint8_t> block(Cipher::kBlock);
    uint64_t total = 0;
    for (;;) {
        const std::size_t k = payload.read(block.data(), block.size());
        if (k == 0) break;
        cipher.encipher(block.data(), k);
        out.write(block.data(), k);
        total += k;
    }
    return total;
}

// Reads the header of a container of `size` bytes and checks it; a container
// shorter than its header fails without further ado.
bool header_fits(ByteSource& in, uint64_t size, Cipher& cipher) {
    if (size < Cipher::kHeader) return false;
    std::array<uint8_t, Cipher::kHeader> header{};
    if (in.read(header.data(), header.size()) != header.size()) return false;
    return cipher.check_header(header, static_cast<uint32_t>(size - Cipher::kHeader));
}

void copy(ByteSource& in, ByteSink& out) {
    std::vector<uint8_t> buffer(Cipher::kBlock);
    while (const std::size_t k = in.read(buffer.data(), buffer.size())) out.write(buffer.data(), k);
}

void unpack(ByteSource& payload, bool compression, ByteSink& out) {
    if (compression) {
        lzss::decompress(payload, out);
    } else {
        copy(payload, out);
    }
}

bool same_file(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// A file written on the way to `shown` (the file the user named): its
// failures name `shown`, with the reason.
class WorkFile : public ByteSink {
  public:
    WorkFile(const fs::path& path, const fs::path& shown) : shown_(shown) {
        try {
            file_.emplace(path);
        } catch (const Fehler& f) {
            throw Fehler(file_error_text(shown_, "schreiben", f));
        }
    }
    void write(const uint8_t* data, std::size_t n) override {
        try {
            file_->write(data, n);
        } catch (const Fehler& f) {
            throw Fehler(file_error_text(shown_, "schreiben", f));
        }
    }
    void finish() {
        try {
            file_->finish();
        } catch (const Fehler& f) {
            throw Fehler(file_error_text(shown_, "schreiben", f));
        }
    }

  private:
    fs::path shown_;
    std::optional<OutputFile> file_;
};

// Where an operation writes: a temporary file beside the target that replaces
// it once complete, so the target is never half-written. A target that is no
// regular file (a device, a pipe) is written directly.
class OutputTarget {
  public:
    OutputTarget(const std::string& outfile, bool overwrite_temps) : target_(outfile) {
        std::error_code ec;
        // A link stays a link: the file it points to is replaced.
        if (fs::is_symlink(target_, ec)) {
            fs::path resolved = fs::weakly_canonical(target_, ec);
            if (!ec) target_ = std::move(resolved);
        }
        const auto status = fs::status(target_, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            file_.emplace(target_, target_);
            return;
        }
        try {
            temp_.emplace(target_.parent_path(), kTempPrefix, overwrite_temps, false);
        } catch (const Fehler& e) {
            throw Fehler(file_error_text(target_, "schreiben", 0) + "\r" + e.what());
        }
        file_.emplace(temp_->path(), target_);
    }

    ByteSink& sink() { return *file_; }

    void commit(bool overwrite_old) {
        file_->finish();
        if (temp_) temp_->replace(target_, overwrite_old);
    }

  private:
    fs::path target_;
    std::optional<TempFile> temp_;
    std::optional<WorkFile> file_;
};

// The plain bytes of a container whose header fitted: deciphered block by
// block and decompressed as they are read.
class PlainStream : public ByteSource {
  public:
    PlainStream(ByteSource& in, std::unique_ptr<Cipher> cipher, bool compression)
        : cipher_(std::move(cipher)), payload_(in, *cipher_) {
        if (compression) unpack_.emplace(payload_);
    }
    std::size_t read(uint8_t* buffer, std::size_t n) override {
        return unpack_ ? unpack_->read(buffer, n) : payload_.read(buffer, n);
    }

  private:
    std::unique_ptr<Cipher> cipher_;
    DecipherSource payload_;
    std::optional<lzss::Decompressor> unpack_;
};

}  // namespace

TKgwkCryptLib::TKgwkCryptLib() : password_("Tippspiel"), add_key_(12345), mult_key_(1103) {}

void TKgwkCryptLib::SetPassword(const std::string& password) {
    if (password.size() > kMaxPassword) {
        password_.clear();
        throw Fehler("TKGWKCryptLib.Password is too long");
    }
    password_ = password;
}

void TKgwkCryptLib::SetAddKey(int32_t key) {
    if (key == 0 || key == kRefusedKey) {
        add_key_ = 1;
        throw Fehler("TKGWKCryptLib.AddKey is too big");
    }
    add_key_ = key;
}

void TKgwkCryptLib::SetMultKey(int32_t key) {
    if (key == 0 || key == kRefusedKey) {
        mult_key_ = 1;
        throw Fehler("TKGWKCryptLib.MultKey is too big");
    }
    mult_key_ = key;
}

uint32_t TKgwkCryptLib::clock_seed() const {
    return ClockSeed ? ClockSeed() : clock_seed_now();
}

void TKgwkCryptLib::bad_password() {
    if (OnBadPassword) OnBadPassword(*this);
}

void TKgwkCryptLib::EncryptFile() {
    const bool in_place = same_file(Infile, Outfile);
    // The payload length goes into the header, so the LZSS stream is made
    // first, into a temporary file (which only the failures of Outfile name).
    std::optional<TempFile> packed;
    if (Compression) {
        InputFile plain(Infile);
        try {
            packed.emplace(temp_folder(), kTempPrefix, TerminateFiles);
        } catch (const Fehler& f) {
            throw Fehler(file_error_text(Outfile, "schreiben", f));
        }
        WorkFile out(packed->path(), Outfile);
        lzss::compress(plain, out);
        out.finish();
    }
    InputFile payload(packed ? packed->path() : fs::path(Infile));
    OutputTarget target(Outfile, TerminateFiles);
    const uint64_t n = payload.size();
    Cipher cipher(password_, add_key_, mult_key_, clock_seed());
    if (encipher_into(payload, n, cipher, target.sink()) != n)
        throw Fehler(file_error_text(Infile, "lesen", 0) + "\r" +
                     W("Die Datei wurde während des Lesens verändert."));
    // In place, the plain original is what TerminateFiles protects.
    target.commit(in_place && TerminateFiles);
}

void TKgwkCryptLib::DecryptFile() {
    const bool in_place = same_file(Infile, Outfile);
    bool fits = false;
    {
        InputFile in(Infile);
        Cipher cipher(password_, add_key_, mult_key_, clock_seed());
        fits = header_fits(in, in.size(), cipher);
        if (fits) {
            OutputTarget target(Outfile, TerminateFiles);
            DecipherSource payload(in, cipher);
            unpack(payload, Compression, target.sink());
            target.commit(in_place && TerminateFiles);
        }
    }
    // Raised once the input is closed: the handler may act on the file.
    if (!fits) bad_password();
}

void TKgwkCryptLib::EncryptTo(std::string_view plain, ByteSink& out) {
    std::string packed;
    if (Compression) packed = lzss::compress(plain);
    const std::string_view payload_bytes = Compression ? std::string_view(packed) : plain;
    MemorySource payload(payload_bytes);
    Cipher cipher(password_, add_key_, mult_key_, clock_seed());
    encipher_into(payload, payload_bytes.size(), cipher, out);
}

std::string TKgwkCryptLib::EncryptData(std::string_view plain) {
    std::string out;
    StringSink sink(out);
    EncryptTo(plain, sink);
    return out;
}

std::unique_ptr<ByteSource> TKgwkCryptLib::DecryptStream(ByteSource& in, uint64_t size) {
    auto cipher = std::make_unique<Cipher>(password_, add_key_, mult_key_, clock_seed());
    if (!header_fits(in, size, *cipher)) {
        bad_password();
        return nullptr;
    }
    return std::make_unique<PlainStream>(in, std::move(cipher), Compression);
}

std::optional<std::string> TKgwkCryptLib::DecryptData(std::string_view container) {
    MemorySource in(container);
    Cipher cipher(password_, add_key_, mult_key_, clock_seed());
    if (!header_fits(in, container.size(), cipher)) {
        bad_password();
        return std::nullopt;
    }
    DecipherSource payload(in, cipher);
    std::string out;
    StringSink sink(out);
    unpack(payload, Compression, sink);
    return out;
}

void KonfiguriereKompressor(TKgwkCryptLib& kompressor) {
    kompressor.Compression = true;
    kompressor.TerminateFiles = false;
    kompressor.SetAddKey(2417);
    kompressor.SetMultKey(2885);
    kompressor.SetPassword(kProgrammPasswort);
}

}  // namespace kw
