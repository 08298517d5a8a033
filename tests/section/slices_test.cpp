// The slice model against closed forms: slice areas and their second moments
// for a rectangle, a circle, an annulus and an octagon; bars, casings, cores and
// voids cut into slices; the circle-segment and polygon-clipping areas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section/slices.h"
#include "section_fixture.h"

namespace nelvo::test {
namespace {

using Slices = Section_Fixture;

// Polygon second moment about y = 0 (counter-clockwise vertices 1..n).
double Polygon_Inertia(const Bar_Array& x, const Bar_Array& y, int n) {
  double s = 0.0;
  for (int k = 1; k <= n; ++k) {
    const int k1 = k < n ? k + 1 : 1;
    s += (x[k] * y[k1] - x[k1] * y[k]) * (y[k] * y[k] + y[k] * y[k1] + y[k1] * y[k1]);
  }
  return s / 12.0;
}

TEST_F(Slices, RectangleSlicesAddUpToItsAreaAndInertia) {
  Concrete(4.0);
  Rectangle(12.0, 24.0);
  Initialize_EI_Vars(0.0, 2, 1);
  const auto& m = Slice_Model;
  EXPECT_DOUBLE_EQ(m.LoadDirDepth, 24.0);
  EXPECT_NEAR(m.SliceThick, 0.24, 1e-15);
  for (int i = 1; i <= 100; ++i) ASSERT_NEAR(m.SliceConcArea[i], 2.88, 1e-12) << i;
  EXPECT_NEAR(m.SliceCenterDepth[1], 0.12, 1e-14);
  EXPECT_NEAR(m.SliceCenterDepth[100], 23.88, 1e-10);
  EXPECT_NEAR(Sum(m.SliceConcArea), 288.0, 1e-9);
  // Lumping each slice at its centre misses its own t^3 W / 12: 1/N^2 of the total.
  EXPECT_NEAR(Inertia(m.SliceConcArea), 12.0 * std::pow(24.0, 3) / 12.0, 1.1e-4 * 13824.0);
}

TEST_F(Slices, RectangleTurnedAQuarterIsSlicedAsAPolygonAcrossItsWidth) {
  Concrete(4.0);
  Rectangle(12.0, 24.0);
  Initialize_EI_Vars(kPi / 2, 2, 1);
  const auto& m = Slice_Model;
  EXPECT_NEAR(m.LoadDirDepth, 12.0, 1e-12);
  EXPECT_NEAR(m.SliceConcArea[37], 2.88, 1e-9);
  EXPECT_NEAR(Sum(m.SliceConcArea), 288.0, 1e-8);
  EXPECT_NEAR(Inertia(m.SliceConcArea), 24.0 * std::pow(12.0, 3) / 12.0, 1.1e-4 * 3456.0);
}

TEST_F(Slices, CircleSlicesAddUpToItsAreaAndInertia) {
  Concrete(4.0);
  Circle(36.0);
  Initialize_EI_Vars(0.0, 2, 1);
  const auto& m = Slice_Model;
  EXPECT_NEAR(m.SliceThick, 0.36, 1e-15);
  EXPECT_NEAR(m.SliceConcArea[1], 1.7228, 5e-5);
  EXPECT_NEAR(m.SliceConcArea[50], 12.9591, 5e-5);
  EXPECT_NEAR(m.SliceConcArea[51], m.SliceConcArea[50], 1e-9);  // symmetric about mid-depth
  EXPECT_NEAR(Sum(m.SliceConcArea), kPi * 36 * 36 / 4, 1e-8);
  const double I = kPi * std::pow(36.0, 4) / 64;
  EXPECT_NEAR(Inertia(m.SliceConcArea), I, 2e-4 * I);
}

TEST_F(Slices, SteelPipeWallIsAnAnnulusWithoutConcrete) {
  auto& w = Section_Work;
  w.i_Composition = 9;
  w.SecDepth = 24.0;
  w.CasingThick = 0.5;
  w.i_Steel_Law = 1;
  w.i_Cover_Concrete_Law = 1;
  Slice_Model.SliceConcArea.fill(-7.0);  // the pipe never touches the concrete
  Initialize_EI_Vars(0.0, 1, 1);
  const auto& m = Slice_Model;
  EXPECT_NEAR(Sum(m.SliceCasingArea), kPi / 4 * (24.0 * 24.0 - 23.0 * 23.0), 1e-9);
  const double I = kPi / 64 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  EXPECT_NEAR(Inertia(m.SliceCasingArea), I, 1e-3 * I);
  EXPECT_EQ(m.SliceConcArea[50], -7.0);
  EXPECT_EQ(w.EcConcrete, 0.0);
}

TEST_F(Slices, OctagonSlicesAddUpToItsAreaAndInertia) {
  Concrete(6.0);
  Octagon(10.0, 2.071);
  Section_Work.i_Steel_Law = 2;
  Initialize_EI_Vars(0.0, 2, 1);
  const auto& m = Slice_Model;
  EXPECT_NEAR(m.LoadDirDepth, 10.0, 1e-12);
  EXPECT_NEAR(m.SliceThick, 0.1, 1e-15);
  // Slices between the vertical sides (-2.071 <= y <= 2.071) are 10 x 0.1.
  for (int i = 31; i <= 70; ++i) ASSERT_NEAR(m.SliceConcArea[i], 1.0, 1e-9) << i;
  const double area = 100.0 - 2.0 * (5.0 - 2.071) * (5.0 - 2.071);
  EXPECT_NEAR(Sum(m.SliceConcArea), area, 1e-9);
  const double I = Polygon_Inertia(Section_Work.OutlineX, Section_Work.OutlineY, 8);
  EXPECT_NEAR(Inertia(m.SliceConcArea), I, 2e-4 * I);
}

// Segment of height h of a circle of radius r (its own closed form, not the
// slicing's): r^2 acos((r - h) / r) - (r - h) sqrt(2 r h - h^2).
double Segment(double r, double h) {
  return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h);
}

TEST_F(Slices, BarsAreCutByTheSliceBoundariesAndKeepTheirListedArea) {
  Concrete(4.0);
  Circle(36.0);
  Add_Bar(1.0, 0.79, 0.0, 10.0);   // spans slices 21 to 24
  Add_Bar(0.2, 0.03, 5.0, 0.15);   // from 0.25 down to 0.05: inside slice 50 (0.36 to 0)
  Add_Bar(1.0, 0.79, 0.0, -17.5);  // its bottom lies on the bottom face
  Initialize_EI_Vars(0.0, 2, 1);
  const auto& m = Slice_Model;
  // The bar's top at 10.5, boundaries at 10.44, 10.08, 9.72: its circle cut
  // there (0.019239, 0.293802, 0.344243, 0.128114; pi/4 together), scaled to
  // the listed 0.79.
  const double scale = 0.79 / (kPi / 4);
  const double c21 = Segment(0.5, 0.06), c22 = Segment(0.5, 0.42), c23 = Segment(0.5, 0.78);
  EXPECT_NEAR(m.SliceBarArea[20], 0.0, 1e-15);
  EXPECT_NEAR(m.SliceBarArea[21], scale * c21, 1e-12);
  EXPECT_NEAR(m.SliceBarArea[22], scale * (c22 - c21), 1e-12);
  EXPECT_NEAR(m.SliceBarArea[23], scale * (c23 - c22), 1e-12);
  EXPECT_NEAR(m.SliceBarArea[24], scale * (kPi / 4 - c23), 1e-12);
  EXPECT_NEAR(m.SliceBarArea[21], 0.019352, 1e-6);
  EXPECT_NEAR(m.SliceBarArea[24], 0.128864, 1e-6);
  EXPECT_NEAR(m.SliceBarArea[25], 0.0, 1e-15);
  EXPECT_NEAR(m.SliceBarArea[50], 0.03, 1e-15);
  EXPECT_NEAR(m.SliceBarArea[100] + m.SliceBarArea[99] + m.SliceBarArea[98], 0.79, 1e-12);
  EXPECT_GT(m.SliceBarArea[100], 0.0);
  EXPECT_NEAR(Sum(m.SliceBarArea), 1.61, 1e-12);
  // The bars are taken out of the concrete.
  EXPECT_NEAR(Sum(m.SliceConcArea), kPi * 36 * 36 / 4 - 1.61, 1e-8);
}

// A seven-wire strand lists about 0.78 of its circle (0.153 of 0.196 sq. in.
// for 0.5 in). Wherever it sits, its slices are none negative, add up to the
// listed area and keep its centroid at its centre: to within 0.005 in, what
// lumping each slice at its centre costs; taking the rest of the listed area
// in the last slice would move it 0.05 to 0.09 in toward the compression face.
TEST_F(Slices, StrandKeepsItsListedAreaAndItsCentre) {
  for (const double y : {5.0, 0.0, -5.0, 0.03, 1.234, -6.74}) {
    Section_Work = Section_Work_Table{};
    Concrete(6.0);
    Rectangle(14.0, 14.0);
    Add_Bar(0.5, 0.153, 0.0, y);
    Initialize_EI_Vars(0.0, 2, 1);
    const auto& m = Slice_Model;
    double first_moment = 0.0;
    for (int i = 1; i <= 100; ++i) {
      ASSERT_GE(m.SliceBarArea[i], -1e-15) << "y = " << y << ", slice " << i;
      first_moment += m.SliceBarArea[i] * (7.0 - m.SliceCenterDepth[i]);
    }
    EXPECT_NEAR(Sum(m.SliceBarArea), 0.153, 1e-15) << y;
    EXPECT_NEAR(first_moment / 0.153, y, 0.005) << y;
  }
}

TEST_F(Slices, VoidOfAHollowPileRemovesItsAreaAndAddsNoCore) {
  auto& w = Section_Work;
  Concrete(6.0);
  w.i_Composition = 5;
  w.SecDepth = 24.0;
  w.i_Num_Inner = 1;
  w.InnerDiam = 10.0;
  w.CoreThick = 0.0;
  w.b_Core_Filled = 0;
  Initialize_EI_Vars(0.0, 2, 1);
  const auto& m = Slice_Model;
  EXPECT_NEAR(Sum(m.SliceConcArea), kPi / 4 * (24.0 * 24.0 - 10.0 * 10.0), 1e-8);
  EXPECT_EQ(Sum(m.SliceCoreArea), 0.0);
  EXPECT_EQ(Sum(m.SliceCoreConcArea), 0.0);
  // Void from y = 5 to -5; slice boundaries at 12 - 0.24 i.
  EXPECT_EQ(m.CoreTopSlice, 30);
  EXPECT_EQ(m.CoreBotSlice, 71);
  EXPECT_NEAR(m.SliceConcArea[50], 24.0 * 0.24 - 10.0 * 0.24, 2e-3);  // near mid-depth, 14 in wide
}

TEST_F(Slices, CasingAndFilledCoreShareTheCircleWithTheConcrete) {
  auto& w = Section_Work;
  Concrete(4.0);
  w.i_Composition = 7;
  w.SecDepth = 36.0;
  w.CasingThick = 0.5;
  w.i_Num_Inner = 1;
  w.InnerDiam = 12.0;
  w.CoreThick = 0.5;
  w.b_Core_Filled = -1;
  w.i_Core_Concrete_Law = 2;
  Initialize_EI_Vars(0.0, 2, 2);
  const auto& m = Slice_Model;
  EXPECT_NEAR(Sum(m.SliceCasingArea), kPi / 4 * (36.0 * 36.0 - 35.0 * 35.0), 1e-9);
  EXPECT_NEAR(Sum(m.SliceCoreArea), kPi / 4 * (12.0 * 12.0 - 11.0 * 11.0), 1e-9);
  EXPECT_NEAR(Sum(m.SliceCoreConcArea), kPi / 4 * 11.0 * 11.0, 1e-9);
  EXPECT_NEAR(Sum(m.SliceConcArea), kPi / 4 * (35.0 * 35.0 - 12.0 * 12.0), 1e-8);
  for (int i = 1; i <= 100; ++i) ASSERT_GE(m.SliceConcArea[i], -1e-9) << i;
}

TEST_F(Slices, CasingOfZeroThicknessLeavesTheConcreteCircle) {
  Concrete(4.0);
  Circle(30.0);
  Section_Work.i_Composition = 6;
  Section_Work.CasingThick = 0.0;
  Initialize_EI_Vars(0.0, 2, 1);
  EXPECT_EQ(Sum(Slice_Model.SliceCasingArea), 0.0);
  EXPECT_NEAR(Sum(Slice_Model.SliceConcArea), kPi * 900 / 4, 1e-9);
}

TEST_F(Slices, CircularSegmentAndSliceSearch) {
  const double full = kPi * 36 * 36 / 4;
  EXPECT_EQ(fn_Circular_Segment_Area(36.0, 0.0), 0.0);
  EXPECT_EQ(fn_Circular_Segment_Area(36.0, -1.0), 0.0);
  EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 18.0), full / 2, 1e-10);
  EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 36.0), full, 1e-10);
  EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 50.0), full, 1e-10);
  // Segment of height 9 in a circle of radius 18: r^2 (t - sin t cos t), cos t = 1/2.
  EXPECT_NEAR(fn_Circular_Segment_Area(36.0, 9.0), 324.0 * (kPi / 3 - std::sqrt(3.0) / 4), 1e-10);

  Concrete(4.0);
  Rectangle(10.0, 10.0);  // boundaries at 5 - 0.1 i
  Initialize_EI_Vars(0.0, 2, 1);
  const auto& m = Slice_Model;
  EXPECT_EQ(fn_FindSliceY(5.0), 1);            // the top belongs to slice 1
  EXPECT_EQ(fn_FindSliceY(m.SliceY[1]), 2);    // an inner boundary to the slice below
  EXPECT_EQ(fn_FindSliceY(m.SliceY[50] + 0.05), 50);
  EXPECT_EQ(fn_FindSliceY(m.SliceY[100]), 100);  // the bottom face
  EXPECT_EQ(fn_FindSliceY(7.0), 100);            // outside the section
}

