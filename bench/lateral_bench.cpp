// Time of one load case and of one finite-difference pass: a 24 in elastic pile,
// 100 ft long, in soft clay under a 20 kip head shear, at the typical 100
// increments and at 500. The tables come from one complete run of the input
// through LGO; the timed part solves the case again with them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/fd_pass.h"
#include "analysis/lateral_solution.h"
#include "engine/lgo.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"

namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Replace(std::string t, const std::string& from, const std::string& to) {
  const size_t at = t.find(from);
  if (at == std::string::npos) std::abort();
  return t.replace(at, from.size(), to);
}

// Runs the soft-clay input with the given number of increments through LGO in a
// scratch directory, leaving its tables in place.
void Prepare(int increments) {
  std::string t = Read(std::filesystem::path(NELVO_FIXTURES) / "lateral/elastic_pile_subgrade.nelvo");
  t = Replace(t, "16, 0.0, 120.0\n60.0, 100.0\n60.0, 100.0\n", "1, 0.0, 120.0\n50.0, 500.0, 0.02\n50.0, 500.0, 0.02\n");
  t = Replace(t, "NumberPileIncrements\n200\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n");
  const auto dir = std::filesystem::temp_directory_path() / "nelvo_bench";
  std::filesystem::create_directories(dir);
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::ofstream("in.dat") << t;
  std::ofstream("NAMES.DAT") << "in.dat\nout.lp9o\nout.lp9p\nout.lp9r\n";
  if (nelvo::Run_LGO(0, 1) != 0) std::abort();
  std::filesystem::current_path(old);
}

void BM_Load_Case(benchmark::State& state) {
  Prepare(static_cast<int>(state.range(0)));
  nelvo::Lateral_Solution_Params p = nelvo::Main_Loop_Params(1);
  p.progress_line.clear();
  int passes = 0;
  for (auto _ : state) {
    const nelvo::Lateral_Result r = nelvo::Solve_Lateral_Response(p);
    if (r.outcome != nelvo::Lateral_Outcome::Converged) state.SkipWithError("case did not converge");
    passes = r.iterations;
    benchmark::DoNotOptimize(nelvo::Pile_Nodes.YNode[1]);
  }
  state.counters["passes"] = passes;
  state.counters["time_per_pass"] =
      benchmark::Counter(static_cast<double>(passes) * state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Load_Case)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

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
