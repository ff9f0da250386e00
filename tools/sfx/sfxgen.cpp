// sfxgen: synthesises every sound clip of the game as 16-bit mono WAV files, and checks decoded
// clips for level, offset and clean ends.
//
//   sfxgen render OUT_DIR        writes OUT_DIR/<name>.wav for every clip, and OUT_DIR/clips.txt
//                                (one "name kind" line per clip; kind is "shot", "loop" or "music")
//   sfxgen check FILE.wav KIND   prints peak, offset and edge levels; exit code 1 when out of bounds
//
// Everything is computed from fixed seeds and fixed note lists, so two runs give the same files.
//
// Sections:
//   [core]        buffers, random numbers, envelopes, filters, mixing, reverb, finishing
//   [instruments] tones, bells, plucks, drums, the formant voice
//   [effects]     the board's and the menu's effect clips
//   [voices]      the charges' and the insulators' voices
//   [music]       the two looping tunes
//   [main]        the clip table, WAV files, the check
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// ================================================================================================
// [core]
// ================================================================================================

constexpr int SR = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

using Buf = std::vector<float>;

size_t Samples(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * SR + 0.5); }
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
double Db(double db) { return std::pow(10.0, db / 20.0); }

// A small deterministic generator (xorshift64*), so the noise is the same on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        m_s ^= m_s >> 12;
        m_s ^= m_s << 25;
        m_s ^= m_s >> 27;
        return m_s * 0x2545F4914F6CDD1Dull;
    }
    double Uni() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Bip() { return Uni() * 2.0 - 1.0; }                            // [-1, 1)
    double Range(double a, double b) { return a + (b - a) * Uni(); }

private:
    uint64_t m_s;
};

// Linear attack, then exponential decay with time constant tau.
double Perc(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
// Attack, decay to sustain, and a release over the last `release` seconds of `len`.
double Adsr(double t, double len, double a, double d, double s, double release) {
    if (t < 0 || t > len) return 0;
    double v = t < a ? t / a : s + (1.0 - s) * std::exp(-(t - a) / std::max(1e-4, d));
    if (t > len - release) v *= std::max(0.0, (len - t) / release);
    return v;
}
// A smooth hump over [0, len]: rises and falls like half a sine squared.
double Hump(double t, double len) {
    if (t <= 0 || t >= len) return 0;
    double s = std::sin(PI * t / len);
    return s * s;
}
double Lerp(double a, double b, double x) { return a + (b - a) * std::clamp(x, 0.0, 1.0); }
// Exponential glide from a to b over [0, len].
double Glide(double a, double b, double t, double len) { return a * std::pow(b / a, std::clamp(t / len, 0.0, 1.0)); }

// Waveforms of a phase in cycles.
double Sine(double ph) { return std::sin(TAU * ph); }
double Tri(double ph) {
    double x = ph - std::floor(ph);
    return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
}
// A square with rounded edges: k small is nearly a sine, k large nearly square.
double SoftSquare(double ph, double k) { return std::tanh(k * std::sin(TAU * ph)) / std::tanh(k); }

// Biquad filters after the well-known cookbook formulas.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    enum Kind { LP, HP, BP };
    void Set(Kind kind, double freq, double q) {
        freq = std::clamp(freq, 10.0, SR * 0.45);
        double w = TAU * freq / SR, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        switch (kind) {
            case LP:
                b0 = (1 - c) / 2;
                b1 = 1 - c;
                b2 = (1 - c) / 2;
                break;
            case HP:
                b0 = (1 + c) / 2;
                b1 = -(1 + c);
                b2 = (1 + c) / 2;
                break;
            case BP:
                b0 = alpha;
                b1 = 0;
                b2 = -alpha;
                break;  // 0 dB peak
        }
        a1 = -2 * c;
        a2 = 1 - alpha;
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 /= a0;
        a2 /= a0;
    }
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Filters a buffer with a cutoff that may move with time.
Buf Filter(const Buf& in, Biquad::Kind kind, const std::function<double(double)>& freq, double q) {
    Buf out(in.size());
    Biquad f;
    for (size_t i = 0; i < in.size(); ++i) {
        if (i % 16 == 0) f.Set(kind, freq(static_cast<double>(i) / SR), q);
        out[i] = static_cast<float>(f.Run(in[i]));
    }
    return out;
}
Buf Filter(const Buf& in, Biquad::Kind kind, double freq, double q) {
    return Filter(
        in, kind, [freq](double) { return freq; }, q);
}
// Filters a loop as if it had been playing for a while, so its start has no filter onset.
Buf FilterLoop(const Buf& in, Biquad::Kind kind, double freq, double q) {
    Buf twice(in);
    twice.insert(twice.end(), in.begin(), in.end());
    Buf out = Filter(twice, kind, freq, q);
    return Buf(out.begin() + static_cast<long>(in.size()), out.end());
}

// Adds src into dst at `at` seconds, growing dst as needed.
void Add(Buf& dst, const Buf& src, double at, double gain = 1.0) {
    size_t start = Samples(at);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}
// Adds src into a loop buffer, wrapping around its end, so tails continue at the start.
void AddWrap(Buf& loop, const Buf& src, double at, double gain = 1.0) {
    size_t n = loop.size(), start = Samples(at) % n;
    for (size_t i = 0; i < src.size(); ++i) loop[(start + i) % n] += static_cast<float>(src[i] * gain);
}

// A small room: four damped combs and two allpasses. With `wrap` the buffer is a loop and the
// tail of its end flows into its start.
Buf Room(const Buf& in, double wet, double size = 1.0, bool wrap = false) {
    const std::array<double, 4> combMs = {29.7, 37.1, 41.1, 43.7};
    const std::array<double, 2> apMs = {5.0, 1.7};
    size_t tail = wrap ? 0 : Samples(1.2 * size);
    size_t n = in.size();
    size_t passes = wrap ? 3 : 1;  // a loop runs until the reverb is settled, the last pass is kept
    Buf out(n + tail, 0.f);
    std::vector<std::vector<double>> comb(4), ap(2);
    std::array<size_t, 4> ci{};
    std::array<size_t, 2> ai{};
    std::array<double, 4> lp{};
    for (int k = 0; k < 4; ++k) comb[k].assign(std::max<size_t>(1, Samples(combMs[k] * size / 1000.0)), 0.0);
    for (int k = 0; k < 2; ++k) ap[k].assign(std::max<size_t>(1, Samples(apMs[k] / 1000.0)), 0.0);
    const double fb = 0.80, damp = 0.35;
    for (size_t p = 0; p < passes; ++p) {
        for (size_t i = 0; i < n + tail; ++i) {
            double x = i < n ? in[i] : 0.0;
            double s = 0;
            for (int k = 0; k < 4; ++k) {
                double y = comb[k][ci[k]];
                lp[k] = y * (1 - damp) + lp[k] * damp;
                comb[k][ci[k]] = x + lp[k] * fb;
                ci[k] = (ci[k] + 1) % comb[k].size();
                s += y;
            }
            s *= 0.25;
            for (int k = 0; k < 2; ++k) {
                double d = ap[k][ai[k]];
                double v = s + d * 0.6;
                ap[k][ai[k]] = v;
                ai[k] = (ai[k] + 1) % ap[k].size();
                s = d - v * 0.6;
            }
            if (p + 1 == passes) out[i] = static_cast<float>(x + s * wet);
        }
    }
    return out;
}

double Peak(const Buf& b) {
    double p = 0;
    for (float v : b) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}
void Normalise(Buf& b, double peakDb) {
    double p = Peak(b);
    if (p <= 0) return;
    double g = Db(peakDb) / p;
    for (float& v : b) v = static_cast<float>(v * g);
}
// Removes any offset (a gentle high-pass near 5 Hz) from a one-shot clip.
void RemoveOffset(Buf& b) {
    double x1 = 0, y1 = 0;
    const double r = 1.0 - TAU * 5.0 / SR;
    for (float& v : b) {
        double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = static_cast<float>(y);
    }
}
// Trims trailing near-silence and gives the clip short cosine fades at both ends.
void FinishShot(Buf& b, double peakDb) {
    RemoveOffset(b);
    Normalise(b, peakDb);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < 6e-4) --end;  // about -60 dB under the peak
    b.resize(std::max<size_t>(end + Samples(0.01), Samples(0.05)), 0.f);
    size_t fin = std::min(b.size() / 4, Samples(0.003)), fout = std::min(b.size() / 3, Samples(0.02));
    for (size_t i = 0; i < fin; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * i / fin));
    b.insert(b.begin(), Samples(0.003), 0.f);  // a breath of silence keeps the encoder's onset clean
    for (size_t i = 0; i < fout; ++i) b[b.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * i / fout));
}
// A loop keeps its length: only the offset is taken out and the level set.
void FinishLoop(Buf& b, double peakDb) {
    double mean = 0;
    for (float v : b) mean += v;
    mean /= std::max<size_t>(1, b.size());
    for (float& v : b) v = static_cast<float>(v - mean);
    Normalise(b, peakDb);
}

