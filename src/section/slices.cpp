// Slice model of a pile cross-section: geometry, slice boundaries and centres,
// and the area of every material in every slice.
#include "section/slices.h"

#include <algorithm>
#include <cmath>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "section/materials.h"
#include "section/prestress.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// The slicing works on 100 slices; a count outside the tables is held to them.
int Num_Slices() { return std::clamp(Section_Work.i_Num_Slices, 1, kMaxSlices); }

// Areas of one circle cut by the slice boundaries.
struct Circle_Slices {
  // Entries are indexed by slice number. Only first..last are written and the rest stay zero, so
  // callers can add or subtract the whole array over slices 1..N.
  Slice_Array area{};
  // The range of slices the circle touches. Both default to 1, so an untouched result covers slice
  // 1 only.
  int first = 1, last = 1;
};

double Circle_Area(double d) { return Section_Work.pi * d * d / 4.0; }

// Cuts a circle of diameter d whose top is at y_top into the slices, its
// segment areas scaled so that they add up to a_total. A bar or strand whose
// listed area differs from pi d^2/4 (a seven-wire strand holds about 0.78 of
// its circle) thus keeps its listed area and its centroid at its centre; the
// last slice takes the rounding rest.
Circle_Slices Slice_Circle(double d, double y_top, double a_total) {
  Circle_Slices c;
  const auto& m = Slice_Model;
  const double circle = Circle_Area(d);
  // The ratio of the listed area to the geometric circle. A zero diameter gives scale 0, and its
  // top and bottom fall in the same slice, so the branch below puts the whole listed area there.
  const double scale = circle > 0.0 ? a_total / circle : 0.0;
  // i1 is the slice holding the circle's top and i2 the slice holding its bottom, both found
  // through the slice boundaries in SliceY.
  int i1 = fn_FindSliceY(y_top);
  const int i2 = fn_FindSliceY(y_top - d);
  // A circle that reaches above the compression face starts in slice 1 (the
  // slice search would otherwise put a level above the section into slice N).
  if (y_top > m.SliceY[0]) i1 = 1;
  c.first = i1;
  c.last = i2;
  // A circle lying inside one slice puts all of its listed area into that slice.
  if (i1 >= i2) {
    c.area[i2] = a_total;
    c.first = c.last = i2;
    return c;
  }
  // prev is the scaled area of the circle above the previous slice's lower boundary.
  double prev = 0.0;
  for (int i = i1; i <= i2; ++i) {
    // cum is the scaled area of the circle above the lower boundary of slice i. The last slice
    // uses a_total so the slices sum exactly. Example: d=1, y_top=0.5, a_total=0.6, two slices
    // with a boundary at 0. The half circle is 0.3927, scale is 0.764 and cum is 0.3, so each
    // slice gets 0.3.
    const double cum = i < i2 ? scale * fn_Circular_Segment_Area(d, y_top - m.SliceY[i]) : a_total;
    c.area[i] = cum - prev;
    prev = cum;
  }
  return c;
}

// These compositions slice their concrete as an outline polygon and take their slice levels from
// its turned height. The others are centred circles or rectangles measured from D/2.
bool Polygon_Composition(int comp) { return comp == 1 || comp == 2 || comp == 10 || comp == 11; }

// Slice levels are rebuilt from SecYMax and SliceThick, so Initialize_EI_Vars must have set them
// and TOutline first. Each slice gets the outline's area between its two levels.
void Slice_Polygon_Concrete(int n_vertices) {
  auto& m = Slice_Model;
  const int N = Num_Slices();
  const double t = m.SliceThick;
  for (int i = 1; i <= N; ++i) {
    const double upper = m.SecYMax - (i - 1) * t;
    const double lower = m.SecYMax - i * t;
    m.SliceConcArea[i] = fn_Polygon_Area_Between_Levels(m.TOutlineX, m.TOutlineY, n_vertices, lower, upper);
  }
}

}  // namespace

