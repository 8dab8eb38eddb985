/*
 * Tests the cipher container: a generator seeded from the clock, a CRC, key setup from password,
 * AddKey and MultKey, and TKgwkCryptLib, which turns a file or string into an 8-byte header
 * followed by enciphered blocks, optionally compressed first. Known containers and checksums pin
 * the format. Round trips, in-place runs, damaged and foreign input, failing file systems and
 * overwriting removal check the file paths. The fixture gives each test its own folder and TMPDIR,
 * counts OnBadPassword calls and looks for left-over temporary files. Header check failures call
 * OnBadPassword and produce nothing, while other failures throw Fehler.
 */
#include "files/container.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "files/cipher.h"
#include "files/temp_file.h"
#include "model/error.h"
#include "model/text.h"
#include "support/temp_dir.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;

// Turns pairs of hex digits into bytes; a trailing odd digit is dropped.
std::string from_hex(const std::string& hex) {
    std::string s;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        s += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return s;
}

// Fills n bytes from the low byte of each mt19937 draw, so a seed always gives the same bytes.
std::string random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

// Builds text of CRLF lines in the style of game data, repeating often enough to compress well,
// and cuts it to exactly n bytes.
std::string game_like_text(std::size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i)
        s += "Tipper " + std::to_string(i % 37) + "\r\n" + std::to_string(i % 5) + ":" +
             std::to_string(i % 3) + " 1:1 2:0\r\n-1\r\n" + std::to_string(i) + "\r\n";
    s.resize(n);
    return s;
}

// Every test gets its own folder and its own system temporary folder, so
// left-over temporary files can be seen.
class Container : public ::testing::Test {
  protected:
    // Points TMPDIR at a folder inside the test folder, so that leftovers can find the container's
    // temporary files, and gives k_ the program's settings.
    void SetUp() override {
        const char* old = std::getenv("TMPDIR");
        if (old != nullptr) old_tmpdir_ = old;
        fs::create_directory(dir_ / "tmp");
        setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
        KonfiguriereKompressor(k_);
        // Counts each failed header check and checks that the callback names k_ as its sender.
        k_.OnBadPassword = [this](TKgwkCryptLib& sender) {
            EXPECT_EQ(&sender, &k_);
            ++bad_;
        };
    }
    // Restores TMPDIR, and removes it when there was no value before.
    void TearDown() override {
        if (old_tmpdir_.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", old_tmpdir_.c_str(), 1);
        }
    }

    fs::path file(const std::string& name) const { return dir_ / name; }

    // Temporary files of the container still lying around (the temporary
    // folder keeps them in a folder of the program's own).
    std::vector<std::string> leftovers() const {
        std::vector<std::string> found;
        // Walks the whole test folder, tmp included, and keeps every file whose name begins with
        // 'tipper'.
        for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
            if (e.path().filename().string().rfind("tipper", 0) == 0)
                found.push_back(e.path().string());
        return found;
    }

    // encrypt and decrypt go through the file properties; Infile and Outfile may name the same
    // file.
    void encrypt(const fs::path& in, const fs::path& out) {
        k_.Infile = in.string();
        k_.Outfile = out.string();
        k_.EncryptFile();
    }
    void decrypt(const fs::path& in, const fs::path& out) {
        k_.Infile = in.string();
        k_.Outfile = out.string();
        k_.DecryptFile();
    }

    test::TempDir dir_;
    std::string old_tmpdir_;
    TKgwkCryptLib k_;
    int bad_ = 0;
};

// The cases fit a state step of state times 134775813 plus 1, modulo 2^32, with the draw taken as
// the high 32 bits of the new state times the range. Seed 1 steps to 134775814, and 134775814 ×
// 100 / 2^32 ≈ 3.14 gives 3. Seed 0xFFFFFFFF steps to 4160191484, and that times 2^32 − 1 leaves
// 4160191483 in the high word.
TEST(Generator, Draws) {
    struct Case {
        uint32_t seed, range, draw, state;
    } cases[] = {
        {0, 255, 0, 1},
        {1, 100, 3, 134775814},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 4160191483u, 4160191484u},
        {5, 0, 0, 673879066},  // range 0 draws 0 and still advances
    };
    for (const auto& c : cases) {
        Generator g(c.seed);
        EXPECT_EQ(g.draw(c.range), c.draw) << c.seed;
        EXPECT_EQ(g.state(), c.state) << c.seed;
    }
}