// ================================================================================================
// [instruments]
// ================================================================================================

// A tone with a moving frequency and amplitude.
template <class F, class A, class W>
Buf Tone(double len, F freq, A amp, W wave) {
    Buf b(Samples(len));
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / SR;
        b[i] = static_cast<float>(amp(t) * wave(ph));
        ph += freq(t) / SR;
        ph -= std::floor(ph);
    }
    return b;
}

// A frequency-modulated bell: bright at the strike, mellow as it rings.
Buf Bell(double f, double len, double ratio = 3.5, double index = 2.2, double tau = 0.35) {
    Buf b(Samples(len));
    index *= std::clamp(900.0 / f, 0.15, 1.0);  // high bells ring purer, so sparkles never hiss
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / SR;
        double idx = index * std::exp(-t / (tau * 0.5));
        double y = std::sin(TAU * f * t + idx * std::sin(TAU * f * ratio * t));
        b[i] = static_cast<float>(y * Perc(t, 0.002, tau) * std::min(1.0, (len - t) / 0.02));
    }
    return b;
}

// A soft electric piano: a sine with a little modulation and a faint metallic tine.
Buf EPiano(double f, double len) {
    Buf b(Samples(len + 0.4));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / SR;
        double idx = 1.1 * std::exp(-t / 0.25);
        double body = std::sin(TAU * f * t + idx * std::sin(TAU * f * t));
        double tine = 0.08 * std::sin(TAU * f * 7.0 * t) * std::exp(-t / 0.05);
        double env = Perc(t, 0.004, 0.9) * (t > len ? std::exp(-(t - len) / 0.08) : 1.0);
        b[i] = static_cast<float>((body + tine) * env);
    }
    return b;
}

// A wooden mallet: a sine and its fourth partial, the partial dying first.
Buf Mallet(double f, double len) {
    Buf b(Samples(len + 0.3));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / SR;
        double y =
            std::sin(TAU * f * t) * Perc(t, 0.002, 0.35) + 0.25 * std::sin(TAU * f * 4.0 * t) * Perc(t, 0.001, 0.04);
        b[i] = static_cast<float>(y * (t > len ? std::exp(-(t - len) / 0.05) : 1.0));
    }
    return b;
}

// A plucked string (a short noise burst recirculating through a damped delay line).
Buf Pluck(double f, double len, uint64_t seed, double damping = 0.996) {
    Rng rng(seed);
    size_t period = std::max<size_t>(2, static_cast<size_t>(SR / f + 0.5));
    std::vector<double> line(period);
    double prev = 0;
    for (double& v : line) {  // softened excitation: no scratchy top
        double x = rng.Bip();
        prev = prev * 0.5 + x * 0.5;
        v = prev;
    }
    Buf b(Samples(len));
    size_t idx = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        size_t next = (idx + 1) % period;
        double y = line[idx];
        line[idx] = damping * 0.5 * (line[idx] + line[next]);
        idx = next;
        b[i] = static_cast<float>(y);
    }
    return b;
}

// A round bass: sine and a little triangle.
Buf Bass(double f, double len) {
    return Tone(
        len + 0.06, [f](double) { return f; }, [len](double t) { return Adsr(t, len + 0.06, 0.006, 0.25, 0.7, 0.06); },
        [](double ph) { return 0.8 * Sine(ph) + 0.25 * Tri(ph); });
}

// A soft pulse synth note, rounded and filtered.
Buf Pulse(double f, double len, double cutoff) {
    Buf raw = Tone(
        len + 0.05, [f](double) { return f; }, [len](double t) { return Adsr(t, len + 0.05, 0.004, 0.08, 0.45, 0.05); },
        [](double ph) { return SoftSquare(ph, 2.5); });
    return Filter(raw, Biquad::LP, cutoff, 0.8);
}

// Drums, all soft.
Buf Kick(double gain = 1.0) {
    return Tone(
        0.32, [](double t) { return 45.0 + 110.0 * std::exp(-t / 0.035); },
        [gain](double t) { return gain * Perc(t, 0.002, 0.09); }, Sine);
}
Buf NoiseBurst(double len, uint64_t seed, Biquad::Kind kind, double freq, double q, double tau) {
    Rng rng(seed);
    Buf n(Samples(len));
    for (size_t i = 0; i < n.size(); ++i)
        n[i] = static_cast<float>(rng.Bip() * Perc(static_cast<double>(i) / SR, 0.001, tau));
    return Filter(n, kind, freq, q);
}
Buf Shaker(uint64_t seed) { return NoiseBurst(0.06, seed, Biquad::BP, 7000, 1.2, 0.012); }
Buf Snap(uint64_t seed) {
    Buf b = NoiseBurst(0.18, seed, Biquad::BP, 1700, 1.4, 0.035);
    Add(b,
        Tone(
            0.08, [](double t) { return 380.0 - 800.0 * t; }, [](double t) { return 0.3 * Perc(t, 0.001, 0.02); },
            Sine),
        0);
    return b;
}
// A light wooden tick.
Buf Tick(double f, double gain, uint64_t seed) {
    Buf b = Tone(
        0.05, [f](double) { return f; }, [gain](double t) { return gain * Perc(t, 0.0005, 0.008); }, Sine);
    Add(b, NoiseBurst(0.03, seed, Biquad::BP, f * 2.0, 2.0, 0.004), 0, gain * 0.25);
    return b;
}

// ---- the formant voice ------------------------------------------------------------------------

struct Vowel {
    double f1, f2, f3;  // formant frequencies
    double g1, g2, g3;  // their gains
};
// Vowels of a small, bright voice (a child's formants); a larger voice scales them down.
const Vowel V_U{370, 950, 2700, 1.0, 0.45, 0.15};   // "oo"
const Vowel V_O{520, 980, 2750, 1.0, 0.55, 0.2};    // "oh"
const Vowel V_A{900, 1450, 2900, 1.0, 0.6, 0.25};   // "ah"
const Vowel V_E{520, 2250, 3000, 1.0, 0.45, 0.3};   // "eh"
const Vowel V_I{330, 2700, 3400, 1.0, 0.35, 0.3};   // "ee"
const Vowel V_UH{650, 1250, 2800, 1.0, 0.5, 0.2};   // "uh"
const Vowel V_M{280, 1300, 2600, 1.0, 0.06, 0.03};  // a closed-mouth hum

Vowel Mix(const Vowel& a, const Vowel& b, double x) {
    x = std::clamp(x, 0.0, 1.0);
    return {Lerp(a.f1, b.f1, x), Lerp(a.f2, b.f2, x), Lerp(a.f3, b.f3, x),
            Lerp(a.g1, b.g1, x), Lerp(a.g2, b.g2, x), Lerp(a.g3, b.g3, x)};
}

struct VoiceSpec {
    double len = 0.4;
    std::function<double(double)> pitch;   // f0 in Hz over time
    std::function<Vowel(double)> vowel;    // mouth shape over time
    std::function<double(double)> amp;     // loudness over time
    std::function<double(double)> breath;  // breath noise over time (0..1)
    double formantScale = 1.0;             // below 1: a bigger creature
    double vibratoHz = 5.5, vibratoCents = 25;
    double roughHz = 0, roughDepth = 0;  // a growl: fast wobble of the loudness
    uint64_t seed = 1;
};

