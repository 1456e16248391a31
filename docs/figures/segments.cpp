// Segment intersection engine and segment subtraction.
#include <vovavavi.h>

#include <string>

#include "figures.h"

namespace fig {

namespace {

// The empty braces zero the whole record, numcortes and cortes included, so a record enters its
// first library call with no cuts. The calls write their cuts into the records they are given, so
// comparing two calls on the same input takes a fresh pair from here for each.
mt_segmento rec(double x1, double y1, double x2, double y2) {
    mt_segmento s{};
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    return s;
}

// Cut points with twelve digits: enough to show the rounding to 1e-8.
std::string cp(double x, double y) { return "(" + num(x, 12) + ", " + num(y, 12) + ")"; }

// Start first, end second: the text keeps the segment's direction, from which the order of its
// cuts is counted.
std::string seg_text(const std::string &name, const mt_segmento &s) {
    return name + " " + cp(s.x1, s.y1) + " to " + cp(s.x2, s.y2);
}

// Gives text such as "seg1 numcortes 2: (3, 0), (7, 0)", or just "seg2 numcortes 0" when the
// record has no cut. At most two points are read from cortes, while the count is printed as the
// record holds it.
std::string cuts(const std::string &name, const mt_segmento &s) {
    std::string r = name + " numcortes " + std::to_string(s.numcortes);
    for (int i = 0; i < s.numcortes && i < 2; ++i)
        r += (i ? ", " : ": ") + cp(s.cortes[i].x, s.cortes[i].y);
    return r;
}

// Reads the two end points and never the cuts, which draw_cuts adds. d1 places the label at the
// start and d2 the one at the end. The shift_px in force at the time of the call applies, so a
// caller that wants the segment moved sets it first.
void draw_seg(Figure &f, const mt_segmento &s, const std::string &name, Dir d1 = SW, Dir d2 = NE) {
    f.seg(IN, s.x1, s.y1, s.x2, s.y2, ARROW);
    f.dot(IN, s.x1, s.y1, name + " start", d1);
    f.dot(IN, s.x2, s.y2, name + " end", d2);
}

// A single cut is labelled "seg1 cut", two are numbered "seg1 cut 1" and "seg1 cut 2" in the order
// of cortes. With numcortes 0 nothing is drawn, so callers need no test of their own before
// calling.
void draw_cuts(Figure &f, const mt_segmento &s, const std::string &name, Dir d = NE) {
    for (int i = 0; i < s.numcortes && i < 2; ++i)
        f.dot(OUT, s.cortes[i].x, s.cortes[i].y,
              name + (s.numcortes == 2 ? " cut " + std::to_string(i + 1) : " cut"), d);
}

// Each block builds one figure of group 0 in the same order: set the window, fill the records,
// call the library, draw, write the ins and outs texts. The figure goes into the list by copy, so
// push_back has to come last; anything drawn on f after it would be lost.
void engine(List &out) {
    {
        Figure f;
        f.id = "inter-segmentos-cruce";
        f.group = 0;
        f.title = "Two segments that cross";
        f.exports = {"mt_inter_segmentos", "mt_calcula_inter_segmentos"};
        f.note = "Both records get the same cut, each coordinate rounded to a multiple of 1e-8.";
        f.window(-1, 10, -1, 7, 1);
        // The lines are y = 0.5 + 0.5 x and y = 8.4 - 1.2 x. They meet at x = 79/17 and y = 48/17,
        // which round to (4.64705882, 2.82352941), inside both segments.
        mt_segmento a = rec(1, 1, 9, 5), c = rec(2, 6, 7, 0);
        mt_inter_segmentos(&a, &c);
        mt_segmento a2 = rec(1, 1, 9, 5), c2 = rec(2, 6, 7, 0);
        mt_calcula_inter_segmentos(&a2, &c2);
        draw_seg(f, a, "seg1", SW, E);
        draw_seg(f, c, "seg2", NE, SE);
        // One dot stands for both records, as they hold the same cut; the texts below still print
        // each record by itself.
        draw_cuts(f, a, "seg1 and seg2", E);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {"mt_inter_segmentos: " + cuts("seg1", a) + "; " + cuts("seg2", c),
                  "mt_calcula_inter_segmentos: " + cuts("seg1", a2) + "; " + cuts("seg2", c2)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-toque";
        f.group = 0;
        f.title = "An end that touches the other segment";
        f.exports = {"mt_inter_segmentos"};
        f.note = "Only the touched segment is cut, and its cut is the touching end point itself.";
        f.window(-1, 11, -2, 6, 1);
        // seg2 starts at (5, 0), in the middle of seg1, and rises from there. That point is an end
        // of seg2 but an inner point of seg1, which is why the two records come out different.
        mt_segmento a = rec(0, 0, 10, 0), c = rec(5, 0, 5, 5);
        mt_inter_segmentos(&a, &c);
        draw_seg(f, a, "seg1", NW, NE);
        draw_seg(f, c, "seg2", SE, E);
        draw_cuts(f, a, "seg1", SW);
        draw_cuts(f, c, "seg2", SW);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {cuts("seg1", a) + "; " + cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-fuera";
        f.group = 0;
        f.title = "Lines that cross outside both segments";
        f.exports = {"mt_inter_segmentos"};
        f.note = "The lines (dashed) meet, the segments do not: no cut.";
        f.window(-1, 9, -1, 6, 1);
        // The lines y = x / 4 and y = 3 (x - 6) meet at x = 72/11, about 6.55, well past seg1's
        // end at x = 4.
        mt_segmento a = rec(0, 0, 4, 1), c = rec(6, 0, 7, 3);
        mt_inter_segmentos(&a, &c);
        // The last two numbers are a direction, not a second point: end minus start, so (4, 1) for
        // seg1 and (7 - 6, 3 - 0) = (1, 3) for seg2. They have to be changed together with the
        // records above.
        f.line(IN, 0, 0, 4, 1, DASH);
        f.line(IN, 6, 0, 1, 3, DASH);
        draw_seg(f, a, "seg1", NW, SE);
        draw_seg(f, c, "seg2", SE, W);
        draw_cuts(f, a, "seg1");
        draw_cuts(f, c, "seg2");
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {cuts("seg1", a) + "; " + cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-dentro";
        f.group = 0;
        f.title = "A segment inside the other on one line";
        f.exports = {"mt_inter_segmentos"};
        f.note =
            "seg2 (drawn 8 px above its line) lies inside seg1: seg1 gets two cuts, ordered "
            "from its start; seg2 none.";
        f.window(-1, 11, -2, 2, 1);
        // seg2 runs against seg1, from 7 back to 3. The cuts of seg1 follow seg1's own direction,
        // so (3, 0) comes before (7, 0) although seg2 starts at 7.
        mt_segmento a = rec(0, 0, 10, 0), c = rec(7, 0, 3, 0);
        mt_inter_segmentos(&a, &c);
        draw_seg(f, a, "seg1", SW, SE);
        draw_cuts(f, a, "seg1", S);
        // The shift acts on what is drawn from here on, so seg1 and its cuts must already be done.
        // Pixels count downwards in SVG, hence the minus sign to move up. The coordinates in the
        // texts are not affected.
        f.shift_px = -8;
        draw_seg(f, c, "seg2", N, N);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {cuts("seg1", a) + "; " + cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-solape";
        f.group = 0;
        f.title = "Segments that overlap in part";
        f.exports = {"mt_inter_segmentos"};
        f.note =
            "seg2 is drawn 8 px above its line.  Each record is cut at the other's end that "
            "lies inside it.";
        f.window(-1, 16, -2, 2, 1);
        // seg2's start (5, 0) lies inside seg1 and seg1's end (10, 0) lies inside seg2, so each
        // record gets one cut, at a different point.
        mt_segmento a = rec(0, 0, 10, 0), c = rec(5, 0, 15, 0);
        mt_inter_segmentos(&a, &c);
        draw_seg(f, a, "seg1", SW, SE);
        draw_cuts(f, a, "seg1", S);
        f.shift_px = -8;
        draw_seg(f, c, "seg2", N, N);
        // Drawn while the shift is still on, so that seg2's cut sits on the raised seg2 and not on
        // seg1.
        draw_cuts(f, c, "seg2", NW);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {cuts("seg1", a) + "; " + cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-ajuste";
        f.group = 0;
        f.title = "A crossing snapped to an end (zoomed)";
        f.exports = {"mt_inter_segmentos"};
        f.note =
            "seg2 crosses seg1 1e-8 before seg1's end: closer than the tolerance 1e-7, so the "
            "crossing is seg1's end itself. seg1 gets no cut, seg2 gets (10, 0) exactly.";
        // The window is 8e-8 wide with a grid of 1e-8, so the crossing at 9.99999999 lies one grid
        // cell to the left of seg1's end.
        f.window(9.99999996, 10.00000004, -3e-8, 3e-8, 1e-8);
        mt_segmento a = rec(0, 0, 10, 0), c = rec(9.99999999, -5, 9.99999999, 5);
        mt_inter_segmentos(&a, &c);
        // draw_seg is not used here because it labels both ends: seg1 starts 10 units to the left
        // of this tiny window and seg2 ends 5 units above and below it. Only seg1's end gets a
        // dot, and seg2's name is placed by hand at a visible height.
        f.seg(IN, a.x1, a.y1, a.x2, a.y2);
        f.dot(IN, a.x2, a.y2, "seg1 end", NE);
        f.seg(IN, c.x1, c.y1, c.x2, c.y2, ARROW);
        f.text(IN, 9.99999999, 2.5e-8, "seg2", W);
        draw_cuts(f, a, "seg1");
        draw_cuts(f, c, "seg2", SE);
        // The twelve digits of cp matter here: with the usual six, 9.99999999 would print as 10
        // and seg2 would seem to pass exactly through seg1's end.
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {cuts("seg1", a) + "; " + cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-tolerancia";
        f.group = 0;
        f.title = "The tolerance of the snap (zoomed)";
        f.exports = {"mt_calcula_inter_segmentos_con_tolerancia",
                     "mt_inter_segmentos_con_precision_dada"};
        f.note =
            "seg2 crosses seg1 1e-4 before its end.  With EPS 1e-7 both records are cut "
            "there; with EPS 1e-3 (and 0.0001 of seg1's length, 1e-3) the crossing snaps to "
            "seg1's end.";
        f.window(9.9996, 10.0004, -0.0003, 0.0003, 0.0001);
        // The crossing is 1e-4 from seg1's end: a thousand times the first EPS, 1e-7, but a tenth
        // of the second, 1e-3. The two calls therefore fall on either side of the snap.
        mt_segmento a = rec(0, 0, 10, 0), c = rec(9.9999, -5, 9.9999, 5);
        mt_calcula_inter_segmentos_con_tolerancia(&a, &c, 1e-7);
        mt_segmento a2 = rec(0, 0, 10, 0), c2 = rec(9.9999, -5, 9.9999, 5);
        mt_inter_segmentos_con_precision_dada(&a2, &c2, 1e-3);
        f.seg(IN, a.x1, a.y1, a.x2, a.y2);
        f.dot(IN, a.x2, a.y2, "seg1 end", NE);
        f.seg(IN, c.x1, c.y1, c.x2, c.y2, ARROW);
        f.text(IN, 9.9999, 0.00025, "seg2", W);
        draw_cuts(f, a, "EPS 1e-7: seg1 and seg2", SW);
        // From the second pair only c2 is drawn; the result for a2 appears in the text alone.
        draw_cuts(f, c2, "EPS 1e-3: seg2", SE);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {"mt_calcula_inter_segmentos_con_tolerancia, EPS 1e-7: " + cuts("seg1", a) + "; " +
                      cuts("seg2", c),
                  "mt_inter_segmentos_con_precision_dada, EPS 1e-3: " + cuts("seg1", a2) + "; " +
                      cuts("seg2", c2)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-extremos";
        f.group = 0;
        f.title = "End-to-end contact";
        f.exports = {"mt_inter_segmentos_con_extremos",
                     "mt_inter_segmentos_con_extremos_con_precision_dada"};
        f.note =
            "Segments that meet end to end get no cut from mt_inter_segmentos; the variants "
            "with extremos give both records the shared end.";
        f.window(-1, 12, -2, 6, 1);
        mt_segmento a = rec(0, 0, 10, 0), c = rec(10, 0, 10, 5);
        mt_inter_segmentos(&a, &c);
        // Taken as text now, because a and c go into another call below that writes its cuts into
        // the same records.
        const std::string plain = "mt_inter_segmentos: " + cuts("seg1", a) + "; " + cuts("seg2", c);
        mt_segmento a2 = rec(0, 0, 10, 0), c2 = rec(10, 0, 10, 5);
        mt_inter_segmentos_con_extremos_con_precision_dada(&a2, &c2, 1e-7);
        mt_inter_segmentos_con_extremos(&a, &c);
        draw_seg(f, a, "seg1", SW, S);
        draw_seg(f, c, "seg2", E, E);
        draw_cuts(f, a, "seg1 and seg2", NW);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {
            plain, "mt_inter_segmentos_con_extremos: " + cuts("seg1", a) + "; " + cuts("seg2", c),
            "mt_inter_segmentos_con_extremos_con_precision_dada, EPS 1e-7: " + cuts("seg1", a2) +
                "; " + cuts("seg2", c2)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "inter-segmentos-extremos-reemplazo";
        f.group = 0;
        f.title = "The end contact replaces a cut";
        f.exports = {"mt_inter_segmentos_con_extremos", "mt_calcula_inter_segmentos"};
        f.note =
            "seg1 (drawn 8 px above its line) runs back over seg2 from seg2's end.  The "
            "engine cuts seg2 at seg1's end (5, 0); the end contact at (10, 0) then "
            "replaces it in both records.";
        f.window(-1.5, 12.5, -2, 2, 1);
        // seg1 starts on seg2's end (10, 0) and finishes at (5, 0), inside seg2. The pair thus has
        // both an inner cut and an end contact, the case in which one can displace the other.
        mt_segmento a = rec(10, 0, 5, 0), c = rec(0, 0, 10, 0);
        mt_calcula_inter_segmentos(&a, &c);
        // The state after the engine alone has to be saved and drawn before the next call, since
        // the same two records are passed on and seg2's cut (5, 0) is replaced there.
        const std::string engine_only =
            "mt_calcula_inter_segmentos: " + cuts("seg1", a) + "; " + cuts("seg2", c);
        draw_seg(f, c, "seg2", SW, SE);
        if (c.numcortes > 0) f.dot(OUT, c.cortes[0].x, c.cortes[0].y, "seg2 cut (engine)", S);
        mt_inter_segmentos_con_extremos(&a, &c);
        // The test keeps an unused entry of cortes from being drawn as if it were a cut. Only
        // seg1's record is read, as both receive the shared end.
        if (a.numcortes > 0) f.dot(OUT, a.cortes[0].x, a.cortes[0].y, "both cut (extremos)", SW);
        f.shift_px = -8;
        draw_seg(f, a, "seg1", NE, N);
        f.ins = {seg_text("seg1", a), seg_text("seg2", c)};
        f.outs = {engine_only,
                  "mt_inter_segmentos_con_extremos: " + cuts("seg1", a) + "; " + cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "elimina-cortes-en-extremos";
        f.group = 0;
        f.title = "Removing the cuts on a record's own ends";
        f.exports = {"mt_elimina_cortes_en_extremos"};
        f.note =
            "Input cuts are dots, the cuts left are rings.  The removal looks at the first "
            "cut until it is neither end, then once at the second.";
        f.window(-1, 12.5, -1, 3.5, 1);
        mt_segmento a = rec(0, 0, 10, 0);
        // The cuts are set by hand, not computed. In seg1 both lie on its ends: (10, 0) goes
        // first, then (0, 0), so none is left. In seg2 the first, (4, 2), is no end and stays, and
        // the second, (10, 2), goes.
        a.numcortes = 2, a.cortes[0] = {10, 0}, a.cortes[1] = {0, 0};
        mt_segmento c = rec(0, 2, 10, 2);
        c.numcortes = 2, c.cortes[0] = {4, 2}, c.cortes[1] = {10, 2};
        // The removal works in place, so the input cuts are put into text, and drawn from the
        // literals below, before it runs. Those literals repeat the values set above and must be
        // changed with them.
        const std::string before_a = cuts("seg1", a), before_c = cuts("seg2", c);
        f.seg(IN, a.x1, a.y1, a.x2, a.y2, ARROW);
        f.seg(IN, c.x1, c.y1, c.x2, c.y2, ARROW);
        f.dot(IN, 10, 0, "seg1 cut 1", SE);
        f.dot(IN, 0, 0, "seg1 cut 2", SE);
        f.dot(IN, 4, 2, "seg2 cut 1", S);
        f.dot(IN, 10, 2, "seg2 cut 2", SE);
        mt_elimina_cortes_en_extremos(&a);
        mt_elimina_cortes_en_extremos(&c);
        draw_cuts(f, a, "seg1 left", NE);
        draw_cuts(f, c, "seg2 left", N);
        f.ins = {seg_text("seg1", a) + ", " + before_a, seg_text("seg2", c) + ", " + before_c};
        f.outs = {cuts("seg1", a), cuts("seg2", c)};
        out.push_back(f);
    }
    {
        Figure f;
        f.id = "existe-interseccion-entre-segmentos";
        f.group = 0;
        f.title = "Do two segments meet? (zoomed)";
        f.exports = {"mt_existe_interseccion_entre_segmentos",
                     "mt_existe_interseccion_entre_segmentos_prec"};
        f.note =
            "B starts 0.005 above A.  The engine finds no cut; the fallback finds B's start "
            "within 0.01 of A and returns it, but not within 0.001.";
        f.window(4.985, 5.015, -0.006, 0.012, 0.003);
        // The second pair starts at -1 and is printed only when its call returns CIERTO.
        double x = 0, y = 0, xp = -1, yp = -1;
        // The arguments are A's two ends, then B's two ends. The gap between B's start and A is
        // 0.005, which lies between the two precisions compared, 0.01 and 0.001.
        const vantbool r =
            mt_existe_interseccion_entre_segmentos(0, 0, 10, 0, 5, 0.005, 5, 5, &x, &y);
        const vantbool rp = mt_existe_interseccion_entre_segmentos_prec(0, 0, 10, 0, 5, 0.005, 5, 5,
                                                                        0.001, &xp, &yp);
        f.seg(IN, 0, 0, 10, 0);
        f.text(IN, 4.987, 0, "A", NE);
        f.seg(IN, 5, 0.005, 5, 5, ARROW);
        f.dot(IN, 5, 0.005, "", NE);
        f.text(IN, 5, 0.01, "B", E);
        if (r == CIERTO) f.dot(OUT, x, y, "point, prec 0.01", E);
        f.ins = {"A (0, 0) to (10, 0)", "B (5, 0.005) to (5, 5)"};
        f.outs = {"mt_existe_interseccion_entre_segmentos: " + b(r) + ", point " + pt(x, y),
                  "mt_existe_interseccion_entre_segmentos_prec, prec 0.001: " + b(rp) +
                      (rp == CIERTO ? ", point " + pt(xp, yp) : ", nothing written")};
        out.push_back(f);
    }
}

// Builds a single figure of group 1: each pass of the loop makes one call, draws it on its own
// line and adds one entry to ins and one to outs.
void subtraction(List &out) {
    Figure f;
    f.id = "resta-segmentos";
    f.group = 1;
    f.title = "What is left of A after removing B";
    f.exports = {"mt_resta_segmentos"};
    f.note =
        "One call per row, tol 0.01.  On each row A is on the line, B is drawn 8 px above "
        "it and the remnants (orange) 8 px below; arrows show each one's direction.";
    // A is horizontal and needs only its two x values; B's y values are heights above the row's
    // line.
    struct Case {
        double a1x, a2x, b1x, b1y, b2x, b2y;
    };
    // In order: B inside A, the same with B reversed, then with A reversed; B past A's end, the
    // same with A reversed; B past A's start; B ending 0.005 short of A's end, which is half of
    // tol; B covering A; and B parallel at 0.5, far beyond tol.
    const Case cases[] = {{0, 10, 3, 0, 6, 0},     {0, 10, 6, 0, 3, 0},   {10, 0, 3, 0, 6, 0},
                          {0, 10, 5, 0, 15, 0},    {10, 0, 5, 0, 15, 0},  {0, 10, -5, 0, 5, 0},
                          {0, 10, 3, 0, 9.995, 0}, {0, 10, -5, 0, 15, 0}, {0, 10, 2, 0.5, 8, 0.5}};
    // Rows are 2 apart, so the ninth lies at y = -16, just above the lower limit of -17.5. Another
    // row would need that limit lowered by 2.
    f.window(-6, 16, -17.5, 1.5, 1);
    int row = 0;
    for (const Case &c : cases) {
        // Subtracting from 0.0 keeps the first row at plain zero: -2.0 * 0 would be a negative
        // zero, which prints as "-0".
        const double y = 0.0 - 2.0 * row;
        double a1x = 0, a1y = 0, a2x = 0, a2y = 0, b1x = 0, b1y = 0, b2x = 0, b2y = 0;
        const int16_t n =
            mt_resta_segmentos(0.01, c.a1x, y, c.a2x, y, c.b1x, c.b1y + y, c.b2x, c.b2y + y, &a1x,
                               &a1y, &a2x, &a2y, &b1x, &b1y, &b2x, &b2y);
        f.shift_px = 0;
        f.seg(IN, c.a1x, y, c.a2x, y, ARROW);
        // A's label goes on the outer side of its start: to the west when A runs to the right, to
        // the east when it runs to the left.
        f.text(IN, c.a1x, y, "A", c.a1x < c.a2x ? W : E);
        f.shift_px = -8;
        f.seg(IN, c.b1x, c.b1y + y, c.b2x, c.b2y + y, ARROW);
        f.text(IN, c.b1x, c.b1y + y, "B", W);
        f.shift_px = 8;
        std::string res = "result " + std::to_string(n);
        // n is used as the number of remnants: a is read from one upwards and b only with two.
        // With 0 the row's text is just "result 0".
        if (n >= 1) {
            f.seg(OUT, a1x, a1y, a2x, a2y, ARROW);
            f.text(OUT, (a1x + a2x) / 2, a1y, "a", S);
            res += ", a " + pt(a1x, a1y) + " to " + pt(a2x, a2y);
        }
        if (n == 2) {
            f.seg(OUT, b1x, b1y, b2x, b2y, ARROW);
            f.text(OUT, (b1x + b2x) / 2, b1y, "b", S);
            res += ", b " + pt(b1x, b1y) + " to " + pt(b2x, b2y);
        }
        f.shift_px = 0;
        f.text(OUT, 15.9, y, std::to_string(n), W);
        f.ins.push_back("row " + std::to_string(row + 1) + ": A " + pt(c.a1x, y) + " to " +
                        pt(c.a2x, y) + ", B " + pt(c.b1x, c.b1y + y) + " to " +
                        pt(c.b2x, c.b2y + y));
        f.outs.push_back("row " + std::to_string(row + 1) + ": " + res);
        ++row;
    }
    out.push_back(f);
}

}  // namespace

// The call order sets the order in the list: the figures of group 0, then that of group 1.
void segment_figures(List &out) {
    engine(out);
    subtraction(out);
}

}  // namespace fig
