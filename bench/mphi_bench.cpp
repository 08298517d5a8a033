// Time of one moment-curvature curve: the analysis of one pile section at one
// axial thrust, from the section data to the curve's table in the report, its
// plot records and its hand-over to the lateral solution. A 36 in drilled
// shaft with twelve 1 sq. in. bars at 500 kips, and a 24 in square prestressed
// pile with twelve strands at 200 kips. The section tables come from one
// complete bending-properties-only run through LGO; the timed part runs the
// section analysis again with them, writing to scratch files.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/lgo.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "section/section_driver.h"
#include "tables/run_state.h"
#include "tables/section_work.h"

namespace {

const char* const kDrilledShaft =
    "1\n1\n1\n50.0\n0.0\n36.0\n4000.0\n0.75\n"
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n12\n1\n1.128\n1.00\n3.0\n0.0\n";

const char* const kPrestressedSquare =
    "1\n1\n7\n45.0\n0.0\n24.0\n0.75\n6000.0\n0.75\n"
    "Override concrete tensile strength\n580.0\nInput stress-strain curve for concrete\n2\n1, 0.0, 0.0\n"
    "2, 0.002, 6000.0\nAutoposition strands\n1\n3\n12\n300000.0\n0.2\n2.0\n1\n";

// Runs the section at the thrust (lb) through LGO in a scratch directory,
// leaving its tables in place, and opens the output files there again.
void Prepare(const char* section, const char* thrust_lb) {
  const std::string input = std::string(
                                "NELVOP9\nTITLE\nmoment-curvature benchmark\n\n\n\n\nOPTIONS\nUnits USCS\n"
                                "ComputeEIOnly YES\nPrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n") +
                            section + "AXIAL THRUST LOADS\n1\n1, " + thrust_lb + "\nEND\n";
  const auto dir = nelvo::bench::Run_Input(input, "nelvo_mphi_bench");
  if (!nelvo::Report_File().Open((dir / "curve.lp9o").string(), '.') ||
      !nelvo::Plot_File().Open((dir / "curve.lp9p").string(), '.') ||
      !nelvo::Message_File().Open((dir / "curve.lp9r").string(), '.'))
    std::abort();
}

void Run_Curves(benchmark::State& state, const char* section, const char* thrust_lb) {
  Prepare(section, thrust_lb);
  for (auto _ : state) {
    nelvo::Report_File().Rewind();
    nelvo::Plot_File().Rewind();
    nelvo::Message_File().Rewind();
    nelvo::Run_State.i_Section = 1;
    nelvo::Compute_Nonlinear_Bending_Stiffness();
    if (nelvo::Error_Set()) state.SkipWithError("the section analysis failed");
    benchmark::DoNotOptimize(nelvo::MC_Work.MC_Moment[1][1]);
  }
  state.counters["points"] = nelvo::MC_Work.MC_Num_Points[1];
  nelvo::Close_Output_Files();
}

void BM_MPhi_Curve_Drilled_Shaft(benchmark::State& state) { Run_Curves(state, kDrilledShaft, "500000.0"); }
BENCHMARK(BM_MPhi_Curve_Drilled_Shaft)->Unit(benchmark::kMicrosecond);

void BM_MPhi_Curve_Prestressed_Square(benchmark::State& state) {
  Run_Curves(state, kPrestressedSquare, "200000.0");
}
BENCHMARK(BM_MPhi_Curve_Prestressed_Square)->Unit(benchmark::kMicrosecond);

}  // namespace