// Voiced sound: a band-limited glottal buzz (harmonics falling off) through three formant
// resonators that follow the mouth shape; breath noise goes through the same resonators.
Buf Voice(const VoiceSpec& v) {
    Rng rng(v.seed);
    Buf out(Samples(v.len));
    std::array<Biquad, 3> fv, fn;
    double ph = 0, jitter = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SR;
        if (i % 32 == 0) {
            Vowel w = v.vowel(t);
            const double fs[3] = {w.f1 * v.formantScale, w.f2 * v.formantScale, w.f3 * v.formantScale};
            // A high voice has few harmonics: wide formants keep its loudness even while the
            // pitch slides past them.
            const double f0 = v.pitch(t);
            const double bw[3] = {std::max(90.0, 0.7 * f0), std::max(120.0, 0.8 * f0), std::max(180.0, 0.9 * f0)};
            for (int k = 0; k < 3; ++k) {
                fv[k].Set(Biquad::BP, fs[k], fs[k] / bw[k]);
                fn[k].Set(Biquad::BP, fs[k], fs[k] / bw[k]);
            }
        }
        jitter = jitter * 0.999 + rng.Bip() * 0.001;
        double f0 =
            v.pitch(t) * std::pow(2.0, (v.vibratoCents / 1200.0) * std::sin(TAU * v.vibratoHz * t) + jitter * 0.02);
        ph += f0 / SR;
        ph -= std::floor(ph);
        double buzz = 0;
        int harmonics = std::min(40, static_cast<int>(5500.0 / f0));
        for (int h = 1; h <= harmonics; ++h) buzz += std::sin(TAU * ph * h) / std::pow(h, 1.1);
        buzz *= 0.5;
        double noise = rng.Bip() * (v.breath ? v.breath(t) : 0.0);
        Vowel w = v.vowel(t);
        const double g[3] = {w.g1, w.g2, w.g3};
        double y = 0;
        for (int k = 0; k < 3; ++k) y += g[k] * (fv[k].Run(buzz) + 1.6 * fn[k].Run(noise));
        double rough = v.roughDepth > 0 ? 1.0 - v.roughDepth * (0.5 + 0.5 * std::sin(TAU * v.roughHz * t)) : 1.0;
        out[i] = static_cast<float>(y * v.amp(t) * rough);
    }
    return out;
}

// ================================================================================================
// [effects]
// ================================================================================================

// Soft clicks and ticks --------------------------------------------------------------------------

Buf BtnClick() {
    Buf b = Tone(
        0.07, [](double t) { return Glide(1500, 900, t, 0.03); }, [](double t) { return Perc(t, 0.001, 0.012); }, Sine);
    Add(b,
        Tone(
            0.06, [](double) { return 2400.0; }, [](double t) { return 0.25 * Perc(t, 0.0005, 0.006); }, Sine),
        0.0);
    return Room(b, 0.12, 0.5);
}

Buf BtnSpinClick() {
    Buf b = Tick(1900, 1.0, 11);
    Add(b, Tick(2500, 0.8, 12), 0.045);
    return Room(b, 0.12, 0.5);
}

Buf TimerTick() { return Room(Tick(1300, 1.0, 21), 0.1, 0.4); }

Buf CoinReward() {
    Buf b = Bell(MidiHz(96), 0.18, 2.0, 0.8, 0.06);
    Add(b, Bell(MidiHz(103), 0.14, 2.0, 0.6, 0.05), 0.03, 0.5);
    return b;
}

// Whooshes and swoops ------------------------------------------------------------------------------

Buf Whoosh(double len, double f0, double f1, uint64_t seed) {
    Rng rng(seed);
    Buf n(Samples(len));
    for (float& s : n) s = static_cast<float>(rng.Bip());
    Buf b = Filter(
        n, Biquad::BP, [=](double t) { return Glide(f0, f1, t, len); }, 1.8);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(Hump(static_cast<double>(i) / SR, len));
    return b;
}

Buf CurtainSlide() {
    Buf b = Whoosh(0.75, 350, 1600, 31);
    Add(b, Whoosh(0.75, 500, 2300, 32), 0.0, 0.5);
    return Room(b, 0.15);
}

Buf PsychoMovement() {
    Buf b = Tone(
        0.35, [](double t) { return Glide(600, 1100, t, 0.35) * (1 + 0.03 * std::sin(TAU * 18 * t)); },
        [](double t) { return 0.6 * Hump(t, 0.35); }, Sine);
    Add(b, Whoosh(0.35, 900, 2600, 41), 0, 0.6);
    return Room(b, 0.2);
}

// Sparkles, chimes and fanfares ------------------------------------------------------------------

// Quick bell notes in a row, with a sparkle of very high bells after them.
Buf Arpeggio(const std::vector<double>& notes, double step, double ring, double sparkle, uint64_t seed) {
    Buf b;
    for (size_t i = 0; i < notes.size(); ++i) Add(b, Bell(MidiHz(notes[i]), ring, 2.0, 1.8, ring * 0.4), i * step, 1.0);
    Rng rng(seed);
    for (int k = 0; sparkle > 0 && k < 6; ++k)
        Add(b, Bell(MidiHz(91 + 9 * rng.Uni()), 0.25, 2.0, 1.0, 0.06), notes.size() * step * 0.5 + k * 0.05,
            sparkle * rng.Range(0.4, 1.0));
    return b;
}

Buf CollectableStar() { return Room(Arpeggio({84, 88, 91, 96}, 0.05, 0.5, 0.25, 51), 0.25); }
Buf CollectableCoin() {
    Buf b = Bell(MidiHz(83), 0.1, 2.0, 0.7, 0.08);
    Add(b, Bell(MidiHz(88), 0.45, 2.0, 0.7, 0.18), 0.08);
    return Room(b, 0.2);
}
Buf CollectableMemento() {
    // A camera's soft shutter, then a warm little chord of bells.
    Buf b = Tick(900, 0.9, 61);
    Add(b, Tick(700, 0.7, 62), 0.06);
    Add(b, Arpeggio({84, 88, 91}, 0.06, 0.7, 0.15, 63), 0.14, 0.8);
    return Room(b, 0.25);
}
Buf Zap(double len, double f0, double f1, uint64_t seed) {
    // An electric zip: a rounded square sweeping in pitch, filtered so it buzzes but never rasps.
    Buf raw = Tone(
        len, [=](double t) { return Glide(f0, f1, t, len); }, [len](double t) { return Perc(t, 0.002, len * 0.35); },
        [](double ph) { return SoftSquare(ph, 3.0); });
    Buf b = Filter(
        raw, Biquad::LP, [=](double t) { return Glide(4000, 1200, t, len); }, 0.9);
    Add(b, NoiseBurst(len * 0.5, seed, Biquad::BP, 3000, 1.5, len * 0.1), 0, 0.15);
    return b;
}
Buf CollectableVoltage() {
    Buf b = Zap(0.18, 400, 1600, 71);
    Add(b, Arpeggio({86, 93}, 0.07, 0.5, 0.15, 72), 0.1, 0.9);
    return Room(b, 0.2);
}
Buf CollectableStarEntry() {
    Buf b;
    Rng rng(81);
    for (int k = 0; k < 12; ++k)
        Add(b, Bell(MidiHz(86 + 14 * rng.Uni()), 0.3, 4.0, 1.2, 0.08), k * 0.055,
            rng.Range(0.4, 0.9) * Hump(k * 0.055 + 0.03, 0.75));
    Add(b, Whoosh(0.7, 1200, 3500, 82), 0, 0.3);
    return Room(b, 0.3);
}
Buf GameWon() {
    Buf b = Arpeggio({72, 76, 79, 84}, 0.09, 0.5, 0, 91);
    // The final chord, held, with a sparkle on top.
    for (double n : {72.0, 76.0, 79.0, 84.0, 88.0}) Add(b, Bell(MidiHz(n), 1.3, 2.0, 1.0, 0.5), 0.38, 0.45);
    for (double n : {48.0, 60.0}) Add(b, EPiano(MidiHz(n), 1.0), 0.38, 0.5);
    Add(b, Arpeggio({91, 96, 100, 103}, 0.04, 0.3, 0.3, 92), 0.55, 0.35);
    return Room(b, 0.3, 1.3);
}
Buf WinTrophy() {
    Buf b;
    for (double n : {67.0, 71.0, 74.0, 79.0}) Add(b, Bell(MidiHz(n), 0.25, 2.0, 1.4, 0.1), 0.0, 0.4);
    for (double n : {72.0, 76.0, 79.0, 84.0}) Add(b, Bell(MidiHz(n), 1.1, 2.0, 1.4, 0.45), 0.16, 0.45);
    Add(b, EPiano(MidiHz(48), 0.9), 0.16, 0.6);
    Add(b, Arpeggio({91, 96, 100}, 0.05, 0.4, 0.3, 101), 0.3, 0.4);
    return Room(b, 0.3, 1.3);
}
Buf LevelUnlock() { return Room(Arpeggio({79, 84, 88, 91, 96}, 0.07, 0.6, 0.2, 111), 0.25); }
Buf LocationUnlock() {
    Buf b = Arpeggio({72, 79, 84, 88, 91}, 0.08, 0.7, 0, 121);
    for (double n : {60.0, 67.0, 72.0, 76.0}) Add(b, EPiano(MidiHz(n), 1.2), 0.42, 0.35);
    Add(b, Whoosh(1.2, 1000, 3800, 122), 0.3, 0.25);
    Add(b, Arpeggio({91, 96, 100, 103, 100, 103}, 0.06, 0.35, 0.3, 123), 0.5, 0.35);
    return Room(b, 0.35, 1.4);
}
Buf LevelEntry() {
    Buf b = Whoosh(0.5, 400, 2000, 131);
    Add(b, Arpeggio({84, 91}, 0.08, 0.6, 0.1, 132), 0.3, 0.8);
    return Room(b, 0.25);
}
Buf PopupWindow() {
    // A round bloop: a quick upward glide with a bubble's overtone.
    Buf b = Tone(
        0.2, [](double t) { return Glide(380, 820, t, 0.09); }, [](double t) { return Perc(t, 0.003, 0.06); }, Sine);
    Add(b,
        Tone(
            0.12, [](double t) { return Glide(760, 1640, t, 0.09); },
            [](double t) { return 0.2 * Perc(t, 0.003, 0.03); }, Sine),
        0);
    return Room(b, 0.15, 0.6);
}

