#include "files/lzss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace kw {
namespace {

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

// Decodes a stream exactly as the format reads: ring of 4096 zero bytes,
// writing from 4078; flag bits from the lowest, 1 = literal; a match is
// position b1 | (b2 & 0xF0) << 4 and length (b2 & 0x0F) + 3; input may end
// anywhere.
std::string reference_decode(const std::string& stream) {
    std::vector<uint8_t> ring(4096, 0);
    int w = 4078;
    std::string out;
    std::size_t in = 0;
    auto emit = [&](uint8_t c) {
        out += static_cast<char>(c);
        ring[w] = c;
        w = (w + 1) % 4096;
    };
    while (in < stream.size()) {
        const uint8_t flags = static_cast<uint8_t>(stream[in++]);
        for (int bit = 0; bit < 8; ++bit) {
            if (flags & (1 << bit)) {
                if (in >= stream.size()) return out;
                emit(static_cast<uint8_t>(stream[in++]));
            } else {
                if (in + 1 >= stream.size()) return out;
                const int b1 = static_cast<uint8_t>(stream[in]);
                const int b2 = static_cast<uint8_t>(stream[in + 1]);
                in += 2;
                const int pos = b1 | ((b2 & 0xF0) << 4);
                for (int k = 0; k < (b2 & 0x0F) + 3; ++k) emit(ring[(pos + k) % 4096]);
            }
        }
    }
    return out;
}

struct Item {
    bool literal;
    int position;
    int length;
};

// The items of a complete stream, to look at the encoder's choices.
std::vector<Item> items(const std::string& stream) {
    std::vector<Item> result;
    std::size_t in = 0;
    while (in < stream.size()) {
        const uint8_t flags = static_cast<uint8_t>(stream[in++]);
        for (int bit = 0; bit < 8 && in < stream.size(); ++bit) {
            if (flags & (1 << bit)) {
                result.push_back({true, static_cast<uint8_t>(stream[in]), 1});
                in += 1;
            } else {
                const int b1 = static_cast<uint8_t>(stream[in]);
                const int b2 = static_cast<uint8_t>(stream[in + 1]);
                result.push_back({false, b1 | ((b2 & 0xF0) << 4), (b2 & 0x0F) + 3});
                in += 2;
            }
        }
    }
    return result;
}

std::string random_bytes(std::size_t n, unsigned seed, int alphabet = 256) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> d(0, alphabet - 1);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(alphabet == 256 ? d(gen) : 'a' + d(gen));
    return s;
}

// Lines as a game file holds them: names, dates, tip lists.
std::string game_like_text(std::size_t n) {
    std::mt19937 gen(7);
    std::string s;
    const char* names[] = {"Hans Meier", "Erika Schulz", "Jupp Heynckes", "Fritz Walter"};
    while (s.size() < n) {
        s += names[gen() % 4];
        s += "\r\n" + std::to_string(gen() % 5) + ":" + std::to_string(gen() % 4) + " ";
        s += std::to_string(gen() % 34 + 1) + ".0" + std::to_string(gen() % 9 + 1) + ".2003\r\n";
        s += "-1\r\n-1\r\n0\r\n";
    }
    s.resize(n);
    return s;
}

TEST(Lzss, KnownStreams) {
    struct Case {
        const char* what;
        std::string plain;
        std::string stream;
    } cases[] = {
        {"empty", "", ""},
        {"three literals", "abc", bytes({0x07, 'a', 'b', 'c'})},
        // The match at 4081 reaches back to 4078 and overlaps its own output.
        {"repeat", "abcabcabc", bytes({0x07, 'a', 'b', 'c', 0xEE, 0xF3})},
        // A literal, a match of 18 from the byte just written, a literal.
        {"run of 20", std::string(20, 'a'), bytes({0x05, 'a', 0xEE, 0xFF, 'a'})},
        // Zero bytes match the ring's initial zeros (the oldest of the 18
        // strings inserted before the start, 4060, replaced all others).
        {"18 zeros", std::string(18, '\0'), bytes({0x00, 0xDC, 0xFF})},
        {"nine literals: a second group", "abcdefghi",
         bytes({0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x01, 'i'})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lzss::compress(c.plain), c.stream) << c.what;
        EXPECT_EQ(lzss::decompress(c.stream), c.plain) << c.what;
    }
}

