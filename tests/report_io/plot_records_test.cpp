// Plot-file records: field forms, the label column and the Line 15 exception.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_io/files.h"
#include "report_io/plot_records.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Plot_Records = Run_Dir;

TEST_F(Plot_Records, FieldFormsAndLabelColumn) {
  // Opened with the comma: plot records still write the point.
  ASSERT_TRUE(Plot_File().Open("p.txt", ','));
  Plot_Record().Int(3).Int(1).Int(0).Label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  Plot_Record().Int(40).Gap10().Real(2.5).Real(-123.45678).Label("Line 4");
  Plot_Record().Zero_Count().Label("Line 6 : number of output p-y curves");
  // 100000 is too wide for its five-character field and prints as asterisks; 1.5e-300 has a
  // three-digit exponent, which takes the place of the E.
  Plot_Record().Int(100000).Real(0.0).Real(1.5e-300).Label("L");
  Plot_Record r;
  for (int i = 1; i <= 8; ++i) r.Real(i);
  // Eight fields of 15 characters fill 120 columns, so the directly written label begins right
  // after them at column 121.
  r.Label_Direct("  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  Close_Output_Files();

  const std::vector<std::string> lines = Read_Lines("p.txt");
  ASSERT_EQ(lines.size(), 5u);
  // Padded records blank-fill their fields to 104 characters, so the label starts at column 105.
  auto padded = [](std::string fields) { return fields + std::string(104 - fields.size(), ' '); };
  EXPECT_EQ(lines[0], padded("    3    1    0") + "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  EXPECT_EQ(lines[1], padded("   40            2.5000000E+00 -1.2345678E+02") + "Line 4");
  EXPECT_EQ(lines[2], padded("    0") + "Line 6 : number of output p-y curves");
  EXPECT_EQ(lines[3], padded("*****  0.0000000E+00  1.5000000-300") + "L");
  EXPECT_EQ(lines[4].find("  Line 15:"), 120u);  // the label begins at column 121
  EXPECT_EQ(lines[4].substr(0, 30), "  1.0000000E+00  2.0000000E+00");
}

TEST(Plot_Record_Labels, UnitVariant) {
  EXPECT_EQ(Unit_Variant(1, "in", "m"), "in");
  EXPECT_EQ(Unit_Variant(2, "in", "m"), "m");
  // Any unit code other than 1, here 0, picks the second label.
  EXPECT_EQ(Unit_Variant(0, "in", "m"), "m");
}

}  // namespace
}  // namespace nelvo::test
