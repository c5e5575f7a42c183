#include "accelerator.h"
#include "apparatus.h"
#include "trajectory.h"

#include <benchmark/benchmark.h>

using namespace helixar;

namespace {

// Steps along the real trajectory, so every region's rule is timed in the
// proportion a run meets it.
void BM_StepProton(benchmark::State& state) {
    const ParameterSet p = ParametersAt(10);
    ParticleState s = ReleasedProton(p);
    for (auto _ : state) {
        if (Escaped(p, s)) s = ReleasedProton(p);
        benchmark::DoNotOptimize(StepProton(p, s));
    }
}
BENCHMARK(BM_StepProton);

void BM_WholeTrajectory(benchmark::State& state) {
    const ParameterSet p = ParametersAt(static_cast<int>(state.range(0)));
    const int expected = state.range(0) == 10 ? 28571 : 14043;
    if (Fly(p).steps != expected) {
        state.SkipWithError("trajectory does not have its known step count");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Fly(p).steps);
    state.counters["steps"] = expected;
}
BENCHMARK(BM_WholeTrajectory)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

// What helixar-orbit spends before a run to know it ends within its limit,
// here for a run of 95% of the limit's 10^8 steps.
void BM_StepsToEscape(benchmark::State& state) {
    const ParameterSet p = ParametersFor(1, 10, 0.04f, 0.3f, 95659000);
    const std::optional<int> steps = StepsToEscape(p, 100'000'000);
    if (!steps || *steps != Fly(p).steps) {
        state.SkipWithError("the count is not the flight's");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(StepsToEscape(p, 100'000'000));
    state.counters["steps"] = *steps;
    state.counters["steps/s"] =
        benchmark::Counter(*steps, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_StepsToEscape)->Unit(benchmark::kMillisecond);

}  // namespace
