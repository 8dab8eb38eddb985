// TKgwkCryptLib, the program's container: LZSS compression followed by a
// password-driven stream cipher that also permutes every block, behind an
// 8-byte header that tells a wrong password or a damaged file from a good one.
// Every game file, exchange file and downloaded results file passes through it.
//
// On disk: the check word and the salt (4 bytes each, little-endian,
// enciphered together as one block of 8), then the payload (the LZSS stream
// when Compression is on, else the plain bytes) enciphered in blocks of 32768.
// The check word is CRC(enciphered key block) XOR salt XOR payload length.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace kw {

class TKgwkCryptLib {
  public:
    TKgwkCryptLib();

    // Path of the file to read and of the file to write; they may be equal
    // (the operation then works in place through a temporary file).
    std::string Infile;
    std::string Outfile;

    // At most 12 characters; a longer one clears the password and throws
    // Fehler("TKGWKCryptLib.Password is too long").
    void SetPassword(const std::string& password);
    const std::string& Password() const { return password_; }

    // 0 and 2147483647 are refused: the key becomes 1 and Fehler
    // ("TKGWKCryptLib.AddKey is too big" / "...MultKey is too big") is thrown.
    void SetAddKey(int32_t key);
    void SetMultKey(int32_t key);
    int32_t AddKey() const { return add_key_; }
    int32_t MultKey() const { return mult_key_; }

    bool Compression = true;      // compress before enciphering, decompress after
    bool TerminateFiles = false;  // overwrite files before deleting them

    // Raised by DecryptFile when the header check fails (wrong password or
    // keys, damaged, shortened or lengthened file, no container at all). No
    // output is written (an existing Outfile keeps its content), Infile stays
    // untouched and nothing is thrown.
    std::function<void(TKgwkCryptLib&)> OnBadPassword;

    // The seed of the salt's generator. Empty: the local time of day in
    // milliseconds, as the program uses it. Tests set a fixed one to get
    // reproducible containers.
    std::function<uint32_t()> ClockSeed;

    // Compresses (if Compression) and enciphers Infile into Outfile.
    // Outfile is replaced only by the complete new file: a failure (full
    // disk, unreadable input) throws kw::Fehler naming the file and leaves
    // Outfile as it was. Temporary files are removed on every path.
    void EncryptFile();
    // Deciphers Infile into Outfile and decompresses it (if Compression);
    // replaces Outfile in the same way.
    void DecryptFile();

    // The same two operations in memory. DecryptData raises OnBadPassword
    // and returns nothing when the header check fails.
    std::string EncryptData(std::string_view plain);
    std::optional<std::string> DecryptData(std::string_view container);

    // Compresses (if Compression) and enciphers `plain` into `out`: a file
    // gets the container without the plain text ever being in one.
    void EncryptTo(std::string_view plain, ByteSink& out);
    // Deciphers the container read from `in` (`size` bytes in all) as a
    // stream of its plain bytes, decompressed (if Compression) as they are
    // read: no plain text lands in a file, and memory use does not grow with
    // the file. Nothing, after OnBadPassword, when the header check fails.
    // `in` must outlive the stream.
    std::unique_ptr<ByteSource> DecryptStream(ByteSource& in, uint64_t size);

  private:
    uint32_t clock_seed() const;
    void bad_password();

    std::string password_;
    int32_t add_key_;
    int32_t mult_key_;
};

// The program's instance `Kompressor`: Compression on, TerminateFiles off,
// AddKey 2417, MultKey 2885 and the program's password.
void KonfiguriereKompressor(TKgwkCryptLib& kompressor);
extern const char* const kProgrammPasswort;  // "kAnone42"

}  // namespace kw
