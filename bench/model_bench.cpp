#include "accelerator.h"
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

}  // namespace
