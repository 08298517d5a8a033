// LRFD load combinations: the report blocks of the unfactored loading groups,
// their totals by load type, the factors of every combination and the factored
// pile-head loads, the batter transform and the distinct factored thrusts that
// replace Thrust_List. Everything here is in input units (lb, in-lb / kN, kN-m).
#include "analysis/lrfd_combinations.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "tables/angle_constants.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "tables/load_cases.h"
#include "tables/lrfd_data.h"
#include "tables/lrfd_results.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Per load type 1..13: the 16-character loading-group label, the totals label,
// and the abbreviation as it appears in a factored-load expression (W padded
// to three characters with the asterisk, so the terms line up).
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kGroupLabel = {
    "",
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};
// Report labels for the totals table, one character wider than kGroupLabel's; index 0 is empty so
// a load type 1..13 indexes it directly.
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kTotalsLabel = {
    "",
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};
// Index 0 is unused so a load type indexes the term directly; each term follows the factor written
// just before it, as in " 1.25*DL".
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kTermName = {
    "", "*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice", "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

// Factored thrusts closer than this (lb or kN) are one thrust.
constexpr double kSameThrust = 1e-15;
// Batter angles whose magnitude is not above this, or that are not numbers, leave the factored
// loads unrotated.
constexpr double kBatterThreshold = 1e-6;  // radians

// Only the USCS code picks US labels and the kips conversion; any other unit code gets the SI
// labels here.
bool US() { return Run_Options.IUNITS == i_Units_USCS; }

// The combination's name as given (at most 256 characters), without the blanks
// that pad it: it always ends its line.
std::string Name256(int i) { return Trimmed(LRFD_Data.LRFD_Combo_Name[i].substr(0, 256)); }

// The count clamped to 0..kMaxLRFDLoads so the loops stay inside the arrays, e.g. -3 gives 0; the
// report headings still print the raw count.
int Load_Count() {
  const int n = LRFD_Data.i_Num_LRFD_Loads;
  return n < 0 ? 0 : (n > kMaxLRFDLoads ? kMaxLRFDLoads : n);
}

// Same clamp for combinations, to 0..kMaxLRFDCombos; every loop over combinations in this file
// uses it.
int Combo_Count() {
  const int n = LRFD_Data.i_Num_LRFD_Combos;
  return n < 0 ? 0 : (n > kMaxLRFDCombos ? kMaxLRFDCombos : n);
}

// Clamped point count of group j; a negative count gives 0, so the group gets no distributed-load
// block.
int Point_Count(int j) {
  const int np = LRFD_Data.i_LRFD_DL_NPts[j];
  return np < 0 ? 0 : (np > kMaxLRFDDistLoadPoints ? kMaxLRFDDistLoadPoints : np);
}

bool Known_Type(int t) { return t >= 1 && t <= kNumLRFDLoadTypes; }

// Writes one row per loading group, then a depth/load table for each group that has
// distributed-load points.
void Write_Loading_Groups() {
  Out_File& r = Report_File();
  const auto& d = LRFD_Data;
  const int loads = Load_Count();
  Write_Centered_Heading("Unfactored Loading Groups for LRFD Analysis");
  Line(r).A("Number of Loading Groups = ").I(d.i_Num_LRFD_Loads, 0).end();
  r.Blank_Lines(1);
  r.Write_Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  r.Write_Line(US() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                    : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  r.Write_Line("-----  -----------------  ------------  ------------  ------------");
  for (int j = 1; j <= loads; ++j) {
    Line row(r);
    row.I(j, 4);
    const int t = d.i_LRFD_Load_Type[j];
    // A group of unknown type gets no label, so its numbers follow the group number directly.
    if (Known_Type(t)) row.X(4).A(kGroupLabel[t]);
    // The raw point count is printed here, even when the block below uses the clamped one.
    row.F(d.LRFD_V1[j], 14, 2).F(d.LRFD_V2[j], 14, 2).F(d.LRFD_Axial[j], 14, 2).I(d.i_LRFD_DL_NPts[j], 9).end();
  }
  for (int j = 1; j <= loads; ++j) {
    const int np = Point_Count(j);
    if (np <= 0) continue;
    r.Blank_Lines(2);
    Line(r).A("Number of Distributed Loading Points Input for Load Group ").I(j, 0).A(" = ").I(np, 0).end();
    r.Blank_Lines(1);
    r.Write_Line("Point           Depth          Distributed Load");
    r.Write_Line(US() ? "                  in               lb/inch   " : "                  m                kN/m      ");
    r.Write_Line("-----     ----------------     ----------------");
    for (int i = 1; i <= np; ++i)
      Line(r).I(i, 4).F(d.LRFD_DL_Depth[i][j], 21, 2).F(d.LRFD_DL_Load[i][j], 21, 2).end();
  }
}

// Adds each group into its type's totals with +=, so the totals must be zeroed first
// (Compute_LRFD_Load_Combinations does this). All 13 types are printed, zero ones too.
void Write_Type_Totals() {
  Out_File& r = Report_File();
  const auto& d = LRFD_Data;
  auto& f = LRFD_Factored;
  for (int j = 1; j <= Load_Count(); ++j) {
    const int t = d.i_LRFD_Load_Type[j];
    if (!Known_Type(t)) continue;  // no combination can factor it
    // Example: two DL groups with horizontal forces 100 and 250 leave Type_Total_Horizontal[1] =
    // 350 and Type_Count[1] = 2.
    f.Type_Total_Horizontal[t] += d.LRFD_V1[j];
    f.Type_Total_Moment[t] += d.LRFD_V2[j];
    f.Type_Total_Vertical[t] += d.LRFD_Axial[j];
    f.Type_Count[t] += 1;
  }
  r.Blank_Lines(2);
  r.Write_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  r.Write_Line("----------------------------------------------------------");
  r.Blank_Lines(1);
  Line(r).A("Number of Defined Unfactored Load Cases = ").I(d.i_Num_LRFD_Loads, 0).end();
  r.Blank_Lines(1);
  r.Write_Line("This table presents the sum of unfactored pile-head loads for each load type.");
  r.Blank_Lines(1);
  r.Write_Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
  r.Write_Line(US() ? "      Type              lbs         in-lbs         lbs           Loads   "
                    : "      Type              kN           kN-M           kN           Loads   ");
  r.Write_Line("-----------------  ------------  ------------  ------------  ------------");
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
    Line(r)
        .A(kTotalsLabel[t])
        .F(f.Type_Total_Horizontal[t], 14, 2)
        .F(f.Type_Total_Moment[t], 14, 2)
        .F(f.Type_Total_Vertical[t], 14, 2)
        .I(f.Type_Count[t], 10)
        .end();
  r.Blank_Lines(2);
}

void Write_Factor_Summary() {
  Out_File& r = Report_File();
  const auto& d = LRFD_Data;
  const std::string dashes(77, '-');
  r.Write_Line(dashes);
  r.Write_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  r.Write_Line(dashes);
  r.Blank_Lines(1);
  Line(r).A("Number of Factored Load Combinations = ").I(d.i_Num_LRFD_Combos, 0).end();
  r.Blank_Lines(1);
  // A narrow report stops after the combination count; the factor table is skipped.
  if (Run_Options.b_PrintNarrowReport != 0) return;
  r.Write_Line("Summary of Load and Resistance Factors:");
  r.Write_Line("---------------------------------------");
  r.Blank_Lines(1);
  r.Write_Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name");
  r.Write_Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---------------------");
  for (int i = 1; i <= Combo_Count(); ++i) {
    Line row(r);
    row.I(i, 3).A(" ");
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      const double factor = d.LRFD_Factor[i][t];
      // A factor that is zero, negative or not a number shows as "--", yet Compute_Factored_Loads
      // still multiplies it in.
      if (factor > 0.0)
        row.F(factor, 7, 2);
      else
        row.A("    -- ");
    }
    // Resistance factors appear as stored here; a zero shows as 0.00 where the per-combination
    // block shows 0.75.
    row.F(d.LRFD_Phi_M[i], 7, 2).F(d.LRFD_Phi_V[i], 7, 2).X(3).A(Name256(i)).end();
  }
}

// For each combination, writes its header and factor expression, then forms the factored loads as
// factor times type total, summed over the 13 types. The results go to LRFD_Factored, with the
// horizontal force in the Shear slot. Needs the totals of Write_Type_Totals.
void Compute_Factored_Loads() {
  Out_File& r = Report_File();
  const auto& d = LRFD_Data;
  auto& f = LRFD_Factored;
  const std::string dashes(78, '-');
  r.Blank_Lines(3);
  r.Write_Line(dashes);
  Line(r).X(18).A("Computed Factored Loads for LRFD Analyses").end();
  r.Write_Line(dashes);
  r.Blank_Lines(1);
  for (int i = 1; i <= Combo_Count(); ++i) {
    // A resistance factor that is not positive is reported as 0.75; the stored factor is left as
    // it is.
    const double phi_m = d.LRFD_Phi_M[i] > 0.0 ? d.LRFD_Phi_M[i] : 0.75;
    const double phi_v = d.LRFD_Phi_V[i] > 0.0 ? d.LRFD_Phi_V[i] : 0.75;
    Line(r).A("Factored Load Combination No. ").I(i, 0).end();
    r.Write_Line("---------------------------------");
    r.Blank_Lines(1);
    Line(r).A("Load Combination Name = ").A(Name256(i)).end();
    r.Blank_Lines(1);
    Line(r).A("Structural Resistance Factor for Flexure = ").F(phi_m, 5, 3).end();
    Line(r).A("Structural Resistance Factor for Shear   = ").F(phi_v, 5, 3).end();
    r.Blank_Lines(1);

    Line expression(r);
    expression.A("Factored Load = ");
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      const double factor = d.LRFD_Factor[i][t];
      // The expression lists only positive factors; sums below use all of them.
      if (!(factor > 0.0)) continue;
      if (t != 1) expression.A(" +");
      expression.F(factor, 5, 2).A(kTermName[t]);
    }
    expression.A(" ").end();
    r.Blank_Lines(1);

    // Every factor enters the sums, zero and negative ones too.
    double horizontal = 0.0, moment = 0.0, vertical = 0.0;
    // Example: DL factor 1.2 on a DL vertical total of 1000 and LL factor 1.6 on 500 give vertical
    // = 1200 + 800 = 2000.
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      const double factor = d.LRFD_Factor[i][t];
      horizontal += factor * f.Type_Total_Horizontal[t];
      moment += factor * f.Type_Total_Moment[t];
      vertical += factor * f.Type_Total_Vertical[t];
    }
    // Shear holds the horizontal force until Transform_For_Batter rotates it into transverse
    // shear.
    f.LRFD_Factored_Shear[i] = horizontal;
    f.LRFD_Factored_Moment[i] = moment;
    f.LRFD_Factored_Axial[i] = vertical;
    const char* force = US() ? " lbs" : " kN";
    Line(r).A("Factored Horizontal Force = ").F(horizontal, 24, 2).A(force).end();
    Line(r).A("Factored Vertical Force   = ").F(vertical, 24, 2).A(force).end();
    Line(r).A("Factored Moment           = ").F(moment, 24, 2).A(US() ? " in-lbs" : " kN-m").end();
    r.Blank_Lines(1);
  }
}

