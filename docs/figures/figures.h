// The figures, one function per group of the header, each adding its
// figures to the list in the order they appear in docs/figures.md.
#pragma once

#include <vector>

#include "draw.h"

namespace fig {

using List = std::vector<Figure>;

void segment_figures(List &out);    // segment intersection engine, subtraction
void arc_figures(List &out);        // arcs, widening, rays
void circle_figures(List &out);     // circles, tangents, ellipse
void space_figures(List &out);      // local axes, planes and 3D lines
void transform_figures(List &out);  // coordinate transforms and projections

}  // namespace fig
