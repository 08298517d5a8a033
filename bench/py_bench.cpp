// Time of one lateral solution with its p-y generators: a 24 in elastic pile,
// 110 ft long, under a 20 kip head shear, in six layers of six p-y models (soft
// clay, stiff clay with free water, Reese sand, API sand, stiff clay without
// free water, weak rock), at 100 and 500 increments; and of one pass of the
// generators over the converged deflections. The tables come from one complete
// run of the input through LGO; the timed part solves the case again with them.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/lateral_solution.h"
#include "engine/lgo.h"
#include "soil/py_dispatch.h"
#include "tables/depth_terms.h"
#include "tables/pile_nodes.h"

namespace {

using nelvo::bench::Replace;

constexpr const char* kSixLayers =
    "6\n"
    "1, 0.0, 10.0\n50.0, 400.0, 0.02\n50.0, 600.0, 0.02\n"
    "3, 10.0, 25.0\n55.0, 1500.0, 0.007, 500.0\n55.0, 2000.0, 0.006, 500.0\n"
    "6, 25.0, 45.0\n57.6, 32.0, 60.0\n57.6, 34.0, 60.0\n"
    "7, 45.0, 65.0\n60.0, 35.0, 100.0\n60.0, 36.0, 100.0\n"
    "4, 65.0, 80.0\n62.0, 2500.0, 0.005\n62.0, 3000.0, 0.005\n"
    "10, 80.0, 110.0\n70.0, 1000.0, 100000.0, 50.0, 0.0005\n70.0, 1000.0, 100000.0, 50.0, 0.0005\n";

// Runs the six-layer input with the given number of increments through LGO in a
// scratch directory, leaving its tables in place.
void Prepare(int increments) {
  std::string t = nelvo::bench::Read_Fixture("lateral/elastic_pile_subgrade.nelvo");
  t = Replace(t, "1\n16, 0.0, 120.0\n60.0, 100.0\n60.0, 100.0\n", kSixLayers);
  t = Replace(t, "11\n100.0\n", "11\n110.0\n");
  t = nelvo::bench::With_Increments(t, "200", increments);
  nelvo::bench::Run_Input(t, "nelvo_py_bench");
}

void BM_Layered_Solution(benchmark::State& state) {
  Prepare(static_cast<int>(state.range(0)));
  nelvo::bench::Time_Load_Case(state, 1);
}
BENCHMARK(BM_Layered_Solution)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// One pass of the generators inside a solution, as every iteration after the
// first makes it.
void BM_PY_Pass(benchmark::State& state) {
  Prepare(static_cast<int>(state.range(0)));
  const nelvo::Depth_Terms_Scope solution;
  nelvo::Dispatch_PY_Generators();
  for (auto _ : state) {
    nelvo::Dispatch_PY_Generators();
    benchmark::DoNotOptimize(nelvo::Pile_Nodes.EsNode[2]);
  }
}
BENCHMARK(BM_PY_Pass)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
