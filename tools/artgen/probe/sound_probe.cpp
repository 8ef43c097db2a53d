// Describes Ogg Vorbis files without listening: length, channels, peak and loudness, and per
// time slice the loudness, the strongest pitch and the brightness (spectral centroid).
// The library carries the decoder; include only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979;

// Goertzel power of one frequency over a window.
double power(const std::vector<float>& x, std::size_t start, std::size_t n, double hz, int rate) {
    double w = 2.0 * kPi * hz / rate, c = 2.0 * std::cos(w), s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // The Hann window fades both ends of the slice to 0, which keeps a tone that does not fit
        // the window exactly from smearing over its neighbours. It needs n above 1.
        double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * i / (n - 1));
        double s0 = x[start + i] * hann + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The power follows from the last two states alone. It is not normalised by n, so compare only
    // results from windows of equal length.
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

void describe(const char* path, double slice) {
    int channels = 0, rate = 0;
    short* data = nullptr;
    int frames = stb_vorbis_decode_filename(path, &channels, &rate, &data);
    if (frames <= 0) {
        std::printf("%s: cannot decode\n", path);
        return;
    }
    std::vector<float> mono(frames);
    double peak = 0.0, sum = 0.0;
    for (int i = 0; i < frames; ++i) {
        double v = 0.0;
        // Samples are interleaved by channel, and the division maps them to -1 up to just under 1.
        // Averaging lets opposite channels cancel: 16384 and -16384 give 0, so peak and rms
        // describe the mono mix.
        for (int c = 0; c < channels; ++c) v += data[i * channels + c] / 32768.0;
        v /= channels;
        mono[i] = static_cast<float>(v);
        peak = std::fmax(peak, std::fabs(v));
        sum += v * v;
    }
    std::free(data);
    std::printf("%s: %.2f s, %d ch, %d Hz, peak %.2f, rms %.3f\n", path, double(frames) / rate, channels,
                rate, peak, std::sqrt(sum / frames));
    // At 44100 Hz a slice of 0.1 s steps 4410 samples, slightly more than the window; shorter
    // slices make the windows overlap.
    std::size_t window = 4096, step = static_cast<std::size_t>(slice * rate);
    // Only full windows are measured, so a file under 4096 frames gets just the summary line.
    for (std::size_t start = 0; start + window <= mono.size(); start += step) {
        double rms = 0.0;
        for (std::size_t i = 0; i < window; ++i) rms += mono[start + i] * mono[start + i];
        rms = std::sqrt(rms / window);
        double best = 0.0, bestHz = 0.0, weighted = 0.0, total = 0.0;
        // Steps of 3 percent, about half a semitone, make 193 probes; the reported pitch is the
        // strongest probe, not an exact frequency.
        for (double hz = 40.0; hz < 12000.0; hz *= 1.03) {
            double p = power(mono, start, window, hz, rate);
            if (p > best) best = p, bestHz = hz;
            double magnitude = std::sqrt(p);
            weighted += magnitude * hz;
            total += magnitude;
        }
        // In digital silence the total is 0, and brightness is printed as 0 instead of dividing by
        // it.
        std::printf("  %6.2f s  rms %.3f  pitch %6.0f Hz  bright %6.0f Hz\n", double(start) / rate, rms,
                    bestHz, total > 0 ? weighted / total : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_probe [-s seconds-per-slice] file.ogg...\n");
        return 2;
    }
    double slice = 0.1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-s" && i + 1 < argc) {
            // Arguments are handled in order, so a slice length applies to the files named after
            // it.
            slice = std::atof(argv[++i]);
            continue;
        }
        describe(argv[i], slice);
    }
    return 0;
}
