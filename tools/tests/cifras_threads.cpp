// Many threads make the first call of mt_redondea_a_cifras_significativas at
// the same moment: every one of them sees the switch that the environment
// gives ("on": REDONDEAR set, "off": not set), and later calls agree.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "support/plataforma.h"
#include "vovavavi.h"

int main(int argc, char **argv) {
    if (argc != 2 || (std::strcmp(argv[1], "on") != 0 && std::strcmp(argv[1], "off") != 0)) {
        std::fprintf(stderr, "usage: %s on|off\n", argv[0]);
        return 2;
    }
    const bool on = std::strcmp(argv[1], "on") == 0;
    vv_pon_entorno("REDONDEAR", on ? "1" : nullptr);
    volatile double tenth = 0.1;
    volatile double fifth = 0.2;
    const double sum = tenth + fifth;  // 0.30000000000000004
    const double expected = on ? 0.3 : sum;

    constexpr int kThreads = 32;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<double> first(kThreads, sum);
    std::vector<double> second(kThreads, sum);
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
        if (first[static_cast<std::size_t>(i)] != expected ||
            second[static_cast<std::size_t>(i)] != expected) {
            ++wrong;
        }
    }
    if (wrong != 0) {
        std::fprintf(stderr, "%d of %d threads got another value than %.17g\n", wrong, kThreads,
                     expected);
        return 1;
    }
    std::printf("significant digits, switch %s: %d threads agree on %.17g\n", argv[1], kThreads,
                expected);
    return 0;
}
