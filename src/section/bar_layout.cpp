// Circular and square layouts of bars and strands, and the bar position report.
#include "section/bar_layout.h"

#include <cmath>
#include <string>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace nelvo {

namespace {

// Places reinforcing bars and strands in a pile section and reports where they are. The circle
// layout checks the geometry first. Each failing check writes a runtime-error block and leaves ok
// false. Both square layouts share one split of the strand count and one walk round the perimeter.
// Positions go into 1-based Bar_Array entries through Put, which drops indices out of range
// instead of writing them. Write_Rebar_Positions reads the bars of Section_Work, not the arrays
// passed to the layouts, and calls Find_Min_Bar_Clear_Spacing for the spacing lines under its
// table.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSqrt3Over2 = 0.8660254037844386;

// A runtime-error block of the layout checks: report only, number stored directly.
void Layout_Error(int n, const char* heading, const char* problem, const char* solution) {
  Out_File& r = Report_File();
  r.Write_Line(heading);
  r.Blank_Lines(1);
  r.Write_Line(problem);
  r.Write_Line(solution);
  r.Blank_Lines(1);
  // Several checks in Autoposition_Bars_In_Circle can fail in one call, and each one overwrites
  // this number, so the last failing check's number is the one kept.
  Run_State.i_Error_Number = 200 + n;
}

// Position k of a layout; the readers reject counts above the 300 entries, so
// this only keeps a direct caller from writing past the arrays.
void Put(Bar_Array& x, Bar_Array& y, int k, double xv, double yv) {
  if (k < 1 || k > kMaxBars) return;
  x[k] = xv;
  y[k] = yv;
}

// Converts polar to Cartesian about the section centre: phi = 0 lies on +x, and angles grow
// counter-clockwise.
void Put_Polar(Bar_Array& x, Bar_Array& y, int k, double r, double phi) {
  Put(x, y, k, r * std::cos(phi), r * std::sin(phi));
}

// Both square layouts: rows of `rows` strands at y = -a and y = +a (corners
// included) and sides of `sides` strands at x = +a and x = -a (corners
// excluded), counter-clockwise from the corner (-a, -a).
void Place_Square(Bar_Array& x, Bar_Array& y, double a, int rows, int sides) {
  int k = 0;
  // Rows run from corner to corner, so `rows` strands span 2a in rows - 1 steps; with a = 5 and
  // rows = 3 the step is 5 and x takes -5, 0 and 5.
  const double row_step = rows > 1 ? 2.0 * a / (rows - 1) : 0.0;
  for (int i = 1; i <= rows; ++i) Put(x, y, ++k, -a + (i - 1) * row_step, -a);
  // Side strands split the face between the corners into sides + 1 gaps; with a = 5 and one side
  // strand, w = 5 and centre = 1, so that strand sits at y = 0.
  const double w = 2.0 * a / (sides + 1);
  const int centre = (sides - 1) / 2 + 1;
  for (int i = 1; i <= sides; ++i) Put(x, y, ++k, a, (i - centre) * w);
  // The top row runs from +a back to -a so that the numbering keeps going counter-clockwise; the
  // left side also walks its offsets in reverse.
  for (int i = 1; i <= rows; ++i) Put(x, y, ++k, a - (i - 1) * row_step, a);
  for (int i = 1; i <= sides; ++i) Put(x, y, ++k, -a, -(i - centre) * w);
}

// Counts per row and per side for n strands (n even, at least 4): d = n div 4,
// r = n mod 4 (0 or 2); `extra_in_rows` selects where the two left-over go.
void Square_Layout(Bar_Array& x, Bar_Array& y, double W, double cover, double db, int n,
                   bool extra_in_rows, bool& ok) {
  ok = true;
  // An odd last strand gets no position; counts below 4 or above the arrays
  // place nothing (the strand reader rejects both before calling).
  if (n % 2 != 0) --n;
  if (n < 4 || n > kMaxBars) return;
  // a is half the distance between strand centres across the square: W = 12, db = 0.5 and cover =
  // 2 give a = 3.75.
  const double a = (W - db) / 2.0 - cover;
  const int d = n / 4;
  const int r = n % 4;
  // Rows include both corners and sides exclude them, so 2*rows + 2*sides strands are placed: n =
  // 8 gives d = 2, rows = 3, sides = 1, which is 8 in all.
  int rows = d + 1;
  int sides = d - 1;
  // With r = 2 the two extra strands go one to each row or one to each side: n = 10 gives rows 4
  // and sides 1 when extra_in_rows, otherwise rows 3 and sides 2, and both total 10.
  if (r == 2) {
    if (extra_in_rows)
      rows = d + 2;
    else
      sides = d;
  }
  Place_Square(x, y, a, rows, sides);
}

}  // namespace

