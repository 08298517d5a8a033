// What the moment-curvature computation hands on and writes: the tables of
// input bending curves and the per-section thrusts, the report block and plot
// records of a curve, the moment-curvature files, the record order of a
// bending-properties-only run, the thrust checks and the warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mcurve_input.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "section/capacity_summary.h"
#include "tables/load_cases.h"
#include "tables/mei_tables.h"
#include "tables/section_work.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using MC_Output = Run_Dir;

bool Has_Line(const std::vector<std::string>& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// Index of the first line equal to l, or -1.
int Find_Line(const std::vector<std::string>& lines, const std::string& l) {
  const auto it = std::find(lines.begin(), lines.end(), l);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

std::string Label(const std::string& record) { return record.size() > 104 ? record.substr(104) : std::string(); }

void Write_MEI_Names(int count) {
  std::string names;
  for (int k = 1; k <= count; ++k) names += "mei_" + Fmt_I(k, 0) + ".txt\n";
  Write_File("M_vs_EI_report_names.txt", names);
}

// A type-13 section k: one bending table per thrust (lb or kN), each given as
// (moment, EI) points.
struct Input_Curve {
  double thrust;
  std::vector<std::pair<double, double>> points;
};
std::string Input_Curve_Section(int k, const std::vector<Input_Curve>& curves) {
  std::string t = Fmt_I(k, 0) + "\n13\n20.0\n0.0\n24.0\n" + Fmt_I(static_cast<int>(curves.size()), 0) + "\n";
  for (const auto& c : curves) {
    t += Fmt_ES(c.thrust, 16, 8) + "\n" + Fmt_I(static_cast<int>(c.points.size()), 0) + "\n";
    for (const auto& [m, ei] : c.points) t += Fmt_ES(m, 16, 8) + "\n" + Fmt_ES(ei, 16, 8) + "\n";
  }
  return t;
}

TEST_F(MC_Output, InputCurvesAreRefinedToAtMost150Points) {
  // SI: (0, 1000) and (500, 800) in kN-m and kN-m^2 start at zero moment: one
  // interval cut into (150 - 2) / 1 = 148 parts, 149 points.
  MC_Input si;
  si.units = "SI";
  si.sections = "1\n" + Input_Curve_Section(1, {{0.0, {{0.0, 1000.0}, {500.0, 800.0}}}});
  si.thrusts = {0.0};
  ASSERT_EQ(Run(si.Text()), 0);
  const auto& tab = MEI_Tables;
  ASSERT_EQ(tab.i_Num_MEI_Points[1][1], 149);
  EXPECT_NEAR(tab.Moment_Table[1][1][2], 500.0 / 148.0, 1e-12);
  EXPECT_NEAR(tab.EI_Table[1][1][2], 1000.0 - 200.0 / 148.0, 1e-9);
  EXPECT_NEAR(tab.Moment_Table[1][1][149], 500.0, 1e-9);
  for (int i : {1, 2, 75, 149})
    EXPECT_DOUBLE_EQ(tab.Curvature_Table[1][1][i], tab.Moment_Table[1][1][i] / tab.EI_Table[1][1][i]);
  EXPECT_NEAR(tab.Mn_Table[1][1], 500.0, 1e-9);
  const auto plot = Plot_Lines();
  ASSERT_GE(plot.size(), 5u);
  EXPECT_EQ(plot[2], std::string("    1") + std::string(99, ' ') + "Line 3b : Number of axial thrusts for input M-EI section");
  EXPECT_EQ(plot[3].substr(0, 45), "  149            0.0000000E+00  5.0000000E+02");
  EXPECT_EQ(Label(plot[3]), "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1");
  EXPECT_EQ(Label(plot[4]), "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=1, AxLd#=1, CurvPnt#=1");

  // US: a first moment of 200 000 lb-in gets a leading point at zero moment
  // with the first stiffness; tables in kips: 2 intervals of 74 parts.
  MC_Input us;
  us.sections = "1\n" + Input_Curve_Section(1, {{0.0, {{200000.0, 4.0e9}, {1200000.0, 3.0e9}}}});
  us.thrusts = {0.0};
  ASSERT_EQ(Run(us.Text()), 0);
  ASSERT_EQ(tab.i_Num_MEI_Points[1][1], 149);
  EXPECT_EQ(tab.Moment_Table[1][1][1], 0.0);
  EXPECT_EQ(tab.EI_Table[1][1][1], 4.0e6);
  EXPECT_EQ(tab.Curvature_Table[1][1][1], 0.0);
  EXPECT_NEAR(tab.Moment_Table[1][1][75], 200.0, 1e-9);
  EXPECT_NEAR(tab.Moment_Table[1][1][149], 1200.0, 1e-9);
  EXPECT_NEAR(tab.Mn_Table[1][1], 1.2e6, 1e-6);
  const auto us_plot = Plot_Lines();
  ASSERT_GE(us_plot.size(), 4u);
  EXPECT_EQ(us_plot[3].substr(0, 45), "  149            0.0000000E+00  1.2000000E+03");
  const auto report = Report_Lines();
  EXPECT_TRUE(Has_Line(report, "Moment-Curvature properties for Section 1 were determined from input nonlinear "));
  EXPECT_TRUE(Has_Line(report, "interpolation along and in between curves using curvature and axial thrust values. "));
}

TEST_F(MC_Output, EverySectionKeepsTheThrustsOfItsOwnCurves) {
  // Section 1 is built for the run's thrusts 0 and 50 kips; section 2, given
  // by input curves at 10, 20 and 30 kips, replaces the run's thrust list.
  MC_Input in;
  in.sections = "2\n" + Rectangle_Section(1) +
                Input_Curve_Section(2, {{10000.0, {{0.0, 4.0e9}, {1.0e6, 3.0e9}}},
                                        {20000.0, {{0.0, 4.2e9}, {1.1e6, 3.1e9}}},
                                        {30000.0, {{0.0, 4.4e9}, {1.2e6, 3.2e9}}}});
  in.thrusts = {0.0, 50000.0};
  ASSERT_EQ(Run(in.Text()), 0);
  const auto& tab = MEI_Tables;
  EXPECT_EQ(tab.i_Num_Section_Curves[1], 2);
  EXPECT_EQ(tab.Curve_Thrust[1][1], 0.0);
  EXPECT_EQ(tab.Curve_Thrust[1][2], 50.0);
  EXPECT_EQ(tab.i_Num_Section_Curves[2], 3);
  ASSERT_EQ(Thrust_List.i_Num_Thrusts, 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Thrust_List[k], 10.0 * k);
    EXPECT_EQ(tab.Curve_Thrust[2][k], 10.0 * k);
  }
  // Two different curves: about mid-depth the 50 kip thrust acts 0.55 in above
  // the transformed centroid of the singly reinforced section, so it takes
  // about 27 kip-in off the first point's moment.
  EXPECT_NEAR(tab.Moment_Table[1][1][1] - tab.Moment_Table[1][2][1], 27.0, 3.0);
}

TEST_F(MC_Output, ReportBlockAndPlotRecordsOfACurve) {
  MC_Input in;
  in.sections = kRectangleUS;
  in.thrusts = {0.0};
  ASSERT_EQ(Run(in.Text()), 0);
  const auto report = Report_Lines();
  const int at = Find_Line(report, "Axial Thrust Force =      0.000 kips    ");
  ASSERT_GT(at, 1);
  EXPECT_EQ(report[at - 1], "");
  EXPECT_EQ(report[at - 2], "");
  EXPECT_EQ(report[at + 1], "");
  // Cells of 13 columns (texts centred: two blanks before, one after) and a
  // gap of one blank; the notes column last.
  EXPECT_EQ(report[at + 2],
            "    Bending       Bending       Bending      Depth to      Max Comp      Max Tens      Max Conc      Max Steel  Run");
  EXPECT_EQ(report[at + 3],
            "   Curvature      Moment       Stiffness      N Axis        Strain        Strain        Stress        Stress    Msg");
  EXPECT_EQ(report[at + 4],
            "    rad/in.       in-kip        kip-in2         in           in/in         in/in          ksi           ksi        ");
  EXPECT_EQ(report[at + 5],
            "------------- ------------- ------------- ------------- ------------- ------------- ------------- ------------- ---");

  const auto& mc = MC_Work;
  const int n = mc.MC_Num_Points[1];
  ASSERT_GT(n, 100);
  // Each row: the eight values in 13-character cells, a blank after each, then
  // the three notes.
  for (int i : {1, 2, n}) {
    std::string row;
    for (double v : {mc.MC_Curvature[i][1], mc.MC_Moment[i][1], mc.MC_EI[i][1], mc.MC_NA_Depth[i][1],
                     mc.MC_Top_Strain[i][1], mc.MC_Bottom_Strain[i][1], mc.MC_Max_Conc_Stress[i][1],
                     mc.MC_Max_Steel_Stress[i][1]})
      row += Number_Cell(v, 13) + " ";
    row += std::string{mc.MC_Flag_C[i][1], mc.MC_Flag_YZ[i][1], mc.MC_Flag_T[i][1]};
    EXPECT_EQ(report[at + 5 + i], row) << "point " << i;
  }
  EXPECT_EQ(report[at + 6].substr(0, 13), "   0.00000125");
  EXPECT_EQ(report[at + 6].substr(112), "   ");             // uncracked: no notes
  EXPECT_EQ(report[at + 5 + n].substr(112), "CY ");         // a bar-reinforced rectangle has no T
  EXPECT_EQ(report[at + 6 + n], "");                         // the table ends the curve

  // Plot: Line 3d, then Line 4acd and the points' Line 5acd records.
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 4u + n);
  EXPECT_EQ(plot[2], std::string("    1") + std::string(99, ' ') + "Line 3d : Number of axial thrusts for EI-only computations");
  EXPECT_EQ(plot[3], Fmt_I(n, 5) + std::string(10, ' ') + "  0.0000000E+00" + Fmt_ES(mc.MC_Mn[1], 15, 7) +
                         std::string(104 - 45, ' ') +
                         "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1");
  EXPECT_EQ(plot[4], Fmt_ES(mc.MC_Moment[1][1], 15, 7) + Fmt_ES(mc.MC_EI[1][1], 15, 7) + "  1.2500000E-06" +
                         std::string(104 - 45, ' ') +
                         "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1");
  EXPECT_EQ(Label(plot[3 + n]),
            "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=" +
                Fmt_I(n, 0));
}

