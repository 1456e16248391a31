// Many threads make the first call of mt_redondea_a_cifras_significativas at
// the same moment: every one of them sees the switch that the environment
// gives ("on": REDONDEAR set, to a value that is not a number; "off": not
// set), and later calls, in those threads and in another, agree.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "support/plataforma.h"
#include "vovavavi.h"

namespace {

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2 || (std::strcmp(argv[1], "on") != 0 && std::strcmp(argv[1], "off") != 0)) {
        std::fprintf(stderr, "usage: %s on|off\n", argv[0]);
        return 2;
    }
    const bool on = std::strcmp(argv[1], "on") == 0;
    vv_pon_entorno("REDONDEAR", on ? "si" : nullptr);
    volatile double tenth = 0.1;
    volatile double fifth = 0.2;
    volatile double three = 3.0;
    // Two inputs and what the rounding makes of them.
    const double sum = tenth + fifth;  // 0.30000000000000004
    const double third = 1.0 / three;
    const double inputs[2] = {sum, third};
    const double expected[2] = {on ? 0.3 : sum, on ? 0.3333333333335 : third};

    // Half of the threads start with one input, half with the other.
    constexpr int kThreads = 32;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<double> first(kThreads);
    std::vector<double> second(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        first[static_cast<std::size_t>(i)] = inputs[i % 2];
        second[static_cast<std::size_t>(i)] = inputs[1 - i % 2];
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (!go.load()) {
            }
            mt_redondea_a_cifras_significativas(&first[static_cast<std::size_t>(i)]);
            mt_redondea_a_cifras_significativas(&second[static_cast<std::size_t>(i)]);
        });
    }
    while (ready.load() != kThreads) {
    }
    go.store(true);
    for (auto &t : threads) {
        t.join();
    }
    int wrong = 0;
    for (int i = 0; i < kThreads; ++i) {
        if (!same_bits(first[static_cast<std::size_t>(i)], expected[i % 2]) ||
            !same_bits(second[static_cast<std::size_t>(i)], expected[1 - i % 2])) {
            ++wrong;
        }
    }
    double later = sum;
    mt_redondea_a_cifras_significativas(&later);
    if (wrong != 0 || !same_bits(later, expected[0])) {
        std::fprintf(stderr,
                     "%d of %d threads got other values than %.17g and %.17g; afterwards %.17g "
                     "gave %.17g\n",
                     wrong, kThreads, expected[0], expected[1], sum, later);
        return 1;
    }
    std::printf("significant digits, switch %s: %d threads agree on %.17g and %.17g\n", argv[1],
                kThreads, expected[0], expected[1]);
    return 0;
}
