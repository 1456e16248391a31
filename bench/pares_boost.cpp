// Boost.Geometry on the same segment pairs: the intersection of two
// model::segment into a reused vector of points, and the intersects test.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <string>
#include <utility>
#include <vector>

#include "entradas.h"

namespace vvbench {

namespace bg = boost::geometry;
using Punto = bg::model::d2::point_xy<double>;
using Segmento = bg::model::segment<Punto>;
using DosSegmentos = std::pair<Segmento, Segmento>;

// Times Boost's segment intersection on each input set, and its yes-or-no test on the set named
// "mixed" alone. The coordinates are turned into Boost segments once, while registering, and each
// closure takes its own copy of them, so the timed loops do no conversion. Each loop goes round
// its copy in a circle, one pair per iteration, so a set must hold at least one pair.
void registra_boost() {
    for (const auto &c : entradas().conjuntos) {
        std::vector<DosSegmentos> v;
        for (const Par &p : c.pares)
            v.emplace_back(Segmento(Punto(p.ax1, p.ay1), Punto(p.ax2, p.ay2)),
                           Segmento(Punto(p.bx1, p.by1), Punto(p.bx2, p.by2)));
        agrega(("Boost.Geometry/mt_inter_segmentos/" + c.nombre).c_str(),
                                     [v](benchmark::State &st) {
                                         std::vector<Punto> salida;
                                         // Two segments meet in at most two points, so this
                                         // capacity holds any result and the timed loop never has
                                         // to grow the vector.
                                         salida.reserve(4);
                                         std::size_t i = 0;
                                         for (auto _ : st) {
                                             // bg::intersection appends to its output, so without
                                             // this the points of earlier pairs would pile up;
                                             // clear keeps the capacity.
                                             salida.clear();
                                             bg::intersection(v[i].first, v[i].second, salida);
                                             benchmark::DoNotOptimize(salida.data());
                                             benchmark::ClobberMemory();
                                             if (++i == v.size()) i = 0;
                                         }
                                     });
        if (c.nombre == "mixed")
            agrega(
                ("Boost.Geometry/mt_existe_interseccion_entre_segmentos/" + c.nombre).c_str(),
                [v](benchmark::State &st) {
                    std::size_t i = 0;
                    for (auto _ : st) {
                        benchmark::DoNotOptimize(bg::intersects(v[i].first, v[i].second));
                        if (++i == v.size()) i = 0;
                    }
                });
    }
}

}  // namespace vvbench