// The wheel: a ratchet clicking fast, then slowing as the wheel does.
Buf SpinWheel() {
    Buf b;
    double t = 0;
    Rng rng(141);
    const double total = 6.6;
    while (t < total) {
        Add(b, Tick(rng.Range(1500, 1700), 0.8, rng.Next()), t);
        double slow = std::clamp((t - 2.0) / (total - 2.0), 0.0, 1.0);
        double rate = Lerp(15.0, 3.0, slow);
        t += 1.0 / rate;
    }
    b.resize(Samples(total + 0.2), 0.f);
    return Room(b, 0.12, 0.6);
}
Buf SpinWheelCoin() {
    Buf b = CollectableCoin();
    Add(b, Bell(MidiHz(95), 0.5, 2.0, 0.7, 0.18), 0.22, 0.7);
    return b;
}
Buf SpinWheelVoltage() {
    Buf b = Zap(0.25, 300, 1400, 151);
    Add(b, Arpeggio({79, 86, 91, 98}, 0.06, 0.5, 0.2, 152), 0.15, 0.9);
    return Room(b, 0.25);
}
Buf SpinWheelEntry() {
    Buf b = Whoosh(0.6, 300, 2500, 161);
    Add(b, Arpeggio({84, 88, 91, 96}, 0.05, 0.5, 0.2, 162), 0.35, 0.7);
    return Room(b, 0.25);
}
Buf SpinWheelNoReward() {
    // A gentle "aww": two falling, wobbling notes.
    Buf b;
    auto note = [](double from, double to, double len) {
        return Tone(
            len, [=](double t) { return Glide(from, to, t, len) * (1 + 0.012 * std::sin(TAU * 6 * t)); },
            [len](double t) { return Adsr(t, len, 0.02, 0.2, 0.6, 0.12); },
            [](double ph) { return SoftSquare(ph, 1.2); });
    };
    Add(b, note(MidiHz(67), MidiHz(66), 0.25), 0);
    Add(b, note(MidiHz(64), MidiHz(61.5), 0.55), 0.27);
    return Room(Filter(b, Biquad::LP, 2200, 0.7), 0.25);
}

// Batteries, charger and string ------------------------------------------------------------------

Buf BatteryTap() {
    Buf b = Zap(0.14, 1500, 450, 171);
    Add(b,
        Tone(
            0.1, [](double t) { return Glide(900, 1500, t, 0.05); },
            [](double t) { return 0.35 * Perc(t, 0.001, 0.03); }, Sine),
        0.01);
    return Room(b, 0.15, 0.6);
}
Buf BatteryDie() {
    // Power going down: a wobbling slide to a low hum.
    Buf raw = Tone(
        0.6, [](double t) { return Glide(620, 140, t, 0.55) * (1 + 0.03 * std::sin(TAU * 14 * t)); },
        [](double t) { return Adsr(t, 0.6, 0.005, 0.4, 0.7, 0.2); }, [](double ph) { return SoftSquare(ph, 1.8); });
    return Room(Filter(raw, Biquad::LP, 1800, 0.8), 0.2);
}
Buf BatteryRevive() {
    Buf raw = Tone(
        0.45, [](double t) { return Glide(180, 900, t, 0.45); },
        [](double t) { return 0.8 * Adsr(t, 0.45, 0.02, 0.5, 0.8, 0.05); },
        [](double ph) { return SoftSquare(ph, 1.8); });
    Buf b = Filter(
        raw, Biquad::LP, [](double t) { return Glide(800, 3500, t, 0.45); }, 0.9);
    Add(b, Arpeggio({84, 91, 96}, 0.06, 0.5, 0.15, 181), 0.4, 0.8);
    return Room(b, 0.2);
}
// The charger's hum: a seamless two-second loop of a soft buzz with a slow shimmer and sparks.
Buf ChargerLoop() {
    const double len = 2.0;  // every frequency below is a whole number of cycles in it
    Buf b = Tone(
        len, [](double) { return 110.0; }, [](double t) { return 0.5 * (0.8 + 0.2 * std::sin(TAU * 4.0 * t)); },
        [](double ph) { return SoftSquare(ph, 1.5) + 0.3 * std::sin(TAU * 2 * ph) + 0.2 * std::sin(TAU * 3 * ph); });
    Buf loop = FilterLoop(b, Biquad::LP, 1400, 0.7);
    Buf high = Tone(
        len, [](double) { return 880.0; }, [](double t) { return 0.06 * (0.5 + 0.5 * std::sin(TAU * 1.5 * t)); }, Sine);
    for (size_t i = 0; i < loop.size(); ++i) loop[i] += high[i];
    Rng rng(191);
    for (int k = 0; k < 10; ++k) AddWrap(loop, Tick(rng.Range(2500, 4000), 0.08, rng.Next()), rng.Range(0, len));
    return Room(loop, 0.1, 0.5, true);
}
// The overstretched string: a low, trembling twang that loops without a seam.
Buf CableLoop() {
    const double len = 1.0;
    Buf b = Tone(
        len, [](double t) { return 92.0 + 2.0 * std::sin(TAU * 3.0 * t); },
        [](double t) { return 0.6 * (0.65 + 0.35 * std::sin(TAU * 12.0 * t)); },
        [](double ph) {
            return std::sin(TAU * ph) + 0.45 * std::sin(TAU * 2 * ph) + 0.25 * std::sin(TAU * 3 * ph) +
                   0.1 * std::sin(TAU * 5 * ph);
        });
    Buf hum = Tone(
        len, [](double) { return 276.0; }, [](double t) { return 0.08 * (0.5 + 0.5 * std::sin(TAU * 6.0 * t)); }, Sine);
    for (size_t i = 0; i < b.size(); ++i) b[i] += hum[i];
    return Room(b, 0.08, 0.5, true);
}
Buf CableBreak() {
    // A twang that snaps: a plucked string bending down, a soft pop, and a fizz.
    Buf s = Pluck(196, 0.6, 201, 0.994);
    Buf bend(s.size());
    double pos = 0;
    for (size_t i = 0; i < bend.size(); ++i) {  // read the string slower and slower: the pitch falls
        double t = static_cast<double>(i) / SR;
        pos += 1.0 - 0.5 * std::min(1.0, t / 0.5);
        size_t j = static_cast<size_t>(pos);
        bend[i] = j + 1 < s.size() ? static_cast<float>(s[j] * Perc(t, 0.001, 0.18)) : 0.f;
    }
    Buf b = Filter(bend, Biquad::LP, 3000, 0.7);
    Add(b,
        Tone(
            0.15, [](double t) { return Glide(300, 80, t, 0.1); }, [](double t) { return 0.8 * Perc(t, 0.001, 0.04); },
            Sine),
        0);
    Add(b, NoiseBurst(0.25, 202, Biquad::BP, 2500, 1.0, 0.05), 0.01, 0.25);
    return Room(b, 0.2);
}
Buf NodeDisconnect() {
    // A bead lets go: a bright plink with a rising bloop under it.
    Buf b = Filter(Pluck(MidiHz(86), 0.35, 211, 0.993), Biquad::LP, 5000, 0.7);
    Add(b,
        Tone(
            0.12, [](double t) { return Glide(500, 1100, t, 0.08); },
            [](double t) { return 0.5 * Perc(t, 0.002, 0.03); }, Sine),
        0);
    return Room(b, 0.2, 0.7);
}