void Autoposition_Bars_In_Circle(Bar_Array& x, Bar_Array& y, double D, double cover, double& db,
                                 int nb, int nl, bool& ok) {
  ok = false;
  // These two checks return at once; the later checks only mark failure, so every remaining
  // problem gets its own block in the same call.
  if (db > D) {
    Layout_Error(39, "**** Runtime Error No. 39 ****",
                 "Problem:  Input value for rebar diameter is greater than pile diameter.",
                 "Solution: Correct the pile geometry data.");
    return;
  }
  if (D <= 0.0) {
    Layout_Error(40, "**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
                 "Solution: Correct the pile geometry data.");
    return;
  }
  bool failed = false;
  if (cover <= 0.0) {
    Layout_Error(41, "**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
                 "Solution: Correct pile geometry data.");
    failed = true;
  }
  if (nb < 1 || nb > kMaxBars) {
    Layout_Error(42, "**** Runtime Error No. 42 ****",
                 "Problem:  Number of bar bundles is less than zero or greater than 300.",
                 "Solution: Correct pile geometry data.");
    failed = true;
  }
  if (nl < 1 || nl > 3) {
    Layout_Error(43, "**** Runtime Error No. 43 ****",
                 "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                 "Solution: Correct pile geometry data.");
    failed = true;
  }
  if (std::fabs(db) > 100.0) db = 0.0;
  // R is the radius to the bar centres: D = 24, db = 1 and cover = 3 give R = 8.5. It uses db
  // after a diameter above 100 in magnitude has been zeroed.
  const double R = (D - db) / 2.0 - cover;
  if (R <= 0.0) {
    Layout_Error(44, "**** RUNTIME ERROR NO. 44 ****",
                 "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                 "Solution: Correct pile geometry data.");
    failed = true;
  }
  if (failed) return;

  // The arrays are cleared so that entries beyond the placed bars read as zero.
  x.fill(0.0);
  y.fill(0.0);
  const double step = kTwoPi / nb;
  const double h = db / (2.0 * R);  // half-angle that makes two bars of a bundle touch
  for (int i = 1; i <= nb; ++i) {
    const double theta = (i - 1) * step;
    if (nl == 1) {
      // A single bar in a single bundle goes to the centre instead of onto the circle.
      if (nb == 1)
        Put(x, y, 1, 0.0, 0.0);
      else
        Put_Polar(x, y, i, R, theta);
    } else if (nl == 2) {
      // With one bundle of two, the pair straddles the centre on the x axis and the two bars touch
      // there.
      if (nb == 1) {
        Put(x, y, 1, -db / 2.0, 0.0);
        Put(x, y, 2, db / 2.0, 0.0);
      } else {
        // Bundle i owns bars 2i - 1 and 2i, so the numbering stays consecutive round the circle.
        Put_Polar(x, y, 2 * i - 1, R, theta - h);
        Put_Polar(x, y, 2 * i, R, theta + h);
      }
    } else {
      // Three bars form a triangle pointing to the centre.
      Put_Polar(x, y, 3 * i - 2, R, theta - h);
      Put_Polar(x, y, 3 * i - 1, R, theta + h);
      // The inner bar sits sqrt(3)/2 * db nearer the centre, the height of an equilateral triangle
      // of side db, on the bundle's centre line; bundle i holds bars 3i - 2 to 3i.
      Put_Polar(x, y, 3 * i, R - kSqrt3Over2 * db, theta);
    }
  }
  ok = true;
}

void Autoposition_Strands_Square_Rows(Bar_Array& x, Bar_Array& y, double W, double cover,
                                      double db, int n, bool& ok) {
  Square_Layout(x, y, W, cover, db, n, true, ok);
}

void Autoposition_Strands_Square_Sides(Bar_Array& x, Bar_Array& y, double W, double cover,
                                       double db, int n, bool& ok) {
  Square_Layout(x, y, W, cover, db, n, false, ok);
}

void Find_Min_Bar_Clear_Spacing(double& s, int& i, int& j) {
  const Section_Work_Table& w = Section_Work;
  // The bar count is capped at the array size; fewer than two bars gives spacing 0, with both
  // indices set to the count.
  const int n = w.i_Num_Bars < kMaxBars ? w.i_Num_Bars : kMaxBars;
  if (n < 2) {
    s = 0.0;
    i = n;
    j = n;
    return;
  }
  auto clear = [](int p, int q) {
    const double dx = w.BarX[p] - w.BarX[q];
    const double dy = w.BarY[p] - w.BarY[q];
    // Clear spacing is the centre distance less the two radii: bars of diameter 1 at (0,0) and
    // (3,0) give 3 - 1 = 2.
    return std::sqrt(dx * dx + dy * dy) - (w.BarDiam[p] + w.BarDiam[q]) / 2.0;
  };
  bool found = false;
  double best = 0.0;
  int bi = 1, bj = 2;
  auto visit = [&](int p, int q) {
    const double c = clear(p, q);
    // Clearances of 1e-4 or less, such as touching bundle bars or overlaps, are skipped. On a tie
    // the first pair found is kept, because the comparison is strict.
    if (c > 1.0e-4 && (!found || c < best)) {
      found = true;
      best = c;
      bi = p;
      bj = q;
    }
  };
  for (int p = 1; p <= n; ++p) {
    for (int q = 1; q <= p - 1; ++q) visit(p, q);
    for (int q = p + 1; q <= n; ++q) visit(p, q);
  }
  // When no pair clears the threshold, bars 1 and 2 are reported with their own clearance, which
  // may be zero or negative.
  if (!found) {
    s = clear(1, 2);
    i = 1;
    j = 2;
    return;
  }
  s = best;
  i = bi;
  j = bj;
}

void Write_Rebar_Positions() {
  const Section_Work_Table& w = Section_Work;
  if (w.i_Num_Bars < 1) return;
  Out_File& r = Report_File();
  const bool si = w.i_Section_Units == i_Units_SI;
  r.Write_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
  r.Blank_Lines(2);
  r.Write_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
  r.Blank_Lines(1);
  if (si)
    r.Write_Line("    Number         meters         sq. m.         meters         meters  ");
  else
    r.Write_Line("    Number         inches         sq. in.        inches         inches  ");
  r.Blank_Lines(1);
  r.Write_Line("  ----------     ----------     ----------     ----------     ----------");

  // Coordinates within about 1e-5 of zero, such as the residues of cos and sin on the axes, print
  // as 0.0 in the same 12-wide cell with 5 decimals and the report's decimal character.
  auto coordinate = [&r](double v) {
    if (std::fabs(v) <= 9.9999e-6)
      r.Append(Fmt_F(0.0, 12, 5, r.Decimal()));
    else
      Write_Number(v, 12);
  };
  const int n = w.i_Num_Bars < kMaxBars ? w.i_Num_Bars : kMaxBars;
  for (int i = 1; i <= n; ++i) {
    int width = 7;
    Write_Integer(i, width);
    Write_Blanks(8);
    Write_Number(w.BarDiam[i], 12);
    Write_Blanks(3);
    // Circle layouts print the section's single bar area for every bar; bars placed by the user
    // print their own areas.
    Write_Number(w.b_Bars_In_Circle ? w.SecBarArea1 : w.BarArea[i], 12);
    Write_Blanks(3);
    coordinate(w.BarX[i]);
    Write_Blanks(3);
    coordinate(w.BarY[i]);
    End_Report_Line();
  }
  End_Report_Line();
  End_Report_Line();
  if (w.b_Bars_In_Circle)
    r.Write_Line("NOTE: The positions of the above rebars were computed by Nelvo");
  else
    r.Write_Line("NOTE: The positions of the above rebars were input by the user");
  r.Blank_Lines(1);

  // The spacing block needs a pair of bars, so it is written only when there are two or more.
  if (n >= 2) {
    double s = 0.0;
    int bi = 0, bj = 0;
    Find_Min_Bar_Clear_Spacing(s, bi, bj);
    // SI spacing is held in metres and printed in millimetres: s = 0.05 prints as 50.00.
    if (si)
      Line(r).A("Minimum spacing between any two bars not equal to zero = ").F(1000.0 * s, 6, 2).A(" millimeters").end();
    else
      Line(r).A("Minimum spacing between any two bars not equal to zero = ").F(s, 6, 3).A(" inches").end();
    Line(r).A("between bars ").I(bi, 0).A(" and ").I(bj, 0).A(".").end();
    r.Blank_Lines(1);
    // The ratio divides by the aggregate size, so it is skipped when that size is zero.
    if (w.SecAggregateSize != 0.0) {
      Line(r).A("Ratio of bar spacing to maximum aggregate size = ").F(s / w.SecAggregateSize, 0, 2).end();
      r.Blank_Lines(1);
    }
  }
}

}  // namespace nelvo
