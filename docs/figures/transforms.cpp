// Coordinate transforms and the six drawing projections.
#include <vovavavi.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "figures.h"

namespace fig {

namespace {

// Adds one figure per projection type. The eight corners are projected first because the window,
// the edges and the labels all read the finished u and v arrays.
void projections(List &out) {
    // The position in this array is the type number passed to the library, so the order matters
    // and the six entries must match the loop bound.
    static const char *const names[] = {"oblique", "from above",    "front",
                                        "side",    "opposite side", "isometric"};
    // A box 2 x 1.5 x 1 with the corner P at (2, 1.5, 1).
    const double bx[] = {0, 2}, by[] = {0, 1.5}, bz[] = {0, 1};
    for (int t = 0; t < 6; ++t) {
        Figure f;
        f.id = "proyeccion-" + std::to_string(t);
        f.group = 8;
        f.title = "Projection " + std::to_string(t) + ": " + names[t];
        f.exports = {"mt_real_a_proyectado", "mt_proyectado_a_real"};
        // Types 0 and 5 are singled out here, at the inverse call and in the printed argument
        // list; the three tests must change together or the caption will describe a different
        // call.
        f.note = t == 0 || t == 5
                     ? "The box [0, 2] x [0, 1.5] x [0, 1] projected corner by corner onto the "
                       "drawing plane (u, v).  The inverse takes u, v and the real z and gives "
                       "back x and y."
                     : "The box [0, 2] x [0, 1.5] x [0, 1] projected corner by corner.  For this "
                       "type the inverse applies the same formulas to (p, q, r).";
        double u[8], v[8];
        // The limits start inverted and far out, so the first corner replaces all four. This holds
        // while projected values stay within 1e9 of zero.
        double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the corner: bit 0 picks x, bit 1 y and bit 2 z. For example, i
            // = 5 is binary 101 and gives (2, 0, 1).
            mt_real_a_proyectado(t, bx[i & 1], by[(i >> 1) & 1], bz[i >> 2], &u[i], &v[i]);
            u0 = std::min(u0, u[i]), u1 = std::max(u1, u[i]);
            v0 = std::min(v0, v[i]), v1 = std::max(v1, v[i]);
        }
        // Limits are rounded outward to whole units before the margin is added, 1 across and 0.5
        // up and down. A u range of 0 to 2 becomes -1 to 3.
        f.window(std::floor(u0) - 1, std::ceil(u1) + 1, std::floor(v0) - 0.5, std::ceil(v1) + 0.5,
                 0.5);
        // Edges join corners that differ in one coordinate.
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(i & bit)) f.seg(OUT, u[i], v[i], u[i | bit], v[i | bit], THIN);
        // Indices 1, 2 and 4 have a single bit set, so they are the box corners on the x, y and z
        // axes; 7 has all three set and is P.
        f.dot(OUT, u[0], v[0], "O", SW);
        f.dot(OUT, u[1], v[1], "X", SE);
        f.dot(OUT, u[2], v[2], "Y", NW);
        f.dot(OUT, u[4], v[4], "Z", NW);
        f.dot(OUT, u[7], v[7], "P", NE);
        double first = 0, second = 0;
        // Types 0 and 5 feed P's projected u and v back with its real z of 1, so the result can be
        // compared with P's x and y, 2 and 1.5. The other types receive P's own coordinates
        // instead, not u[7] and v[7].
        if (t == 0 || t == 5)
            mt_proyectado_a_real(t, u[7], v[7], 1, &first, &second);
        else
            mt_proyectado_a_real(t, 2, 1.5, 1, &first, &second);
        f.ins = {
            "corners O (0, 0, 0), X (2, 0, 0), Y (0, 1.5, 0), Z (0, 0, 1), P (2, 1.5, 1); "
            "tipo " +
            std::to_string(t)};
        f.outs = {"u, v: O " + pt(u[0], v[0]) + ", X " + pt(u[1], v[1]) + ", Y " + pt(u[2], v[2]) +
                      ", Z " + pt(u[4], v[4]) + ", P " + pt(u[7], v[7]),
                  std::string("mt_proyectado_a_real") +
                      (t == 0 || t == 5 ? "(" + std::to_string(t) + ", u_P, v_P, 1): "
                                        : "(" + std::to_string(t) + ", 2, 1.5, 1): ") +
                      pt(first, second)};
        out.push_back(f);
    }
}