// Board elements -----------------------------------------------------------------------------------

Buf ConductorTeleport() {
    Buf b = Tone(
        0.4, [](double t) { return Glide(300, 1500, t, 0.3) * (1 + 0.04 * std::sin(TAU * 25 * t)); },
        [](double t) { return 0.7 * Hump(t, 0.4); }, [](double ph) { return Sine(ph) + 0.2 * Sine(2 * ph); });
    Add(b, Arpeggio({86, 91, 98}, 0.04, 0.3, 0.2, 221), 0.2, 0.5);
    return Room(b, 0.25);
}
Buf SemiconductorSuction() {
    Buf b = Tone(
        0.38, [](double t) { return Glide(900, 180, t, 0.35); }, [](double t) { return 0.6 * Hump(t, 0.38); },
        [](double ph) { return Sine(ph) + 0.15 * Sine(3 * ph); });
    Add(b, Whoosh(0.38, 2400, 400, 231), 0, 0.6);
    Add(b,
        Tone(
            0.08, [](double t) { return Glide(300, 700, t, 0.05); },
            [](double t) { return 0.4 * Perc(t, 0.002, 0.02); }, Sine),
        0.34);
    return Room(b, 0.2);
}
Buf LoneChargeAttract() {
    return Room(Tone(
                    0.45, [](double t) { return Glide(280, 620, t, 0.4) * (1 + 0.05 * std::sin(TAU * 9 * t)); },
                    [](double t) { return Adsr(t, 0.45, 0.02, 0.3, 0.7, 0.12); },
                    [](double ph) { return Sine(ph) + 0.3 * Tri(2 * ph); }),
                0.2);
}
Buf LoneChargeRepel() {
    // A springy "boing" pushing away.
    return Room(
        Tone(
            0.45,
            [](double t) {
                return Glide(650, 260, t, 0.3) * (1 + 0.08 * std::exp(-t / 0.15) * std::sin(TAU * 16 * t));
            },
            [](double t) { return Perc(t, 0.003, 0.15); }, [](double ph) { return Sine(ph) + 0.3 * Tri(2 * ph); }),
        0.2);
}
Buf CageOpen() {
    // A little latch clicks, then a bright chime rises.
    Buf b = Tick(1100, 1.0, 241);
    Add(b, Tick(800, 0.9, 242), 0.07);
    Add(b, Bell(MidiHz(79), 0.5, 1.41, 2.0, 0.15), 0.12, 0.4);  // a metal ring
    Add(b, Arpeggio({84, 88, 91, 96}, 0.05, 0.45, 0.15, 243), 0.18, 0.8);
    return Room(b, 0.25);
}
Buf BalloonBurst() {
    Buf b = NoiseBurst(0.2, 251, Biquad::LP, 1800, 0.7, 0.03);
    Add(b,
        Tone(
            0.12, [](double t) { return Glide(220, 70, t, 0.1); }, [](double t) { return Perc(t, 0.001, 0.03); }, Sine),
        0, 0.8);
    return Room(b, 0.2);
}
Buf ChargeExplode() {
    // A round "poof": a low thump, a soft cloud of filtered noise and a fizz of sparks.
    Buf b = Tone(
        0.7, [](double t) { return Glide(140, 38, t, 0.4); }, [](double t) { return Perc(t, 0.003, 0.18); }, Sine);
    Buf cloud = NoiseBurst(0.9, 261, Biquad::LP, 900, 0.7, 0.2);
    Add(b,
        Filter(
            cloud, Biquad::LP, [](double t) { return Glide(1500, 300, t, 0.8); }, 0.7),
        0, 1.4);
    Rng rng(262);
    for (int k = 0; k < 8; ++k) Add(b, Bell(MidiHz(rng.Range(84, 96)), 0.2, 2.0, 1.0, 0.05), 0.05 + k * 0.06, 0.12);
    return Room(b, 0.25, 1.2);
}
Buf InsulatorKill() {
    Buf b = Zap(0.35, 1800, 120, 271);
    Add(b,
        Tone(
            0.4, [](double t) { return Glide(160, 50, t, 0.3); }, [](double t) { return 0.9 * Perc(t, 0.003, 0.1); },
            Sine),
        0.05);
    return Room(b, 0.2);
}
Buf TimeUp() {
    // "Uh-oh": two soft falling notes.
    Buf b;
    auto note = [](double f, double len) {
        Buf raw = Tone(
            len, [f](double t) { return f * (1 + 0.01 * std::sin(TAU * 5 * t)); },
            [len](double t) { return Adsr(t, len, 0.01, 0.15, 0.6, 0.1); },
            [](double ph) { return SoftSquare(ph, 1.6); });
        return Filter(raw, Biquad::LP, 2400, 0.7);
    };
    Add(b, note(MidiHz(76), 0.22), 0);
    Add(b, note(MidiHz(69), 0.5), 0.26);
    return Room(b, 0.25);
}

// ================================================================================================
// [voices]
// ================================================================================================

// Breath at the start of an "h".
std::function<double(double)> BreathAtStart(double len, double level) {
    return [=](double t) { return t < len ? level * (1 - t / len) : 0.0; };
}
std::function<double(double)> NoBreath() {
    return [](double) { return 0.0; };
}