// Seeds come from the milliseconds since midnight, so they stay below 86400000, the number of
// milliseconds in one day.
TEST(Generator, ClockSeedIsTheTimeOfDayInMilliseconds) {
    EXPECT_LT(clock_seed_now(), 86400000u);
}

TEST(Crc, TableWalkFromZeroWithoutInversion) {
    // The reference runs bit by bit with the reflected polynomial, starting from 0 and without a
    // final inversion, so the empty input gives 0. The table version has to agree on random inputs
    // too.
    auto bitwise = [](const std::string& s) {
        uint32_t c = 0;
        for (unsigned char b : s) {
            c ^= b;
            for (int i = 0; i < 8; ++i) c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0);
        }
        return c;
    };
    const std::string inputs[] = {"", "123456789", random_bytes(16, 1), random_bytes(1000, 2)};
    for (const std::string& s : inputs) {
        const auto* p = reinterpret_cast<const uint8_t*>(s.data());
        EXPECT_EQ(crc_without_inversion(p, s.size()), bitwise(s)) << s.size();
    }
    const std::string digits = "123456789";
    EXPECT_EQ(crc_without_inversion(reinterpret_cast<const uint8_t*>(digits.data()), 9),
              0x2DFD2D88u);
}

TEST(Cipher, KeySetup) {
    // 45296789 is the time in milliseconds: 43200000 + 2040000 + 56000 + 789.
    const Cipher c(kProgrammPasswort, 2417, 2885, 45296789);  // 12:34:56.789
    EXPECT_EQ(c.salt(), 2099557097u);
    const std::array<uint8_t, 16> expected = {0x69, 0x8E, 0xD1, 0x9B, 0x9A, 0x3B, 0x8A, 0x79,
                                              0x00, 0x08, 0xDB, 0x33, 0x45, 0xAB, 0x51, 0x29};
    EXPECT_EQ(c.key_block(), expected);
    // An empty password with seed 0 gives salt 0.
    EXPECT_EQ(Cipher("", 1, 1, 0).salt(), 0u);

    // password_word reads up to four characters from the given start into one word. Fewer
    // characters leave the high bytes zero, and a start past the end gives 0.
    EXPECT_EQ(password_word("kAno", 0), 0x6F6E416Bu);
    EXPECT_EQ(password_word("ab", 0), 0x00006261u);
    EXPECT_EQ(password_word("abcdef", 4), 0x00006665u);
    EXPECT_EQ(password_word("abc", 4), 0u);
}

