// GEOS on the same inputs: LineIntersector on the segment pairs,
// Orientation::index against the cross product of three points and
// Distance::pointToSegment against the distance to a segment.
#define USE_UNSTABLE_GEOS_CPP_API 1
#include <benchmark/benchmark.h>

#include <geos/algorithm/Distance.h>
#include <geos/algorithm/LineIntersector.h>
#include <geos/algorithm/Orientation.h>
#include <geos/geom/Coordinate.h>

#include <array>
#include <string>
#include <vector>

#include "entradas.h"

namespace vvbench {
namespace {

using geos::geom::Coordinate;

// Times GEOS calls on inputs converted beforehand to its Coordinate type. registra_geos builds one
// array of coordinates per case and hands it, with a small function, to registra, whose closure
// owns the array and applies the function to one element per iteration, going round in a circle.
// The function is a template parameter, so the compiler can inline it into the loop. An array
// needs at least one element, as v[i] is read before the wrap.
template <class T, class F>
void registra(const std::string &nombre, std::vector<T> v, F f) {
    agrega(nombre.c_str(),
                                 [v = std::move(v), f](benchmark::State &st) {
                                     std::size_t i = 0;
                                     const std::size_t n = v.size();
                                     for (auto _ : st) {
                                         f(v[i]);
                                         if (++i == n) i = 0;
                                     }
                                 });
}

}  // namespace

void registra_geos() {
    const Entradas &e = entradas();
    for (const auto &c : e.conjuntos) {
        std::vector<std::array<Coordinate, 4>> v;
        for (const Par &p : c.pares)
            v.push_back({Coordinate(p.ax1, p.ay1), Coordinate(p.ax2, p.ay2),
                         Coordinate(p.bx1, p.by1), Coordinate(p.bx2, p.by2)});
        // v is copied here and not moved, because the "mixed" set needs it again below.
        registra("GEOS/mt_inter_segmentos/" + c.nombre, v, [](const std::array<Coordinate, 4> &q) {
            geos::algorithm::LineIntersector li;
            li.computeIntersection(q[0], q[1], q[2], q[3]);
            benchmark::DoNotOptimize(li.getIntersectionNum());
            // Point 0 exists only when the segments meet, hence the test before reading it.
            if (li.hasIntersection()) benchmark::DoNotOptimize(li.getIntersection(0));
        });
        if (c.nombre == "mixed")
            registra("GEOS/mt_existe_interseccion_entre_segmentos/" + c.nombre, v,
                     [](const std::array<Coordinate, 4> &q) {
                         geos::algorithm::LineIntersector li;
                         li.computeIntersection(q[0], q[1], q[2], q[3]);
                         benchmark::DoNotOptimize(li.hasIntersection());
                         if (li.hasIntersection()) benchmark::DoNotOptimize(li.getIntersection(0));
                     });
    }
    {
        std::vector<std::array<Coordinate, 3>> v;
        for (const Seis &p : e.tres_puntos)
            v.push_back({Coordinate(p.x1, p.y1), Coordinate(p.x2, p.y2), Coordinate(p.x3, p.y3)});
        registra("GEOS/mt_producto_vectorial_3ptos_plano", v, [](const std::array<Coordinate, 3> &q) {
            // This yields only the sign of the turn, -1, 0 or 1, not the value of the cross
            // product.
            benchmark::DoNotOptimize(geos::algorithm::Orientation::index(q[0], q[1], q[2]));
        });
    }
    {
        std::vector<std::array<Coordinate, 3>> v;
        for (const PuntoSegmento &p : e.punto_segmento)
            v.push_back({Coordinate(p.x, p.y), Coordinate(p.x1, p.y1), Coordinate(p.x2, p.y2)});
        registra("GEOS/mt_distancia_a_segmento", v, [](const std::array<Coordinate, 3> &q) {
            // The point comes first and the segment's ends after it, the order in which q was
            // filled. Only the distance is returned, not the nearest point.
            benchmark::DoNotOptimize(geos::algorithm::Distance::pointToSegment(q[0], q[1], q[2]));
        });
    }
}

}  // namespace vvbench
