#include "bignum/fftmultiply.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

// Products of decimal numbers by a convolution of their digits (of 10^5, or of 10^4) with a
// complex FFT of half the real length: the real sequence x is packed as z(m) = x(2m) + i x(2m+1),
// transformed, and split into its real spectrum. The forward transform leaves its output in
// bit-reversed order and the inverse one takes it so, so no permutation is ever done; in that
// order the partner of frequency k (its mirror M - k) sits at the mirrored place of the same
// octave block.

// The loops of the transforms are built three times, for AVX-512, for AVX2 and for any x86-64
// processor; the program runs the best one the processor has (vectorCode below). Each loop is
// written once, as an always-inlined body, and each build is a wrapper compiled for its target
// with the body inlined into it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MATHIVO_VECTOR_BUILDS 1
#define MATHIVO_AVX512 __attribute__((target("arch=x86-64-v4")))
#define MATHIVO_AVX2 __attribute__((target("arch=x86-64-v3")))
#else
#define MATHIVO_VECTOR_BUILDS 0
#endif
#define MATHIVO_LOOP_BODY __attribute__((always_inline)) inline

// For a loop whose iterations touch places apart, which the compiler cannot see through the
// pointers: without it the loop would not use vector registers.
#if defined(__clang__)
#if __has_feature(address_sanitizer)
#define MATHIVO_ITERATIONS_APART // instrumented loops are not vectorized: no hint to fail
#else
#define MATHIVO_ITERATIONS_APART _Pragma("clang loop vectorize(assume_safety)")
#endif
#elif defined(__GNUC__)
#define MATHIVO_ITERATIONS_APART _Pragma("GCC ivdep")
#else
#define MATHIVO_ITERATIONS_APART
#endif

