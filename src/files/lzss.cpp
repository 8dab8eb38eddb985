#include "files/lzss.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "model/error.h"

namespace kw::lzss {

namespace {

constexpr int N = kRing;
constexpr int F = kMaxMatch;
constexpr int NIL = N;  // "no node"; root entries of the 256 trees are N+1..N+256
// An insertion that walked this many nodes splays the new node to the root:
// repetitive text would otherwise grow long paths.
constexpr int kSplayVisits = 30;

template <typename T>
std::unique_ptr<T> allocate() {
    T* p = new (std::nothrow) T;
    if (p == nullptr) throw Fehler("TKGWKCryptLib: LZH init error");
    return std::unique_ptr<T>(p);
}

std::unique_ptr<uint8_t[]> allocate_buffer() {
    uint8_t* p = new (std::nothrow) uint8_t[kIoBuffer];
    if (p == nullptr) throw Fehler("TKGWKCryptLib: LZH init error");
    return std::unique_ptr<uint8_t[]>(p);
}

class Reader {
  public:
    explicit Reader(ByteSource& source) : source_(source), buffer_(allocate_buffer()) {}
    // The next byte, or -1 at the end.
    int get() {
        if (pos_ == len_) {
            if (ended_) return -1;
            len_ = source_.read(buffer_.get(), kIoBuffer);
            pos_ = 0;
            if (len_ == 0) {
                ended_ = true;
                return -1;
            }
        }
        return buffer_[pos_++];
    }

  private:
    ByteSource& source_;
    std::unique_ptr<uint8_t[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool ended_ = false;
};

class Writer {
  public:
    explicit Writer(ByteSink& sink) : sink_(sink), buffer_(allocate_buffer()) {}
    void put(uint8_t c) {
        buffer_[len_++] = c;
        if (len_ == kIoBuffer) flush();
    }
    void put(const uint8_t* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) put(data[i]);
    }
    void flush() {
        if (len_ > 0) sink_.write(buffer_.get(), len_);
        len_ = 0;
    }

  private:
    ByteSink& sink_;
    std::unique_ptr<uint8_t[]> buffer_;
    std::size_t len_ = 0;
};

// The encoder's ring buffer and its ordered search trees: one binary tree per
// first byte over the ring positions, ordered by the 18 bytes from there.
struct Trees {
    uint8_t text[N + F - 1];  // F - 1 spare bytes mirror the start for comparisons across the end
    // N+1..N+256 of rson are the roots. A root never uses its lson entry; it
    // exists so that a link that may point at a root indexes inside lson too.
    int32_t lson[N + 257];
    int32_t rson[N + 257];
    int32_t dad[N + 1];
    int match_position = 0;
    int match_length = 0;

    void init() {
        std::memset(text, 0, sizeof text);
        for (int i = N + 1; i <= N + 256; ++i) rson[i] = NIL;
        for (int i = 0; i < N; ++i) dad[i] = NIL;
    }

    // How many of the first F bytes of a and b agree, given that the first
    // one does, and in `cmp` the sign of a - b at the first difference (0 if
    // none).
    // Eight bytes at a time: this comparison is most of the encoder's work.
    static int common_prefix(const uint8_t* a, const uint8_t* b, int& cmp) {
        if constexpr (std::endian::native == std::endian::little) {
            for (int at = 1; at + 8 <= F; at += 8) {
                uint64_t x, y;
                std::memcpy(&x, a + at, 8);
                std::memcpy(&y, b + at, 8);
                if (x != y) {
                    const int i = at + std::countr_zero(x ^ y) / 8;
                    cmp = a[i] - b[i];
                    return i;
                }
            }
        }
        int i = std::endian::native == std::endian::little ? 1 + (F - 1) / 8 * 8 : 1;
        for (; i < F; ++i) {
            if ((cmp = a[i] - b[i]) != 0) return i;
        }
        cmp = 0;
        return F;
    }