void frames(List &out) {
    // The cosine and sine shared by the figures below: 0.64 + 0.36 = 1, so (c, s) has unit length
    // and distances along it need no scaling.
    const double c = 0.8, s = 0.6;
    {
        Figure f;
        f.id = "transforma-coords";
        f.group = 8;
        f.title = "Local to global and back";
        f.exports = {"mt_transforma_coords", "mt_destransforma_coords",
                     "mt_transforma_coords_con_escala"};
        f.note =
            "The local frame has its origin at O and its x axis along (0.8, 0.6).  The "
            "scaled variant shrinks the result about O by divEscala 2.";
        f.window(-0.5, 5.5, -0.5, 4.5, 0.5);
        double x = 2, y = 1;
        // The call overwrites x and y. In the frame as drawn, local (2, 1) falls at (3 + 1.6 -
        // 0.6, 1 + 1.2 + 0.8) = (4, 3).
        mt_transforma_coords(&x, &y, 3, 1, c, s);
        // The way back runs on copies, since it also writes through its pointers and x and y are
        // still needed for the dot and the printed result.
        double bxp = x, byp = y;
        mt_destransforma_coords(&bxp, &byp, 3, 1, c, s);
        // Starts again from the local point, not from the transformed one. Halving the offset (1,
        // 2) from O gives (3.5, 2).
        double xe = 2, ye = 1;
        mt_transforma_coords_con_escala(&xe, &ye, 3, 1, c, s, 2);
        f.seg(IN, 3, 1, 3 + 2 * c, 1 + 2 * s, ARROW);
        // The y' axis is (c, s) turned a quarter to the left, (-s, c), drawn 2 long like x'.
        f.seg(IN, 3, 1, 3 - 2 * s, 1 + 2 * c, ARROW);
        f.text(IN, 3 + 2 * c, 1 + 2 * s, "x'", E);
        f.text(IN, 3 - 2 * s, 1 + 2 * c, "y'", W);
        f.dot(IN, 3, 1, "O", SE);
        f.dot(OUT, x, y, "(2, 1) local", E);
        f.dot(OUT, xe, ye, "divEscala 2", SE);
        // These inputs are typed by hand, so a change to the arguments above must be repeated
        // here.
        f.ins = {"O (3, 1), (c, s) (0.8, 0.6); local point (2, 1); divEscala 2"};
        f.outs = {"mt_transforma_coords: " + pt(x, y) +
                      "; mt_destransforma_coords of it: " + pt(bxp, byp),
                  "mt_transforma_coords_con_escala: " + pt(xe, ye)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "desplaza-punto";
        f.group = 8;
        f.title = "A point moved along a direction and across it";
        f.exports = {"mt_desplaza_punto"};
        f.note = "Along (c, s) by d_longitudinal, then across it (to the left) by d_transversal.";
        f.window(-0.5, 5, -0.5, 4.5, 0.5);
        double x = 0, y = 0;
        // Three along (c, s) reaches (3.4, 2.8); one to the left, along (-0.6, 0.8), ends at (2.8,
        // 3.6).
        mt_desplaza_punto(1, 1, 3, 1, c, s, &x, &y);
        f.seg(IN, 1, 1, 1 + 3 * c, 1 + 3 * s, ARROW);
        // The corner is worked out here but the end comes from the library, so a wrong result
        // would show as a dashed leg that is not square to the first.
        f.seg(IN, 1 + 3 * c, 1 + 3 * s, x, y, ARROW | DASH);
        f.dot(IN, 1, 1, "start", SE);
        f.dot(OUT, x, y, "moved", NE);
        f.ins = {"start (1, 1), d_longitudinal 3, d_transversal 1, (c, s) (0.8, 0.6)"};
        f.outs = {pt(x, y)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "giros";
        f.group = 8;
        f.title = "Rotations about a point and clockwise about the origin";
        f.exports = {"mt_gira_coords_respecto_a_un_punto", "mt_gira_xy_sentido_horario"};
        f.note =
            "Both by the angle of cosine 0.8 and sine 0.6: counter-clockwise about C, and "
            "clockwise about the origin.";
        f.window(-0.5, 4.5, -2.5, 3.5, 0.5);
        double x = 4, y = 1, xg = 0, yg = 0;
        // P is turned in place: its offset (3, 0) from C becomes (2.4, 1.8), giving (3.4, 2.8).
        // The starting point is therefore drawn below from literals.
        mt_gira_coords_respecto_a_un_punto(&x, &y, 1, 1, c, s);
        // This call leaves its input alone and writes to xg and yg. Clockwise, (3, 1) goes to (2.4
        // + 0.6, -1.8 + 0.8) = (3, -1), which is why the window reaches below zero.
        mt_gira_xy_sentido_horario(3, 1, c, s, &xg, &yg);
        f.dot(IN, 1, 1, "C", SW);
        f.dot(IN, 4, 1, "P", E);
        f.seg(IN, 1, 1, 4, 1, THIN);
        f.arc_about(OUT, 1, 1, 4, 1, x, y, true, ARROW | DASH);
        f.dot(OUT, x, y, "P about C", NE);
        f.dot(IN, 3, 1, "Q", S);
        f.arc_about(OUT, 0, 0, 3, 1, xg, yg, false, ARROW | DASH);
        f.dot(OUT, xg, yg, "Q clockwise", E);
        f.ins = {"P (4, 1) about C (1, 1); Q (3, 1) about the origin; (c, s) (0.8, 0.6)"};
        f.outs = {"mt_gira_coords_respecto_a_un_punto: " + pt(x, y),
                  "mt_gira_xy_sentido_horario: " + pt(xg, yg)};
        out.push_back(f);
    }
    // Text and switch for one composite figure. The flag turned selects both the call and the
    // input text, while export_name is only printed, so the two must be kept in step.
    struct Composite {
        const char *id, *title, *note, *export_name;
        bool turned;
    };
    const Composite cs[] = {
        {"transforma-con-origen-y-diferentes-escalas", "Origin, two scales, a turn, a displacement",
         "P' = O + D + R(angulo) S (P - O), S = diag(ex, ey): scaled along the world axes about O, "
         "turned by angulo 0.5, moved by D.",
         "mt_transforma_coords_con_origen_y_diferentes_escalas", false},
        {"transforma-con-origen-escala-giro-y-desplazamiento",
         "Scales in a turned frame, a turn and a displacement",
         "P' = O + R(giro1) (D + R(giro2) S R(-giro1) (P - O)): the scales act along axes turned "
         "by giro1 0.5, and D is given in that frame.",
         "mt_transforma_coords_con_origen_escala_giro_y_desplazamiento", true},
    };
    for (const Composite &k : cs) {
        Figure f;
        f.id = k.id;
        f.group = 8;
        f.title = k.title;
        f.exports = {k.export_name};
        f.note = k.note;
        f.window(-0.5, 6, -0.5, 4.5, 0.5);
        // Corners as x, y pairs in order round the square, so that joining neighbours gives its
        // outline.
        const double sq[] = {1, 1, 2, 1, 2, 2, 1, 2};
        std::vector<double> res;
        std::string o;
        for (int i = 0; i < 4; ++i) {
            double x = sq[2 * i], y = sq[2 * i + 1];
            // P1 coincides with O, so scaling and turning leave it there and only D moves it: to
            // (3, 1.5) in the plain case, and by D turned through giro1 in the other.
            if (k.turned)
                mt_transforma_coords_con_origen_escala_giro_y_desplazamiento(&x, &y, 1, 1, 0.5, 2,
                                                                             0.5, 0.3, 1, 0);
            else
                mt_transforma_coords_con_origen_y_diferentes_escalas(&x, &y, 1, 1, 2, 0.5, 2, 0.5,
                                                                     0.5);
            res.push_back(x);
            res.push_back(y);
            o += (i ? ", " : "") + pt(x, y);
        }
        f.polygon(IN, {sq, sq + 8}, false);
        f.polygon(OUT, res, false);
        const char *names[] = {"P1", "P2", "P3", "P4"};
        for (std::size_t i = 0; i < 4; ++i) {
            // The first two corners are the lower ones and are labelled below, the others above,
            // which keeps the names outside the square.
            f.dot(IN, sq[2 * i], sq[2 * i + 1], names[i], i < 2 ? S : N);
            f.dot(OUT, res[2 * i], res[2 * i + 1], std::string(names[i]) + "'", NE);
        }
        f.ins = {std::string("square P1 (1, 1), P2 (2, 1), P3 (2, 2), P4 (1, 2); O (1, 1); ") +
                 (k.turned ? "giro1 0.5, ex 2, ey 0.5, giro2 0.3, D (1, 0)"
                           : "D (2, 0.5), ex 2, ey 0.5, angulo 0.5")};
        f.outs = {"P1', P2', P3', P4': " + o};
        out.push_back(f);
    }
}

}  // namespace

// Appends eleven figures to the list, the six projections ahead of the five transforms, and leaves
// earlier entries in place.
void transform_figures(List &out) {
    projections(out);
    frames(out);
}

}  // namespace fig
