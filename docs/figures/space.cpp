// Local axes in space, planes, 3D lines and parallel vectors, drawn in an
// oblique view.
#include <vovavavi.h>

#include <cmath>
#include <string>

#include "figures.h"

namespace fig {

namespace {

// Plain doubles, so that the library, which returns each component through its own pointer, can
// write straight into &v.x, &v.y and &v.z.
struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
// Right-handed: x cross y gives z, as (1, 0, 0) and (0, 1, 0) give (0, 0, 1). Swapping the
// arguments flips the sign.
V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The vector must not be zero: the factor would be infinite and infinity times 0 gives NaN in each
// component.
V3 unit(V3 a) { return (1 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)) * a; }
std::string p3(V3 a) { return pt(a.x, a.y, a.z); }

// A square patch of the plane with normal n through p, half side s.
void patch(Figure &f, Role r, V3 n, V3 p, double s) {
    // n must be a unit vector, both for the 0.9 test and for the size of the patch. The helper
    // axis is z unless n is nearly vertical, where the cross product with z would come close to
    // zero; then x is used. For n = (0, -0.6, 0.8) the product is (0.6, 0, 0) and e1 becomes (1,
    // 0, 0).
    V3 e1 = unit(cross(std::fabs(n.z) < 0.9 ? V3{0, 0, 1} : V3{1, 0, 0}, n));
    // Needs no unit(): n and e1 are perpendicular and of length 1, so e2 has length 1 too. In the
    // same example it is (0, 0.8, 0.6).
    V3 e2 = cross(n, e1);
    // The corners go round the square; in another order the outline would cross itself.
    V3 c[4] = {p + s * e1 + s * e2, p + (-s) * e1 + s * e2, p + (-s) * e1 + (-s) * e2,
               p + s * e1 + (-s) * e2};
    f.polygon3(r,
               {c[0].x, c[0].y, c[0].z, c[1].x, c[1].y, c[1].z, c[2].x, c[2].y, c[2].z, c[3].x,
                c[3].y, c[3].z},
               true);
}

// A thin dashed line from a point down to the grid plane, to show its depth.
void drop(Figure &f, V3 p) { f.seg3(IN, p.x, p.y, p.z, p.x, p.y, 0, THIN | DASH); }

// u is a displacement from o, not an end point: the arrow's tip is at o + u.
void vec(Figure &f, Role r, V3 o, V3 u, const std::string &label, Dir d = NE) {
    f.vec3(r, o.x, o.y, o.z, u.x, u.y, u.z, label, d);
}

// Builds the figures of group 6. In each one the inputs are drawn as IN and the axes that the
// library returns as OUT, from a common origin. Where one figure shows several cases, their
// origins are moved apart along x, which leaves the directions unchanged.
void axes(List &out) {
    // n has room for four directions and count says how many are in use. The unused ones are zero
    // vectors, so loops have to stop at count.
    struct Set {
        const char *id, *title, *note;
        V3 n[4];
        int count;
    };
    // The third set turns on exact values: 1/64 is 0.015625, which a double holds exactly, and
    // 0.0156 is just below it. With z = 0.99988 both are unit vectors to about five digits. The
    // directions of the second set have length 1, as 0.48, 0.6 and 0.64 squared add up to 0.2304 +
    // 0.36 + 0.4096.
    const Set sets[] = {
        {"matriz-transformacion-autocad",
         "The arbitrary-axis frame of an extrusion direction",
         "For each extrusion direction N (blue) the frame's x axis U and y axis V (orange); N "
         "is the frame's z axis.  Frames are drawn 3 apart along x.",
         {{0, 0, 1}, {1, 0, 0}},
         2},
        {"matriz-transformacion-autocad-inclinada",
         "The frame of two inclined directions",
         "The same for two directions off the axes.",
         {{0.48, 0.6, 0.64}, {0, -0.6, 0.8}},
         2},
        {"matriz-transformacion-autocad-umbral",
         "The frame at the 1/64 threshold",
         "While |Nx| and |Ny| are both below 1/64 the auxiliary axis is the world y axis, from "
         "there on the world z axis: two almost equal directions get frames a quarter turn apart.",
         {{0.0156, 0, 0.99988}, {0.015625, 0, 0.99988}},
         2},
    };
    for (const Set &s : sets) {
        Figure f;
        f.id = s.id;
        f.group = 6;
        f.title = s.title;
        f.exports = {"vovavavi_calcula_matriz_transformacion_autocad"};
        f.note = s.note;
        // The view grows with count at 3 units per frame: for two frames it runs from x = -1.2 to
        // 5.4 and the grid from 0 to 4, which leaves room for the unit arrows at x = 0 and x = 3.
        f.oblique(-1.2, 3.0 * s.count - 0.6, -0.7, 1.6, 0, 3 * s.count - 2, -1, 1);
        for (int i = 0; i < s.count; ++i) {
            const V3 o{3.0 * i, 0, 0}, n = s.n[i];
            V3 u{}, v{};
            // The call takes N and returns only U and V; the third axis is N itself, already drawn
            // as input.
            vovavavi_calcula_matriz_transformacion_autocad(n.x, n.y, n.z, &u.x, &u.y, &u.z, &v.x,
                                                           &v.y, &v.z);
            vec(f, IN, o, n, "N" + std::to_string(i + 1), N);
            vec(f, OUT, o, u, "U", E);
            vec(f, OUT, o, v, "V", NE);
            f.dot3(IN, o.x, o.y, o.z);
            f.ins.push_back("N" + std::to_string(i + 1) + " " + p3(n));
            f.outs.push_back("N" + std::to_string(i + 1) + ": U " + p3(u) + ", V " + p3(v));
        }
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "ejes-segun-vector-x-local";
        f.group = 6;
        f.title = "Axes from a local x direction";
        f.exports = {"mt_calcular_ejes_segun_vector_x_local"};
        f.note =
            "Local y is horizontal, (0, 0, 1) x u made unit.  With the switch 0 local x is u "
            "and z = x cross y; with it set z is vertical and x the horizontal direction "
            "under u.";
        f.oblique(-1.2, 5.6, -0.7, 1.9, 0, 4, -1, 1);
        // Worked by the rule in the note: (0, 0, 1) x u is (-0.6, 0.48, 0) with length 0.76837, so
        // local y is (-0.78087, 0.62470, 0). With the switch set, local x is the horizontal part
        // of u made unit, (0.62470, 0.78087, 0). Local y is the same in both cases.
        const V3 u{0.48, 0.6, 0.64};
        f.ins = {"u " + p3(u) + ", interruptor FALSO (left) and CIERTO (right)"};
        // sw is at once the switch passed to the library and the place of the frame: 0 is drawn at
        // x = 0 and 1 at x = 4. Swapping the cases would also mean changing "left" and "right" in
        // the text above.
        for (int sw = 0; sw < 2; ++sw) {
            const V3 o{4.0 * sw, 0, 0};
            V3 x{}, y{}, z{};
            mt_calcular_ejes_segun_vector_x_local(u.x, u.y, u.z, &x.x, &x.y, &x.z, &y.x, &y.y, &y.z,
                                                  &z.x, &z.y, &z.z, static_cast<vantbool>(sw));
            vec(f, IN, o, u, "u", NW);
            vec(f, OUT, o, x, "x", E);
            vec(f, OUT, o, y, "y", W);
            vec(f, OUT, o, z, "z", N);
            f.outs.push_back("interruptor " + b(sw) + ": x " + p3(x) + ", y " + p3(y) + ", z " +
                             p3(z));
        }
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "ejes-3D-dados-2-puntos";
        f.group = 6;
        f.title = "Axes from two points and a turn";
        f.exports = {"mt_calcular_ejes_3D_dados_2_puntos"};
        f.note =
            "Local x runs from P1 to P2; giro turns local y towards local z about it (a "
            "quarter turn on the right comes out exact).";
        f.oblique(-1.2, 7.4, -0.7, 2.4, 0, 6, -1, 1);
        // Angles in radians. The second is the double nearest to a quarter turn; its cosine
        // computed directly is about 6e-17 and not 0, and num would show such a residue in the
        // results.
        const double giros[] = {0, 1.5707963267948966};
        for (int i = 0; i < 2; ++i) {
            // Both cases have the same P2 - P1, (2, 1, 1), so any difference between the two
            // frames comes from giro alone.
            const V3 a{4.0 * i, 0, 0}, c{4.0 * i + 2, 1, 1};
            V3 x{}, y{}, z{};
            mt_calcular_ejes_3D_dados_2_puntos(a.x, a.y, a.z, c.x, c.y, c.z, giros[i], &x.x, &x.y,
                                               &x.z, &y.x, &y.y, &y.z, &z.x, &z.y, &z.z);
            f.seg3(IN, a.x, a.y, a.z, c.x, c.y, c.z);
            f.dot3(IN, a.x, a.y, a.z, "P1", SW);
            f.dot3(IN, c.x, c.y, c.z, "P2", E);
            vec(f, OUT, a, x, "x", SE);
            vec(f, OUT, a, y, "y", W);
            vec(f, OUT, a, z, "z", N);
            f.ins.push_back("P1 " + p3(a) + ", P2 " + p3(c) + ", giro " + num(giros[i]));
            f.outs.push_back("giro " + num(giros[i]) + ": x " + p3(x) + ", y " + p3(y) + ", z " +
                             p3(z));
        }
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "ejes-3D-dados-3-puntos";
        f.group = 6;
        f.title = "Axes from three points";
        f.exports = {"mt_calcular_ejes_3D_dados_3_puntos"};
        f.note =
            "Local x towards the second point, local y in the plane of the three, on the "
            "side of the third.";
        f.oblique(-1.2, 3.4, -0.8, 2.0, 0, 3, -1, 2);
        // The third point need not lie on local y. Here x is (0.970, 0, 0.243) and py reaches
        // 0.970 along it; taking that part away leaves (0.059, 1.5, -0.235), the direction of
        // local y.
        const V3 o{0, 0, 0}, px{2, 0, 0.5}, py{1, 1.5, 0};
        V3 x{}, y{}, z{};
        mt_calcular_ejes_3D_dados_3_puntos(o.x, o.y, o.z, px.x, px.y, px.z, py.x, py.y, py.z, &x.x,
                                           &x.y, &x.z, &y.x, &y.y, &y.z, &z.x, &z.y, &z.z);
        f.polygon3(IN, {o.x, o.y, o.z, px.x, px.y, px.z, py.x, py.y, py.z}, true);
        f.dot3(IN, o.x, o.y, o.z, "origin", SW);
        f.dot3(IN, px.x, px.y, px.z, "on x", E);
        f.dot3(IN, py.x, py.y, py.z, "in xy", E);
        vec(f, OUT, o, x, "x", N);
        vec(f, OUT, o, y, "y", NW);
        vec(f, OUT, o, z, "z", N);
        f.ins = {"origin " + p3(o) + ", on x " + p3(px) + ", in xy " + p3(py)};
        f.outs = {"x " + p3(x) + ", y " + p3(y) + ", z " + p3(z)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "vectores-perpendiculares";
        f.group = 6;
        f.title = "Two perpendiculars of a direction";
        f.exports = {"mt_obtener_vectores_perpendiculares"};
        f.note =
            "The first is horizontal; the second lies in the vertical plane of v and points "
            "up (for a vertical v, (-1, 0, 0)).";
        f.oblique(-1.6, 4.8, -0.7, 1.9, 0, 4, -1, 1);
        // For the first v, the unit vector that is perpendicular to it, lies in its vertical plane
        // and points up is about (-0.40, -0.50, 0.77). The second v is vertical, so no single
        // vertical plane belongs to it, and the library's fixed choice is shown.
        const V3 vs[] = {{0.48, 0.6, 0.64}, {0, 0, 1}};
        for (int i = 0; i < 2; ++i) {
            const V3 o{3.5 * i, 0, 0};
            V3 a{}, c{};
            mt_obtener_vectores_perpendiculares(vs[i].x, vs[i].y, vs[i].z, &a.x, &a.y, &a.z, &c.x,
                                                &c.y, &c.z);
            vec(f, IN, o, vs[i], "v", N);
            vec(f, OUT, o, a, "first", E);
            vec(f, OUT, o, c, "second", W);
            f.ins.push_back("v" + std::to_string(i + 1) + " " + p3(vs[i]));
            f.outs.push_back("v" + std::to_string(i + 1) + ": first " + p3(a) + ", second " +
                             p3(c));
        }
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "gira-v1-sobre-v2";
        f.group = 6;
        f.title = "Two vectors turned in their plane";
        f.exports = {"mt_gira_v1_sobre_v2"};
        f.note = "V1 turns towards V2 by the angle of sine 0.6 and cosine 0.8, and V2 with it.";
        f.oblique(-1.4, 1.8, -0.6, 1.6, -1, 1, -1, 1);
        // Not const, because the call overwrites both vectors. The input arrows and the ins text
        // must therefore come before the call and the output arrows after it; moved below it, the
        // "input" would show the turned vectors.
        V3 v1{1, 0, 0}, v2{0, 0, 1};
        const V3 o{0, 0, 0};
        vec(f, IN, o, v1, "V1", NW);
        vec(f, IN, o, v2, "V2", E);
        f.ins = {"seno 0.6, coseno 0.8; V1 " + p3(v1) + ", V2 " + p3(v2)};
        // Sine and cosine are passed instead of an angle and must belong together: 0.36 + 0.64 =
        // 1. In this xz plane V1 goes to (0.8, 0, 0.6) and V2 to (-0.6, 0, 0.8), still
        // perpendicular.
        mt_gira_v1_sobre_v2(0.6, 0.8, &v1.x, &v1.y, &v1.z, &v2.x, &v2.y, &v2.z);
        vec(f, OUT, o, v1, "V1'", NE);
        vec(f, OUT, o, v2, "V2'", W);
        f.outs = {"V1 " + p3(v1) + ", V2 " + p3(v2)};
        out.push_back(f);
    }
}

// Builds the figures of group 7. A plane is given by four numbers A, B, C, D with A x + B y + C z
// + D = 0, and the normals used here have length 1, so the left side at a point is its signed
// distance.
void planes(List &out) {
    {
        Figure f;
        f.id = "plano-3-puntos";
        f.group = 7;
        f.title = "The plane through three points, and a point's signed distance";
        f.exports = {"mt_plano_definido_por_3_puntos", "mt_distancia_con_signo_punto_a_plano"};
        f.note =
            "The normal (A, B, C) is (P2 - P1) x (P3 - P1) made unit; a point on its side has "
            "a positive distance.";
        f.oblique(-0.8, 3.4, -0.8, 2.8, 0, 2, 0, 2);
        double A = 0, B = 0, C = 0, D = 0;
        // (P2 - P1) x (P3 - P1) is (-2, 2, 0) x (-2, 0, 1.5) = (3, 3, 4), of length 5.83. Made
        // unit it is (0.5145, 0.5145, 0.6860), and P1 on the plane gives D = -1.029. Exchanging
        // two of the points would turn the normal round and with it the sign of the distances.
        mt_plano_definido_por_3_puntos(2, 0, 0, 0, 2, 0, 0, 0, 1.5, &A, &B, &C, &D);
        // With the numbers above, Q is at 1.5 x 1.715 - 1.029 = 1.543, on the normal's side; the
        // origin R gives D itself, -1.029, on the other side.
        const double dq = mt_distancia_con_signo_punto_a_plano(1.5, 1.5, 1.5, A, B, C, D);
        const double dr = mt_distancia_con_signo_punto_a_plano(0, 0, 0, A, B, C, D);
        f.polygon3(IN, {2, 0, 0, 0, 2, 0, 0, 0, 1.5}, true);
        f.dot3(IN, 2, 0, 0, "P1", S);
        f.dot3(IN, 0, 2, 0, "P2", E);
        f.dot3(IN, 0, 0, 1.5, "P3", W);
        // The centroid of the triangle, a third of the sum of P1, P2 and P3, so that the normal's
        // arrow starts from the middle of the drawn face.
        const V3 g{2 / 3., 2 / 3., 0.5};
        vec(f, OUT, g, {A, B, C}, "(A, B, C)", N);
        drop(f, {1.5, 1.5, 1.5});
        f.dot3(IN, 1.5, 1.5, 1.5, "Q", E);
        f.dot3(IN, 0, 0, 0, "R", SW);
        f.ins = {"P1 (2, 0, 0), P2 (0, 2, 0), P3 (0, 0, 1.5); Q (1.5, 1.5, 1.5), R (0, 0, 0)"};
        f.outs = {"A " + num(A) + ", B " + num(B) + ", C " + num(C) + ", D " + num(D),
                  "distance of Q " + num(dq) + ", of R " + num(dr)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "plano-D";
        f.group = 7;
        f.title = "The D of a plane through a point, and of a parallel plane";
        f.exports = {"mt_D_plano_posicionado_en_coordenada",
                     "vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada"};
        f.note =
            "The plane with normal n through P; then the parallel plane moved 1 along the "
            "vertical U.";
        f.oblique(-1.2, 3.8, -0.6, 3.4, 0, 3, 0, 3);
        const V3 n{0, -0.6, 0.8}, p{1.5, 1.5, 1};
        // D is minus the dot product of n and P: -(-0.9 + 0.8) = 0.1. Moving the plane 1 along U
        // changes D by -(n dot U) = -0.8, to -0.7. The distance is measured along U, so the planes
        // are only 0.8 apart at right angles.
        const double D = mt_D_plano_posicionado_en_coordenada(n.x, n.y, n.z, p.x, p.y, p.z);
        const double D2 = vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(
            n.x, n.y, n.z, D, 0, 0, 1, 1);
        patch(f, IN, n, p, 1.2);
        f.dot3(IN, p.x, p.y, p.z, "P", SE);
        vec(f, IN, p, n, "n", N);
        // The second patch is placed from P and the literal 1, not from D2, which appears only in
        // the text. A change of U or distancia in the call has to be repeated here and in the
        // arrow below.
        patch(f, OUT, n, {p.x, p.y, p.z + 1}, 1.2);
        f.seg3(IN, p.x, p.y, p.z, p.x, p.y, p.z + 1, ARROW | THIN);
        f.text3(IN, p.x, p.y, p.z + 1, "U, 1", E);
        f.ins = {"n " + p3(n) + ", P " + p3(p) + "; U (0, 0, 1), distancia 1"};
        f.outs = {"D " + num(D) + "; D of the parallel plane " + num(D2)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "recta-con-plano";
        f.group = 7;
        f.title = "A line and a plane; a vertical line under a plan point";
        f.exports = {"mt_existe_interseccion_recta_con_plano",
                     "vovavavi_coord_z_interseccion_recta_vertical_con_plano"};
        f.note =
            "The plane z = 2 + 0.75 y, given as (0, -0.6, 0.8, -1.6).  A line parallel to it "
            "gives FALSO and writes nothing.";
        f.oblique(-1.2, 4.6, -0.6, 4.2, 0, 4, 0, 2);
        const double A = 0, B = -0.6, C = 0.8, D = -1.6;
        // The starting values -9 are for the call on the parallel line; they are printed only if
        // that call reports a cut.
        double x = 0, y = 0, z = 0, xq = -9, yq = -9, zq = -9;
        // From the origin along (0.6, 0, 0.8) the plane is reached where 0.64 t = 1.6, so t = 2.5
        // and the cut is (1.5, 0, 2).
        const vantbool r =
            mt_existe_interseccion_recta_con_plano(0, 0, 0, 0.6, 0, 0.8, A, B, C, D, &x, &y, &z);
        // The direction (1, 0, 0) has dot product 0 with the normal (0, -0.6, 0.8), so this line
        // never gets nearer to the plane.
        const vantbool rq =
            mt_existe_interseccion_recta_con_plano(0, 0, 0, 1, 0, 0, A, B, C, D, &xq, &yq, &zq);
        const double zv = vovavavi_coord_z_interseccion_recta_vertical_con_plano(3, 1, A, B, C, D);
        // The centre has to lie on the plane: at y = 1 the height is 2 + 0.75 = 2.75, for whatever
        // x. It is the same height that zv gives above (3, 1).
        patch(f, IN, {A, B, C}, {2, 1, 2.75}, 1.2);
        // The factor 1.2 carries the dashed line a fifth beyond the cut, to (1.8, 0, 2.4), so that
        // it is seen to pass through the plane.
        f.seg3(IN, 0, 0, 0, 1.2 * x, 1.2 * y, 1.2 * z, THIN | DASH);
        vec(f, IN, {0, 0, 0}, {0.6, 0, 0.8}, "U", W);
        f.dot3(OUT, x, y, z, "cut", W);
        f.seg3(IN, 3, 1, 0, 3, 1, zv + 0.6, THIN | DASH);
        f.dot3(IN, 3, 1, 0, "(3, 1)", SE);
        f.dot3(OUT, 3, 1, zv, "z", E);
        f.ins = {
            "plane (0, -0.6, 0.8, -1.6); line through (0, 0, 0) along (0.6, 0, 0.8), then "
            "along (1, 0, 0); plan point (3, 1)"};
        f.outs = {"along (0.6, 0, 0.8): " + b(r) + ", " + pt(x, y, z),
                  "along (1, 0, 0): " + b(rq) + (rq ? ", " + pt(xq, yq, zq) : ", nothing written"),
                  "z above (3, 1): " + num(zv)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "dos-y-tres-planos";
        f.group = 7;
        f.title = "Two planes meet in a line, three in a point";
        f.exports = {"mt_existe_interseccion_entre_dos_planos",
                     "mt_existe_interseccion_entre_tres_planos"};
        f.note =
            "The line's point is the one nearest the origin; its direction is the first "
            "normal crossed with the second.  The third plane is y = 1.";
        f.oblique(-1.4, 4.2, -0.8, 3.0, 0, 3, 0, 2);
        // The first plane is z = 1; the second, 0.8 x + 0.6 z = 2, then gives x = 1.4 / 0.8 =
        // 1.75. The line is x = 1.75, z = 1, its point nearest the origin is (1.75, 0, 1), and y =
        // 1 picks (1.75, 1, 1) on it.
        const double P1[] = {0, 0, 1, -1}, P2[] = {0.8, 0, 0.6, -2}, P3[] = {0, 1, 0, -1};
        V3 o{}, u{}, q{};
        const vantbool r =
            mt_existe_interseccion_entre_dos_planos(P1[0], P1[1], P1[2], P1[3], P2[0], P2[1], P2[2],
                                                    P2[3], &o.x, &o.y, &o.z, &u.x, &u.y, &u.z);
        const vantbool r3 = mt_existe_interseccion_entre_tres_planos(
            P1[0], P1[1], P1[2], P1[3], P2[0], P2[1], P2[2], P2[3], P3[0], P3[1], P3[2], P3[3],
            &q.x, &q.y, &q.z);
        patch(f, IN, {0, 0, 1}, {1.5, 1, 1}, 1);
        // Centred on the common line at y = 1, which makes the two patches cross visibly; the
        // first patch is centred a little to the side, still on z = 1.
        patch(f, IN, {0.8, 0, 0.6}, {1.75, 1, 1}, 1);
        // The start is moved back by 0.5 in y alone, which stays on the line only because this one
        // runs along y: (0, 0, 1) x (0.8, 0, 0.6) is (0, 0.8, 0). Planes with another common
        // direction would need the step taken along u.
        f.seg3(OUT, o.x, o.y - 0.5, o.z, o.x + 2.5 * u.x, o.y + 2.5 * u.y, o.z + 2.5 * u.z);
        f.dot3(OUT, o.x, o.y, o.z, "point", SE);
        vec(f, OUT, {o.x + 2.5 * u.x, o.y + 2.5 * u.y, o.z + 2.5 * u.z}, u, "U", E);
        if (r3 == CIERTO) f.dot3(OUT, q.x, q.y, q.z, "with y = 1", NW);
        f.ins = {"planes (0, 0, 1, -1), (0.8, 0, 0.6, -2); third (0, 1, 0, -1)"};
        f.outs = {"two: " + b(r) + ", point " + p3(o) + ", U " + p3(u),
                  "three: " + b(r3) + ", point " + p3(q)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "recta-3D";
        f.group = 7;
        f.title = "A line through two points in space";
        f.exports = {"mt_proyecta_punto_sobre_recta_3D", "mt_interpola_x_recta3D",
                     "mt_vector_director_de_dos_puntos_3D", "mt_desplaza_punto_3D"};
        f.note =
            "The foot of P on the line, the line's y and z at x = 3, its unit direction, "
            "and P1 moved 1.5 along it.";
        f.oblique(-0.8, 5.6, -0.6, 3.2, 0, 4, 0, 3);
        const V3 a{0, 0, 0}, c{4, 2, 2}, p{1, 2.5, 0};
        // m begins as a copy of P1 because the call that moves a point changes it in place; a
        // stays available for the drawing and the text.
        V3 foot{}, u{}, m = a;
        double yc = 0, zc = 0;
        // P projects at t = 9 / 24 = 0.375 of the way from P1 to P2, so the foot is (1.5, 0.75,
        // 0.75). At x = 3, three quarters of the way, y and z are both 1.5.
        mt_proyecta_punto_sobre_recta_3D(p.x, p.y, p.z, a.x, a.y, a.z, c.x, c.y, c.z, &foot.x,
                                         &foot.y, &foot.z);
        mt_interpola_x_recta3D(a.x, a.y, a.z, c.x, c.y, c.z, 3, &yc, &zc);
        // Has to run before the move below, which uses u as its direction. As u has length 1, the
        // 1.5 is a true distance: P1 ends at about (1.225, 0.612, 0.612).
        mt_vector_director_de_dos_puntos_3D(a.x, a.y, a.z, c.x, c.y, c.z, &u.x, &u.y, &u.z);
        mt_desplaza_punto_3D(&m.x, &m.y, &m.z, u.x, u.y, u.z, 1.5);
        f.seg3(IN, a.x, a.y, a.z, c.x, c.y, c.z);
        drop(f, c);
        drop(f, foot);
        drop(f, {3, yc, zc});
        f.dot3(IN, a.x, a.y, a.z, "P1", SW);
        f.dot3(IN, c.x, c.y, c.z, "P2", E);
        f.dot3(IN, p.x, p.y, p.z, "P", E);
        f.seg3(OUT, p.x, p.y, p.z, foot.x, foot.y, foot.z, THIN);
        f.dot3(OUT, foot.x, foot.y, foot.z, "foot", NW);
        f.dot3(OUT, 3, yc, zc, "x = 3", SE);
        vec(f, OUT, a, u, "U", NW);
        f.dot3(OUT, m.x, m.y, m.z, "moved", SE);
        f.ins = {"P1 " + p3(a) + ", P2 " + p3(c) + ", P " + p3(p) + ", x 3, distancia 1.5"};
        f.outs = {"foot " + p3(foot) + "; at x = 3: y " + num(yc) + ", z " + num(zc),
                  "U " + p3(u) + "; P1 moved " + p3(m)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "puntos-3D-alineados";
        f.group = 7;
        f.title = "Collinear points and a point between two";
        f.exports = {"mt_son_tres_puntos3D_en_linea", "mt_punto_intermedio_entre_dos"};
        f.note = "Left: two triples tested for collinearity.  Right: is P3 on the segment P1-P2?";
        f.oblique(-0.8, 10.2, -0.8, 2.6, 0, 9, 0, 1);
        // A's points advance by (1, 0.5, 1) each time and are collinear; B turns a corner at its
        // second point.
        const V3 t1[3] = {{0, 0, 0}, {1, 0.5, 1}, {2, 1, 2}};
        const V3 t2[3] = {{3, 0, 0}, {4, 0, 0}, {4, 1, 0.5}};
        // Both test points lie on the line through P1 and P2: q1 at a third of the way, q2 at 3.8
        // / 3, about 1.27, so beyond P2. Only the position between the ends tells them apart.
        const V3 m1{6, 0, 0}, m2{9, 0, 1.5}, q1{7, 0, 0.5}, q2{9.8, 0, 1.9};
        const vantbool a1 = mt_son_tres_puntos3D_en_linea(
            t1[0].x, t1[0].y, t1[0].z, t1[1].x, t1[1].y, t1[1].z, t1[2].x, t1[2].y, t1[2].z);
        const vantbool a2 = mt_son_tres_puntos3D_en_linea(
            t2[0].x, t2[0].y, t2[0].z, t2[1].x, t2[1].y, t2[1].z, t2[2].x, t2[2].y, t2[2].z);
        const vantbool b1 =
            mt_punto_intermedio_entre_dos(m1.x, m1.y, m1.z, m2.x, m2.y, m2.z, q1.x, q1.y, q1.z);
        const vantbool b2 =
            mt_punto_intermedio_entre_dos(m1.x, m1.y, m1.z, m2.x, m2.y, m2.z, q2.x, q2.y, q2.z);
        f.seg3(IN, t1[0].x, t1[0].y, t1[0].z, t1[2].x, t1[2].y, t1[2].z, THIN | DASH);
        for (int i = 0; i < 3; ++i) {
            drop(f, t1[i]);
            drop(f, t2[i]);
            f.dot3(IN, t1[i].x, t1[i].y, t1[i].z, "A" + std::to_string(i + 1), W);
            f.dot3(IN, t2[i].x, t2[i].y, t2[i].z, "B" + std::to_string(i + 1), i == 2 ? N : S);
        }
        // The answers are placed by hand, the first at A's middle point and the second beside B's
        // corner, so they do not follow if the triples are moved.
        f.text3(OUT, 1, 0.5, 1, b(a1), E);
        f.text3(OUT, 4, 0.4, 0.2, b(a2), E);
        f.seg3(IN, m1.x, m1.y, m1.z, m2.x, m2.y, m2.z);
        f.dot3(IN, m1.x, m1.y, m1.z, "P1", S);
        f.dot3(IN, m2.x, m2.y, m2.z, "P2", SE);
        f.dot3(IN, q1.x, q1.y, q1.z, "P3 " + b(b1), NW);
        f.dot3(IN, q2.x, q2.y, q2.z, "P3' " + b(b2), NW);
        f.ins = {"A " + p3(t1[0]) + ", " + p3(t1[1]) + ", " + p3(t1[2]) + "; B " + p3(t2[0]) +
                     ", " + p3(t2[1]) + ", " + p3(t2[2]),
                 "P1 " + p3(m1) + ", P2 " + p3(m2) + "; P3 " + p3(q1) + ", P3' " + p3(q2)};
        f.outs = {"mt_son_tres_puntos3D_en_linea: A " + b(a1) + ", B " + b(a2),
                  "mt_punto_intermedio_entre_dos: P3 " + b(b1) + ", P3' " + b(b2)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "vectores-2D-paralelos";
        f.group = 7;
        f.title = "Parallel unit vectors in the plane";
        f.exports = {"vovavavi_son_vectores2D_unitarios_paralelos",
                     "vovavavi_son_vectores2D_unitarios_paralelos_y_mismo_sentido",
                     "vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos"};
        f.note =
            "Each test against u.  The last one is for vectors known to be parallel (it "
            "reports others), so it is asked only of u and v.";
        f.window(-1.2, 1.2, -1.1, 1.1, 0.5);
        // v is -u, parallel with the opposite sense. w is only 16 degrees from u: their dot
        // product is 0.96, close to 1, while the cross product, 0.36 - 0.64 = -0.28, is clearly
        // not 0.
        const double u[2] = {0.6, 0.8}, v[2] = {-0.6, -0.8}, w[2] = {0.8, 0.6};
        f.seg(IN, 0, 0, u[0], u[1], ARROW);
        f.text(IN, u[0], u[1], "u", NE);
        f.seg(IN, 0, 0, v[0], v[1], ARROW);
        f.text(IN, v[0], v[1], "v", SW);
        f.seg(IN, 0, 0, w[0], w[1], ARROW);
        f.text(IN, w[0], w[1], "w", E);
        f.ins = {"u (0.6, 0.8), v (-0.6, -0.8), w (0.8, 0.6)"};
        // Runs the two general tests of u against x, a pointer to two doubles, and returns one
        // line of text. The calls happen while f.outs is being filled; nothing of their results is
        // drawn.
        auto row = [&](const char *name, const double *x) {
            return std::string(name) + ": paralelos " +
                   b(vovavavi_son_vectores2D_unitarios_paralelos(u[0], u[1], x[0], x[1])) +
                   ", paralelos_y_mismo_sentido " +
                   b(vovavavi_son_vectores2D_unitarios_paralelos_y_mismo_sentido(u[0], u[1], x[0],
                                                                                 x[1]));
        };
        f.outs = {row("u, u", u), row("u, v", v), row("u, w", w),
                  "tienen_mismo_sentido: u, u " +
                      b(vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos(u[0], u[1],
                                                                                     u[0], u[1])) +
                      "; u, v " +
                      b(vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos(u[0], u[1],
                                                                                     v[0], v[1]))};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "vectores-3D-paralelos";
        f.group = 7;
        f.title = "Parallel unit vectors in space";
        f.exports = {"vovavavi_son_vectores3D_unitarios_paralelos",
                     "vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido",
                     "vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido",
                     "vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos"};
        f.note = "Each test against u; the last one only of parallel pairs.";
        f.oblique(-1.2, 1.6, -1.0, 1.2, -1, 1, -1, 1);
        // v is -u again, so the pair u, v separates the tests for the same and for the opposite
        // sense. w is perpendicular to u: 0.384 - 0.384 = 0.
        const V3 u{0.48, 0.6, 0.64}, v{-0.48, -0.6, -0.64}, w{0.8, 0, -0.6};
        vec(f, IN, {0, 0, 0}, u, "u", N);
        vec(f, IN, {0, 0, 0}, v, "v", S);
        vec(f, IN, {0, 0, 0}, w, "w", W);
        f.ins = {"u " + p3(u) + ", v " + p3(v) + ", w " + p3(w)};
        // The counterpart in space of the lambda in the previous figure, with a third answer for
        // parallel vectors of opposite sense, a test that the plane figure does not have.
        auto row = [&](const char *name, V3 x) {
            return std::string(name) + ": paralelos " +
                   b(vovavavi_son_vectores3D_unitarios_paralelos(u.x, u.y, u.z, x.x, x.y, x.z)) +
                   ", y_mismo_sentido " +
                   b(vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido(u.x, u.y, u.z, x.x,
                                                                                 x.y, x.z)) +
                   ", y_distinto_sentido " +
                   b(vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido(u.x, u.y, u.z,
                                                                                    x.x, x.y, x.z));
        };
        // The pair u, w is left out of tienen_mismo_sentido, whose answer has a meaning only when
        // the vectors are already known to be parallel.
        f.outs = {row("u, u", u), row("u, v", v), row("u, w", w),
                  "tienen_mismo_sentido: u, u " +
                      b(vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos(
                          u.x, u.y, u.z, u.x, u.y, u.z)) +
                      "; u, v " +
                      b(vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos(
                          u.x, u.y, u.z, v.x, v.y, v.z))};
        out.push_back(f);
    }
}

}  // namespace

// Group 6 goes into the list before group 7; figures added to either function keep their place
// within its group.
void space_figures(List &out) {
    axes(out);
    planes(out);
}

}  // namespace fig