// Lists every combination's factored loads; the wide report adds the combination name as a last
// column.
void Write_Factored_Totals() {
  Out_File& r = Report_File();
  const auto& f = LRFD_Factored;
  // us and si are tested separately, so a unit code that is neither prints no unit line.
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool si = Run_Options.IUNITS == i_Units_SI;
  r.Blank_Lines(1);
  r.Write_Line("Totals of Factored Loads by Load Combination:");
  r.Write_Line("---------------------------------------------");
  r.Blank_Lines(2);
  const bool wide = Run_Options.b_PrintNarrowReport == 0;
  if (wide) {
    r.Write_Line("      Load             Factored           Factored           Factored      ");
    r.Write_Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
    if (us) r.Write_Line("     Number               lbs              in-lbs               lbs        ");
    if (si) r.Write_Line("     Number               kN                kN-m                kN         ");
    r.Write_Line("----------------   ----------------   ----------------   ----------------   "
                 "--------------------------------------------------------------");
  } else {
    r.Write_Line("      Load             Factored           Factored           Factored    ");
    r.Write_Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
    if (us) r.Write_Line("     Number               lbs              in-lbs               lbs      ");
    if (si) r.Write_Line("     Number               kN                kN-m                kN       ");
    r.Write_Line("----------------   ----------------   ----------------   ----------------");
  }
  for (int i = 1; i <= Combo_Count(); ++i) {
    Line row(r);
    row.I(i, 9).X(7).F(f.LRFD_Factored_Shear[i], 19, 2).F(f.LRFD_Factored_Moment[i], 19, 2).F(
        f.LRFD_Factored_Axial[i], 19, 2);
    if (wide) row.X(3).A(Name256(i));
    row.end();
  }
}