// Containers worked out from the format by an independent implementation.
TEST(Cipher, KnownContainers) {
    struct Case {
        const char* what;
        std::string password;
        int32_t add, mult;
        uint32_t seed;
        bool compression;
        std::string plain;
        std::string hex;
    } cases[] = {
        {"empty, program keys", kProgrammPasswort, 2417, 2885, 0, true, "", "160726DBEB209CF1"},
        {"LZSS stream of abc", kProgrammPasswort, 2417, 2885, 45296789, true, "abc",
         "68C05DCD422D33D5C1E8EEB0"},
        {"empty password, negative AddKey", "", -7, 3, 1, false, "Hallo\r\n",
         "D522C948B887E18A1B5ED21026F626"},
        {"12 characters, negative MultKey", "abcdefghijkl", 1, -1, 86399999, false,
         std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                     "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"
                     "\x20\x21\x22\x23\x24\x25\x26\x27",
                     40),
         "20B3A7AAA2AA1689DFC81AB0EA67AC1047500F55AB4BDD2CAA2BCEFBF6D68C9607A85C01714EAFB6658C19"
         "8AAF2C53B8"},
        {"block of one byte", "Tipp", 2417, 2885, 5, false, "x", "A56D988E0F8200D45F"},
        {"9 characters: K3 from the ninth", "abcdefghi", -2147483647 - 1, 7, 999, false,
         "Spieltag 1\r\n", "0D9E94E62EC313A6C9E41E44A359A020B17D05E5"},
        {"3 characters, keys near the limits", "abc", 2147483646, -2147483647, 12345678, false,
         "0:0", "38F6AFC0EA32F473DBBCA9"},
    };
    // The cases cover an empty plain text, a compressed stream, an empty password, the longest
    // allowed password of 12 characters, one-byte blocks, and keys at the 32-bit limits, including
    // INT_MIN as AddKey.
    for (const auto& c : cases) {
        TKgwkCryptLib k;
        k.SetPassword(c.password);
        k.SetAddKey(c.add);
        k.SetMultKey(c.mult);
        k.Compression = c.compression;
        // A constant ClockSeed makes the salt, and so the whole container, reproducible; each
        // container also has to decrypt back to its plain text.
        k.ClockSeed = [&] { return c.seed; };
        const std::string container = k.EncryptData(c.plain);
        EXPECT_EQ(container, from_hex(c.hex)) << c.what;
        EXPECT_EQ(k.DecryptData(container), c.plain) << c.what;
    }
}

TEST(Cipher, BlocksCarryGeneratorAndRunningKeyOn) {
    // 32769 bytes: one full block and a block of one byte.
    std::string plain(32769, '\0');
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<char>((i * 7 + i / 300) % 256);
    TKgwkCryptLib k;
    KonfiguriereKompressor(k);
    k.Compression = false;
    k.ClockSeed = [] { return 123456u; };
    const std::string container = k.EncryptData(plain);
    // Without compression the container is the plain text plus the 8-byte header: 32769 + 8 =
    // 32777. The zlib CRC of the whole container pins every byte, including the second block that
    // follows on from the first.
    ASSERT_EQ(container.size(), 32777u);
    EXPECT_EQ(::crc32(0, reinterpret_cast<const Bytef*>(container.data()),
                      static_cast<uInt>(container.size())),
              0x4902EC6Eu);
    EXPECT_EQ(k.DecryptData(container), plain);
}

TEST(Cipher, EncipherAndDecipherAreInverse) {
    for (std::size_t length : {1u, 2u, 17u, 32768u}) {
        const std::string plain = random_bytes(length, static_cast<unsigned>(length));
        std::vector<uint8_t> block(plain.begin(), plain.end());
        // a and b differ only in the last constructor argument, yet b must undo a at every length
        // from 1 byte to a full 32768-byte block.
        Cipher a("geheim", 17, 31, 1), b("geheim", 17, 31, 2);
        a.encipher(block.data(), block.size());
        b.decipher(block.data(), block.size());
        EXPECT_EQ(std::string(block.begin(), block.end()), plain) << length;
    }
}