// The charges' voices. `f` is the voice's pitch and `scale` its formant scale: a higher, smaller
// voice for the red charge, a lower, slightly larger one for the blue charge.
Buf VoiceHm(double f, double scale, uint64_t seed) {
    // "hm!": a breath, then a short hum that jumps up.
    VoiceSpec v;
    v.len = 0.32;
    v.pitch = [f](double t) { return f * (t < 0.12 ? 1.0 : Glide(1.0, 1.35, t - 0.12, 0.08)); };
    v.vowel = [](double t) { return Mix(V_UH, V_M, t / 0.06); };
    v.amp = [](double t) { return Adsr(t, 0.32, 0.03, 0.2, 0.8, 0.09) * (t < 0.12 ? 0.8 : 1.0); };
    v.breath = BreathAtStart(0.05, 0.5);
    v.formantScale = scale;
    v.vibratoCents = 10;
    v.seed = seed;
    return Voice(v);
}
Buf VoiceOoh(double f, double scale, uint64_t seed) {
    // "ooh": a curious, rising and falling "oo".
    VoiceSpec v;
    v.len = 0.55;
    v.pitch = [f](double t) { return t < 0.25 ? Glide(f, f * 1.4, t, 0.25) : Glide(f * 1.4, f * 1.1, t - 0.25, 0.3); };
    v.vowel = [](double t) { return Mix(V_O, V_U, t / 0.15); };
    v.amp = [](double t) { return Adsr(t, 0.55, 0.05, 0.3, 0.85, 0.2); };
    v.breath = NoBreath();
    v.formantScale = scale;
    v.vibratoHz = 6.0;
    v.vibratoCents = 30;
    v.seed = seed;
    return Voice(v);
}
Buf VoiceYay(double f, double scale, uint64_t seed) {
    // "yay!": a glide from "ee" through "eh" and back up, the pitch leaping with joy.
    VoiceSpec v;
    v.len = 0.45;
    v.pitch = [f](double t) { return Glide(f, f * 1.5, t, 0.18); };
    v.vowel = [](double t) { return t < 0.12 ? Mix(V_I, V_E, t / 0.12) : Mix(V_E, V_I, (t - 0.22) / 0.2); };
    v.amp = [](double t) { return Adsr(t, 0.45, 0.03, 0.25, 0.85, 0.15); };
    v.breath = NoBreath();
    v.formantScale = scale;
    v.vibratoHz = 6.5;
    v.vibratoCents = 25;
    v.seed = seed;
    return Voice(v);
}
Buf VoiceHey(double f, double scale, uint64_t seed) {
    // "hey!": a breath, then "eh" closing to "ee", rising.
    VoiceSpec v;
    v.len = 0.4;
    v.pitch = [f](double t) { return Glide(f, f * 1.45, t, 0.2); };
    v.vowel = [](double t) { return t < 0.05 ? V_E : Mix(V_E, V_I, (t - 0.18) / 0.15); };
    v.amp = [](double t) { return Adsr(t, 0.4, 0.04, 0.25, 0.85, 0.13); };
    v.breath = BreathAtStart(0.06, 0.6);
    v.formantScale = scale;
    v.vibratoCents = 20;
    v.seed = seed;
    return Voice(v);
}

// The insulators: bigger, lower, grumpier creatures (formants scaled down).
Buf InsulatorSurprise() {
    VoiceSpec v;
    v.len = 0.5;
    v.pitch = [](double t) { return Glide(150, 290, t, 0.3); };
    v.vowel = [](double t) { return Mix(V_O, V_A, t / 0.3); };
    v.amp = [](double t) { return Adsr(t, 0.5, 0.02, 0.3, 0.8, 0.18); };
    v.breath = BreathAtStart(0.05, 0.5);
    v.formantScale = 0.82;
    v.vibratoCents = 15;
    v.seed = 301;
    return Room(Voice(v), 0.2);
}
Buf InsulatorAngry() {
    VoiceSpec v;
    v.len = 0.75;
    v.pitch = [](double t) { return 105.0 + 12.0 * std::sin(TAU * 2.0 * t); };
    v.vowel = [](double t) { return Mix(V_UH, V_O, t / 0.75); };
    v.amp = [](double t) { return Adsr(t, 0.75, 0.05, 0.3, 0.9, 0.2); };
    v.breath = [](double) { return 0.08; };
    v.formantScale = 0.8;
    v.vibratoCents = 10;
    v.roughHz = 28;
    v.roughDepth = 0.6;
    v.seed = 302;
    return Room(Voice(v), 0.15);
}
Buf InsulatorLaugh() {
    Buf b;
    const double pitches[4] = {230, 215, 200, 180};
    for (int k = 0; k < 4; ++k) {
        VoiceSpec v;
        v.len = 0.13;
        double p = pitches[k];
        v.pitch = [p](double t) { return Glide(p * 1.1, p, t, 0.1); };
        v.vowel = [](double) { return V_E; };
        v.amp = [](double t) { return Adsr(t, 0.13, 0.015, 0.06, 0.6, 0.05); };
        v.breath = BreathAtStart(0.04, 0.7);
        v.formantScale = 0.85;
        v.vibratoCents = 0;
        v.seed = 310 + k;
        Add(b, Voice(v), k * 0.17, 1.0 - 0.12 * k);
    }
    return Room(b, 0.2);
}

// ================================================================================================
// [music]
// ================================================================================================

struct Note {
    double pitch;  // MIDI
    double beat;   // start within the bar
    double len;    // in beats
};
using Bar = std::vector<Note>;

// The menu tune: a calm, sunny loop in F major, 16 bars.
Buf MusicMenu() {
    const double bpm = 108, beat = 60.0 / bpm;
    const int bars = 16;
    const double barLen = 4 * beat;
    Buf loop(Samples(bars * barLen), 0.f);

    // chord voicings and bass roots per bar
    const std::vector<std::vector<double>> F = {{57, 60, 65}, {41}}, Dm = {{57, 62, 65}, {38}},
                                           Bb = {{58, 62, 65}, {46}}, C = {{55, 60, 64}, {48}},
                                           Am = {{57, 60, 64}, {45}};
    const std::vector<const std::vector<std::vector<double>>*> chords = {&F,  &Dm, &Bb, &C, &F,  &Am, &Bb, &C,
                                                                         &Dm, &Bb, &F,  &C, &Bb, &C,  &Dm, &C};
    const std::vector<Bar> melody = {
        {{69, 0, 1}, {72, 1, 1}, {77, 2, 1.5}, {76, 3.5, 0.5}},
        {{74, 0, 1.5}, {72, 1.5, 0.5}, {69, 2, 2}},
        {{70, 0, 1}, {74, 1, 1}, {77, 2, 1}, {74, 3, 1}},
        {{72, 0, 1.5}, {76, 1.5, 0.5}, {79, 2, 2}},
        {{81, 0, 1}, {79, 1, 0.5}, {77, 1.5, 0.5}, {72, 2, 1.5}, {69, 3.5, 0.5}},
        {{72, 0, 1}, {76, 1, 1}, {69, 2, 2}},
        {{74, 0, 0.5}, {77, 0.5, 0.5}, {74, 1, 0.5}, {70, 1.5, 0.5}, {72, 2, 1}, {74, 3, 1}},
        {{76, 0, 1}, {79, 1, 1}, {72, 2, 2}},
        {{77, 0, 1.5}, {76, 1.5, 0.5}, {74, 2, 1}, {69, 3, 1}},
        {{74, 0, 1}, {77, 1, 1}, {74, 2, 2}},
        {{72, 0, 1}, {69, 1, 1}, {72, 2, 1}, {77, 3, 1}},
        {{76, 0, 1.5}, {74, 1.5, 0.5}, {72, 2, 2}},
        {{77, 0, 1}, {74, 1, 1}, {70, 2, 1}, {74, 3, 1}},
        {{76, 0, 1}, {79, 1, 1}, {76, 2, 1}, {72, 3, 1}},
        {{77, 0, 1}, {81, 1, 1}, {77, 2, 1}, {74, 3, 1}},
        {{76, 0, 2}, {79, 2, 1}},
    };

    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * barLen;
        const auto& ch = *chords[bar];
        // electric piano on beats 1 and 3
        for (double hit : {0.0, 2.0})
            for (double n : ch[0]) AddWrap(loop, EPiano(MidiHz(n), 1.8 * beat), t0 + hit * beat, 0.16);
        // bass: root, fifth, root
        const double root = ch[1][0];
        AddWrap(loop, Bass(MidiHz(root), 1.4 * beat), t0, 0.32);
        AddWrap(loop, Bass(MidiHz(root + 7), 0.9 * beat), t0 + 2 * beat, 0.27);
        AddWrap(loop, Bass(MidiHz(root + 12), 0.4 * beat), t0 + 3.5 * beat, 0.22);
        // melody on a mallet, doubled softly by a bell an octave up
        for (const Note& n : melody[bar]) {
            AddWrap(loop, Mallet(MidiHz(n.pitch), n.len * beat), t0 + n.beat * beat, 0.34);
            AddWrap(loop, Bell(MidiHz(n.pitch + 12), n.len * beat + 0.3, 3.5, 1.0, 0.25), t0 + n.beat * beat, 0.06);
        }
        // soft drums: kick on 1 and 3, ticks on the off-beats, a shaker on every eighth
        AddWrap(loop, Kick(), t0, 0.22);
        AddWrap(loop, Kick(), t0 + 2 * beat, 0.17);
        for (int e = 0; e < 8; ++e) AddWrap(loop, Shaker(1000 + bar * 8 + e), t0 + e * 0.5 * beat, e % 2 ? 0.07 : 0.04);
        for (double b : {1.0, 3.0})
            AddWrap(loop, Tick(1800, 0.12, 2000 + bar * 2 + static_cast<int>(b)), t0 + b * beat);
        // a sparkle closes every fourth bar
        if (bar % 4 == 3)
            for (int k = 0; k < 4; ++k)
                AddWrap(loop, Bell(MidiHz(ch[0][k % 3] + 36), 0.4, 3.5, 1.0, 0.15), t0 + (3.0 + k * 0.25) * beat, 0.05);
    }
    return Room(loop, 0.22, 1.2, true);
}