// The order matters. The turned coordinates and SliceY must exist before the areas are computed,
// and the areas before the centres and strains.
void Initialize_EI_Vars(double theta, int cover_concrete_law, int /*core_concrete_law*/) {
  auto& w = Section_Work;
  auto& m = Slice_Model;
  const int comp = w.i_Composition;
  const int N = Num_Slices();

  // An unlisted composition writes the message to both files, records error 999 and returns with
  // the slice model unchanged.
  if (!(comp == 1 || comp == 2 || comp == 3 || comp == 5 || comp == 6 || comp == 7 || comp == 9 ||
        comp == 10 || comp == 11)) {
    const std::string text = "Internal error: pile section composition " + Fmt_I(comp, 0) +
                             " has no slice model; the section cannot be analysed.";
    for (Out_File* f : {&Report_File(), &Message_File()}) {
      f->Blank_Lines(1);
      f->Write_Line(text);
      f->Blank_Lines(1);
    }
    Record_Error_Code("RUN00999", 999);
    return;
  }

  double D = w.SecDepth;
  // For round sections the width equals the depth, which is the diameter.
  const double W = (comp == 1 || comp == 2) ? w.SecWidth : w.SecDepth;
  // These are provisional. Polygon compositions later overwrite LoadDirDepth with the turned
  // height.
  m.LoadDirDepth = D;
  m.LoadDirWidth = W;

  // This is a counter-clockwise turn by theta with x' = c x - s y and y' = s x + c y. Example:
  // theta = pi/2 turns (1, 0) into (0, 1).
  const double s = std::sin(theta), c = std::cos(theta);
  m.RotMatrix[1][1] = c;
  m.RotMatrix[2][1] = s;
  m.RotMatrix[1][2] = -s;
  m.RotMatrix[2][2] = c;

  const int nbars = std::clamp(w.i_Num_Bars, 0, kMaxBars);
  const int ninner = std::clamp(w.i_Num_Inner, 0, kMaxBars);
  switch (comp) {
    case 1:
    case 2:
      // The rectangle outline goes into Section_Work, counter-clockwise from the bottom-left
      // corner, so clipped areas come out positive.
      w.i_Num_Outline_Pts = 4;
      w.OutlineX[1] = -W / 2; w.OutlineY[1] = -D / 2;
      w.OutlineX[2] = W / 2;  w.OutlineY[2] = -D / 2;
      w.OutlineX[3] = W / 2;  w.OutlineY[3] = D / 2;
      w.OutlineX[4] = -W / 2; w.OutlineY[4] = D / 2;
      Transform_Polygon(w.OutlineX, w.OutlineY, m.TOutlineX, m.TOutlineY, 4);
      Transform_Polygon(w.BarX, w.BarY, m.TBarX, m.TBarY, nbars);
      // Composition 2 has one inner core, so only point 1 is turned.
      if (comp == 2) Transform_Polygon(w.InnerX, w.InnerY, m.TInnerX, m.TInnerY, 1);
      break;
    case 10:
    case 11:
      Transform_Polygon(w.OutlineX, w.OutlineY, m.TOutlineX, m.TOutlineY,
                        std::clamp(w.i_Num_Outline_Pts, 0, kMaxBars));
      Transform_Polygon(w.BarX, w.BarY, m.TBarX, m.TBarY, nbars);
      if (comp == 11 && ninner >= 1) Transform_Polygon(w.InnerX, w.InnerY, m.TInnerX, m.TInnerY, ninner);
      break;
    case 3:
    case 6:
      // Circular sections turn only their bars, because the circle is the same at every angle.
      Transform_Polygon(w.BarX, w.BarY, m.TBarX, m.TBarY, nbars);
      break;
    case 5:
    case 7:
      Transform_Polygon(w.BarX, w.BarY, m.TBarX, m.TBarY, nbars);
      Transform_Polygon(w.InnerX, w.InnerY, m.TInnerX, m.TInnerY, 1);
      break;
    default:  // 9: the steel pipe has nothing to turn
      break;
  }

  // SliceY[0] is the compression face and SliceY[N] is the bottom. Slice i lies between
  // SliceY[i-1] and SliceY[i].
  m.SliceY.fill(0.0);
  if (Polygon_Composition(comp)) {
    Find_Polygon_Y_Extents(m.TOutlineX, m.TOutlineY, std::clamp(w.i_Num_Outline_Pts, 0, kMaxBars), m.SecYMin,
                           m.SecYMax);
    // Example: a 12 wide, 24 deep rectangle turned by pi/2 has a height of 12. With N=100 that
    // gives t=0.12 and SliceY[0]=6.
    D = m.SecYMax - m.SecYMin;
    m.LoadDirDepth = D;
    const double t = std::fabs(D) / N;
    for (int i = 0; i <= N; ++i) m.SliceY[i] = m.SecYMax - i * t;
    m.SliceThick = t;
  } else {
    // For circles, the levels run from D/2 down to -D/2 about the centre.
    const double t = D / N;
    for (int i = 0; i <= N; ++i) m.SliceY[i] = D / 2 - i * t;
    m.SliceThick = t;
  }

  Compute_Slice_Areas();
  Compute_Slice_Centers();
  Initialize_Section_Strains(cover_concrete_law);
}

