// Many threads make their first report at the same moment: the services are
// bound once and every report arrives.
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "support/plataforma.h"
#include "vovavavi.h"

int main() {
    constexpr int kThreads = 32;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            ready.fetch_add(1);
            while (!go.load()) {
            }
            (void)RAIZ(-1.0);  // two reports
        });
    }
    while (ready.load() != kThreads) {
    }
    go.store(true);
    for (auto &t : threads) {
        t.join();
    }
    void *svc = vv_cargada(VV_VANTASSERT_FILE);
    auto num = reinterpret_cast<int (*)()>(vv_simbolo(svc, "vantassert_num_reportes"));
    if (num == nullptr || num() != 2 * kThreads) {
        std::fprintf(stderr, "expected %d reports, got %d\n", 2 * kThreads, num != nullptr ? num() : -1);
        return 1;
    }
    std::printf("first-report threads: %d reports received\n", num());
    return 0;
}