TEST_F(Slices, PolygonClippingThroughVerticesAndBelowTheOutline) {
  Bar_Array x{}, y{};
  // A diamond of area 2: vertices (0,-1), (1,0), (0,1), (-1,0).
  const double px[5] = {0, 0, 1, 0, -1}, py[5] = {0, -1, 0, 1, 0};
  for (int k = 1; k <= 4; ++k) {
    x[k] = px[k];
    y[k] = py[k];
  }
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(x, y, 4, 0.0), 1.0, 1e-15);  // through two vertices
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(x, y, 4, 1.0), 2.0, 1e-15);  // through the top vertex
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(x, y, 4, 0.5), 1.75, 1e-15);
  EXPECT_EQ(fn_Polygon_Area_Below_Level(x, y, 4, -1.0), 0.0);  // at the lowest vertex
  EXPECT_EQ(fn_Polygon_Area_Below_Level(x, y, 4, -3.0), 0.0);
  EXPECT_NEAR(fn_Polygon_Area_Between_Levels(x, y, 4, -0.5, 0.5), 1.5, 1e-15);

  Clip_Polygon clip;
  Clip_Polygon_Edge(0.0, 2.0, 2.0, 0.0, 1.0, clip);  // from above to below: crossing, then b
  ASSERT_EQ(clip.m, 2);
  EXPECT_DOUBLE_EQ(clip.x[1], 1.0);
  EXPECT_DOUBLE_EQ(clip.y[1], 1.0);
  EXPECT_DOUBLE_EQ(clip.x[2], 2.0);
  Clip_Polygon_Edge(3.0, 0.0, 3.0, 5.0, 1.0, clip);  // vertical edge leaving the half-plane
  ASSERT_EQ(clip.m, 3);
  EXPECT_DOUBLE_EQ(clip.x[3], 3.0);
  EXPECT_DOUBLE_EQ(clip.y[3], 1.0);
}

