// A small SVG canvas for the figures: a world window with a light grid and
// the axes, inputs in one colour and outputs in another, labelled points, and
// a caption that lists the inputs and the outputs with their coordinates.
//
// Every number in the output goes through std::to_chars, so the bytes do not
// depend on the C runtime's printf.
#pragma once

#include <string>
#include <vector>

namespace fig {

enum Role { IN, OUT };

// Style bits for lines.
// FILL: an arc closed by its chord and filled, with no stroke.
enum { ARROW = 1, DASH = 2, THIN = 4, FILL = 8 };

// Label placement around a point, counter-clockwise from the east.
enum Dir { E, NE, N, NW, W, SW, S, SE };

// The label direction nearest to the direction (dx, dy).
Dir toward(double dx, double dy);

// A number as printf's %.<digits>g would print it; "NaN", "inf", "-inf".
std::string num(double v, int digits = 6);
// A point "(x, y)" or "(x, y, z)" with %.6g coordinates.
std::string pt(double x, double y);
std::string pt(double x, double y, double z);
// "CIERTO" or "FALSO" (any other value as a number).
std::string b(int v);

struct Figure {
    std::string id;     // file name and anchor
    int group = 0;      // index into the header's groups
    std::string title;  // heading
    std::vector<std::string> exports;
    std::string note;  // one sentence under the heading
    std::vector<std::string> ins, outs;

    // 2D window (for a 3D figure: the window of the oblique view).
    void window(double x0, double x1, double y0, double y1, double step);
    // The oblique view: x to the right, z up, y receding at 45 degrees with
    // half its length; grid on z = 0 over [gx0, gx1] x [gy0, gy1].
    void oblique(double x0, double x1, double y0, double y1, int gx0, int gx1, int gy0, int gy1);

    // Drawing in world coordinates (2D).
    void seg(Role r, double x1, double y1, double x2, double y2, int style = 0);
    void line(Role r, double x, double y, double dx, double dy, int style = 0);
    void dot(Role r, double x, double y, const std::string &label = "", Dir d = NE);
    void circle(Role r, double cx, double cy, double radius, int style = 0);
    // Arc of the given radius from A to B; ccw in world coordinates.
    void arc(Role r, double ax, double ay, double bx, double by, double radius, bool large,
             bool ccw, int style = 0);
    // Arc about C from A to B (the radius is |A - C|); a full turn when A is B.
    void arc_about(Role r, double cx, double cy, double ax, double ay, double bx, double by,
                   bool ccw, int style = 0);
    void ellipse(Role r, double cx, double cy, double rx, double ry, double turn_deg,
                 int style = 0);
    void polygon(Role r, const std::vector<double> &xy, bool fill);
    void text(Role r, double x, double y, const std::string &s, Dir d = NE);
    // Pixel shift of what follows (to draw collinear segments apart).
    double shift_px = 0;

    // Drawing in space (oblique view).
    void seg3(Role r, double x1, double y1, double z1, double x2, double y2, double z2,
              int style = 0);
    void vec3(Role r, double x, double y, double z, double ux, double uy, double uz,
              const std::string &label, Dir d = NE);
    void dot3(Role r, double x, double y, double z, const std::string &label = "", Dir d = NE);
    void text3(Role r, double x, double y, double z, const std::string &s, Dir d = NE);
    void polygon3(Role r, const std::vector<double> &xyz, bool fill);

    std::string svg() const;

    // internals
    double wx0 = 0, wx1 = 1, wy0 = 0, wy1 = 1, step = 1;
    bool is3d = false;
    int gx0 = 0, gx1 = 0, gy0 = 0, gy1 = 0;
    double k = 1, ox = 0, oy = 0;
    int width = 0, plot_h = 0;
    std::string body, labels;
    double sx(double x) const;
    double sy(double y) const;
    double sy0(double y) const;  // without shift_px
    void view(double x, double y, double z, double &u, double &v) const;
};

}  // namespace fig
