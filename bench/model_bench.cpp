#include "accelerator.h"
#include "apparatus.h"
#include "cyclotron.h"
#include "particles.h"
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

constexpr int kMillion = 1'000'000;

benchmark::Counter PerStep() {
    return benchmark::Counter(kMillion, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 10^6 steps of the window's model, released afresh whenever it escapes, as
// the yardstick for the real cyclotron's step.
void BM_WindowMillionSteps(benchmark::State& state) {
    const ParameterSet p = ParametersAt(10);
    for (auto _ : state) {
        ParticleState s = ReleasedProton(p);
        for (int i = 0; i < kMillion; ++i) {
            if (Escaped(p, s)) s = ReleasedProton(p);
            benchmark::DoNotOptimize(StepProton(p, s));
        }
    }
    state.counters["per_step"] = PerStep();
}
BENCHMARK(BM_WindowMillionSteps)->Unit(benchmark::kMillisecond);

// A real cyclotron's flight of 10^6 steps: 0, a sine generator 2% out of
// tune; 1, relativity at a fixed frequency; 2, the isochronous cure, whose
// field is taken afresh at every step. Each flight lasts longer than its
// 10^6 steps.
GeneratorSettings BenchSettings(int which) {
    GeneratorSettings g;
    g.generator = Generator::Sinusoidal;
    g.timeLimit = 1e-3;
    g.relativistic = which > 0;
    if (which == 2) g.profile = FieldProfile::Isochronous;
    return g;
}

ParameterSet BenchApparatus(int which) {
    const float qm = DataOf(Particle::Proton).qm;
    if (which == 0) return ParametersFor(0.5f, 5000, 0.002f, 0.3f, qm);
    return ParametersFor(1, which == 2 ? 20000 : 5000, 0.002f, which == 2 ? 1.5f : 0.5f, qm);
}

void BM_GeneratorMillionSteps(benchmark::State& state) {
    const int which = int(state.range(0));
    const ParameterSet p = BenchApparatus(which);
    GeneratorSettings g = BenchSettings(which);
    g.frequency = CyclotronFrequency(p) * (which == 0 ? 1.02 : 1);
    {
        CyclotronFlight flight(p, g);
        for (int i = 0; i < kMillion; ++i) flight.Step();
        if (flight.End() || flight.Passages().size() < 500) {
            state.SkipWithError("the flight does not run its million steps through the gap and the dees");
            return;
        }
        state.counters["passages"] = double(flight.Passages().size());
    }
    for (auto _ : state) {
        CyclotronFlight flight(p, g);
        for (int i = 0; i < kMillion; ++i) benchmark::DoNotOptimize(flight.Step());
    }
    state.counters["per_step"] = PerStep();
}
BENCHMARK(BM_GeneratorMillionSteps)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
