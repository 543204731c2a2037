// How long level generation takes as a player meets it: each level of a run
// (the play screen generates it inside a frame), the whole run (a continued
// game regenerates every level up to the saved one), the solver's raw speed,
// and the heap one generation needs at its peak.
//
// Every figure comes from the same 200 runs. A run's level seeds are drawn
// from a level engine seeded with the run seed, as the play screen does.
// Memory is counted by this program's own operator new/delete: the peak of
// live heap bytes during one generation, above what was live before it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "puzzle/garden_generator.h"
#include "puzzle/solver.h"

namespace {

// --- Heap accounting -------------------------------------------------------

std::atomic<long long> live_bytes{0};
std::atomic<long long> peak_bytes{0};

void Count(long long delta) {
  const long long now = live_bytes.fetch_add(delta, std::memory_order_relaxed) + delta;
  long long peak = peak_bytes.load(std::memory_order_relaxed);
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

// Each block carries its size in a 16-byte header so that delete can count it.
void* CountedAlloc(std::size_t size) {
  void* block = std::malloc(size + 16);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  Count(static_cast<long long>(size));
  return static_cast<char*>(block) + 16;
}

void CountedFree(void* p) {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - 16;
  Count(-static_cast<long long>(*static_cast<std::size_t*>(block)));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {

using brindlow::Garden;
using brindlow::GardenGenerator;
using brindlow::Solver;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 200;
constexpr int kLevels = GardenGenerator::kLevels;

std::vector<unsigned int> RunSeeds() {
  std::mt19937 rng(20261212);
  std::vector<unsigned int> seeds(kRuns);
  for (unsigned int& seed : seeds) seed = static_cast<unsigned int>(rng());
  return seeds;
}

// The seed of every level of every run.
std::vector<std::array<unsigned int, kLevels>> LevelSeeds() {
  std::vector<std::array<unsigned int, kLevels>> all;
  for (unsigned int run : RunSeeds()) {
    std::mt19937 level_engine(run);
    std::array<unsigned int, kLevels> seeds;
    for (unsigned int& seed : seeds) seed = static_cast<unsigned int>(level_engine());
    all.push_back(seeds);
  }
  return all;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void Summarise(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["worst_ms"] = ms.back();
}

// One level over the 200 runs; the counters give each generation's time and
// the peak heap of the worst one.
void BM_Level(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto seeds = LevelSeeds();
  std::vector<double> ms;
  long long worst_peak = 0;
  for (auto _ : state) {
    ms.clear();
    for (const auto& run : seeds) {
      const long long before = live_bytes.load();
      peak_bytes.store(before);
      const Clock::time_point start = Clock::now();
      Garden g = GardenGenerator::Generate(run[level - 1], level);
      ms.push_back(Milliseconds(Clock::now() - start));
      worst_peak = std::max(worst_peak, peak_bytes.load() - before);
      benchmark::DoNotOptimize(g);
    }
  }
  Summarise(state, ms);
  state.counters["peak_heap_MB"] = static_cast<double>(worst_peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Level)->DenseRange(1, kLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole run's fifteen levels in turn, as a continued game regenerates them.
void BM_RunSequence(benchmark::State& state) {
  const std::vector<unsigned int> runs = RunSeeds();
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (unsigned int run : runs) {
      const Clock::time_point start = Clock::now();
      std::mt19937 level_engine(run);
      for (int level = 1; level <= kLevels; ++level) {
        Garden g = GardenGenerator::Generate(static_cast<unsigned int>(level_engine()), level);
        benchmark::DoNotOptimize(g);
      }
      ms.push_back(Milliseconds(Clock::now() - start));
    }
  }
  Summarise(state, ms);
}
BENCHMARK(BM_RunSequence)->Iterations(1)->Unit(benchmark::kMillisecond);

// The search alone on the finished level-15 boards, with the generator's
// budget; counts expansions (two steps each) per second.
void BM_SolverExpansions(benchmark::State& state) {
  std::vector<Garden> boards;
  for (const auto& run : LevelSeeds()) {
    boards.push_back(GardenGenerator::Generate(run[kLevels - 1], kLevels));
    if (boards.size() == 50) break;
  }
  long long expansions = 0;
  for (auto _ : state) {
    for (const Garden& board : boards) {
      Solver solver(board, Solver::kDefaultTuning);
      solver.SolveWithBudget(25000);
      expansions += solver.steps() / 2;
    }
  }
  state.counters["expansions_per_s"] =
      benchmark::Counter(static_cast<double>(expansions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverExpansions)->Unit(benchmark::kMillisecond);

// The whole process's resident peak, for scale: it includes the benchmark
// library and every level kept above.
void BM_ProcessPeakResident(benchmark::State& state) {
  for (auto _ : state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}
BENCHMARK(BM_ProcessPeakResident)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