// "Max Conc Stress" is the largest concrete slice stress. Under a tension of
// 50 kips the first point's whole section is stretched but not cracked: the
// column shows the top slice's tension (the least), not the bottom slice's of
// twice its magnitude. Slice strains from the point's edge strains, slice
// centres 0.12 in inside the faces, the tension branch -f'c (2r - r^2).
TEST_F(MC_Output, MaxConcStressIsTheLargestConcreteStress) {
  MC_Input in;
  in.sections = kRectangleUS;
  in.thrusts = {-50000.0};
  ASSERT_EQ(Run(in.Text()), 0);
  const auto& mc = MC_Work;
  const double phi = mc.MC_Curvature[1][1];
  const double eps0 = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
  auto tension = [&](double eps) {
    const double r = std::fabs(eps) / eps0;
    return -4.0 * (2.0 * r - r * r);
  };
  const double top = tension(mc.MC_Top_Strain[1][1] - 0.12 * phi);
  const double bottom = tension(mc.MC_Bottom_Strain[1][1] + 0.12 * phi);
  ASSERT_LT(mc.MC_Top_Strain[1][1], 0.0);
  ASSERT_LT(bottom, 1.5 * top);
  EXPECT_NEAR(mc.MC_Max_Conc_Stress[1][1], top, 1e-6 * std::fabs(top));
  EXPECT_EQ(mc.MC_Flag_C[1][1], ' ');
  const auto report = Report_Lines();
  const int at = Find_Line(report, "Axial Thrust Force =    -50.000 kips    ");
  ASSERT_GT(at, 0);
  EXPECT_EQ(report[at + 6].substr(84, 14), Number_Cell(mc.MC_Max_Conc_Stress[1][1], 13) + " ");
  // Once the top is compressed the column follows it.
  const int n = mc.MC_Num_Points[1];
  EXPECT_GT(mc.MC_Max_Conc_Stress[n][1], 3.0);
}

