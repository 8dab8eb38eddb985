// The container's compression: LZSS after Okumura. A ring buffer of 4096 bytes
// starts as zero bytes with the write position at 4078; matches of 3 to 18
// bytes are coded, shorter ones sent as literals. The stream is a sequence of
// groups: a flag byte (bit 0 first; 1 = literal byte, 0 = match) and up to
// eight items. A match is two bytes b1 b2: position b1 | (b2 & 0xF0) << 4,
// length (b2 & 0x0F) + 3. There is no end marker; the last group may be short.
//
// Both directions stream through 262144-byte buffers, so memory use does not
// grow with the data. The buffers are allocated per call; when they cannot be,
// Fehler("TKGWKCryptLib: LZH init error") is thrown.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace kw::lzss {

constexpr int kRing = 4096;                // N
constexpr int kMaxMatch = 18;              // F
constexpr int kThreshold = 2;              // longest match still sent as literals
constexpr int kStart = kRing - kMaxMatch;  // first write position, 4078
constexpr std::size_t kIoBuffer = 262144;

void compress(ByteSource& in, ByteSink& out);
// Decodes any bytes without failing: a stream cut inside an item just ends.
void decompress(ByteSource& in, ByteSink& out);

// The decoding as a source: the packed stream is read from `in` as its plain
// bytes are asked for, so a reader can take them a line at a time.
class Decompressor : public ByteSource {
  public:
    explicit Decompressor(ByteSource& in);
    ~Decompressor() override;
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    std::size_t read(uint8_t* buffer, std::size_t n) override;

  private:
    struct State;
    std::unique_ptr<State> s_;
};

std::string compress(std::string_view plain);
std::string decompress(std::string_view packed);

}  // namespace kw::lzss
