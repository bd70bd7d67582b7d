#pragma once
// Where a planet ring put its glyphs: radius and longitude of point k's
// glyph, [0] unused. The caller keeps them between rings: a later point, or
// a later ring on the same surface, crowds around what is there.

namespace vt::drawing {

struct LugaresGlifos {
    double radio[61] = {};
    double longitud[61] = {};
};

} // namespace vt::drawing
