// CGAL (exact predicates, inexact constructions) on the same segment pairs:
// intersection of two Segment_2, and do_intersect.
#include <benchmark/benchmark.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/intersections.h>

#include <string>
#include <utility>
#include <vector>

#include "entradas.h"

namespace vvbench {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using DosSegmentos = std::pair<K::Segment_2, K::Segment_2>;

// Times CGAL's construction of the intersection of two segments on each input set, and its plain
// decision on the set named "mixed". The Segment_2 objects are built during registration and each
// closure owns a copy, so only the CGAL call, the sink and the index step are timed. The sets must
// not be empty, because v[i] is read before the index is tested.
void registra_cgal() {
    for (const auto &c : entradas().conjuntos) {
        std::vector<DosSegmentos> v;
        for (const Par &p : c.pares)
            v.emplace_back(K::Segment_2(K::Point_2(p.ax1, p.ay1), K::Point_2(p.ax2, p.ay2)),
                           K::Segment_2(K::Point_2(p.bx1, p.by1), K::Point_2(p.bx2, p.by2)));
        agrega(("CGAL/mt_inter_segmentos/" + c.nombre).c_str(),
                                     [v](benchmark::State &st) {
                                         std::size_t i = 0;
                                         for (auto _ : st) {
                                             // The result comes back by value and is empty, a
                                             // point or a segment, so it is built and destroyed
                                             // inside the timed iteration.
                                             auto r = CGAL::intersection(v[i].first, v[i].second);
                                             benchmark::DoNotOptimize(r);
                                             if (++i == v.size()) i = 0;
                                         }
                                     });
        if (c.nombre == "mixed")
            agrega(
                ("CGAL/mt_existe_interseccion_entre_segmentos/" + c.nombre).c_str(),
                [v](benchmark::State &st) {
                    std::size_t i = 0;
                    for (auto _ : st) {
                        benchmark::DoNotOptimize(CGAL::do_intersect(v[i].first, v[i].second));
                        if (++i == v.size()) i = 0;
                    }
                });
    }
}

}  // namespace vvbench