    // Inserts the string at r into its tree and finds the longest earlier
    // match; among equally long ones the first found stays. A string equal in
    // all 18 bytes replaces the older node.
    void insert(int r) {
        int cmp = 1;
        const uint8_t* key = &text[r];
        int p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        match_length = 0;
        int visited = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) {
                    p = rson[p];
                } else {
                    rson[p] = r;
                    dad[r] = p;
                    break;
                }
            } else {
                if (lson[p] != NIL) {
                    p = lson[p];
                } else {
                    lson[p] = r;
                    dad[r] = p;
                    break;
                }
            }
            ++visited;
            const int i = common_prefix(key, &text[p], cmp);
            if (i > match_length) {
                match_position = p;
                if ((match_length = i) >= F) {
                    replace(p, r);
                    break;
                }
            }
        }
        if (visited >= kSplayVisits) splay(r);
    }

    // Node q hangs where p hung. A root entry holds its tree in rson only.
    void take_place(int p, int q) {
        dad[q] = dad[p];
        if (rson[dad[p]] == p) {
            rson[dad[p]] = q;
        } else {
            lson[dad[p]] = q;
        }
    }

    // Node r takes the place of node p, which leaves the tree.
    void replace(int p, int r) {
        take_place(p, r);
        lson[r] = lson[p];
        rson[r] = rson[p];
        dad[lson[p]] = r;
        dad[rson[p]] = r;
        dad[p] = NIL;
    }

    void remove(int p) {
        if (dad[p] == NIL) return;
        int q;
        if (rson[p] == NIL) {
            q = lson[p];
        } else if (lson[p] == NIL) {
            q = rson[p];
        } else {
            q = lson[p];
            if (rson[q] != NIL) {
                do {
                    q = rson[q];
                } while (rson[q] != NIL);
                rson[dad[q]] = lson[q];
                dad[lson[q]] = dad[q];
                lson[q] = lson[p];
                dad[lson[p]] = q;
            }
            rson[q] = rson[p];
            dad[rson[p]] = q;
        }
        take_place(p, q);
        dad[p] = NIL;
    }

    // Lifts node x one level above its parent, keeping the order.
    void rotate_up(int x) {
        const int p = dad[x];
        take_place(p, x);
        if (lson[p] == x) {
            const int b = rson[x];
            lson[p] = b;
            dad[b] = p;
            rson[x] = p;
        } else {
            const int b = lson[x];
            rson[p] = b;
            dad[b] = p;
            lson[x] = p;
        }
        dad[p] = x;
    }

    // Zig, zig-zig and zig-zag steps until x is the root of its tree.
    void splay(int x) {
        for (;;) {
            const int p = dad[x];
            if (p > N) return;  // x hangs from a root entry
            const int g = dad[p];
            if (g > N) {
                rotate_up(x);
                return;
            }
            const bool x_left = lson[p] == x;
            const bool p_left = lson[g] == p;
            if (x_left == p_left) {
                rotate_up(p);
                rotate_up(x);
            } else {
                rotate_up(x);
                rotate_up(x);
            }
        }
    }
};

}  // namespace