void Initialize_Section_Strains(int cover_concrete_law) {
  auto& w = Section_Work;
  Set_Concrete_Law_Params(cover_concrete_law);
  // Steel laws from 3 up take the prestress strains. Lower laws start from zero strain.
  if (w.i_Steel_Law >= 3) {
    Calc_Bending_Strains_Due_To_Prestressing();
  } else {
    w.Conc_Init_Strain = 0.0;
    w.Steel_Init_Strain = 0.0;
  }
}

void Compute_Slice_Areas() {
  const auto& w = Section_Work;
  auto& m = Slice_Model;
  const int N = Num_Slices();
  const int comp = w.i_Composition;
  const double D = m.LoadDirDepth;
  const double W = m.LoadDirWidth;
  // Any rotation other than the identity matrix counts as turned.
  const bool turned = m.RotMatrix[2][1] != 0.0 || m.RotMatrix[1][1] != 1.0;

  switch (comp) {
    case 1:
    case 2:
      if (!turned) {
        // An unturned rectangle has the same width in every slice. Example: D=24, W=12, N=100
        // gives 2.88 per slice.
        for (int i = 1; i <= N; ++i) m.SliceConcArea[i] = D * W / N;
      } else {
        Slice_Polygon_Concrete(4);
      }
      Compute_Rebar_Slice_Areas();
      if (comp == 2) Compute_Core_Slice_Areas(1);
      break;
    case 3:
    case 5:
    case 6:
    case 7: {
      const double t = m.SliceThick;
      double prev = 0.0;
      for (int i = 1; i <= N; ++i) {
        // This is the cumulative segment area down to depth i*t, minus the area above. Example:
        // D=1 and N=2 give 0.3927 in each slice.
        const double cum = fn_Circular_Segment_Area(D, i * t);
        m.SliceConcArea[i] = cum - prev;
        prev = cum;
      }
      // Each later step subtracts its own material from SliceConcArea, so the concrete ends up net
      // of casing, bars and cores.
      if (comp == 6 || comp == 7) Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      if (comp == 5 || comp == 7) Compute_Core_Slice_Areas(1);
      break;
    }
    case 9:
      Compute_Casing_Slice_Areas();
      break;
    case 10:
    case 11:
      Slice_Polygon_Concrete(std::clamp(w.i_Num_Outline_Pts, 0, kMaxBars));
      Compute_Rebar_Slice_Areas();
      if (comp == 11)
        for (int j = 1; j <= std::min(w.i_Num_Inner, kMaxBars); ++j) Compute_Core_Slice_Areas(j);
      break;
    default:
      break;
  }
}

void Compute_Rebar_Slice_Areas() {
  const auto& w = Section_Work;
  auto& m = Slice_Model;
  const int N = Num_Slices();
  // The array is cleared so that bar areas from an earlier call do not pile up.
  m.SliceBarArea.fill(0.0);
  int n = w.i_Num_Bars;
  // A negative count leaves the bar areas zero and the concrete unreduced.
  if (n < 0) return;
  if (n > kMaxBars) {
    Line(Report_File())
        .X(2)
        .A("Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ")
        .I(n, 0)
        .A(" (more than ")
        .I(kMaxBars, 0)
        .A(" bars)")
        .end();
    // The bar tables hold 300 bars; only those are sliced.
    n = kMaxBars;
  }
  for (int b = 1; b <= n; ++b) {
    const double d = w.BarDiam[b];
    // The top is the turned bar centre plus the radius. The bar's listed area is spread over the
    // slices it crosses.
    const Circle_Slices c = Slice_Circle(d, m.TBarY[b] + d / 2, w.BarArea[b]);
    for (int i = c.first; i <= c.last; ++i) m.SliceBarArea[i] += c.area[i];
  }
  for (int i = 1; i <= N; ++i) m.SliceConcArea[i] -= m.SliceBarArea[i];
}