TEST_F(MC_Output, NarrowReportShowsFiveColumns) {
  MC_Input in;
  in.narrow = true;
  in.sections = kRectangleUS;
  in.thrusts = {0.0};
  ASSERT_EQ(Run(in.Text()), 0);
  const auto report = Report_Lines();
  const int at = Find_Line(report, "Axial Thrust Force =      0.000 kips    ");
  ASSERT_GT(at, 0);
  // 16-column cells: three blanks before a 10-character text, three after,
  // then a gap of three.
  auto cells = [](std::initializer_list<const char*> texts, const char* notes) {
    std::string s;
    for (const char* t : texts) s += std::string("   ") + t + "   " + "   ";
    return s + notes;
  };
  EXPECT_EQ(report[at + 2], cells({"  Bending ", "  Bending ", "  Bending ", " Depth to "}, "Run"));
  EXPECT_EQ(report[at + 3], cells({" Curvature", "  Moment  ", " Stiffness", "  N Axis  "}, "Msg"));
  EXPECT_EQ(report[at + 4], cells({"  rad/in. ", "  in-kip  ", "  kip-in2 ", "    in    "}, "   "));
  EXPECT_EQ(report[at + 6].size(), 4u * 19u + 3u);
}

TEST_F(MC_Output, MomentCurvatureFilesFollowTheListOfNames) {
  // Two sections, two thrusts: section s, thrust k is name (s - 1) 2 + k. The
  // list holds three names, so the fourth file is not written.
  Write_MEI_Names(3);
  MC_Input in;
  in.sections = "2\n" + Rectangle_Section(1) + Drilled_Shaft_Section(2);
  in.thrusts = {0.0, 100000.0};
  ASSERT_EQ(Run(in.Text()), 0);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::filesystem::exists("mei_" + Fmt_I(k, 0) + ".txt")) << k;
  EXPECT_FALSE(std::filesystem::exists("mei_4.txt"));
  EXPECT_NE(Messages().find("The moment-curvature file of pile section 2, axial thrust 2 was not written: it would "
                            "take name 4 of M_vs_EI_report_names.txt, which holds 3 names."),
            std::string::npos);

  // Name 3: section 2 (a 30 in shaft), thrust 1. One line of 30 characters per
  // point: the moment in lb-in and the curvature, ES15.8 each.
  const auto lines = Read_Lines("mei_3.txt");
  const int n = MEI_Tables.i_Num_MEI_Points[2][1];
  ASSERT_EQ(static_cast<int>(lines.size()), n);
  EXPECT_EQ(lines[0].substr(15), " 1.25000000E-06");
  for (int i = 1; i <= n; ++i) {
    const std::string& l = lines[i - 1];
    ASSERT_EQ(l.size(), 30u) << i;
    const double m = std::strtod(l.substr(0, 15).c_str(), nullptr);
    const double phi = std::strtod(l.substr(15).c_str(), nullptr);
    const double m_table = 1000.0 * MEI_Tables.Moment_Table[2][1][i];
    EXPECT_NEAR(m, m_table, 1e-8 * std::fabs(m_table)) << i;
    EXPECT_NEAR(phi, MEI_Tables.Curvature_Table[2][1][i], 1e-8 * MEI_Tables.Curvature_Table[2][1][i]) << i;
  }
}

