// What the benchmarks share: reading a fixture, editing it, and running an input
// through LGO in a scratch directory so that its tables stay for the timed part.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "analysis/lateral_solution.h"
#include "engine/lgo.h"
#include "tables/pile_nodes.h"

namespace nelvo::bench {

inline std::string Read_Fixture(const std::string& relative) {
  std::ifstream f(std::filesystem::path(NELVO_FIXTURES) / relative);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The text with the first `from` replaced; a missing `from` is a broken benchmark.
inline std::string Replace(std::string t, const std::string& from, const std::string& to) {
  const size_t at = t.find(from);
  if (at == std::string::npos) std::abort();
  return t.replace(at, from.size(), to);
}

inline std::string With_Increments(const std::string& t, const std::string& now, int increments) {
  return Replace(t, "NumberPileIncrements\n" + now + "\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n");
}

// Runs the input through LGO in the scratch directory `name` and returns that
// directory; the run must end normally.
inline std::filesystem::path Run_Input(const std::string& input, const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::ofstream("in.dat") << input;
  std::ofstream("NAMES.DAT") << "in.dat\nout.lp9o\nout.lp9p\nout.lp9r\n";
  if (Run_LGO(0, 1) != 0) std::abort();
  std::filesystem::current_path(old);
  return dir;
}

// Solves load case k again with the tables in place; counts the passes and the
// time per pass.
inline void Time_Load_Case(benchmark::State& state, int k) {
  Lateral_Solution_Params p = Main_Loop_Params(k);
  p.progress_line.clear();
  int passes = 0;
  for (auto _ : state) {
    const Lateral_Result r = Solve_Lateral_Response(p);
    if (r.outcome != Lateral_Outcome::Converged) state.SkipWithError("case did not converge");
    passes = r.iterations;
    benchmark::DoNotOptimize(Pile_Nodes.YNode[1]);
  }
  state.counters["passes"] = passes;
  state.counters["time_per_pass"] =
      benchmark::Counter(static_cast<double>(passes) * state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace nelvo::bench