void Compute_Casing_Slice_Areas() {
  const auto& w = Section_Work;
  auto& m = Slice_Model;
  const int N = Num_Slices();
  m.SliceCasingArea.fill(0.0);
  const double t = w.CasingThick;
  // A zero or negative thickness leaves no casing and leaves the concrete untouched.
  if (t <= 0.0) return;
  const double D = m.LoadDirDepth;
  // The ring per slice is the outer circle minus the inner circle. Example: D=1 and t=0.1 give
  // 0.7854 - 0.5027 = 0.2827 in total.
  const Circle_Slices outside = Slice_Circle(D, D / 2, Circle_Area(D));
  const double din = D - 2 * t;
  const Circle_Slices inside = Slice_Circle(din, D / 2 - t, Circle_Area(din));
  for (int i = 1; i <= N; ++i) m.SliceCasingArea[i] = outside.area[i] - inside.area[i];
  // For the steel pipe (9) the concrete arrays are left as they are.
  if (w.i_Composition != 9)
    for (int i = 1; i <= N; ++i) m.SliceConcArea[i] -= m.SliceCasingArea[i];
}

void Compute_Core_Slice_Areas(int j) {
  const auto& w = Section_Work;
  auto& m = Slice_Model;
  const int N = Num_Slices();
  // Both arrays are cleared on each call.
  m.SliceCoreArea.fill(0.0);
  m.SliceCoreConcArea.fill(0.0);
  // A j outside 1..kMaxBars leaves them zero and the concrete unchanged.
  if (j < 1 || j > kMaxBars) return;
  const double d = w.InnerDiam;
  const double y_top = m.TInnerY[j] + d / 2;
  const Circle_Slices outside = Slice_Circle(d, y_top, Circle_Area(d));
  m.CoreTopSlice = outside.first;
  m.CoreBotSlice = outside.last;
  // The whole outside circle is removed from the concrete. Its inside comes back only as core
  // concrete, when the core is filled.
  for (int i = 1; i <= N; ++i) m.SliceConcArea[i] -= outside.area[i];
  // With no wall thickness the inside equals the outside. The wall area then stays zero, and a
  // filled core counts its whole circle as core concrete.
  Circle_Slices inside = outside;
  if (w.CoreThick > 0.0) {
    const double din = d - 2 * w.CoreThick;
    inside = Slice_Circle(din, y_top - w.CoreThick, Circle_Area(din));
    for (int i = 1; i <= N; ++i) m.SliceCoreArea[i] = outside.area[i] - inside.area[i];
  }
  // Core concrete is counted only for a filled core whose core concrete law is not 1.
  if (w.b_Core_Filled != 0 && w.i_Core_Concrete_Law != 1)
    for (int i = 1; i <= N; ++i) m.SliceCoreConcArea[i] = inside.area[i];
}

void Compute_Slice_Centers() {
  auto& m = Slice_Model;
  const int N = Num_Slices();
  const double D = m.LoadDirDepth;
  // Centres sit at equal steps of D/N from the compression face. Example: D=24 and N=100 give
  // 0.12, 0.36 and so on.
  m.SliceCenterDepth[1] = D / (2.0 * N);
  for (int i = 2; i <= N; ++i) m.SliceCenterDepth[i] = m.SliceCenterDepth[i - 1] + D / N;
}

void Transform_Polygon(const Bar_Array& x, const Bar_Array& y, Bar_Array& tx, Bar_Array& ty, int n) {
  const auto& r = Slice_Model.RotMatrix;
  tx.fill(0.0);
  ty.fill(0.0);
  // Only points 1..n are turned. Entries past n stay zero.
  n = std::clamp(n, 0, kMaxBars);
  for (int k = 1; k <= n; ++k) {
    tx[k] = r[1][1] * x[k] + r[1][2] * y[k];
    ty[k] = r[2][1] * x[k] + r[2][2] * y[k];
  }
}

void Find_Polygon_Y_Extents(const Bar_Array& /*x*/, const Bar_Array& y, int n, double& ymin, double& ymax) {
  n = std::clamp(n, 0, kMaxBars);
  // An empty list gives both extents as zero.
  if (n < 1) {
    ymin = ymax = 0.0;
    return;
  }
  ymin = ymax = y[1];
  for (int k = 2; k <= n; ++k) {
    ymin = std::min(ymin, y[k]);
    ymax = std::max(ymax, y[k]);
  }
}