// Rotates each combination's horizontal/vertical pair in place into transverse shear and axial
// force; the moment is unchanged. Example: batter 0.1 rad, H = 1000, V = 10000 give shear ≈ 995 +
// 998 = 1993 and axial ≈ -99.8 + 9950 = 9850.
void Transform_For_Batter() {
  const double batter = Ground_Geometry.BatterAngle;
  // Without a batter, Shear and Axial keep the horizontal and vertical forces, and the thrust list
  // is built from the vertical force.
  if (!(std::fabs(batter) > kBatterThreshold)) return;
  Out_File& r = Report_File();
  auto& f = LRFD_Factored;
  const double s = std::sin(batter);
  const double c = std::cos(batter);
  r.Blank_Lines(2);
  r.Write_Line("Factored Loads Transformed for Pile Batter by Load Combination:");
  r.Write_Line("---------------------------------------------------------------");
  r.Blank_Lines(1);
  r.Write_Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
  r.Write_Line("using the following:");
  r.Blank_Lines(1);
  // Stored in radians, reported in degrees.
  Line(r).A("Pile PileBatter = ").F(batter * 180.0 / kPi, 7, 3).A(" degrees").end();
  r.Blank_Lines(1);
  r.Write_Line("Transformation Matrix and Equations:");
  r.Blank_Lines(1);
  Line(r).A("   T(1,1) =  Cos(PileBatter) = ").F(c, 8, 4).A("   T(1,2) = Sin(PileBatter) = ").F(s, 8, 4).end();
  r.Blank_Lines(1);
  Line(r).A("   T(2,1) = -Sin(PileBatter) = ").F(-s, 8, 4).A("   T(2,2) = Cos(PileBatter) = ").F(c, 8, 4).end();
  r.Blank_Lines(2);
  r.Write_Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  r.Write_Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  r.Blank_Lines(2);
  r.Write_Line("      Load             Factored           Factored          Factored");
  r.Write_Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
  r.Write_Line("----------------   ----------------   ----------------   ----------------   "
               "--------------------------------------------------------------");
  for (int i = 1; i <= Combo_Count(); ++i) {
    // Both are read before either is written, since the axial formula needs the original
    // horizontal force.
    const double horizontal = f.LRFD_Factored_Shear[i];
    const double vertical = f.LRFD_Factored_Axial[i];
    f.LRFD_Factored_Shear[i] = c * horizontal + s * vertical;
    f.LRFD_Factored_Axial[i] = -s * horizontal + c * vertical;
    Line(r)
        .I(i, 9)
        .X(7)
        .F(f.LRFD_Factored_Shear[i], 19, 2)
        .F(f.LRFD_Factored_Moment[i], 19, 2)
        .F(f.LRFD_Factored_Axial[i], 19, 2)
        .A(Name256(i))
        .end();
  }
}

