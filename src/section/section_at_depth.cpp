// Pile properties at a depth from the section-property profile, and the map from
// nodes to pile sections.
#include "section/section_at_depth.h"

#include "tables/depth_terms.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"

namespace nelvo {

namespace {

// Coefficients of the circle formulas I = pi/64 (d^4 - di^4) and A = pi/4 (d^2 - di^2); di is 0
// for a solid circle.
constexpr double kPiOver64 = 0.04908738521234052;
constexpr double kPiOver4 = 0.7853981633974483;

// The values one look-up writes into the property record, and which: a point of
// the profile leaves the second dimension as it was, and so do some elastic
// shapes.
struct Section_Values {
  // Each setter ORs one bit into written, and Write_Record copies only flagged fields, so a field
  // a look-up never sets keeps the value an earlier depth left in Section_At_Depth.
  enum Field : unsigned { kDiameter = 1, kInertia = 2, kArea = 4, kEI = 8, kSecondDim = 16 };
  Section_At_Depth_Table v;
  unsigned written = 0;
  void Diameter(double d) { v.DiameterAtDepth = d; written |= kDiameter; }
  void Inertia(double i) { v.InertiaAtDepth = i; written |= kInertia; }
  void Area(double a) { v.AreaAtDepth = a; written |= kArea; }
  void EI(double ei) { v.EIAtDepth = ei; written |= kEI; }
  void Second_Dim(double d) { v.SecondDimAtDepth = d; written |= kSecondDim; }
};

// Takes profile point j as it stands, with EI as that point's modulus times inertia; no second
// dimension is set.
void Take_Point(int j, Section_Values& out) {
  const auto& p = Section_Profile;
  out.Diameter(p.Width[j]);
  out.Inertia(p.Inertia[j]);
  out.Area(p.Area[j]);
  out.EI(p.Modulus[j] * p.Inertia[j]);
}

// Elastic sections between profile points: the properties follow the shape's
// dimensions, which vary linearly over a tapered section. Reads only values the
// look-up has already written.
void Elastic_Shape_At_Depth(const Pile_Section& sec, int j, double x, Section_Values& out) {
  const auto& p = Section_Profile;
  // The three lines run between the depths of points j-1 and j: DepthTop 10 and DepthBottom 20
  // over depths 0 to 100 give slope 0.1, so x = 50 gives 15. A zero slope marks a value constant
  // along the section.
  const double x1 = p.Depth[j - 1];
  const double x2 = p.Depth[j];
  const double e = sec.ElasticModulus;
  double ei_slope, ei_icpt, dim_slope, dim_icpt, w_slope, w_icpt;
  Compute_Line_Through_Two_Points(x1, x2, e * sec.InertiaTop, e * sec.InertiaBottom, ei_slope, ei_icpt);
  Compute_Line_Through_Two_Points(x1, x2, sec.DepthTop, sec.DepthBottom, dim_slope, dim_icpt);
  Compute_Line_Through_Two_Points(x1, x2, sec.WidthTop, sec.WidthBottom, w_slope, w_icpt);
  // Point j-1's inertia and area unchanged, but EI comes from this section's modulus e, not the
  // profile's.
  auto previous_point = [&]() {
    out.Inertia(p.Inertia[j - 1]);
    out.Area(p.Area[j - 1]);
    out.EI(e * out.v.InertiaAtDepth);
  };
  switch (sec.i_Elastic_Shape) {
    case i_Shape_Rectangular:
      if (ei_slope == 0.0 && dim_slope == 0.0 && w_slope == 0.0) {
        out.Diameter(p.Width[j - 1]);
        previous_point();
      } else {
        // b and t are the width and depth at x, so I = b t^3 / 12: b = 12 and t = 24 give A = 288
        // and I = 13824.
        const double b = w_slope * x + w_icpt;
        const double t = dim_slope * x + dim_icpt;
        out.Diameter(b);
        out.Area(b * t);
        out.Inertia(out.v.AreaAtDepth * t * t / 12.0);
        out.EI(e * out.v.InertiaAtDepth);
      }
      break;
    case i_Shape_Circular:
    case i_Shape_Pipe: {
      // A solid circle ignores the depth line; a pipe also needs a constant wall to count as
      // uniform.
      const bool uniform = ei_slope == 0.0 && w_slope == 0.0 &&
                           (sec.i_Elastic_Shape == i_Shape_Circular || dim_slope == 0.0);
      if (uniform) {
        previous_point();
        out.Diameter(w_icpt);
      } else {
        const double d = w_slope * x + w_icpt;
        double di = 0.0;
        // For a pipe the depth line is read as the wall thickness, giving inner diameter d - 2t; a
        // solid circle keeps di at 0.
        if (sec.i_Elastic_Shape == i_Shape_Pipe) di = d - 2.0 * (dim_slope * x + dim_icpt);
        out.Diameter(d);
        out.Inertia(kPiOver64 * (d * d * d * d - di * di * di * di));
        out.Area(kPiOver4 * (d * d - di * di));
        out.EI(e * out.v.InertiaAtDepth);
      }
      break;
    }
    case i_Shape_H_Strong:
    case i_Shape_H_Weak:
      // H shapes take their top values at every depth; the strong axis faces the soil with
      // WidthTop, the weak axis with DepthTop.
      out.Diameter(sec.i_Elastic_Shape == i_Shape_H_Strong ? sec.WidthTop : sec.DepthTop);
      out.Inertia(sec.InertiaTop);
      out.Area(sec.AreaTop);
      out.EI(e * sec.InertiaTop);
      break;
    case i_Shape_Embedded_Pole:
      out.Second_Dim(sec.WidthTop);
      out.Diameter(sec.SectionDiameter);
      // Only an untapered pole takes point j-1's inertia and area; otherwise the interpolated ones
      // stay and EI follows them.
      if (ei_slope == 0.0 && w_slope == 0.0) {
        out.Inertia(p.Inertia[j - 1]);
        out.Area(p.Area[j - 1]);
      }
      out.EI(e * out.v.InertiaAtDepth);
      break;
    default:
      break;
  }
}

void Section_Values_At_Depth(double x, Section_Values& out) {
  const auto& p = Section_Profile;
  const int n = p.i_Num_Section_Points;
  // With one profile point or none there is no interval to search: point n is taken, or point 0
  // when n is negative.
  if (n <= 1) {
    Take_Point(n < 0 ? 0 : n, out);
    return;
  }
  int j = 0;
  // j becomes the first point from 2 on whose depth is at or below x, so x lies in the interval
  // from point j-1 to point j.
  for (int k = 2; k <= n; ++k) {
    if (x <= p.Depth[k]) {
      j = k;
      break;
    }
  }
  // A depth past the last point (j stays 0) or exactly at it takes the last point.
  if (x == p.Depth[n] || j == 0) {
    Take_Point(n, out);
    return;
  }
  const double length = p.Depth[j] - p.Depth[j - 1];
  // Two points at one depth give length 0; the lower point is taken instead of dividing by zero.
  if (x == p.Depth[j] || length == 0.0) {
    Take_Point(j, out);
    return;
  }
  // Points at depths 10 and 30 with x = 15 give f = 0.25, so widths 12 and 20 interpolate to 14.
  const double f = (x - p.Depth[j - 1]) / length;
  auto lerp = [f](double a, double b) { return a + f * (b - a); };
  out.Diameter(lerp(p.Width[j - 1], p.Width[j]));
  out.Second_Dim(lerp(p.SecondDim[j - 1], p.SecondDim[j]));
  out.Inertia(lerp(p.Inertia[j - 1], p.Inertia[j]));
  out.Area(lerp(p.Area[j - 1], p.Area[j]));
  out.EI(lerp(p.Modulus[j - 1] * p.Inertia[j - 1], p.Modulus[j] * p.Inertia[j]));

  // Section s spans points 2s-1 and 2s, the bounds Assign_Nodes_To_Sections also uses, so j = 4
  // gives section 2.
  const int s = j / 2;
  if (s < 1 || s > kMaxSections) return;
  const Pile_Section& sec = Pile_Sections.Section[s];
  if (sec.i_Section_Type == i_Sec_Elastic || sec.i_Section_Type == i_Sec_Elastic_Plastic)
    Elastic_Shape_At_Depth(sec, j, x, out);
}

void Write_Record(const std::array<double, 5>& value, unsigned written) {
  auto& r = Section_At_Depth;
  if (written & Section_Values::kDiameter) r.DiameterAtDepth = value[0];
  if (written & Section_Values::kInertia) r.InertiaAtDepth = value[1];
  if (written & Section_Values::kArea) r.AreaAtDepth = value[2];
  if (written & Section_Values::kEI) r.EIAtDepth = value[3];
  if (written & Section_Values::kSecondDim) r.SecondDimAtDepth = value[4];
}

}  // namespace

// Equal values give slope 0 without any division; (0, 10) and (100, 20) give slope 0.1 and
// intercept 10.
void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept) {
  if (y1 != y2) {
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
  } else {
    slope = 0.0;
    intercept = y1;
  }
}