namespace Magnitude {
namespace {

bool runs(VectorCode code) {
#if MATHIVO_VECTOR_BUILDS
    switch (code) {
    case VectorCode::Avx512:
#if defined(__clang__) // knows the features one by one only
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512cd") && runs(VectorCode::Avx2);
#else
        return __builtin_cpu_supports("x86-64-v4");
#endif
    case VectorCode::Avx2:
#if defined(__clang__)
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
               __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
        return __builtin_cpu_supports("x86-64-v3");
#endif
    case VectorCode::Plain:
        return true;
    }
    return false;
#else
    return code == VectorCode::Plain;
#endif
}

// The build in use: the best the processor runs, or the plain one in a build for the
// sanitizers, which would otherwise never check the code that other processors run.
VectorCode& activeCode() {
#if defined(MATHIVO_START_ON_PLAIN_CODE)
    static VectorCode code = VectorCode::Plain;
#else
    static VectorCode code = supportedVectorCodes().front();
#endif
    return code;
}

// Chosen when the program starts: asking the processor what it has takes longer than a small
// product.
[[maybe_unused]] const VectorCode kCodeAtStart = activeCode();

// The three builds of a loop body.
template <auto body> struct Builds;
template <typename... Args, void (*body)(Args...)> struct Builds<body> {
#if MATHIVO_VECTOR_BUILDS
    MATHIVO_AVX512 static void avx512(Args... args) {
        body(args...);
    }
    MATHIVO_AVX2 static void avx2(Args... args) {
        body(args...);
    }
#endif
    static void plain(Args... args) {
        body(args...);
    }
};

// A loop body run in the build in use.
template <auto body, typename... Args> void vectorized(Args... args) {
#if MATHIVO_VECTOR_BUILDS
    switch (activeCode()) {
    case VectorCode::Avx512:
        return Builds<body>::avx512(args...);
    case VectorCode::Avx2:
        return Builds<body>::avx2(args...);
    case VectorCode::Plain:
        break;
    }
#endif
    Builds<body>::plain(args...);
}

constexpr double kTwoPi = 6.283185307179586476925286766559;
// Coefficients must come out within this distance of a whole number.
constexpr double kTrustedError = 0.25;
constexpr double kRounder = 6755399441055744.0; // 1.5 * 2^52: adding it rounds to a whole number
constexpr uint32_t kWideBase = 100000;

struct Complex {
    double re, im;
};

inline Complex times(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// exp(-2 pi i k / L) for k below L/2, to within a unit or two in the last place: the angle is
// brought into the first octant by the symmetries of the circle, where the series converge fast.
// (The library's sine and cosine would do as well, but they cannot run in the compiler, and
// their first call in a program costs more than all the roots of a small product.)
constexpr Complex rootOfUnity(size_t k, size_t L) {
    double t = double(k) / double(L); // exact: L is a power of two
    bool quarter = false, mirror = false;
    if (t >= 0.25) {
        t -= 0.25;
        quarter = true;
    }
    if (t > 0.125) {
        t = 0.25 - t;
        mirror = true;
    }
    const double x = kTwoPi * t, x2 = x * x;
    double sine = 0.0, cosine = 0.0;
    // Horner from the 18th power down: x^2n / (2n)! and x^(2n+1) / (2n+1)!.
    for (int n = 9; n >= 1; --n) {
        cosine = 1.0 - x2 / double((2 * n) * (2 * n - 1)) * cosine;
        sine = 1.0 - x2 / double((2 * n + 1) * (2 * n)) * sine;
    }
    sine *= x;
    double c = cosine, si = sine;
    if (mirror)
        std::swap(c, si);
    if (quarter) {
        const double turned = -si;
        si = c;
        c = turned;
    }
    return {c, -si};
}

// exp(-2 pi i j / L) for j below L/2 and every level L (a power of two), so that a smaller
// transform reads a prefix of the same table: the level of h = L/2 roots keeps their real parts
// at 2h + j and their imaginary parts just after, at 3h + j. The two halves of every level lie
// side by side, so the levels of a small product take a few pages of the table, not a few of
// each of two. The levels of every product the library makes are worked out by the compiler
// and lie in the program's image: no arithmetic and no fresh memory at run time, where a fresh
// page costs more than the roots written on it.
constexpr size_t kBakedLevels = 16384;

struct BakedRoots {
    double t[2 * kBakedLevels];
};

// The levels up to L at t (2L doubles): the top one from the series, the levels below every
// other root of the level above.
constexpr void fillRoots(double* t, size_t L) {
    const size_t half = L / 2;
    for (size_t j = 0; j < half; ++j) {
        const Complex w = rootOfUnity(j, L);
        t[2 * half + j] = w.re;
        t[3 * half + j] = w.im;
    }
    for (size_t level = half; level >= 2; level /= 2) {
        const size_t h = level / 2;
        for (size_t j = 0; j < h; ++j) {
            t[2 * h + j] = t[2 * level + 2 * j];
            t[3 * h + j] = t[3 * level + 2 * j];
        }
    }
}

constexpr BakedRoots bakedRoots() {
    BakedRoots r{};
    fillRoots(r.t, kBakedLevels);
    return r;
}

constexpr BakedRoots kBakedRoots = bakedRoots();

// The twiddles that split a packed spectrum of M points, in the order of its places: place p
// holds frequency k = p with its bits reversed, whose twiddle is exp(-2 pi i k / 2M). With the
// bits reversed over the largest transform, p gives k times a power of two instead, so that one
// table read from its start serves every transform. The places of the octave from lo to 2lo
// keep their real parts at lo + p and their imaginary parts just after, at 2lo + p.
constexpr size_t kBakedSplits = kBakedLevels / 2;

struct BakedSplits {
    double t[2 * kBakedSplits];
};

// The split twiddles of M points (2M doubles at t) from the roots of level 2M in the table
// `roots` (at 2M + k and 3M + k).
constexpr void fillSplits(const double* roots, size_t M, double* t) {
    size_t bits = 0;
    while ((size_t(1) << bits) < M)
        ++bits;
    for (size_t lo = 1; lo < M; lo <<= 1)
        for (size_t p = lo; p < 2 * lo; ++p) {
            size_t k = 0;
            for (size_t b = 0; b < bits; ++b)
                if (p >> b & 1)
                    k |= size_t(1) << (bits - 1 - b);
            t[lo + p] = roots[2 * M + k];
            t[2 * lo + p] = roots[3 * M + k];
        }
}

constexpr BakedSplits bakedSplits() {
    BakedSplits t{};
    fillSplits(kBakedRoots.t, kBakedSplits, t.t);
    return t;
}

constexpr BakedSplits kBakedSplitTwiddles = bakedSplits();

// The tables in use: the baked ones, or ones grown at run time for a longer transform (which
// only the exact redo of a product near the capacity needs).
struct Roots {
    const double* table = kBakedRoots.t;
    size_t levels = kBakedLevels;
    const double* splits = kBakedSplitTwiddles.t;
    std::vector<double> grown, grownSplits;

    // The roots of level 2h, h of them.
    const double* re(size_t h) const { return table + 2 * h; }
    const double* im(size_t h) const { return table + 3 * h; }
    // The split twiddles of the octave from lo, read at places lo to 2lo - 1.
    const double* splitRe(size_t lo) const { return splits + lo; }
    const double* splitIm(size_t lo) const { return splits + 2 * lo; }
};

Roots& roots() {
    static Roots table;
    return table;
}

// Roots up to level L, and the split twiddles of transforms of L/2 points.
void ensureRoots(size_t L) {
    Roots& r = roots();
    if (r.levels >= L)
        return;
    r.grown.assign(2 * L, 0.0);
    fillRoots(r.grown.data(), L);
    r.table = r.grown.data();
    r.levels = L;
    r.grownSplits.assign(L, 0.0);
    fillSplits(r.table, L / 2, r.grownSplits.data());
    r.splits = r.grownSplits.data();
}

// The work arrays of the transforms, kept from one product to the next and left unwritten
// until a transform needs them.
struct WorkArrays {
    std::unique_ptr<double[]> data;
    size_t size = 0;

    double* atLeast(size_t n) {
        if (size < n) {
            data.reset(new double[n]);
            size = n;
        }
        return data.get();
    }

    void release() {
        data.reset();
        size = 0;
    }
};

WorkArrays& workArrays() {
    static WorkArrays arrays;
    return arrays;
}

// The transforms work level by level with two levels per pass (radix 4), and depth first once
// a block fits the first-level cache, so that the large ones do not stream through memory at
// every level.
constexpr size_t kCacheBlock = 1024;

size_t levelsAboveFour(size_t n) {
    size_t levels = 0;
    while ((size_t(4) << levels) < n)
        ++levels;
    return levels;
}

// One block of a radix-4 pass of length len: its four quarters (real and imaginary parts) and
// the roots of the two levels the pass does.
struct Radix4Block {
    double *r0, *i0, *r1, *i1, *r2, *i2, *r3, *i3;
    const double *w1r, *w1i, *w2r, *w2i;
};

Radix4Block radix4Block(double* re, double* im, size_t len) {
    const Roots& r = roots();
    const size_t q = len / 4;
    return {re,         im,         re + q,        im + q,        re + 2 * q,    im + 2 * q,
            re + 3 * q, im + 3 * q, r.re(len / 2), r.im(len / 2), r.re(len / 4), r.im(len / 4)};
}

// The second level of a forward radix-4 butterfly at place j, from the first level's a0 to a3.
__attribute__((always_inline)) inline void forwardSecondLevel(const Radix4Block& b, size_t j,
                                                              double a0r, double a0i, double a1r,
                                                              double a1i, double a2r, double a2i,
                                                              double a3r, double a3i) {
    b.r0[j] = a0r + a1r;
    b.i0[j] = a0i + a1i;
    const double e0r = a0r - a1r, e0i = a0i - a1i;
    b.r1[j] = e0r * b.w2r[j] - e0i * b.w2i[j];
    b.i1[j] = e0r * b.w2i[j] + e0i * b.w2r[j];
    b.r2[j] = a2r + a3r;
    b.i2[j] = a2i + a3i;
    const double e1r = a2r - a3r, e1i = a2i - a3i;
    b.r3[j] = e1r * b.w2r[j] - e1i * b.w2i[j];
    b.i3[j] = e1r * b.w2i[j] + e1i * b.w2r[j];
}

// Decimation in frequency, one level of size len over [0, n).
MATHIVO_LOOP_BODY
void forwardPass2(double* __restrict re, double* __restrict im, size_t n, size_t len) {
    const Roots& r = roots();
    const size_t half = len / 2;
    const double* __restrict wr = r.re(half);
    const double* __restrict wi = r.im(half);
    for (size_t i = 0; i < n; i += len) {
        double* __restrict xr = re + i;
        double* __restrict xi = im + i;
        double* __restrict yr = xr + half;
        double* __restrict yi = xi + half;
        for (size_t j = 0; j < half; ++j) {
            const double ar = xr[j], ai = xi[j], br = yr[j], bi = yi[j];
            xr[j] = ar + br;
            xi[j] = ai + bi;
            const double dr = ar - br, di = ai - bi;
            yr[j] = dr * wr[j] - di * wi[j];
            yi[j] = dr * wi[j] + di * wr[j];
        }
    }
}

// Levels len and len / 2 at once over [0, n).
MATHIVO_LOOP_BODY
void forwardPass4(double* __restrict re, double* __restrict im, size_t n, size_t len) {
    const size_t q = len / 4;
    for (size_t i = 0; i < n; i += len) {
        const Radix4Block b = radix4Block(re + i, im + i, len);
        // The quarters lie apart.
        MATHIVO_ITERATIONS_APART
        for (size_t j = 0; j < q; ++j) {
            const double x0r = b.r0[j], x0i = b.i0[j], x1r = b.r1[j], x1i = b.i1[j];
            const double x2r = b.r2[j], x2i = b.i2[j], x3r = b.r3[j], x3i = b.i3[j];
            const double a0r = x0r + x2r, a0i = x0i + x2i, a1r = x1r + x3r, a1i = x1i + x3i;
            const double d0r = x0r - x2r, d0i = x0i - x2i;
            const double d1r = x1i - x3i, d1i = x3r - x1r; // (x1 - x3)(-i)
            const double a2r = d0r * b.w1r[j] - d0i * b.w1i[j],
                         a2i = d0r * b.w1i[j] + d0i * b.w1r[j];
            const double a3r = d1r * b.w1r[j] - d1i * b.w1i[j],
                         a3i = d1r * b.w1i[j] + d1i * b.w1r[j];
            forwardSecondLevel(b, j, a0r, a0i, a1r, a1i, a2r, a2i, a3r, a3i);
        }
    }
}

// The last two levels together: roots 1 and -i.
MATHIVO_LOOP_BODY
void forwardLastLevels(double* __restrict re, double* __restrict im, size_t n) {
    for (size_t i = 0; i < n; i += 4) {
        const double r0 = re[i], r1 = re[i + 1], r2 = re[i + 2], r3 = re[i + 3];
        const double i0 = im[i], i1 = im[i + 1], i2 = im[i + 2], i3 = im[i + 3];
        const double ar = r0 + r2, ai = i0 + i2, br = r1 + r3, bi = i1 + i3;
        const double cr = r0 - r2, ci = i0 - i2, dr = i1 - i3, di = r3 - r1; // (x1 - x3)(-i)
        re[i] = ar + br;
        im[i] = ai + bi;
        re[i + 1] = ar - br;
        im[i + 1] = ai - bi;
        re[i + 2] = cr + dr;
        im[i + 2] = ci + di;
        re[i + 3] = cr - dr;
        im[i + 3] = ci - di;
    }
}

// The first pass of a transform of n >= 16 points whose upper half is zero (and is not read):
// one level, or two at once.
MATHIVO_LOOP_BODY
void forwardPass2FromHalf(double* __restrict re, double* __restrict im, size_t n) {
    const Roots& r = roots();
    const size_t half = n / 2;
    const double* __restrict wr = r.re(half);
    const double* __restrict wi = r.im(half);
    double* __restrict yr = re + half;
    double* __restrict yi = im + half;
    for (size_t j = 0; j < half; ++j) { // x stays itself, y is x w
        const double ar = re[j], ai = im[j];
        yr[j] = ar * wr[j] - ai * wi[j];
        yi[j] = ar * wi[j] + ai * wr[j];
    }
}

MATHIVO_LOOP_BODY
void forwardPass4FromHalf(double* __restrict re, double* __restrict im, size_t n) {
    const size_t q = n / 4;
    const Radix4Block b = radix4Block(re, im, n);
    // The quarters lie apart.
    MATHIVO_ITERATIONS_APART
    for (size_t j = 0; j < q; ++j) {
        // forwardPass4 with x2 = x3 = 0
        const double x0r = b.r0[j], x0i = b.i0[j], x1r = b.r1[j], x1i = b.i1[j];
        const double a2r = x0r * b.w1r[j] - x0i * b.w1i[j], a2i = x0r * b.w1i[j] + x0i * b.w1r[j];
        const double a3r = x1i * b.w1r[j] + x1r * b.w1i[j], a3i = x1i * b.w1i[j] - x1r * b.w1r[j];
        forwardSecondLevel(b, j, x0r, x0i, x1r, x1i, a2r, a2i, a3r, a3i);
    }
}

void forward(double* re, double* im, size_t n);

// The levels of a transform below its first pass.
void forwardAfterFirstPass(double* re, double* im, size_t n, bool odd) {
    if (n > kCacheBlock) {
        if (odd) {
            forward(re, im, n / 2);
            forward(re + n / 2, im + n / 2, n / 2);
        } else {
            for (size_t k = 0; k < 4; ++k)
                forward(re + k * n / 4, im + k * n / 4, n / 4);
        }
        return;
    }
    for (size_t len = odd ? n / 2 : n / 4; len >= 16; len /= 4)
        vectorized<forwardPass4>(re, im, n, len);
    vectorized<forwardLastLevels>(re, im, n);
}

// Decimation in frequency, natural order in, bit-reversed order out. n >= 4.
void forward(double* re, double* im, size_t n) {
    const bool odd = levelsAboveFour(n) % 2;
    if (n < 16 && !odd) {
        vectorized<forwardLastLevels>(re, im, n);
        return;
    }
    if (odd)
        vectorized<forwardPass2>(re, im, n, n);
    else
        vectorized<forwardPass4>(re, im, n, n);
    forwardAfterFirstPass(re, im, n, odd);
}

// The same for points whose upper half is zero, n >= 16: the first pass reads only the lower
// half and writes the whole.
void forwardFromHalf(double* re, double* im, size_t n) {
    const bool odd = levelsAboveFour(n) % 2;
    if (odd)
        vectorized<forwardPass2FromHalf>(re, im, n);
    else
        vectorized<forwardPass4FromHalf>(re, im, n);
    forwardAfterFirstPass(re, im, n, odd);
}

// Decimation in time with conjugate roots, one level of size len.
MATHIVO_LOOP_BODY
void inversePass2(double* __restrict re, double* __restrict im, size_t n, size_t len) {
    const Roots& r = roots();
    const size_t half = len / 2;
    const double* __restrict wr = r.re(half);
    const double* __restrict wi = r.im(half);
    for (size_t i = 0; i < n; i += len) {
        double* __restrict xr = re + i;
        double* __restrict xi = im + i;
        double* __restrict yr = xr + half;
        double* __restrict yi = xi + half;
        for (size_t j = 0; j < half; ++j) {
            const double br = yr[j] * wr[j] + yi[j] * wi[j];
            const double bi = yi[j] * wr[j] - yr[j] * wi[j];
            const double ar = xr[j], ai = xi[j];
            xr[j] = ar + br;
            xi[j] = ai + bi;
            yr[j] = ar - br;
            yi[j] = ai - bi;
        }
    }
}

// Levels len / 2 and len at once.
MATHIVO_LOOP_BODY
void inversePass4(double* __restrict re, double* __restrict im, size_t n, size_t len) {
    const size_t q = len / 4;
    for (size_t i = 0; i < n; i += len) {
        const Radix4Block b = radix4Block(re + i, im + i, len);
        // The quarters lie apart.
        MATHIVO_ITERATIONS_APART
        for (size_t j = 0; j < q; ++j) {
            const double y0r = b.r0[j], y0i = b.i0[j], y1r = b.r1[j], y1i = b.i1[j];
            const double y2r = b.r2[j], y2i = b.i2[j], y3r = b.r3[j], y3i = b.i3[j];
            // y times the conjugate of w2
            const double t1r = y1r * b.w2r[j] + y1i * b.w2i[j],
                         t1i = y1i * b.w2r[j] - y1r * b.w2i[j];
            const double t3r = y3r * b.w2r[j] + y3i * b.w2i[j],
                         t3i = y3i * b.w2r[j] - y3r * b.w2i[j];
            const double a0r = y0r + t1r, a0i = y0i + t1i, a1r = y0r - t1r, a1i = y0i - t1i;
            const double a2r = y2r + t3r, a2i = y2i + t3i, a3r = y2r - t3r, a3i = y2i - t3i;
            // a2 and a3 times the conjugate of w1, a3 also times i
            const double b2r = a2r * b.w1r[j] + a2i * b.w1i[j],
                         b2i = a2i * b.w1r[j] - a2r * b.w1i[j];
            const double c3r = a3r * b.w1r[j] + a3i * b.w1i[j],
                         c3i = a3i * b.w1r[j] - a3r * b.w1i[j];
            const double b3r = -c3i, b3i = c3r;
            b.r0[j] = a0r + b2r;
            b.i0[j] = a0i + b2i;
            b.r2[j] = a0r - b2r;
            b.i2[j] = a0i - b2i;
            b.r1[j] = a1r + b3r;
            b.i1[j] = a1i + b3i;
            b.r3[j] = a1r - b3r;
            b.i3[j] = a1i - b3i;
        }
    }
}

MATHIVO_LOOP_BODY
void inverseFirstLevels(double* __restrict re, double* __restrict im, size_t n) {
    for (size_t i = 0; i < n; i += 4) {
        const double r0 = re[i], r1 = re[i + 1], r2 = re[i + 2], r3 = re[i + 3];
        const double i0 = im[i], i1 = im[i + 1], i2 = im[i + 2], i3 = im[i + 3];
        const double ar = r0 + r1, ai = i0 + i1, br = r0 - r1, bi = i0 - i1;
        const double cr = r2 + r3, ci = i2 + i3;
        const double dr = i3 - i2, di = r2 - r3; // (x2 - x3)(+i)
        re[i] = ar + cr;
        im[i] = ai + ci;
        re[i + 2] = ar - cr;
        im[i + 2] = ai - ci;
        re[i + 1] = br + dr;
        im[i + 1] = bi + di;
        re[i + 3] = br - dr;
        im[i + 3] = bi - di;
    }
}

// Decimation in time with conjugate roots, bit-reversed order in, natural order out, unscaled.
void inverse(double* re, double* im, size_t n) {
    const bool odd = levelsAboveFour(n) % 2;
    if (n > kCacheBlock) {
        if (odd) {
            inverse(re, im, n / 2);
            inverse(re + n / 2, im + n / 2, n / 2);
            vectorized<inversePass2>(re, im, n, n);
        } else {
            for (size_t k = 0; k < 4; ++k)
                inverse(re + k * n / 4, im + k * n / 4, n / 4);
            vectorized<inversePass4>(re, im, n, n);
        }
        return;
    }
    vectorized<inverseFirstLevels>(re, im, n);
    size_t len = 16;
    for (; len <= n; len *= 4)
        vectorized<inversePass4>(re, im, n, len);
    if (odd)
        vectorized<inversePass2>(re, im, n, n);
}

// A number as the digits the transform takes: its limbs of 10^4 themselves, or read five limbs
// at a time as four digits of 10^5 (twenty decimal digits either way), which makes a fifth
// fewer points and often halves the transform.
struct Operand {
    const Limb* limbs;
    size_t count; // limbs
    bool wide;

    size_t digits() const { return wide ? (4 * count + 4) / 5 : count; }

    // Digits [first, first + n) as M complex points, then transformed; first is a multiple of 4.
    void transform(size_t first, size_t n, size_t M, double* re, double* im) const {
        size_t filled = 0; // complex points written
        if (!wide) {
            const Limb* x = limbs + first;
            for (; 2 * filled + 1 < n; ++filled) {
                re[filled] = double(x[2 * filled]);
                im[filled] = double(x[2 * filled + 1]);
            }
            if (2 * filled < n) {
                re[filled] = double(x[2 * filled]);
                im[filled] = 0.0;
                ++filled;
            }
        } else {
            // Five limbs give the four digits of two points: first the groups that lie whole
            // within the number, the digits asked for and the points, without a test inside.
            size_t g = first / 4 * 5, k = 0;
            const size_t whole = std::min({n / 4, count > g ? (count - g) / 5 : size_t(0), M / 2});
            for (size_t w = 0; w < whole; ++w, g += 5, k += 4) {
                const Limb* l = limbs + g;
                const uint32_t low = l[0] + l[1] * 10000;
                re[filled] = double(low % 100000);
                im[filled] = double(low / 100000 + (l[2] % 100) * 1000);
                re[filled + 1] = double(l[2] / 100 + (l[3] % 1000) * 100);
                im[filled + 1] = double(l[3] / 1000 + l[4] * 10);
                filled += 2;
            }
            for (; k < n; k += 4, g += 5) {
                uint32_t l[5];
                if (g + 5 <= count) {
                    for (size_t j = 0; j < 5; ++j)
                        l[j] = limbs[g + j];
                } else {
                    for (size_t j = 0; j < 5; ++j)
                        l[j] = g + j < count ? limbs[g + j] : 0;
                }
                const uint32_t low = l[0] + l[1] * 10000;
                uint32_t d[4] = {low % 100000, low / 100000 + (l[2] % 100) * 1000,
                                 l[2] / 100 + (l[3] % 1000) * 100, l[3] / 1000 + l[4] * 10};
                for (size_t j = n - k; j < 4; ++j)
                    d[j] = 0; // past the digits asked for
                re[filled] = double(d[0]);
                im[filled] = double(d[1]);
                ++filled;
                if (filled < M) {
                    re[filled] = double(d[2]);
                    im[filled] = double(d[3]);
                    ++filled;
                }
            }
        }
        if (M >= 16 && filled <= M / 2) { // as most products have
            std::fill(re + filled, re + M / 2, 0.0);
            std::fill(im + filled, im + M / 2, 0.0);
            forwardFromHalf(re, im, M);
            return;
        }
        std::fill(re + filled, re + M, 0.0);
        std::fill(im + filled, im + M, 0.0);
        forward(re, im, M);
    }
};

// The real spectrum X(k) and X(M - k) from the packed spectrum Z(k) and Z(M - k).
inline void split(Complex z, Complex y, Complex w, Complex& xk, Complex& xmk) {
    const double er = 0.5 * (z.re + y.re), ei = 0.5 * (z.im - y.im);
    const double orr = 0.5 * (z.im + y.im), oi = -0.5 * (z.re - y.re);
    const double tr = w.re * orr - w.im * oi, ti = w.re * oi + w.im * orr;
    xk = {er + tr, ei + ti};
    xmk = {er - tr, ti - ei};
}

// The places from 1 up of multiplySpectra, for a square or a product: one loop each, without a
// branch, so that each runs in vector registers.
template <bool Squaring>
__attribute__((always_inline)) inline void multiplyPlaces(const double* aRe, const double* aIm,
                                                          const double* bRe, const double* bIm,
                                                          double* outRe, double* outIm, size_t M) {
    const Roots& r = roots();
    for (size_t lo = 1; lo < M; lo <<= 1) {
        const size_t hi = 2 * lo, end = lo + (hi - lo + 1) / 2;
        const double* __restrict twiddleRe = r.splitRe(lo);
        const double* __restrict twiddleIm = r.splitIm(lo);
        // Place p meets its partner q in the upper half of the same octave block.
        MATHIVO_ITERATIONS_APART
        for (size_t p = lo; p < end; ++p) {
            const size_t q = lo + hi - 1 - p;
            const Complex w{twiddleRe[p], twiddleIm[p]};
            Complex ak, amk, bk, bmk;
            split({aRe[p], aIm[p]}, {aRe[q], aIm[q]}, w, ak, amk);
            if constexpr (Squaring) {
                bk = ak;
                bmk = amk;
            } else {
                split({bRe[p], bIm[p]}, {bRe[q], bIm[q]}, w, bk, bmk);
            }
            const Complex ck = times(ak, bk), cmk = times(amk, bmk);
            const double er = 0.5 * (ck.re + cmk.re), ei = 0.5 * (ck.im - cmk.im);
            const double dr = ck.re - cmk.re, di = ck.im + cmk.im;
            const double orr = 0.5 * (dr * w.re + di * w.im), oi = 0.5 * (di * w.re - dr * w.im);
            outRe[p] = er - oi;
            outIm[p] = ei + orr;
            outRe[q] = er + oi;
            outIm[q] = orr - ei;
        }
    }
}

// Multiplies the real spectra of two packed spectra (b may be a) and packs the product back
// for the inverse transform, into out (which may be a), with the split twiddles of the table.
MATHIVO_LOOP_BODY
void multiplySpectra(const double* aRe, const double* aIm, const double* bRe, const double* bIm,
                     double* outRe, double* outIm, size_t M) {
    {
        const double xa0 = aRe[0] + aIm[0], xaM = aRe[0] - aIm[0];
        const double xb0 = bRe[0] + bIm[0], xbM = bRe[0] - bIm[0];
        const double c0 = xa0 * xb0, cM = xaM * xbM;
        outRe[0] = 0.5 * (c0 + cM);
        outIm[0] = 0.5 * (c0 - cM);
    }
    if (aRe == bRe)
        multiplyPlaces<true>(aRe, aIm, bRe, bIm, outRe, outIm, M);
    else
        multiplyPlaces<false>(aRe, aIm, bRe, bIm, outRe, outIm, M);
}

size_t powerOfTwoAtLeast(size_t n) {
    size_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

size_t log2Of(size_t p) {
    size_t l = 0;
    while ((size_t(1) << l) < p)
        ++l;
    return l;
}

// Scales the first n values at re and at im and rounds them to whole numbers in place, none
// below zero (a trusted coefficient never is: each is a sum of products of digits); sets *far
// when one was too far from a whole number to be trusted. No step depends on another, so the
// loop runs in vector registers, and what carries the coefficients afterwards only reads them.
MATHIVO_LOOP_BODY
void roundCoefficients(double* __restrict re, double* __restrict im, double scale, size_t n,
                       int* far) {
    int away = 0;
    for (size_t j = 0; j < n; ++j) {
        const double x = re[j] * scale, y = im[j] * scale;
        const double wx = (x + kRounder) - kRounder, wy = (y + kRounder) - kRounder;
        away |= int(std::fabs(x - wx) > kTrustedError) | int(std::fabs(y - wy) > kTrustedError);
        re[j] = wx < 0.0 ? 0.0 : wx;
        im[j] = wy < 0.0 ? 0.0 : wy;
    }
    *far |= away;
}

// Adds the coefficients of an inverse transform, `count` of them, rounded, into the digits at
// out, carrying as it goes; false when one is too far from a whole number to be trusted.
template <uint32_t Base>
bool addCoefficients(double* re, double* im, size_t M, size_t count, uint32_t* out,
                     size_t room) {
    int far = 0;
    vectorized<roundCoefficients>(re, im, 1.0 / double(M), (count + 1) / 2, &far);
    uint64_t carry = 0;
    auto put = [&](size_t i, double whole) {
        const uint64_t t = out[i] + uint64_t(int64_t(whole)) + carry;
        out[i] = uint32_t(t % Base);
        carry = t / Base;
    };
    size_t i = 0;
    for (; i + 1 < count; i += 2) {
        put(i, re[i / 2]);
        put(i + 1, im[i / 2]);
    }
    if (i < count) {
        put(i, re[i / 2]);
        ++i;
    }
    for (; carry && i < room; ++i) {
        const uint64_t t = out[i] + carry;
        out[i] = uint32_t(t % Base);
        carry = t / Base;
    }
    return !far;
}

// `count` digits of 10^5 back into n limbs of 10^4, four digits making five limbs. out may be
// wide itself: the groups go from the top down, and a group is written only above the digits
// of the groups still to come.
void narrowed(const uint32_t* wide, size_t count, Limb* out, size_t n) {
    for (size_t g = (n + 4) / 5; g-- > 0;) {
        uint32_t d[4];
        for (size_t k = 0; k < 4; ++k)
            d[k] = 4 * g + k < count ? wide[4 * g + k] : 0;
        const Limb l[5] = {d[0] % 10000, d[0] / 10000 + (d[1] % 1000) * 10,
                           d[1] / 1000 + (d[2] % 100) * 100, d[2] / 100 + (d[3] % 10) * 1000,
                           d[3] / 10};
        for (size_t k = 0; k < 5 && 5 * g + k < n; ++k)
            out[5 * g + k] = l[k];
    }
}

// Adds carry, in units of limb `at`, into the limbs at out from there up. Past the top limb it
// comes back in at the lowest when the product is cyclic (kBase^limbs is then 1), and is
// dropped otherwise (a whole product has nothing there).
template <bool Cyclic> void addCarry(Limb* out, size_t limbs, size_t at, uint64_t carry) {
    while (carry) {
        if (at >= limbs) {
            if (!Cyclic)
                return;
            at = 0;
        }
        const uint64_t t = out[at] + carry;
        out[at] = Limb(t % kBase);
        carry = t / kBase;
        ++at;
    }
}

// Four digits of 10^5 as the five limbs of 10^4 they make.
MATHIVO_LOOP_BODY
void limbsOfDigits(const uint32_t* d, Limb* l) {
    l[0] = d[0] % 10000;
    l[1] = d[0] / 10000 + (d[1] % 1000) * 10;
    l[2] = d[1] / 1000 + (d[2] % 100) * 100;
    l[3] = d[2] / 100 + (d[3] % 10) * 1000;
    l[4] = d[3] / 10;
}

// The groups [0, groups) of four digits of 10^5, each held in the place of two doubles at
// packed, as five limbs each at out. No group depends on another, so the loop runs in vector
// registers.
MATHIVO_LOOP_BODY
void narrowGroups(const double* __restrict packed, size_t groups, Limb* __restrict out) {
    const char* bytes = reinterpret_cast<const char*>(packed);
    for (size_t g = 0; g < groups; ++g) {
        uint32_t d[4];
        for (size_t k = 0; k < 4; ++k) // digit by digit, for the loads to go into vectors
            std::memcpy(&d[k], bytes + 16 * g + 4 * k, sizeof d[k]);
        limbsOfDigits(d, out + 5 * g);
    }
}

// Rounds the `count` coefficients of an inverse transform (coefficient i at re[i/2] or im[i/2],
// times scale) and carries them in digits of 10^5 into the `limbs` limbs of 10^4 at out, four
// digits making five limbs; false when one is too far from a whole number to be trusted. The
// rounding goes first, over the whole arrays in vector registers, and so does the narrowing into
// limbs last. The carry between runs through each digit after a division, so it is the slow
// part: four stretches of the coefficients are carried side by side, each from no carry, and
// the carry out of each is added in at the start of the next afterwards. The digits of each
// group of four take the place in re of the two coefficients of the group read there.
template <bool Cyclic>
bool carryIntoLimbs(double* re, double* im, double scale, size_t count, Limb* out,
                    size_t limbs) {
    constexpr size_t kStretches = 4;
    const size_t groups = (count + 3) / 4;
    const size_t perStretch = (groups + kStretches - 1) / kStretches;
    int far = 0;
    vectorized<roundCoefficients>(re, im, scale, (count + 1) / 2, &far);
    uint64_t carry[kStretches] = {0, 0, 0, 0};
    auto group = [&](size_t g, uint64_t& c) {
        uint32_t d[4];
        for (size_t k = 0; k < 4; ++k) {
            const size_t i = 4 * g + k;
            const uint64_t whole = i < count ? uint64_t(int64_t((i & 1) ? im[i / 2] : re[i / 2]))
                                             : 0;
            const uint64_t t = whole + c;
            d[k] = uint32_t(t % kWideBase);
            c = t / kWideBase;
        }
        std::memcpy(re + 2 * g, d, sizeof d); // over re[2g] and re[2g + 1], both read
    };
    for (size_t j = 0; j < perStretch; ++j) {
        // Four independent chains in one pass, for the processor to overlap.
        if (j + 3 * perStretch < groups) {
            group(j, carry[0]);
            group(j + perStretch, carry[1]);
            group(j + 2 * perStretch, carry[2]);
            group(j + 3 * perStretch, carry[3]);
        } else {
            for (size_t k = 0; k < kStretches; ++k)
                if (j + k * perStretch < groups)
                    group(j + k * perStretch, carry[k]);
        }
    }
    const size_t whole = std::min(groups, limbs / 5); // groups whose five limbs all fit
    vectorized<narrowGroups>(static_cast<const double*>(re), whole, out);
    for (size_t g = whole; g < groups; ++g) {
        uint32_t d[4];
        Limb l[5];
        std::memcpy(d, re + 2 * g, sizeof d);
        limbsOfDigits(d, l);
        for (size_t j = 0; j < 5 && 5 * g + j < limbs; ++j)
            out[5 * g + j] = l[j];
    }
    if (5 * groups < limbs)
        std::fill(out + 5 * groups, out + limbs, 0);
    for (size_t k = 0; k < kStretches; ++k)
        addCarry<Cyclic>(out, limbs, 5 * std::min((k + 1) * perStretch, groups), carry[k]);
    return !far;
}

// The product into na + nb limbs at out, in digits of 10^5 (wide) or of 10^4.
bool convolve(Operand a, Operand b, bool wide, Limb* out) {
    a.wide = b.wide = wide;
    if (a.count < b.count)
        std::swap(a, b);
    const bool squaring = a.limbs == b.limbs && a.count == b.count;
    const size_t na = a.digits(), nb = b.digits();
    const size_t coefficients = na + nb - 1;

    // One transform of the whole product, or the longer operand cut into pieces that each
    // meet the shorter one's transform, whichever costs fewer butterflies.
    const size_t wholeN = std::max<size_t>(8, powerOfTwoAtLeast(coefficients));
    const size_t pieceN = std::max<size_t>(8, powerOfTwoAtLeast(2 * nb));
    const size_t pieceLength = (pieceN - nb + 1) / 4 * 4;
    const size_t pieces = pieceLength ? (na + pieceLength - 1) / pieceLength : na;
    const double wholeCost = double(squaring ? 2 : 3) * double(wholeN * log2Of(wholeN));
    const double pieceCost = double(2 * pieces + 1) * double(pieceN * log2Of(pieceN));
    const bool whole = squaring || pieces <= 1 || pieceLength == 0 || wholeCost <= pieceCost;

    const size_t M = (whole ? wholeN : pieceN) / 2;
    ensureRoots(2 * M); // the spectra are split with the roots of level 2M
    // A square needs one spectrum, a product two.
    double* bRe = workArrays().atLeast((squaring ? 2 : 4) * M);
    double* bIm = bRe + M;
    double* aRe = squaring ? bRe : bIm + M;
    double* aIm = aRe + M;
    b.transform(0, nb, M, bRe, bIm);
    if (whole) {
        if (!squaring)
            a.transform(0, na, M, aRe, aIm);
        vectorized<multiplySpectra>(aRe, aIm, bRe, bIm, aRe, aIm, M);
        inverse(aRe, aIm, M);
        if (wide)
            return carryIntoLimbs<false>(aRe, aIm, 1.0 / double(M), coefficients, out,
                                         a.count + b.count);
        std::fill(out, out + na + nb, 0);
        return addCoefficients<kBase>(aRe, aIm, M, coefficients, out, na + nb);
    }
    // The pieces overlap in the product: their digits add up before they are written as limbs,
    // in out itself (a number has no more digits of 10^5 than limbs of 10^4).
    uint32_t* digits = out;
    std::fill(digits, digits + na + nb, 0);
    for (size_t start = 0; start < na; start += pieceLength) {
        const size_t length = std::min(pieceLength, na - start);
        a.transform(start, length, M, aRe, aIm);
        vectorized<multiplySpectra>(aRe, aIm, bRe, bIm, aRe, aIm, M);
        inverse(aRe, aIm, M);
        const bool trusted = wide ? addCoefficients<kWideBase>(aRe, aIm, M, length + nb - 1,
                                                               digits + start, na + nb - start)
                                  : addCoefficients<kBase>(aRe, aIm, M, length + nb - 1,
                                                           digits + start, na + nb - start);
        if (!trusted)
            return false;
    }
    if (wide)
        narrowed(digits, na + nb, out, a.count + b.count);
    return true;
}

// The product of two numbers modulo (10^5)^N - 1, N a power of two, into the 5N/4 limbs of
// 10^4 at out: the cyclic convolution, whose carry out of the top limb comes back in at the
// lowest.
bool convolveCyclic(const Operand& a, const Operand& b, size_t N, Limb* out) {
    const size_t M = N / 2;
    ensureRoots(2 * M); // the spectra are split with the roots of level 2M
    double* bRe = workArrays().atLeast(4 * M);
    double* bIm = bRe + M;
    double* aRe = bIm + M;
    double* aIm = aRe + M;
    b.transform(0, std::min(b.digits(), N), M, bRe, bIm);
    a.transform(0, std::min(a.digits(), N), M, aRe, aIm);
    vectorized<multiplySpectra>(aRe, aIm, bRe, bIm, aRe, aIm, M);
    inverse(aRe, aIm, M);
    return carryIntoLimbs<true>(aRe, aIm, 1.0 / double(M), N, out, 5 * N / 4);
}

} // namespace

size_t cyclicLength(size_t atLeast) {
    size_t wide = 8;
    while (5 * wide / 4 < atLeast)
        wide *= 2;
    return 5 * wide / 4;
}

bool fftMultiplyModulo(const Limb* a, size_t na, const Limb* b, size_t nb, size_t L, Limb* out) {
    return convolveCyclic(Operand{a, na, true}, Operand{b, nb, true}, 4 * L / 5, out);
}

std::vector<VectorCode> supportedVectorCodes() {
    std::vector<VectorCode> codes;
    for (const VectorCode code : {VectorCode::Avx512, VectorCode::Avx2, VectorCode::Plain})
        if (runs(code))
            codes.push_back(code);
    return codes;
}

VectorCode vectorCode() {
    return activeCode();
}

bool useVectorCode(VectorCode code) {
    if (!runs(code))
        return false;
    activeCode() = code;
    return true;
}

void reserveProducts(size_t limbs, bool squaresOnly) {
    const size_t M = std::max<size_t>(8, powerOfTwoAtLeast((4 * limbs + 4) / 5)) / 2;
    ensureRoots(2 * M); // the spectra are split with the roots of level 2M
    workArrays().atLeast((squaresOnly ? 2 : 4) * M);
}

void releaseProducts() {
    workArrays().release();
}

bool fftMultiply(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out) {
    // Digits of 10^5 come closer to the limit of a double: where a coefficient comes out
    // doubtful the product is done again with the limbs themselves.
    const Operand x{a, na, true}, y{b, nb, true};
    return convolve(x, y, true, out) || convolve(x, y, false, out);
}

} // namespace Magnitude
