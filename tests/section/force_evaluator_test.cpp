// The force-only evaluation of the neutral-axis search against the full
// evaluation that fills the slice tables: over sections of every composition
// and steel law, curvatures from elastic to crushed, depths from above the
// section to below it, with and without a precracked section, both give the
// same force to the last bit and raise the same yield mark.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "section/section_integration.h"
#include "section/slices.h"
#include "section_fixture.h"

namespace nelvo::test {
namespace {

class Force_Evaluator : public Section_Fixture {
 public:
  // The builders, for the table of sections.
  using Section_Fixture::Add_Bar;
  using Section_Fixture::Circle;
  using Section_Fixture::Concrete;
  using Section_Fixture::Octagon;
  using Section_Fixture::Rectangle;
  using Section_Fixture::Square_Prestressed_Pile;
  void Bars_In_Circle(int n, double radius, double d, double area) {
    for (int i = 0; i < n; ++i) {
      const double t = 2 * kPi * (i + 0.5) / n;
      Add_Bar(d, area, radius * std::cos(t), radius * std::sin(t));
    }
  }
  void Casing_And_Core(bool core) {
    auto& w = Section_Work;
    w.CasingThick = 0.5;
    w.CasingE = 29000.0;
    w.CasingFy = 36.0;
    if (!core) return;
    w.i_Num_Inner = 1;
    w.InnerDiam = 12.0;
    w.CoreThick = 0.5;
    w.CoreE = 29000.0;
    w.CoreFy = 50.0;
    w.b_Core_Filled = -1;
    w.i_Core_Concrete_Law = 2;
  }
  void Prestress(int law, double initial_lb) {
    auto& w = Section_Work;
    w.i_Steel_Law = law;
    w.SecFy = 270.0;
    w.SecEs = 28500.0;
    w.PrestressInit = initial_lb;
    w.PrestressLoss = 0.2;
    w.b_Prestress_Reported = -1;
  }
};

struct Section_Case {
  const char* name;
  bool mild_steel;  // bars of law 2, a casing or a pipe, which yield
  double theta_deg;
  std::function<void(Force_Evaluator&)> build;
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST_F(Force_Evaluator, GivesTheFullEvaluationsForceAndYieldMarkToTheLastBit) {
  const Section_Case cases[] = {
      {"drilled shaft, 12 bars", true, 0.0,
       [](Force_Evaluator& f) {
         f.Concrete(4.0);
         f.Circle(36.0);
         f.Bars_In_Circle(12, 14.436, 1.128, 1.0);
       }},
      {"rectangle turned 30 degrees", true, 30.0,
       [](Force_Evaluator& f) {
         f.Concrete(5.0);
         f.Rectangle(12.0, 24.0);
         for (double x : {-4.0, 4.0})
           for (double y : {-9.0, 9.0}) f.Add_Bar(1.0, 0.79, x, y);
       }},
      {"octagonal prestressed, 270 ksi strands", false, 0.0,
       [](Force_Evaluator& f) {
         f.Concrete(6.0);
         f.Octagon(18.0, 0.2071 * 18.0);
         f.Bars_In_Circle(8, 6.5, 0.5, 0.153);
         f.Prestress(5, 250000.0);
       }},
      {"square prestressed, deformed bars", false, 0.0,
       [](Force_Evaluator& f) {
         f.Square_Prestressed_Pile(1.0, 1.0, 1.0);
         f.Prestress(9, 150000.0);
       }},
      {"hollow round prestressed, 250 ksi strands", false, 0.0,
       [](Force_Evaluator& f) {
         f.Concrete(6.0);
         f.Circle(36.0);
         Section_Work.i_Composition = 5;
         Section_Work.i_Num_Inner = 1;
         Section_Work.InnerDiam = 18.0;
         f.Bars_In_Circle(16, 14.0, 0.5, 0.144);
         f.Prestress(4, 500000.0);
       }},
      {"cased shaft", true, 0.0,
       [](Force_Evaluator& f) {
         f.Concrete(4.0);
         f.Circle(36.0);
         Section_Work.i_Composition = 6;
         f.Bars_In_Circle(10, 13.5, 1.0, 0.79);
         f.Casing_And_Core(false);
       }},
      {"cased shaft with filled core", true, 0.0,
       [](Force_Evaluator& f) {
         f.Concrete(4.0);
         f.Circle(36.0);
         Section_Work.i_Composition = 7;
         f.Bars_In_Circle(10, 13.5, 1.0, 0.79);
         f.Casing_And_Core(true);
       }},
      {"steel pipe", true, 0.0,
       [](Force_Evaluator& f) {
         auto& w = Section_Work;
         w.i_Composition = 9;
         w.SecDepth = 24.0;
         w.i_Steel_Law = 1;
         w.i_Cover_Concrete_Law = 1;
         f.Casing_And_Core(false);
       }},
  };
  const double curvatures[] = {2.0e-7, 5.0e-6, 4.0e-5, 3.0e-4, 2.0e-3};
  auto& st = Slice_State;
  for (const auto& sc : cases) {
    Section_Work = Section_Work_Table{};
    Slice_State = Slice_State_Table{};
    sc.build(*this);
    const auto& w = Section_Work;
    Initialize_EI_Vars(sc.theta_deg * kPi / 180.0, w.i_Cover_Concrete_Law, w.i_Core_Concrete_Law);
    ASSERT_EQ(Run_State.i_Error_Number, 0) << sc.name;
    const double D = Slice_Model.LoadDirDepth;
    int yielded = 0, cracked_top = 0;
    for (const int precracked : {0, -1}) {
      MC_Work.b_Precracked = precracked;
      for (const double phi : curvatures) {
        MC_Work.MC_Curvature[1][1] = phi;
        Axial_Force_Evaluator force;
        ASSERT_TRUE(force.Shortcuts()) << sc.name;
        for (int j = -10; j <= 60; ++j) {
          const double c = D * j / 40.0;
          SCOPED_TRACE(std::string(sc.name) + ", precracked " + std::to_string(precracked) +
                       ", phi " + std::to_string(phi) + ", c/D " + std::to_string(j / 40.0));
          // The search evaluates at its iterate and next to it, with the trial
          // depth at the iterate; at mid-depth first.
          for (const double trial : {c, D / 2}) {
            st.NA_Trial = trial;
            for (const double x : {c, c + 1.0e-7}) {
              st.b_Steel_Yielded = 0;
              force.Raise_Marks(x);
              const int marks = st.b_Steel_Yielded;
              st.b_Steel_Yielded = 0;
              const double fast = force.Total(x);
              const int fast_yield = st.b_Steel_Yielded;
              EXPECT_EQ(marks, fast_yield);
              st.b_Steel_Yielded = 0;
              Compute_Axial_Thrust_Force(x);
              EXPECT_EQ(Bits(fast), Bits(st.TotalAxialForce)) << fast << " " << st.TotalAxialForce;
              EXPECT_EQ(fast_yield, st.b_Steel_Yielded);
              yielded += st.b_Steel_Yielded != 0;
              cracked_top += (trial - D) * phi + w.Conc_Init_Strain < w.EpsCrack;
            }
          }
          // The three evaluations of an iteration side by side.
          st.NA_Trial = c;
          st.b_Steel_Yielded = 0;
          double at_c = 0, below = 0, above = 0;
          force.Totals(c, 1.0e-7, at_c, below, above);
          const int side_by_side_yield = st.b_Steel_Yielded;
          st.b_Steel_Yielded = 0;
          EXPECT_EQ(Bits(at_c), Bits(force.Total(c)));
          EXPECT_EQ(Bits(below), Bits(force.Total(c - 1.0e-7)));
          EXPECT_EQ(Bits(above), Bits(force.Total(c + 1.0e-7)));
          EXPECT_EQ(side_by_side_yield, st.b_Steel_Yielded);
        }
      }
    }
    MC_Work.b_Precracked = 0;
    // The points reach past the shortcuts' premises: mild steel that yields,
    // a section cracked from the bottom face.
    EXPECT_EQ(yielded > 0, sc.mild_steel) << sc.name;
    EXPECT_GT(cracked_top, 0) << sc.name;
  }
}

}  // namespace
}  // namespace nelvo::test
