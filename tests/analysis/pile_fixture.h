// Test support for the lateral solution: a prismatic elastic pile of one section
// on a subgrade of constant modulus, set directly in the tables.
#pragma once

#include <cmath>

#include "tables/input_controls.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"

namespace nelvo::test {

struct Prismatic_Pile {
  double length = 1000.0;  // in
  int increments = 200;
  double ei = 1.0e10;      // lb-in^2
  double es = 1000.0;      // subgrade modulus, lb/in^2
  double width = 24.0;
};

// One elastic circular section of the given stiffness; every node at the same
// subgrade modulus, no load term, no soil movement, deflections cleared.
inline void Set_Prismatic_Pile(const Prismatic_Pile& p) {
  Run_Options.IUNITS = 1;
  Run_Options.b_UseTipShear = 0;
  Tip_Shear_Curve.i_TipShear_NPts = 0;
  auto& sec = Pile_Sections;
  sec.i_Num_Sections = 1;
  sec.PileLength = p.length;
  auto& s1 = sec.Section[1];
  s1 = Pile_Section{};
  s1.i_Section_Type = i_Sec_Elastic;
  s1.i_Elastic_Shape = i_Shape_Circular;
  s1.SectionLength = p.length;
  s1.SectionTopDepth = 0.0;
  s1.SectionBottomDepth = p.length;
  s1.WidthTop = s1.WidthBottom = p.width;
  const double inertia = 3.141592653589793 * std::pow(p.width, 4) / 64.0;
  const double area = 3.141592653589793 * p.width * p.width / 4.0;
  s1.ElasticModulus = p.ei / inertia;
  s1.InertiaTop = s1.InertiaBottom = inertia;
  s1.AreaTop = s1.AreaBottom = area;
  auto& prof = Section_Profile;
  prof.i_Num_Section_Points = 2;
  prof.Depth[1] = 0.0;
  prof.Depth[2] = p.length;
  for (int j = 1; j <= 2; ++j) {
    prof.Width[j] = p.width;
    prof.SecondDim[j] = 0.0;
    prof.Inertia[j] = inertia;
    prof.Modulus[j] = s1.ElasticModulus;
    prof.Area[j] = area;
  }

  auto& sol = Pile_Solution;
  sol = Pile_Solution_Table{};
  const int n = p.increments + 1;
  sol.i_Number_of_Nodes = n;
  sol.PileIncrement = p.length / p.increments;
  auto& nodes = Pile_Nodes;
  nodes.YNode.fill(0.0);
  nodes.WNode.fill(0.0);
  nodes.YSoilNode.fill(0.0);
  for (int i = 1; i <= n; ++i) {
    nodes.XNode[i] = (i - 1) * sol.PileIncrement;
    nodes.XNodeVertical[i] = nodes.XNode[i];
    nodes.EINode[i] = p.ei;
    nodes.EINodeElastic[i] = p.ei;
    nodes.EsNode[i] = p.es;
    nodes.i_SectionOfNode[i] = 1;
  }
  nodes.XNode[n] = p.length;
  nodes.i_TopNodeInSection[1] = 1;
  nodes.i_BottomNodeInSection[1] = n;
}

}  // namespace nelvo::test