TEST(Lzss, RoundTripsThroughTheReferenceDecoder) {
    std::string periodic;
    for (int i = 0; i < 30000; ++i) periodic += static_cast<char>(i % 4097 % 251);
    // Each line's strings sort after the previous line's: the search trees
    // degenerate into chains unless splayed.
    std::string numbered;
    for (int i = 0; i < 40000; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Tipp %06d\r\n", i);
        numbered += line;
    }
    std::string window_edge;  // repeats exactly one window apart
    const std::string block = random_bytes(4078, 3);
    window_edge = block + block + block;
    struct Case {
        const char* what;
        std::string plain;
    } cases[] = {
        {"one byte", "x"},
        {"one zero byte", std::string(1, '\0')},
        {"all byte values",
         [] {
             std::string s;
             for (int r = 0; r < 3; ++r)
                 for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
             return s;
         }()},
        {"zeros across the ring start", std::string(10000, '\0')},
        {"random", random_bytes(300000, 1)},
        {"two letters", random_bytes(400000, 2, 2)},
        {"numbered lines (splaying)", numbered},
        {"four letters", random_bytes(200000, 5, 4)},
        {"period 4097", periodic},
        {"window apart", window_edge},
        {"game text over several buffers", game_like_text(700000)},
        {"long run over buffer ends", std::string(600000, 'Z')},
    };
    for (const auto& c : cases) {
        const std::string stream = lzss::compress(c.plain);
        EXPECT_EQ(reference_decode(stream), c.plain) << c.what;
        EXPECT_EQ(lzss::decompress(stream), c.plain) << c.what;
    }
}

TEST(Lzss, LongRunsBecomeOverlappingMatchesOf18) {
    const std::string plain = "Tor" + std::string(5000, '!') + "Ende";
    const std::string stream = lzss::compress(plain);
    const auto list = items(stream);
    // "T", "o", "r", "!" as literals, then the run as matches of 18 that read
    // the byte written just before them.
    ASSERT_GT(list.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(list[i].literal) << i;
    EXPECT_FALSE(list[4].literal);
    EXPECT_EQ(list[4].position, lzss::kStart + 3);
    int full = 0;
    for (const Item& it : list) full += !it.literal && it.length == 18;
    EXPECT_GE(full, 4999 / 18 - 1);
    EXPECT_LT(stream.size(), plain.size() / 7);
    EXPECT_EQ(reference_decode(stream), plain);
}

TEST(Lzss, CutStreamsEndAtTheLastWholeItem) {
    const std::string stream = bytes({0x07, 'a', 'b', 'c', 0xEE, 0xF3});
    struct Case {
        std::size_t keep;
        const char* plain;
    } cases[] = {{0, ""}, {1, ""}, {2, "a"}, {4, "abc"}, {5, "abc"}, {6, "abcabcabc"}};
    for (const auto& c : cases)
        EXPECT_EQ(lzss::decompress(stream.substr(0, c.keep)), c.plain) << c.keep;
}

TEST(Lzss, AnyBytesDecodeLikeTheReference) {
    for (unsigned seed = 10; seed < 20; ++seed) {
        const std::string junk = random_bytes(5000 + seed * 977, seed);
        EXPECT_EQ(lzss::decompress(junk), reference_decode(junk)) << seed;
    }
}

// Counts what the stages ask for and hand over, to see that they stream.
class CountingSource : public ByteSource {
  public:
    explicit CountingSource(std::string data) : data_(std::move(data)) {}
    std::size_t read(uint8_t* buffer, std::size_t n) override {
        largest_request = std::max(largest_request, n);
        return inner_.read(buffer, n);
    }
    std::size_t largest_request = 0;

  private:
    std::string data_;
    MemorySource inner_{data_};
};

class CountingSink : public ByteSink {
  public:
    void write(const uint8_t* data, std::size_t n) override {
        largest_write = std::max(largest_write, n);
        total.append(reinterpret_cast<const char*>(data), n);
        ++writes;
    }
    std::size_t largest_write = 0;
    int writes = 0;
    std::string total;
};

TEST(Lzss, StreamsThroughBuffersOf262144Bytes) {
    const std::string plain = random_bytes(1000000, 9);
    CountingSource in(plain);
    CountingSink packed;
    lzss::compress(in, packed);
    EXPECT_EQ(in.largest_request, lzss::kIoBuffer);
    EXPECT_EQ(packed.largest_write, lzss::kIoBuffer);
    EXPECT_GE(packed.writes, 4);

    CountingSource in2(packed.total);
    CountingSink unpacked;
    lzss::decompress(in2, unpacked);
    EXPECT_EQ(in2.largest_request, lzss::kIoBuffer);
    EXPECT_EQ(unpacked.largest_write, lzss::kIoBuffer);
    EXPECT_EQ(unpacked.total, plain);
}

}  // namespace
}  // namespace kw