// The level tune: a brighter, busier electric loop in G major, 16 bars.
Buf MusicLevel() {
    const double bpm = 120, beat = 60.0 / bpm;
    const int bars = 16;
    const double barLen = 4 * beat;
    Buf loop(Samples(bars * barLen), 0.f);

    const std::vector<std::vector<double>> G = {{55, 59, 62}, {43}}, Em = {{55, 59, 64}, {40}},
                                           C = {{55, 60, 64}, {48}}, D = {{54, 57, 62}, {50}},
                                           Am = {{57, 60, 64}, {45}};
    const std::vector<const std::vector<std::vector<double>>*> chords = {&G,  &Em, &C, &D, &G,  &Em, &C, &D,
                                                                         &Am, &C,  &G, &D, &Am, &C,  &D, &D};
    const std::vector<Bar> melody = {
        {{71, 0, 0.5}, {74, 0.5, 0.5}, {79, 1, 1}, {78, 2, 0.5}, {76, 2.5, 0.5}, {74, 3, 1}},
        {{76, 0, 0.5}, {79, 0.5, 0.5}, {79, 1, 1}, {76, 2, 1}, {71, 3, 1}},
        {{72, 0, 0.5}, {76, 0.5, 0.5}, {79, 1, 1.5}, {76, 2.5, 0.5}, {72, 3, 1}},
        {{74, 0, 1}, {78, 1, 0.5}, {81, 1.5, 0.5}, {78, 2, 1}, {74, 3, 1}},
        {{79, 0, 1}, {83, 1, 1}, {81, 2, 0.5}, {79, 2.5, 0.5}, {74, 3, 1}},
        {{76, 0, 1}, {79, 1, 0.5}, {76, 1.5, 0.5}, {71, 2, 2}},
        {{72, 0, 0.5}, {74, 0.5, 0.5}, {76, 1, 0.5}, {79, 1.5, 0.5}, {76, 2, 1}, {72, 3, 1}},
        {{74, 0, 1.5}, {76, 1.5, 0.5}, {78, 2, 2}},
        {{81, 0, 1}, {76, 1, 1}, {72, 2, 1}, {76, 3, 1}},
        {{79, 0, 1.5}, {76, 1.5, 0.5}, {72, 2, 1}, {67, 3, 1}},
        {{71, 0, 0.5}, {74, 0.5, 0.5}, {79, 1, 1}, {83, 2, 1}, {79, 3, 1}},
        {{78, 0, 1}, {81, 1, 1}, {74, 2, 2}},
        {{72, 0, 0.5}, {76, 0.5, 0.5}, {81, 1, 1}, {79, 2, 0.5}, {76, 2.5, 0.5}, {72, 3, 1}},
        {{76, 0, 0.5}, {79, 0.5, 0.5}, {79, 1, 1}, {76, 2, 1}, {79, 3, 1}},
        {{81, 0, 1}, {78, 1, 1}, {74, 2, 1}, {76, 3, 1}},
        {{78, 0, 2}, {81, 2, 1}},
    };

    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * barLen;
        const auto& ch = *chords[bar];
        // sixteenth-note arpeggio on a soft pulse, up on odd beats and down on even ones
        for (int s = 0; s < 16; ++s) {
            const int beatIdx = s / 4, step = s % 4;
            const double up[4] = {ch[0][0], ch[0][1], ch[0][2], ch[0][0] + 12};
            const double pitch = beatIdx % 2 == 0 ? up[step] : up[3 - step];
            AddWrap(loop, Pulse(MidiHz(pitch + 12), 0.18 * beat, 2200), t0 + s * 0.25 * beat, s % 4 == 0 ? 0.11 : 0.08);
        }
        // a soft pad of the chord, one per bar
        for (double n : ch[0]) AddWrap(loop, EPiano(MidiHz(n), 3.6 * beat), t0, 0.08);
        // bass in eighths, the octave on the off-beats
        const double root = ch[1][0];
        for (int e = 0; e < 8; ++e)
            AddWrap(loop, Bass(MidiHz(root + (e % 2 ? 12 : 0)), 0.4 * beat), t0 + e * 0.5 * beat, e % 2 ? 0.18 : 0.26);
        // the tune on a bright pluck, with a bell doubling it
        for (const Note& n : melody[bar]) {
            Buf p = Filter(
                Pluck(MidiHz(n.pitch), n.len * beat + 0.35, 3000 + bar * 16 + static_cast<uint64_t>(n.beat * 2), 0.997),
                Biquad::LP, 4500, 0.7);
            AddWrap(loop, p, t0 + n.beat * beat, 0.42);
            AddWrap(loop, Bell(MidiHz(n.pitch), n.len * beat + 0.2, 2.0, 1.0, 0.2), t0 + n.beat * beat, 0.12);
        }
        // drums: kick on every beat, a snap on 2 and 4, shakers on the off-beats
        for (int b = 0; b < 4; ++b) AddWrap(loop, Kick(), t0 + b * beat, b % 2 ? 0.18 : 0.24);
        for (int b : {1, 3}) AddWrap(loop, Snap(4000 + bar * 4 + b), t0 + b * beat, 0.14);
        for (int e = 0; e < 8; ++e)
            AddWrap(loop, Shaker(5000 + bar * 8 + e), t0 + e * 0.5 * beat, e % 2 ? 0.08 : 0.035);
        // a little zap at the end of every fourth bar
        if (bar % 4 == 3) AddWrap(loop, Zap(0.12, 800, 2400, 6000 + bar), t0 + 3.5 * beat, 0.05);
    }
    return Room(loop, 0.18, 1.0, true);
}

// ================================================================================================
// [main]
// ================================================================================================

enum class Kind { Shot, Loop, Music };
struct Clip {
    const char* name;
    Kind kind;
    double peakDb;
    std::function<Buf()> make;
};

// Female: the red charge, a high, small voice. Male: the blue charge, lower and a bit larger.
constexpr double FEMALE_F0 = 420, FEMALE_SCALE = 1.12;
constexpr double MALE_F0 = 230, MALE_SCALE = 0.98;

