// Writes "yippee.wav", the short fanfare played for a winning row: a rising arpeggio
// (C5 E5 G5 C6) with soft attack and decay, 16-bit PCM mono at 22050 Hz.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Appends v little-endian, low byte first, as the WAV format stores its numbers.
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Appends v as two little-endian halves, low half first. For example, 0x12345678 becomes the bytes
// 78 56 34 12.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_yippee OUTPUT.wav\n");
        return 2;
    }
    constexpr int rate = 22050;
    constexpr double pi = 3.14159265358979323846;
    const double notes[] = {523.25, 659.25, 783.99, 1046.50};
    const double lengths[] = {0.09, 0.09, 0.09, 0.30};

    std::vector<std::int16_t> samples;
    for (int n = 0; n < 4; ++n) {
        // Each note's sample count is truncated: 0.09 × 22050 = 1984.5 gives 1984, and the last
        // note gives 6615. That makes 3 × 1984 + 6615 = 12567 samples in all.
        const int count = static_cast<int>(lengths[n] * rate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            // The time t restarts at 0 for each note. The volume ramps up linearly over 8 ms,
            // about 176 samples, so no note starts with a jump.
            const double attack = std::min(1.0, t / 0.008);
            const double decay = std::exp(-t * (n == 3 ? 6.0 : 14.0));
            const double tone = std::sin(2 * pi * notes[n] * t) + 0.3 * std::sin(4 * pi * notes[n] * t);
            // The tone's magnitude stays below 1.3, so the peak stays under 9000 × 1.3 = 11700,
            // well inside the int16 range.
            samples.push_back(static_cast<std::int16_t>(std::lround(9000.0 * attack * decay * tone)));
        }
    }

    std::vector<unsigned char> out;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    for (char c : {'R', 'I', 'F', 'F'})
        out.push_back(static_cast<unsigned char>(c));
    // The RIFF size counts the bytes after this field: 4 for "WAVE", 8 for the fmt header, 16 for
    // the fmt body and 8 for the data header, which is 36, plus the samples.
    put32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(static_cast<unsigned char>(c));
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate * 2); // bytes per second
    put16(out, 2);        // block align
    put16(out, 16);       // bits per sample
    for (char c : {'d', 'a', 't', 'a'})
        out.push_back(static_cast<unsigned char>(c));
    put32(out, dataBytes);
    // The cast keeps the two's-complement bits, so negative samples are written as signed 16-bit
    // PCM.
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));

    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