// This is one step of clipping the polygon to y <= level, where a point on the level counts as
// below. An edge's start is pushed only into an empty list, because each later edge starts where
// the previous one ended.
void Clip_Polygon_Edge(double xa, double ya, double xb, double yb, double level, Clip_Polygon& clip) {
  auto push = [&clip](double px, double py) {
    // Points past kMaxClipPoints are dropped.
    if (clip.m >= kMaxClipPoints) return;
    ++clip.m;
    clip.x[clip.m] = px;
    clip.y[clip.m] = py;
  };
  // This is linear interpolation along the edge. It is called only when one end is above the level
  // and the other below, so yb differs from ya. A vertical edge returns xa directly.
  auto crossing_x = [&]() { return xa == xb ? xa : xa + (level - ya) * (xb - xa) / (yb - ya); };
  const bool a_below = ya <= level;
  const bool b_below = yb <= level;
  if (a_below && b_below) {
    if (clip.m == 0) push(xa, ya);
    push(xb, yb);
  } else if (a_below) {
    if (clip.m == 0) push(xa, ya);
    push(crossing_x(), level);
  } else if (b_below) {
    push(crossing_x(), level);
    push(xb, yb);
  }
}

double fn_Polygon_Area_Below_Level(const Bar_Array& x, const Bar_Array& y, int n, double level) {
  n = std::clamp(n, 0, kMaxBars);
  if (n < 1) return 0.0;
  Clip_Polygon clip;
  for (int k = 1; k < n; ++k) Clip_Polygon_Edge(x[k], y[k], x[k + 1], y[k + 1], level, clip);
  Clip_Polygon_Edge(x[n], y[n], x[1], y[1], level, clip);

  int m = clip.m;
  // The closing edge may end on the first point, so that repeat is dropped.
  if (m > 0 && clip.x[m] == clip.x[1] && clip.y[m] == clip.y[1]) --m;
  // Drop points that repeat an earlier kept point (a level through a vertex).
  std::array<double, kMaxClipPoints + 1> px{}, py{};
  int kept = 0;
  for (int k = 1; k <= m; ++k) {
    bool repeat = false;
    for (int q = 1; q <= kept && !repeat; ++q) {
      const double dx = clip.x[k] - px[q], dy = clip.y[k] - py[q];
      // Points closer than 1e-4 count as the same point.
      repeat = dx * dx + dy * dy < 1.0e-8;
    }
    if (repeat) continue;
    ++kept;
    px[kept] = clip.x[k];
    py[kept] = clip.y[k];
  }
  // Fewer than three distinct points means the level lies at or below the polygon, so there is no
  // area.
  if (kept < 3) return 0.0;
  // This is the shoelace sum, positive for counter-clockwise vertices. Example: a unit square
  // clipped at 0.5 keeps (0,0), (1,0), (1,0.5) and (0,0.5), giving 0.5.
  double twice = 0.0;
  for (int k = 1; k <= kept; ++k) {
    const int k1 = k < kept ? k + 1 : 1;
    twice += px[k] * py[k1] - px[k1] * py[k];
  }
  return 0.5 * twice;
}

double fn_Polygon_Area_Between_Levels(const Bar_Array& x, const Bar_Array& y, int n, double lower,
                                      double upper) {
  return fn_Polygon_Area_Below_Level(x, y, n, upper) - fn_Polygon_Area_Below_Level(x, y, n, lower);
}

double fn_Circular_Segment_Area(double d, double h) {
  // b is the cosine of the half-angle. The clamp makes h <= 0 give no area and h >= d give the
  // full circle.
  double b = 1.0 - h / (d / 2.0);
  b = std::clamp(b, -1.0, 1.0);
  const double t = std::fabs(b) < 1.0e-12 ? Section_Work.pi / 2.0 : std::acos(b);
  // Example: h = d/2 gives t = pi/2 and pi d^2/8, the half circle. h = d gives t = pi and pi
  // d^2/4.
  return d * d / 8.0 * (2.0 * t - std::sin(2.0 * t));
}

int fn_FindSliceY(double y) {
  const auto& m = Slice_Model;
  const int N = Num_Slices();
  for (int i = 1; i <= N; ++i)
    if (m.SliceY[i - 1] >= y && y > m.SliceY[i]) return i;
  return N;
}

}  // namespace nelvo