std::vector<Clip> Clips() {
    return {
        {"voice_female_1", Kind::Shot, -3, [] { return Room(VoiceHm(FEMALE_F0, FEMALE_SCALE, 401), 0.12, 0.5); }},
        {"voice_female_2", Kind::Shot, -3, [] { return Room(VoiceOoh(FEMALE_F0, FEMALE_SCALE, 402), 0.12, 0.5); }},
        {"voice_female_3", Kind::Shot, -3, [] { return Room(VoiceYay(FEMALE_F0, FEMALE_SCALE, 403), 0.12, 0.5); }},
        {"voice_male_1", Kind::Shot, -3, [] { return Room(VoiceHm(MALE_F0, MALE_SCALE, 411), 0.12, 0.5); }},
        {"voice_male_2", Kind::Shot, -3, [] { return Room(VoiceOoh(MALE_F0, MALE_SCALE, 412), 0.12, 0.5); }},
        {"voice_male_3", Kind::Shot, -3, [] { return Room(VoiceHey(MALE_F0, MALE_SCALE, 413), 0.12, 0.5); }},

        {"btn_click", Kind::Shot, -6, BtnClick},
        {"curtain_slide", Kind::Shot, -6, CurtainSlide},
        {"collectable_memento", Kind::Shot, -3, CollectableMemento},

        {"charge_explode", Kind::Shot, -3, ChargeExplode},
        {"battery_die", Kind::Shot, -4, BatteryDie},
        {"battery_revive", Kind::Shot, -4, BatteryRevive},
        {"battery_tap", Kind::Shot, -4, BatteryTap},
        {"battery_charger_loop", Kind::Loop, -5, ChargerLoop},
        {"insulator_kill", Kind::Shot, -3, InsulatorKill},
        {"insulator_surprise", Kind::Shot, -3, InsulatorSurprise},
        {"insulator_angry", Kind::Shot, -4, InsulatorAngry},
        {"insulator_laugh", Kind::Shot, -3, InsulatorLaugh},
        {"cable_break", Kind::Shot, -3, CableBreak},
        {"cable_stretch_loop", Kind::Loop, -5, CableLoop},
        {"conductor_teleport", Kind::Shot, -4, ConductorTeleport},
        {"semiconductor_suction", Kind::Shot, -4, SemiconductorSuction},
        {"collectable_star", Kind::Shot, -4, CollectableStar},
        {"collectable_coin", Kind::Shot, -4, CollectableCoin},
        {"collectable_voltage", Kind::Shot, -4, CollectableVoltage},
        {"collectable_star_entry", Kind::Shot, -6, CollectableStarEntry},
        {"game_won", Kind::Shot, -3, GameWon},
        {"win_trophy", Kind::Shot, -3, WinTrophy},
        {"balloon_burst", Kind::Shot, -4, BalloonBurst},
        {"node_disconnect", Kind::Shot, -5, NodeDisconnect},
        {"lone_charge_attract", Kind::Shot, -5, LoneChargeAttract},
        {"lone_charge_repel", Kind::Shot, -5, LoneChargeRepel},
        {"coin_reward", Kind::Shot, -8, CoinReward},
        {"cage_open", Kind::Shot, -4, CageOpen},
        {"level_entry", Kind::Shot, -5, LevelEntry},
        {"psycho_movement", Kind::Shot, -6, PsychoMovement},
        {"time_up", Kind::Shot, -3, TimeUp},
        {"timer_tick", Kind::Shot, -8, TimerTick},
        {"music_level", Kind::Music, -3, MusicLevel},

        {"spin_wheel", Kind::Shot, -6, SpinWheel},
        {"btn_spin_click", Kind::Shot, -6, BtnSpinClick},
        {"popup_window", Kind::Shot, -5, PopupWindow},
        {"level_unlock", Kind::Shot, -4, LevelUnlock},
        {"location_unlock", Kind::Shot, -3, LocationUnlock},
        {"spin_wheel_coin", Kind::Shot, -4, SpinWheelCoin},
        {"spin_wheel_voltage", Kind::Shot, -4, SpinWheelVoltage},
        {"spin_wheel_entry", Kind::Shot, -5, SpinWheelEntry},
        {"spin_wheel_no_reward", Kind::Shot, -4, SpinWheelNoReward},
        {"music_menu", Kind::Music, -3, MusicMenu},
    };
}

const char* KindName(Kind k) { return k == Kind::Shot ? "shot" : k == Kind::Loop ? "loop" : "music"; }

void Put16(FILE* f, uint16_t v) {
    fputc(v & 0xff, f);
    fputc(v >> 8, f);
}
void Put32(FILE* f, uint32_t v) {
    Put16(f, v & 0xffff);
    Put16(f, v >> 16);
}

bool WriteWav(const std::string& path, const Buf& b) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t bytes = static_cast<uint32_t>(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    Put32(f, 36 + bytes);
    std::fwrite("WAVE", 1, 4, f);
    std::fwrite("fmt ", 1, 4, f);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, 1);
    Put32(f, SR);
    Put32(f, SR * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (float v : b)
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.0))));
    return std::fclose(f) == 0;
}

// Reads the first channel of a 16-bit PCM WAV file.
bool ReadWav(const std::string& path, Buf& out, int& channels) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> d;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) d.insert(d.end(), chunk, chunk + n);
    std::fclose(f);
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(d[p] | d[p + 1] << 8); };
    auto u32 = [&](size_t p) { return u16(p) | u16(p + 2) << 16; };
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0) return false;
    channels = 1;
    int bits = 16;
    for (size_t p = 12; p + 8 <= d.size();) {
        uint32_t size = u32(p + 4);
        if (std::memcmp(&d[p], "fmt ", 4) == 0) {
            channels = static_cast<int>(u16(p + 10));
            bits = static_cast<int>(u16(p + 22));
        } else if (std::memcmp(&d[p], "data", 4) == 0) {
            if (bits != 16) return false;
            size = std::min<uint32_t>(size, static_cast<uint32_t>(d.size() - p - 8));
            size_t frames = size / (2 * channels);
            out.resize(frames);
            for (size_t i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(u16(p + 8 + i * 2 * channels)) / 32768.f;
            return true;
        }
        p += 8 + size + (size & 1);
    }
    return false;
}

int Check(const std::string& path, const std::string& kind) {
    Buf b;
    int channels = 0;
    if (!ReadWav(path, b, channels) || b.empty()) {
        std::fprintf(stderr, "%s: not a readable 16-bit WAV\n", path.c_str());
        return 1;
    }
    double peak = Peak(b), mean = 0;
    for (float v : b) mean += v;
    mean /= b.size();
    // The first and last few samples must start from and return to silence; a loop's seam must
    // step no further than the clip steps anywhere else.
    double head = 0, tail = 0, maxStep = 0;
    for (size_t i = 0; i < std::min<size_t>(b.size(), 4); ++i)
        head = std::max(head, static_cast<double>(std::fabs(b[i])));
    for (size_t i = 0; i < std::min<size_t>(b.size(), 32); ++i)
        tail = std::max(tail, static_cast<double>(std::fabs(b[b.size() - 1 - i])));
    for (size_t i = 1; i < b.size(); ++i) maxStep = std::max(maxStep, static_cast<double>(std::fabs(b[i] - b[i - 1])));
    const double seam = std::fabs(b.front() - b.back());
    // Share of the energy above 6 kHz: hiss and rasp show up here.
    Buf high = Filter(b, Biquad::HP, 6000, 0.7);
    double eAll = 0, eHigh = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        eAll += static_cast<double>(b[i]) * b[i];
        eHigh += static_cast<double>(high[i]) * high[i];
    }
    const double highShare = eAll > 0 ? eHigh / eAll : 0;
    const double peakDb = 20 * std::log10(std::max(peak, 1e-9));
    std::vector<std::string> faults;
    if (peakDb > -1.0) faults.push_back("peak above -1 dBFS");
    if (std::fabs(mean) > 0.002) faults.push_back("offset");
    if (kind == "shot" && (head > 0.01 || tail > 0.01)) faults.push_back("ends not faded");
    if (kind != "shot" && seam > 1.5 * maxStep + 0.005) faults.push_back("loop seam jumps");
    if (highShare > 0.05) faults.push_back("too much energy above 6 kHz");
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    std::printf("%-24s %6.2fs  peak %6.2f dBFS  offset %+.5f  head %.4f  tail %.4f  seam %.4f/%.4f  >6k %4.1f%%  %s\n",
                name.c_str(), static_cast<double>(b.size()) / SR, peakDb, mean, head, tail, seam, maxStep,
                100 * highShare, faults.empty() ? "ok" : "FAULT");
    for (const std::string& f : faults) std::printf("    %s\n", f.c_str());
    return faults.empty() ? 0 : 1;
}

int Render(const std::string& dir) {
    FILE* list = std::fopen((dir + "/clips.txt").c_str(), "w");
    if (!list) {
        std::fprintf(stderr, "cannot write into %s\n", dir.c_str());
        return 1;
    }
    for (const Clip& c : Clips()) {
        Buf b = c.make();
        if (c.kind == Kind::Shot) FinishShot(b, c.peakDb);
        else FinishLoop(b, c.peakDb);
        if (!WriteWav(dir + "/" + c.name + ".wav", b)) {
            std::fprintf(stderr, "cannot write %s\n", c.name);
            std::fclose(list);
            return 1;
        }
        std::fprintf(list, "%s %s\n", c.name, KindName(c.kind));
    }
    std::fclose(list);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "render") return Render(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "check") return Check(argv[2], argv[3]);
    std::fprintf(stderr, "usage: sfxgen render OUT_DIR | sfxgen check FILE.wav shot|loop|music\n");
    return 2;
}