TEST(Properties, RefusedValues) {
    TKgwkCryptLib k;
    // A new object has compression on, TerminateFiles off and a non-empty default password.
    EXPECT_TRUE(k.Compression);
    EXPECT_FALSE(k.TerminateFiles);
    EXPECT_FALSE(k.Password().empty());

    k.SetPassword("123456789012");
    EXPECT_EQ(k.Password(), "123456789012");
    // Thirteen characters are refused with Fehler. The refused set leaves the password empty
    // rather than keeping the old one.
    try {
        k.SetPassword("1234567890123");
        ADD_FAILURE() << "13 characters accepted";
    } catch (const Fehler& e) {
        EXPECT_STREQ(e.what(), "TKGWKCryptLib.Password is too long");
    }
    EXPECT_EQ(k.Password(), "");

    struct Case {
        void (TKgwkCryptLib::*set)(int32_t);
        int32_t (TKgwkCryptLib::*get)() const;
        const char* message;
    } cases[] = {
        {&TKgwkCryptLib::SetAddKey, &TKgwkCryptLib::AddKey, "TKGWKCryptLib.AddKey is too big"},
        {&TKgwkCryptLib::SetMultKey, &TKgwkCryptLib::MultKey, "TKGWKCryptLib.MultKey is too big"},
    };
    for (const auto& c : cases) {
        // 0 and 2147483647 are refused for both keys, and the key then reads 1, not the 77 set
        // before.
        for (int32_t refused : {0, 2147483647}) {
            (k.*c.set)(77);
            try {
                (k.*c.set)(refused);
                ADD_FAILURE() << c.message << " " << refused;
            } catch (const Fehler& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
            EXPECT_EQ((k.*c.get)(), 1);
        }
        // Negative values, INT_MIN and 2147483646 are kept as given.
        for (int32_t accepted : {-1, -2147483647 - 1, 2147483646}) {
            (k.*c.set)(accepted);
            EXPECT_EQ((k.*c.get)(), accepted);
        }
    }
}

TEST(Properties, ProgramInstance) {
    TKgwkCryptLib k;
    k.Compression = false;
    k.TerminateFiles = true;
    // KonfiguriereKompressor overrides earlier settings: compression comes back on, TerminateFiles
    // goes off, and the program's own keys and password are set.
    KonfiguriereKompressor(k);
    EXPECT_TRUE(k.Compression);
    EXPECT_FALSE(k.TerminateFiles);
    EXPECT_EQ(k.AddKey(), 2417);
    EXPECT_EQ(k.MultKey(), 2885);
    EXPECT_EQ(k.Password(), "kAnone42");
}

TEST_F(Container, EmptyFileGivesTheHeaderAlone) {
    write_file(file("leer.txt"), "");
    k_.ClockSeed = [] { return 0u; };
    encrypt(file("leer.txt"), file("leer.bltip"));
    // With seed 0, an empty file gives only the 8-byte header, the same bytes as the first known
    // container, and deciphering it still writes an empty file.
    EXPECT_EQ(read_file(file("leer.bltip")), from_hex("160726DBEB209CF1"));
    decrypt(file("leer.bltip"), file("zurueck.txt"));
    EXPECT_EQ(bad_, 0);
    EXPECT_TRUE(fs::exists(file("zurueck.txt")));
    EXPECT_EQ(read_file(file("zurueck.txt")), "");
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Container, RoundTripsOfLargeFiles) {
    struct Case {
        const char* what;
        std::string plain;
        bool compression;
    } cases[] = {
        {"game text", game_like_text(3000000), true},
        {"random", random_bytes(2500000, 4), true},
        {"random, no compression", random_bytes(1000000, 5), false},
        {"one byte", "!", true},
    };
    for (const auto& c : cases) {
        write_file(file("spiel.txt"), c.plain);
        k_.Compression = c.compression;
        encrypt(file("spiel.txt"), file("spiel.bltip"));
        const auto size = fs::file_size(file("spiel.bltip"));
        // Compressed game text must come out smaller than the plain text, and random data no more
        // than twice its size. Uncompressed output is exactly 8 bytes longer, and the compressed
        // single byte is only round-tripped.
        if (c.compression && c.plain.size() > 1000) {
            EXPECT_LT(size, c.plain.size() * (c.what[0] == 'g' ? 1 : 2)) << c.what;
        } else if (!c.compression) {
            EXPECT_EQ(size, c.plain.size() + 8) << c.what;
        }
        decrypt(file("spiel.bltip"), file("zurueck.txt"));
        EXPECT_TRUE(read_file(file("zurueck.txt")) == c.plain) << c.what;
    }
    EXPECT_EQ(bad_, 0);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Container, TheSaltChangesHeaderAndEveryLaterByte) {
    const std::string plain = game_like_text(100000);
    k_.ClockSeed = [] { return 1000u; };
    const std::string a = k_.EncryptData(plain);
    const std::string a_again = k_.EncryptData(plain);
    k_.ClockSeed = [] { return 1001u; };
    const std::string b = k_.EncryptData(plain);

    // Equal seeds give equal containers, so nothing carries over from one EncryptData call to the
    // next.
    EXPECT_EQ(a, a_again);  // operations do not influence each other
    ASSERT_EQ(a.size(), b.size());
    // One step of the seed changes the header and almost every later byte: fewer than one in fifty
    // payload bytes may agree, a wide margin over chance.
    EXPECT_NE(a.substr(0, 8), b.substr(0, 8));
    std::size_t same = 0;
    for (std::size_t i = 8; i < a.size(); ++i) same += a[i] == b[i];
    EXPECT_LT(same, (a.size() - 8) / 50);  // about 1 in 256 by chance
}

TEST_F(Container, HeaderCheckFailures) {
    const std::string plain = game_like_text(50000);
    write_file(file("spiel.txt"), plain);
    encrypt(file("spiel.txt"), file("gut.bltip"));
    const std::string good = read_file(file("gut.bltip"));

    struct Case {
        const char* what;
        std::string content;
        std::function<void(TKgwkCryptLib&)> change;
    } cases[] = {
        {"wrong password", good, [](TKgwkCryptLib& k) { k.SetPassword("kAnone43"); }},
        {"wrong MultKey", good, [](TKgwkCryptLib& k) { k.SetMultKey(2886); }},
        {"wrong AddKey", good, [](TKgwkCryptLib& k) { k.SetAddKey(-2417); }},
        {"one byte removed", good.substr(0, good.size() - 1), nullptr},
        {"one byte appended", good + "x", nullptr},
        {"header only", good.substr(0, 8), nullptr},
        {"seven bytes", good.substr(0, 7), nullptr},
        {"one byte", good.substr(0, 1), nullptr},
        {"empty file", "", nullptr},
        {"plain text", plain, nullptr},
    };
    for (const auto& c : cases) {
        // k_ is reset to the program settings before each case, because the previous case's change
        // would otherwise carry over; only the case's own change then applies.
        KonfiguriereKompressor(k_);
        if (c.change) c.change(k_);
        write_file(file("kaputt.bltip"), c.content);
        bad_ = 0;
        decrypt(file("kaputt.bltip"), file("aus.txt"));
        // A failed header check calls OnBadPassword once, writes no outfile and leaves the input
        // as it was. Wrong keys, truncated, extended, short, empty and unenciphered data all fail
        // there.
        EXPECT_EQ(bad_, 1) << c.what;
        EXPECT_FALSE(fs::exists(file("aus.txt"))) << c.what;
        EXPECT_TRUE(read_file(file("kaputt.bltip")) == c.content) << c.what;

        bad_ = 0;
        // DecryptData reports the same failure as an empty optional, again with one callback.
        EXPECT_FALSE(k_.DecryptData(c.content).has_value()) << c.what;
        EXPECT_EQ(bad_, 1) << c.what;
    }
    EXPECT_TRUE(leftovers().empty());
}

// An existing outfile keeps its content when the input fails the header check. The input also
// keeps its content when it is the outfile itself, and bad_ counts both failures.
TEST_F(Container, AFailedHeaderCheckKeepsAnExistingOutfile) {
    write_file(file("fremd.txt"), "keine Tipprunde");
    write_file(file("aus.txt"), "bleibt");
    decrypt(file("fremd.txt"), file("aus.txt"));
    EXPECT_EQ(bad_, 1);
    EXPECT_EQ(read_file(file("aus.txt")), "bleibt");

    // In place, the input stays as it was.
    decrypt(file("fremd.txt"), file("fremd.txt"));
    EXPECT_EQ(bad_, 2);
    EXPECT_EQ(read_file(file("fremd.txt")), "keine Tipprunde");
    EXPECT_TRUE(leftovers().empty());
}

// Encrypting and decrypting with one name for input and output replace the file's content,
// compressed or not, and leave no temporary file.
TEST_F(Container, InPlace) {
    const std::string plain = game_like_text(200000);
    for (bool compression : {true, false}) {
        k_.Compression = compression;
        write_file(file("spiel.bltip"), plain);
        encrypt(file("spiel.bltip"), file("spiel.bltip"));
        const std::string container = read_file(file("spiel.bltip"));
        EXPECT_NE(container, plain);
        EXPECT_EQ(k_.DecryptData(container), plain);
        EXPECT_TRUE(leftovers().empty()) << compression;

        // Another spelling of the same file is still the same file.
        decrypt(file("spiel.bltip"), dir_ / "." / "spiel.bltip");
        EXPECT_TRUE(read_file(file("spiel.bltip")) == plain) << compression;
        EXPECT_TRUE(leftovers().empty()) << compression;
    }
    EXPECT_EQ(bad_, 0);
}

// Each in-place encryption adds a layer, so one decryption leaves the first layer, and a second
// one, in place, returns the text.
TEST_F(Container, TwiceEncipheredDeciphersTwice) {
    const std::string plain = "[Kugelwerk-BL]\r\nRunde\r\n";
    write_file(file("spiel.bltip"), plain);
    encrypt(file("spiel.bltip"), file("spiel.bltip"));
    encrypt(file("spiel.bltip"), file("spiel.bltip"));
    decrypt(file("spiel.bltip"), file("einmal.txt"));
    EXPECT_NE(read_file(file("einmal.txt")), plain);
    decrypt(file("einmal.txt"), file("einmal.txt"));
    EXPECT_EQ(read_file(file("einmal.txt")), plain);
    EXPECT_EQ(bad_, 0);
}

TEST_F(Container, DamagedPayloadBehindAGoodHeaderDoesNotCrash) {
    const std::string plain = game_like_text(300000);
    k_.ClockSeed = [] { return 42u; };
    std::string container = k_.EncryptData(plain);
    // One byte is flipped at the first payload byte, early on, in the middle and at the end. The
    // header check passes, so decryption must finish and give different text instead of crashing.
    for (std::size_t at : {8ul, 100ul, container.size() / 2, container.size() - 1}) {
        std::string damaged = container;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        const auto out = k_.DecryptData(damaged);
        ASSERT_TRUE(out.has_value()) << at;  // the header cannot see it
        EXPECT_NE(*out, plain) << at;
    }
}

TEST_F(Container, OverwritingRemoval) {
    // A second name of the file shows what became of its blocks.
    struct Case {
        std::size_t size, overwritten;
    } cases[] = {{0, 256}, {255, 256}, {256, 512}, {600, 768}};
    // remove_file with overwriting writes (size / 256 + 1) × 256 zeros over the file before it
    // unlinks the name. So 0 and 255 bytes give 256, 256 gives 512, and 600 gives 768.
    for (const auto& c : cases) {
        write_file(file("alt.txt"), std::string(c.size, 'G'));
        fs::create_hard_link(file("alt.txt"), file("zweiter_name"));
        remove_file(file("alt.txt"), true);
        EXPECT_FALSE(fs::exists(file("alt.txt")));
        EXPECT_EQ(read_file(file("zweiter_name")), std::string(c.overwritten, '\0')) << c.size;
        fs::remove(file("zweiter_name"));
    }
}

TEST_F(Container, TerminateFilesOverwritesThePlainOriginalInPlace) {
    const std::string plain = game_like_text(10000);
    write_file(file("spiel.bltip"), plain);
    fs::create_hard_link(file("spiel.bltip"), file("zweiter_name"));
    k_.TerminateFiles = true;
    encrypt(file("spiel.bltip"), file("spiel.bltip"));
    // With TerminateFiles, the plain original is overwritten before the container takes its name,
    // as the hard link shows. Its 10000 bytes give (39 + 1) × 256 = 10240 zeros.
    EXPECT_EQ(read_file(file("zweiter_name")), std::string((10000 / 256 + 1) * 256, '\0'));
    EXPECT_EQ(k_.DecryptData(read_file(file("spiel.bltip"))), plain);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Container, ReplacingKeepsPermissionsAndLinks) {
    write_file(file("spiel.txt"), "Runde");
    write_file(file("ziel.bltip"), "alt");
    fs::permissions(file("ziel.bltip"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file("ziel.bltip"), file("verweis.bltip"));
    // Writing through a symbolic link replaces the target's content: the link stays a link, and
    // the target keeps mode 0640.
    encrypt(file("spiel.txt"), file("verweis.bltip"));
    EXPECT_TRUE(fs::is_symlink(file("verweis.bltip")));
    EXPECT_EQ(fs::status(file("ziel.bltip")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(k_.DecryptData(read_file(file("ziel.bltip"))), "Runde");
}

// Each failure throws Fehler whose text names the file, read or write, and where checked adds the
// system's reason after a carriage return. The old outfile stays, no temporary file remains, and
// the missing folder is not created.
TEST_F(Container, FileSystemErrorsNameTheFileAndLeaveNothingBehind) {
    write_file(file("spiel.txt"), "Runde");
    write_file(file("alt.bltip"), "alter Stand");
    struct Case {
        const char* what;
        fs::path in, out;
        bool compression;
        std::string message;
    } cases[] = {
        {"missing input", file("fehlt.txt"), file("alt.bltip"), true,
         "Kann Datei " + file("fehlt.txt").string() + " nicht lesen!\r" +
             W("Die Datei oder ihr Ordner existiert nicht.")},
        {"input is a folder", dir_.path(), file("alt.bltip"), false,
         "Kann Datei " + dir_.path().string() + " nicht lesen!"},
        {"missing output folder", file("spiel.txt"), file("weg/neu.bltip"), true,
         "Kann Datei " + file("weg/neu.bltip").string() + " nicht schreiben!"},
        {"full disk", file("spiel.txt"), "/dev/full", true,
         "Kann Datei /dev/full nicht schreiben!\r" + W("Der Datenträger ist voll.")},
        // Reading there fails with an I/O error after the file was opened.
        {"read error while packing", "/proc/self/mem", file("alt.bltip"), true,
         "Kann Datei /proc/self/mem nicht lesen!\r" + W("Ein-/Ausgabefehler des Datenträgers.")},
        {"read error while enciphering", "/proc/self/mem", file("alt.bltip"), false,
         "Kann Datei /proc/self/mem nicht lesen!\r" + W("Ein-/Ausgabefehler des Datenträgers.")},
    };
    for (const auto& c : cases) {
        // /dev/full can be opened but fails every write with a full disk.
        k_.Compression = c.compression;
        try {
            encrypt(c.in, c.out);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Fehler& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message)
                << c.what << ": " << e.what();
        }
        EXPECT_EQ(read_file(file("alt.bltip")), "alter Stand") << c.what;
        EXPECT_TRUE(leftovers().empty()) << c.what;
    }
    EXPECT_FALSE(fs::exists(file("weg")));
}

// The compression's temporary file is the program's business: when it cannot
// be made, the failure names the file the user wanted written, and why.
TEST_F(Container, AFailingTemporaryFileIsToldByTheOutfile) {
    write_file(file("spiel.txt"), "Runde");
    setenv("TMPDIR", "/proc", 1);  // takes no files, not even from root
    // Only the start is compared; the text after the carriage return has to give some reason,
    // checked by its length.
    const std::string erwartet = "Kann Datei " + file("neu.bltip").string() + " nicht schreiben!\r";
    try {
        encrypt(file("spiel.txt"), file("neu.bltip"));
        ADD_FAILURE() << "no error";
    } catch (const Fehler& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, erwartet.size()), erwartet) << e.what();
        EXPECT_GT(std::string(e.what()).size(), erwartet.size()) << "no reason";
    }
    EXPECT_FALSE(fs::exists(file("neu.bltip")));
}

TEST_F(Container, DecipheringIntoAFullDiskFails) {
    write_file(file("spiel.txt"), game_like_text(5000));
    encrypt(file("spiel.txt"), file("spiel.bltip"));
    // A good header followed by a write failure throws Fehler instead of calling OnBadPassword,
    // and leaves no temporary file.
    EXPECT_THROW(decrypt(file("spiel.bltip"), "/dev/full"), Fehler);
    EXPECT_EQ(bad_, 0);
    EXPECT_TRUE(leftovers().empty());
}

}  // namespace
}  // namespace kw
