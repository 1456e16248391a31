// A small deterministic generator (splitmix64), so that every run and every
// machine draws the same inputs from the same seed.
#pragma once

#include <cmath>
#include <cstdint>

class Azar {
public:
    explicit Azar(uint64_t semilla) : estado_(semilla) {}

    uint64_t siguiente() {
        uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), 53 random bits.
    double unidad() { return static_cast<double>(siguiente() >> 11) * 0x1.0p-53; }

    // Uniform in [a, b).
    double entre(double a, double b) { return a + (b - a) * unidad(); }

    // Uniform integer in [0, n).
    uint64_t menor_que(uint64_t n) { return siguiente() % n; }

    // Uniform on a log scale in [a, b), 0 < a < b.
    double log_entre(double a, double b) { return std::exp(entre(std::log(a), std::log(b))); }

    // Random sign.
    double signo() { return (siguiente() & 1) ? 1.0 : -1.0; }

private:
    uint64_t estado_;
};