TEST_F(MC_Output, UnwritableMomentCurvatureFileIsRuntimeError60) {
  Write_File("M_vs_EI_report_names.txt", "no_such_directory/mei_1.txt\n");
  MC_Input in;
  in.sections = kRectangleUS;
  in.thrusts = {0.0};
  EXPECT_EQ(Run(in.Text()), 260);
  const auto report = Report_Lines();
  EXPECT_TRUE(Has_Line(report, "**** Runtime Error No. 60 ****"));
  EXPECT_NE(Report().find("\"no_such_directory/mei_1.txt\""), std::string::npos);
  EXPECT_TRUE(Has_Line(report, "The analysis ended due to runtime error No. 60."));
}

TEST_F(MC_Output, BendingPropertiesOnlyRunWritesTheRecordsSectionBySection) {
  // Thrusts of -5000, 0, 100 and 2000 kips against the rectangle's capacities
  // of -180 and 1149 kips: 0 and 100 remain, also for the shaft below it.
  MC_Input in;
  in.sections = "2\n" + Rectangle_Section(1) + Drilled_Shaft_Section(2);
  in.thrusts = {-5.0e6, 0.0, 100000.0, 2.0e6};
  ASSERT_EQ(Run(in.Text()), 0);
  const auto report = Report_Lines();
  EXPECT_TRUE(Has_Line(report,
                       "The following computations were performed only for the axial thrust values in the valid range."));
  EXPECT_TRUE(Has_Line(report, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
  ASSERT_EQ(Thrust_List.i_Num_Thrusts, 2);
  EXPECT_EQ(Thrust_List[1], 0.0);
  EXPECT_EQ(Thrust_List[2], 100.0);

  const auto plot = Plot_Lines();
  ASSERT_GE(plot.size(), 3u);
  EXPECT_EQ(Label(plot[0]), "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  EXPECT_EQ(plot[1].substr(0, 5), "    2");
  EXPECT_EQ(Label(plot[1]), "Line 2 : Total number of sections");
  EXPECT_EQ(plot[2].substr(0, 5), "    2");
  EXPECT_EQ(Label(plot[2]), "Line 3d : Number of axial thrusts for EI-only computations");
  size_t r = 3;
  for (int s = 1; s <= 2; ++s) {
    for (int k = 1; k <= 2; ++k) {
      ASSERT_LT(r, plot.size());
      const std::string label4 =
          "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section " +
          Fmt_I(s, 0) + ", Thrust " + Fmt_I(k, 0);
      EXPECT_EQ(Label(plot[r]), label4);
      const int n = std::atoi(plot[r].substr(0, 5).c_str());
      EXPECT_EQ(n, MEI_Tables.i_Num_MEI_Points[s][k]);
      ++r;
      for (int i = 1; i <= n; ++i, ++r) {
        ASSERT_LT(r, plot.size());
        EXPECT_EQ(Label(plot[r]), "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=" +
                                      Fmt_I(s, 0) + ", AxLd#=" + Fmt_I(k, 0) + ", CurvPnt#=" + Fmt_I(i, 0));
      }
    }
  }
  EXPECT_EQ(r, plot.size());  // nothing else
}

struct Thrust_Error_Case {
  double thrust_lb;
  int status;
  std::vector<std::string> lines;
};

TEST_F(MC_Output, ThrustBeyondTheAxialCapacityStopsAFullAnalysis) {
  const std::vector<Thrust_Error_Case> cases = {
      {2.0e6,
       224,
       {"**** Runtime Error No. 24 ****", "",
        "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression.",
        "          Axial thrust load                  =        2000.000 kips    ",
        "          Nominal axial compressive capacity =        1149.000 kips    ", "",
        "Solution: Change the properties of the section to increase the axial structural capacity."}},
      {-1.0e6,
       225,
       {"**** Runtime Error No. 25 ****", "",
        "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in tension.",
        "          Axial thrust load              =       -1000.000 kips    ",
        "          Nominal axial tensile capacity =        -180.000 kips    ", "",
        "Solution: Change the properties of the section to increase the axial structural capacity."}},
  };
  for (const auto& c : cases) {
    MC_Input in;
    in.ei_only = false;
    in.sections = kRectangleUS;
    in.thrusts = {c.thrust_lb};
    EXPECT_EQ(Run(in.Text()), c.status);
    const auto report = Report_Lines();
    const int at = Find_Line(report, c.lines[0]);
    ASSERT_GE(at, 0) << c.status;
    for (size_t j = 0; j < c.lines.size(); ++j) EXPECT_EQ(report[at + j], c.lines[j]) << c.status << " line " << j;
    // No curve was computed.
    EXPECT_EQ(Find_Line(report, "Definitions of Run Messages and Notes:"), -1);
  }
}

TEST_F(MC_Output, UnderReinforcedSectionWarns) {
  // One #3 bar in the 12 x 24 rectangle: the curve runs to 150 points before
  // the compression edge reaches 0.003. Warning 355 only under compression.
  const std::string light =
      "1\n1\n0\n20.0\n0.0\n24.0\n12.0\n4000.0\n0.75\n"
      "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n29000000.0\n1\n"
      "1, 3, 0.375, 0.11, 0.0, -9.5\n";
  struct Case {
    double thrust_lb;
    int status;
  };
  for (const Case c : {Case{10000.0, -300}, Case{0.0, -305}}) {
    MC_Input in;
    in.sections = light;
    in.thrusts = {c.thrust_lb};
    EXPECT_EQ(Run(in.Text()), c.status) << c.thrust_lb;
    const auto& mc = MC_Work;
    ASSERT_EQ(mc.MC_Num_Points[1], 150);
    EXPECT_LT(mc.MC_Top_Strain[150][1], 0.003);
    // Taken at the point before the last, with the strain it reached.
    EXPECT_EQ(mc.MC_Mn[1], mc.MC_Moment[149][1]);
    EXPECT_EQ(mc.MC_Strain_At_Mn[1], mc.MC_Top_Strain[149][1]);
    const auto report = Report_Lines();
    const int at = Find_Line(report, "Warning: 150 values were calculated for moment-curvature for axial thrust 1.");
    ASSERT_GT(at, 0);
    EXPECT_EQ(report[at - 1], "");
    EXPECT_EQ(report[at + 1], "");
    EXPECT_EQ(report[at + 2], "This usually indicates that the pile is too weak or is under-reinforced,");
    EXPECT_EQ(report[at + 5], "should be increased if necessary.");
  }
}

TEST_F(MC_Output, CircularCageInARectangleIsAnInputError) {
  const std::string text =
      "1\n1\n0\n20.0\n0.0\n24.0\n24.0\n4000.0\n0.75\n"
      "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n8\n1\n1.0\n0.79\n3.0\n0.0\n";
  MC_Input in;
  in.sections = text;
  in.thrusts = {0.0};
  EXPECT_EQ(Run(in.Text()), 135);
  EXPECT_NE(Report().find("**** Input Data Error No. 35 ****"), std::string::npos);
  EXPECT_EQ(Plot_Lines().size(), 2u);  // Line 1 and Line 2 only
}

TEST(MC_Interpolation, CurveLookUpForTheFactoredStiffness) {
  auto x = std::make_unique<MC_Table<double>>(), y = std::make_unique<MC_Table<double>>();
  // Curve 2: (1, 10), (2, 20), (2, 25), (4, 30), (5, 40).
  const double px[] = {1.0, 2.0, 2.0, 4.0, 5.0};
  const double py[] = {10.0, 20.0, 25.0, 30.0, 40.0};
  for (int i = 1; i <= 5; ++i) {
    (*x)[i][2] = px[i - 1];
    (*y)[i][2] = py[i - 1];
  }
  struct Case {
    double at;
    int n;
    double expected;
  };
  for (const Case c : {Case{1.5, 5, 15.0},     // inside the first segment
                       Case{0.0, 5, 0.0},      // below the first point: along the first segment
                       Case{2.0, 5, 20.0},     // on a point
                       Case{3.0, 5, 27.5},     // after two equal abscissae
                       Case{4.5, 5, 40.0},     // the last segment gives the last point
                       Case{9.0, 5, 40.0},     // and so does everything beyond it
                       Case{2.5, 3, 25.0},     // three points: the last segment again
                       Case{1.0, 2, 20.0},     // two points: always the second
                       Case{7.0, 1, 10.0},     // one point: that point
                       Case{7.0, 0, 0.0}})
    EXPECT_DOUBLE_EQ(Interpolate_Curve_Table(2, c.at, *x, *y, c.n), c.expected) << c.at << " n=" << c.n;
  // A first segment of two equal abscissae gives the left value, not 0/0.
  auto fx = std::make_unique<MC_Table<double>>(), fy = std::make_unique<MC_Table<double>>();
  const double qx[] = {3.0, 3.0, 5.0, 6.0};
  const double qy[] = {1.0, 2.0, 7.0, 9.0};
  for (int i = 1; i <= 4; ++i) {
    (*fx)[i][1] = qx[i - 1];
    (*fy)[i][1] = qy[i - 1];
  }
  EXPECT_DOUBLE_EQ(Interpolate_Curve_Table(1, 2.0, *fx, *fy, 4), 1.0);
}

}  // namespace
}  // namespace nelvo::test
