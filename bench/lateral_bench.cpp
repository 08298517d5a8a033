// Time of one load case and of one finite-difference pass: a 24 in elastic pile,
// 100 ft long, in soft clay under a 20 kip head shear, at the typical 100
// increments and at 500; and of one load case of a 36 in drilled shaft, whose
// cracking concrete section takes its stiffness from two bending curves blended
// at a 600 kip thrust. The tables come from one complete run of the input
// through LGO; the timed part solves the case again with them.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/fd_pass.h"
#include "analysis/lateral_solution.h"
#include "analysis/nodal_ei.h"
#include "engine/lgo.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace {

using nelvo::bench::Read_Fixture;
using nelvo::bench::Replace;

void Run_Input(const std::string& t) { nelvo::bench::Run_Input(t, "nelvo_bench"); }

std::string Increments(const std::string& t, const std::string& now, int increments) {
  return nelvo::bench::With_Increments(t, now, increments);
}

// The elastic pile in soft clay.
void Prepare(int increments) {
  std::string t = Read_Fixture("lateral/elastic_pile_subgrade.nelvo");
  t = Replace(t, "16, 0.0, 120.0\n60.0, 100.0\n60.0, 100.0\n", "1, 0.0, 120.0\n50.0, 500.0, 0.02\n50.0, 500.0, 0.02\n");
  Run_Input(Increments(t, "200", increments));
}

// The drilled shaft in soft clay over sand (its buckling trials run once, in
// the preparing run).
void Prepare_Drilled_Shaft(int increments) {
  const std::string t = Read_Fixture("drivers/drilled_shaft_buckling_us.nelvo");
  Run_Input(Increments(t, "100", increments));
}

using nelvo::bench::Time_Load_Case;

void BM_Load_Case(benchmark::State& state) {
  Prepare(static_cast<int>(state.range(0)));
  Time_Load_Case(state, 1);
}
BENCHMARK(BM_Load_Case)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_Load_Case_Drilled_Shaft(benchmark::State& state) {
  Prepare_Drilled_Shaft(static_cast<int>(state.range(0)));
  Time_Load_Case(state, 3);
}
BENCHMARK(BM_Load_Case_Drilled_Shaft)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// One stiffness update of the drilled shaft at its solved deflections, with the
// memo of the solution's passes.
void BM_Stiffness_Update(benchmark::State& state) {
  Prepare_Drilled_Shaft(static_cast<int>(state.range(0)));
  nelvo::Lateral_Solution_Params p = nelvo::Main_Loop_Params(3);
  p.progress_line.clear();
  if (nelvo::Solve_Lateral_Response(p).outcome != nelvo::Lateral_Outcome::Converged)
    state.SkipWithError("case did not converge");
  nelvo::Nodal_EI_Memo memo;
  for (auto _ : state) {
    nelvo::Update_EI_For_Axial_Load(memo);
    benchmark::DoNotOptimize(nelvo::Pile_Nodes.EINode[1]);
  }
}
BENCHMARK(BM_Stiffness_Update)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FD_Pass(benchmark::State& state) {
  Prepare(static_cast<int>(state.range(0)));
  int it = 2;
  for (auto _ : state) {
    nelvo::Solve_FD_Pass(it);
    benchmark::DoNotOptimize(nelvo::Pile_Nodes.YNode[1]);
  }
}
BENCHMARK(BM_FD_Pass)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