void Set_Section_Properties_At_Depth(double x) {
  // Results are cached by depth key under the solution stamp; a stamp of 0 turns the cache off, so
  // every call recomputes.
  const std::uint64_t stamp = Depth_Terms.solution;
  const std::uint64_t key = Depth_Key(x);
  Section_Depth_Term* term = nullptr;
  if (stamp != 0) {
    bool hit = false;
    term = &Find_Slot(Depth_Terms.section, stamp, key, hit);
    if (hit) {
      // A hit replays the stored values with their written mask, changing the record just as the
      // first look-up did.
      Write_Record(term->value, term->written);
      return;
    }
  }
  Section_Values out;
  Section_Values_At_Depth(x, out);
  const std::array<double, 5> value = {out.v.DiameterAtDepth, out.v.InertiaAtDepth, out.v.AreaAtDepth,
                                       out.v.EIAtDepth, out.v.SecondDimAtDepth};
  Write_Record(value, out.written);
  if (term != nullptr) *term = Section_Depth_Term{stamp, key, value, out.written};
}

void Assign_Nodes_To_Sections(int n) {
  auto& nodes = Pile_Nodes;
  const int sections = Pile_Sections.i_Num_Sections < kMaxSections ? Pile_Sections.i_Num_Sections : kMaxSections;
  if (sections <= 1) {
    for (int i = 1; i <= kNodeRoom; ++i) nodes.i_SectionOfNode[i] = 1;
    nodes.i_TopNodeInSection[1] = 1;
    nodes.i_BottomNodeInSection[1] = n;
    return;
  }
  const auto& d = Section_Profile.Depth;
  // Node 1, the pile head, always belongs to section 1, so the search starts at node 2.
  nodes.i_SectionOfNode[1] = 1;
  for (int i = 2; i <= n; ++i) {
    const double x = nodes.XNode[i];
    int found = 0;
    for (int s = 1; s <= sections; ++s) {
      // Open at the top, closed at the bottom: with depths 0, 10, 10, 25 a node at depth 10 falls
      // in section 1.
      if (d[2 * s - 1] < x && x <= d[2 * s]) {
        found = s;
        break;
      }
    }
    // A node that matches no section keeps its entry, but never one that does
    // not name a section of this pile (a stale entry of an earlier run).
    if (found != 0) {
      nodes.i_SectionOfNode[i] = found;
    } else if (nodes.i_SectionOfNode[i] < 1 || nodes.i_SectionOfNode[i] > sections) {
      nodes.i_SectionOfNode[i] = nodes.i_SectionOfNode[i - 1];
    }
  }
  nodes.i_TopNodeInSection[1] = 1;
  nodes.i_BottomNodeInSection[sections] = n;
  for (int s = 2; s <= sections; ++s) {
    // The top node of section s is the first node in order that names it.
    for (int i = 1; i <= n; ++i) {
      if (nodes.i_SectionOfNode[i] == s) {
        nodes.i_TopNodeInSection[s] = i;
        break;
      }
    }
  }
  // The bottom of section s is the last node before the section changes, searched over nodes 2 to
  // n-1; with fewer than three nodes only the last section's bottom is set.
  if (n >= 3) {
    for (int s = 1; s <= sections - 1; ++s) {
      for (int i = 2; i <= n - 1; ++i) {
        if (nodes.i_SectionOfNode[i] == s && nodes.i_SectionOfNode[i + 1] != s) {
          nodes.i_BottomNodeInSection[s] = i;
          break;
        }
      }
    }
  }
}

}  // namespace nelvo
