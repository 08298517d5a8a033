// Time of one number cell and of one F and ES field, over a spread of values
// like the report's and the plot file's: depths, deflections, moments, shears,
// soil reactions and stiffnesses of both signs across every band of the cell,
// with zeros and tiny values among them. Each benchmark cycles through the
// same 4096 values; the appending forms write into one reused line.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "report_io/format.h"
#include "report_io/report_helpers.h"

namespace {

const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    uint64_t state = 12345;
    auto next = [&state]() {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<double>(state >> 11) * 0x1.0p-53;
    };
    for (int i = 0; i < 4096; ++i) {
      const double u = next();
      double x;
      if (i % 32 == 0)
        x = 0.0;
      else if (i % 32 == 1)
        x = 1.0e-15 * u;  // written as zero
      else
        x = std::pow(10.0, -9.0 + 21.0 * u);  // 1e-9 to 1e12
      v.push_back(next() < 0.5 ? -x : x);
    }
    return v;
  }();
  return values;
}

void BM_Number_Cell(benchmark::State& state) {
  const std::vector<double>& v = Values();
  const int n = static_cast<int>(state.range(0));
  size_t i = 0;
  for (auto _ : state) {
    std::string cell = nelvo::Number_Cell(v[i++ & 4095], n);
    benchmark::DoNotOptimize(cell);
  }
}
BENCHMARK(BM_Number_Cell)->Arg(10)->Arg(12)->Arg(14);

void BM_Append_Number_Cell(benchmark::State& state) {
  const std::vector<double>& v = Values();
  std::string line;
  size_t i = 0;
  for (auto _ : state) {
    if ((i & 7) == 0) line.clear();
    nelvo::Append_Number_Cell(line, v[i++ & 4095], 12);
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK(BM_Append_Number_Cell);

void BM_Fmt_F(benchmark::State& state) {
  const std::vector<double>& v = Values();
  const int d = static_cast<int>(state.range(0));
  size_t i = 0;
  for (auto _ : state) {
    std::string field = nelvo::Fmt_F(v[i++ & 4095], 16, d);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_Fmt_F)->Arg(0)->Arg(3)->Arg(6);

void BM_Fmt_ES(benchmark::State& state) {
  const std::vector<double>& v = Values();
  size_t i = 0;
  for (auto _ : state) {
    std::string field = nelvo::Fmt_ES(v[i++ & 4095], 15, 7);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_Fmt_ES);

// The plot file's ES15.7 field appended to a record.
void BM_Append_ES(benchmark::State& state) {
  const std::vector<double>& v = Values();
  std::string record;
  size_t i = 0;
  for (auto _ : state) {
    if ((i & 7) == 0) record.clear();
    nelvo::Append_ES(record, v[i++ & 4095], 15, 7);
    benchmark::DoNotOptimize(record.data());
  }
}
BENCHMARK(BM_Append_ES);

}  // namespace