// Builds the distinct factored thrusts from the axial forces left by the batter step (if any). It
// sorts them, drops near-duplicates and reports the kept ones. It then maps each combination to a
// kept thrust, converts US values to kips and installs the list as Thrust_List.
void Build_Factored_Thrust_List() {
  Out_File& r = Report_File();
  auto& f = LRFD_Factored;
  auto& list = f.LRFD_Thrusts;
  const int n = Combo_Count();
  // Slots 1..n mirror the combinations' axial forces before sorting.
  for (int i = 1; i <= n; ++i) list[i] = f.LRFD_Factored_Axial[i];
  // Exchange sort, ascending by signed value.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (list[j] < list[i]) std::swap(list[i], list[j]);
  // Each kept value removes every later value within the tolerance of it; the
  // smallest of such a group is the one kept.
  int m = n;
  // Example: sorted 5, 5, 7 become 5, 7 with m = 2. The tolerance is tiny, so in practice only
  // equal values merge.
  for (int i = 1; i <= m; ++i) {
    int j = i + 1;
    while (j <= m) {
      if (std::fabs(list[i] - list[j]) < kSameThrust) {
        // Shifts the tail left over the duplicate; slots above the new m keep old values.
        for (int k = j; k < m; ++k) list[k] = list[k + 1];
        --m;
      } else {
        ++j;
      }
    }
  }

  r.Blank_Lines(2);
  r.Write_Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  r.Write_Line("------------------------------------------------------------------");
  r.Blank_Lines(1);
  Line(r).A("Number of Unique Axial Thrust Values = ").I(m, 0).end();
  r.Blank_Lines(1);
  r.Write_Line("Number   Factored Axial Thrust");
  r.Write_Line("------   ---------------------");
  for (int k = 1; k <= m; ++k) Line(r).I(k, 4).F(list[k], 16, 3).end();

  // A combination's own thrust; one dropped as a near-duplicate takes the kept
  // thrust nearest to it, so every combination has a curve to be checked with.
  for (int c = 1; c <= n; ++c) {
    // The thrust is matched exactly against the kept values while they are still in input units.
    // The match must come before the kips conversion below.
    const double axial = f.LRFD_Factored_Axial[c];
    int index = 0;
    for (int k = 1; k <= m && index == 0; ++k)
      if (list[k] == axial) index = k;
    // Without an exact match, the kept thrust with the smallest absolute difference wins, and ties
    // keep the lower index. With no combinations, m is 0 and the index stays 0.
    if (index == 0 && m >= 1) {
      index = 1;
      for (int k = 2; k <= m; ++k)
        if (std::fabs(list[k] - axial) < std::fabs(list[index] - axial)) index = k;
    }
    // A 1-based position in the kept, ascending thrusts, which are also the first m entries of
    // Thrust_List.
    f.i_LRFD_Thrust_Index[c] = index;
  }

  // Example: 25000 lb becomes 25 kips.
  if (US())
    for (int k = 1; k <= m; ++k) list[k] /= 1000.0;  // pounds to kips, the units of the tables
  // Copies up to the smaller of the two capacities. Entries past m hold leftover values, and only
  // the first m are counted in i_Num_Thrusts.
  for (int k = 1; k <= kMaxThrusts && k <= kMaxLRFDCombos; ++k) Thrust_List.Thrust_List[k] = list[k];
  Thrust_List.i_Num_Thrusts = m;
  f.i_Num_LRFD_Thrusts = m;
}

}  // namespace

// Zeroes the accumulators first, because Write_Type_Totals adds with +=. The steps must run in
// this order: totals feed the factored loads, those feed the batter rotation, and the rotated
// axial forces feed the thrust list.
void Compute_LRFD_Load_Combinations() {
  auto& f = LRFD_Factored;
  f.LRFD_Factored_Shear.fill(0.0);
  f.LRFD_Factored_Moment.fill(0.0);
  f.LRFD_Factored_Axial.fill(0.0);
  f.Type_Total_Horizontal.fill(0.0);
  f.Type_Total_Moment.fill(0.0);
  f.Type_Total_Vertical.fill(0.0);
  f.Type_Count.fill(0);
  f.i_LRFD_Thrust_Index.fill(0);

  Write_Loading_Groups();
  Write_Type_Totals();
  Write_Factor_Summary();
  Compute_Factored_Loads();
  Write_Factored_Totals();
  Transform_For_Batter();
  Build_Factored_Thrust_List();
}

}  // namespace nelvo