void compress(ByteSource& in, ByteSink& out) {
    auto trees = allocate<Trees>();
    Reader reader(in);
    Writer writer(out);
    Trees& t = *trees;
    t.init();

    uint8_t group[17];  // flag byte and up to eight items of at most two bytes
    group[0] = 0;
    int group_len = 1;
    unsigned mask = 1;
    int s = 0;
    int r = kStart;
    int len = 0;
    int c = 0;
    for (len = 0; len < F && (c = reader.get()) != -1; ++len)
        t.text[r + len] = static_cast<uint8_t>(c);
    if (len == 0) return;
    for (int i = 1; i <= F; ++i) t.insert(r - i);
    t.insert(r);
    do {
        if (t.match_length > len) t.match_length = len;
        if (t.match_length <= kThreshold) {
            t.match_length = 1;
            group[0] |= static_cast<uint8_t>(mask);
            group[group_len++] = t.text[r];
        } else {
            group[group_len++] = static_cast<uint8_t>(t.match_position);
            group[group_len++] = static_cast<uint8_t>(((t.match_position >> 4) & 0xF0) |
                                                      (t.match_length - (kThreshold + 1)));
        }
        mask = (mask << 1) & 0xFF;
        if (mask == 0) {
            writer.put(group, static_cast<std::size_t>(group_len));
            group[0] = 0;
            group_len = 1;
            mask = 1;
        }
        const int last_match_length = t.match_length;
        int i = 0;
        for (; i < last_match_length && (c = reader.get()) != -1; ++i) {
            t.remove(s);
            t.text[s] = static_cast<uint8_t>(c);
            if (s < F - 1) t.text[s + N] = static_cast<uint8_t>(c);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            t.insert(r);
        }
        // The input has ended: slide over the rest of the look-ahead.
        while (i++ < last_match_length) {
            t.remove(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len) t.insert(r);
        }
    } while (len > 0);
    if (group_len > 1) writer.put(group, static_cast<std::size_t>(group_len));
    writer.flush();
}

struct Decompressor::State {
    explicit State(ByteSource& in) : reader(in), ring(allocate<std::array<uint8_t, N>>()) {
        ring->fill(0);
    }
    Reader reader;
    std::unique_ptr<std::array<uint8_t, N>> ring;
    int r = kStart;
    unsigned flags = 0;
    int match_position = 0;  // of a match still being copied
    int match_left = 0;
    bool ended = false;
};

Decompressor::Decompressor(ByteSource& in) : s_(std::make_unique<State>(in)) {}

Decompressor::~Decompressor() = default;

std::size_t Decompressor::read(uint8_t* buffer, std::size_t n) {
    State& s = *s_;
    uint8_t* text = s.ring->data();
    std::size_t got = 0;
    while (got < n) {
        if (s.match_left > 0) {
            // Byte by byte: a match may overlap the bytes it produces.
            const uint8_t c = text[s.match_position];
            s.match_position = (s.match_position + 1) & (N - 1);
            --s.match_left;
            buffer[got++] = c;
            text[s.r] = c;
            s.r = (s.r + 1) & (N - 1);
            continue;
        }
        if (s.ended) break;
        s.flags >>= 1;
        if ((s.flags & 0x100) == 0) {
            const int c = s.reader.get();
            if (c == -1) {
                s.ended = true;
                break;
            }
            s.flags = static_cast<unsigned>(c) | 0xFF00;
        }
        if (s.flags & 1) {
            const int c = s.reader.get();
            if (c == -1) {
                s.ended = true;
                break;
            }
            buffer[got++] = static_cast<uint8_t>(c);
            text[s.r] = static_cast<uint8_t>(c);
            s.r = (s.r + 1) & (N - 1);
        } else {
            const int b1 = s.reader.get();
            const int b2 = b1 == -1 ? -1 : s.reader.get();
            if (b2 == -1) {
                s.ended = true;
                break;
            }
            s.match_position = b1 | ((b2 & 0xF0) << 4);
            s.match_left = (b2 & 0x0F) + kThreshold + 1;
        }
    }
    return got;
}

void decompress(ByteSource& in, ByteSink& out) {
    Decompressor plain(in);
    const auto buffer = allocate_buffer();
    while (const std::size_t n = plain.read(buffer.get(), kIoBuffer)) out.write(buffer.get(), n);
}

std::string compress(std::string_view plain) {
    MemorySource in(plain);
    std::string out;
    StringSink sink(out);
    compress(in, sink);
    return out;
}

std::string decompress(std::string_view packed) {
    MemorySource in(packed);
    std::string out;
    StringSink sink(out);
    decompress(in, sink);
    return out;
}

}  // namespace kw::lzss
