// The container on a 10 MB game-like text: LZSS compression and decompression
// in memory, the cipher alone, and the whole file operations as the program
// saves and opens, with a plain file copy as reference.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_util.h"
#include "files/byte_stream.h"
#include "files/container.h"
#include "files/lzss.h"

namespace {

// Ten million bytes, a decimal size to match mb_per_s, which divides by 1e6.
constexpr std::size_t kSize = 10 * 1000 * 1000;
constexpr int kRuns = 5;

// Lines as a long season's game file holds them: names, dates and kick-off
// times, pairing bytes, results and tip lists.
std::string game_text(std::size_t n) {
    // A fixed seed, so every run compresses the same text.
    std::mt19937 gen(2003);
    const char* teams[] = {"Borussia Nordstadt", "SV Hafenkante", "FC Rheinwiesen",
                           "Eintracht Talburg",  "TuS Bergheide", "VfL Mühlenbach"};
    const char* tipper[] = {"Hans Meier", "Erika Schulz", "Jupp", "Tante Käthe", "Fritz W."};
    std::string s = "[Kugelwerk-BL]\r\nTipprunde Stammtisch\r\n";
    // Whole blocks of team lines and tipper lines are appended until the text reaches n bytes;
    // resize then cuts the last block, usually in the middle of a line.
    while (s.size() < n) {
        for (const char* t : teams) {
            s += t;
            s += "\r\n";
            for (int d = 1; d <= 34; ++d) {
                s += std::to_string(gen() % 5) + "\r\n" + std::to_string(gen() % 4) + "\r\n";
                s += std::to_string(d % 28 + 1) + "." + std::to_string(d % 12 + 1) +
                     ".2003 15:30\r\n" + std::to_string(gen() % 18 + 1) + "\r\n";
            }
        }
        for (const char* t : tipper) {
            s += t;
            s += "\r\n";
            for (int d = 1; d <= 34; ++d) {
                s += std::to_string(d) + " ";
                for (int m = 0; m < 9; ++m)
                    s += std::to_string(gen() % 4) + ":" + std::to_string(gen() % 3) + " ";
                s += "\r\n";
            }
        }
    }
    s.resize(n);
    return s;
}

// Counts the bytes it is given and stores none, so the timed loops measure the codec and not the
// growth of an output buffer.
class NullSink : public kw::ByteSink {
  public:
    void write(const uint8_t*, std::size_t n) override { total += n; }
    std::size_t total = 0;
};

// Decimal megabytes per second: 10,000,000 bytes in 0.05 s give 10 / 0.05 = 200 MB/s.
double mb_per_s(std::size_t bytes, double seconds) {
    return bytes / 1e6 / seconds;
}

}  // namespace

int main() {
    using namespace kw;
    namespace fs = std::filesystem;
    const std::string plain = game_text(kSize);
    // Compressed once outside the timing; it is the input of the decompression runs and the size
    // for the ratio.
    const std::string packed = lzss::compress(plain);

    const double compress_s = bench::median_seconds(kRuns, [&] {
        MemorySource in(plain);
        NullSink out;
        lzss::compress(in, out);
        bench::keep(out.total);
    });
    const double decompress_s = bench::median_seconds(kRuns, [&] {
        MemorySource in(packed);
        NullSink out;
        lzss::decompress(in, out);
        bench::keep(out.total);
    });
    bench::report("container.lzss_compress", mb_per_s(kSize, compress_s), "MB/s");
    bench::report("container.lzss_decompress", mb_per_s(kSize, decompress_s), "MB/s");
    // Packed size as a percentage of the plain size: 2,000,000 of 10,000,000 bytes reports 20 %.
    bench::report("container.lzss_size_ratio", 100.0 * packed.size() / plain.size(), "%");

    TKgwkCryptLib k;
    KonfiguriereKompressor(k);
    // With compression off, EncryptData and DecryptData time the cipher only; one run is a full
    // round trip, so the MB/s figure covers both directions over the 10 MB.
    k.Compression = false;
    const double cipher_s = bench::median_seconds(kRuns, [&] {
        const auto back = k.DecryptData(k.EncryptData(plain));
        bench::keep(back);
    });
    bench::report("container.encipher_decipher_10MB", cipher_s * 1e3, "ms");
    bench::report("container.encipher_decipher", mb_per_s(kSize, cipher_s), "MB/s");

    std::string templ = (fs::temp_directory_path() / "kwbench-XXXXXX").string();
    // mkdtemp fills the XXXXXX in place, so templ then names the new directory; if it fails, no
    // file step can run and the program exits with 1.
    if (mkdtemp(templ.data()) == nullptr) return 1;
    const fs::path dir = templ;
    { std::ofstream(dir / "spiel.txt", std::ios::binary) << plain; }
    // The file steps run with compression on; the decrypt step reads the .bltip file that the
    // encrypt step wrote, so their order matters.
    k.Compression = true;
    k.Infile = (dir / "spiel.txt").string();
    k.Outfile = (dir / "spiel.bltip").string();
    const double save_s = bench::median_seconds(kRuns, [&] { k.EncryptFile(); });
    k.Infile = (dir / "spiel.bltip").string();
    k.Outfile = (dir / "zurueck.txt").string();
    const double open_s = bench::median_seconds(kRuns, [&] { k.DecryptFile(); });
    const double copy_s = bench::median_seconds(kRuns, [&] {
        // overwrite_existing is needed because every run after the first finds kopie.txt already
        // there, and copy_file would fail otherwise.
        fs::copy_file(dir / "spiel.txt", dir / "kopie.txt", fs::copy_options::overwrite_existing);
    });
    bench::report("container.encrypt_file_10MB", save_s * 1e3, "ms");
    bench::report("container.decrypt_file_10MB", open_s * 1e3, "ms");
    // Times relative to the plain copy: 300 ms against 10 ms reports 30x.
    bench::report("container.encrypt_file_vs_copy", save_s / copy_s, "x");
    bench::report("container.decrypt_file_vs_copy", open_s / copy_s, "x");
    bench::report("container.file_size_10MB", fs::file_size(dir / "spiel.bltip") / 1e6, "MB");
    fs::remove_all(dir);
    return 0;
}
