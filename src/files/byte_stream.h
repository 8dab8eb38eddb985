// The stages of the container (file, LZSS, cipher) pass bytes through these
// two interfaces, so the same code works file to file, in memory and piped
// from one stage into the next without a file in between.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kw {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills `buffer` with up to n bytes; fewer than n only at the end of the
    // data, 0 once it is exhausted. Throws kw::Fehler on a read error.
    virtual std::size_t read(uint8_t* buffer, std::size_t n) = 0;
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Takes all n bytes or throws kw::Fehler.
    virtual void write(const uint8_t* data, std::size_t n) = 0;
};

class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::string_view data) : data_(data) {}
    std::size_t read(uint8_t* buffer, std::size_t n) override {
        const std::size_t k = std::min(n, data_.size() - pos_);
        if (k > 0) std::memcpy(buffer, data_.data() + pos_, k);
        pos_ += k;
        return k;
    }

  private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

class StringSink : public ByteSink {
  public:
    explicit StringSink(std::string& out) : out_(out) {}
    void write(const uint8_t* data, std::size_t n) override {
        out_.append(reinterpret_cast<const char*>(data), n);
    }

  private:
    std::string& out_;
};

}  // namespace kw
