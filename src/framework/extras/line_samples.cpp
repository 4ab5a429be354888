/*
 * Draws two line figures: a curve shown by straight lines strung between its two legs, and a sine
 * figure joined from short pieces. Each call works its points out afresh, and only the phase t
 * carries over from one call to the next.
 */
#include "framework/extras/line_samples.h"

#include <cmath>

#include "engine/scene/describe.h"

namespace orlo {

void Bezier::Describe(TypeBuilder<Bezier>& type) {
  type.Base<LineDrawer>()
      .Field("a", &Bezier::a)
      .Field("b", &Bezier::b)
      .Field("c", &Bezier::c)
      .Field("segments", &Bezier::segments);
}

void Bezier::OnDrawLines() {
  // No steps make no lines, rather than a division by zero.
  if (segments <= 0 || !a || !b || !c) return;
  const Vec3 pa = a->Position(), pb = b->Position(), pc = c->Position();
  const Vec3 d1 = (pb - pa) / static_cast<float>(segments);
  const Vec3 d2 = (pc - pb) / static_cast<float>(segments);
  // Runs to segments inclusive: with 2 it draws a to b, midpoint to midpoint, and b to c.
  for (int i = 0; i <= segments; ++i) {
    const Vec3 from = pa + static_cast<float>(i) * d1;
    const Vec3 to = pb + static_cast<float>(i) * d2;
    Line(Vec2(from), Vec2(to), kWhite);
  }
}

void Lissajous::Describe(TypeBuilder<Lissajous>& type) {
  type.Base<LineDrawer>().Field("t", &Lissajous::t);
}

void Lissajous::OnDrawLines() {
  Vec2 p = Function(t, 0);
  for (float s = resolution; s < kEnd; s += resolution) {
    const Vec2 q = Function(t, s);
    Line(p, q, kWhite);
    p = q;
  }
  t += speed;
}

}  // namespace orlo
