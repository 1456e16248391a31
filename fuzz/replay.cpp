// Runs the fuzz driver without libFuzzer:
//
//   replay FAMILY INPUT...
//
// calls the exports of FAMILY (the number of a family of the export table,
// or -1 for all, as VVF_FAMILY in a fuzz target) and passes each INPUT file,
// and each file of an INPUT directory, once to LLVMFuzzerTestOneInput, in
// name order.  A broken invariant aborts as it does under libFuzzer.  No
// input at all is an error, so that a corpus that went missing does not pass
// unnoticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern int vvf_family;
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv) {
    namespace fs = std::filesystem;
    char *end = nullptr;
    const long family = argc >= 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc < 2 || end == argv[1] || *end != '\0' || family < -1 || family > 3) {
        std::fprintf(stderr, "usage: replay FAMILY INPUT...  (FAMILY: -1 to 3)\n");
        return 2;
    }
    vvf_family = static_cast<int>(family);
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const fs::directory_entry &e : fs::directory_iterator(p)) {
                if (e.is_regular_file()) {
                    inputs.push_back(e.path());
                }
            }
        } else {
            inputs.push_back(p);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path &p : inputs) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", p.string().c_str());
            return 1;
        }
        const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::printf("replay: %zu inputs\n", inputs.size());
    return 0;
}