TEST_F(Slices, PolygonOfManyVerticesKeepsItsArea) {
  // 200-gon of radius 5: more clipped points than slices must not zero the area.
  Bar_Array x{}, y{};
  const int n = 200;
  for (int k = 1; k <= n; ++k) {
    const double a = 2 * kPi * (k - 1) / n;
    x[k] = 5 * std::cos(a);
    y[k] = 5 * std::sin(a);
  }
  const double area = n / 2.0 * 25.0 * std::sin(2 * kPi / n);
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(x, y, n, 6.0), area, 1e-10);
  EXPECT_NEAR(fn_Polygon_Area_Below_Level(x, y, n, 0.0), area / 2, 1e-10);
}

TEST_F(Slices, TooManyBarsAreReportedAndOnlyTheTableIsSliced) {
  Concrete(4.0);
  Rectangle(30.0, 30.0);
  for (int i = 1; i <= 300; ++i) Add_Bar(0.5, 0.2, 0.0, 0.0);
  Section_Work.i_Num_Bars = 301;
  Initialize_EI_Vars(0.0, 2, 1);
  EXPECT_NEAR(Sum(Slice_Model.SliceBarArea), 60.0, 1e-9);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  const auto lines = Closed_Report_Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)");
}

TEST_F(Slices, CompositionWithoutSliceModelIsAnInternalError) {
  Concrete(4.0);
  Section_Work.i_Composition = 4;
  Section_Work.SecDepth = 10.0;
  Initialize_EI_Vars(0.0, 2, 1);
  EXPECT_EQ(Run_State.i_Error_Number, 999);
}

}  // namespace
}  // namespace nelvo::test
