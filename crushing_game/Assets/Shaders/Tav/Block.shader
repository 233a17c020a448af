// An ordinary crushable block: plain, and a little lighter towards its top.

#include "Tav/Cell.glsl"

#ifdef FRAGMENT

void main() {
    Surface surface = CellSurface();
    surface.Color *= 1.0 + 0.06 * clamp(vLocal.y, -1.0, 1.0);
    oColor = Shade(surface);
}

#endif
