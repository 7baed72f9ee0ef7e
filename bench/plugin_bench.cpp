/*
 * Times one flatness command on a project of 1000 stages and on one of 10000, and reports both
 * times and their ratio, which is about 10 if the cost grows linearly with the stages. Each run
 * builds a new project with a measured face, and leaves that work out of its time.
 */
#include "app/plugin_loader.h"
#include "elements/fits.h"
#include "project/project.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

using namespace Zel;
using namespace Zel::StandIn;

/// A face of 20 points, measured anew in each stage.
Fits measuredFace(const StageVector& stages)
{
    // The fixed seed gives the same faces in each run. The generator runs on from stage to stage,
    // so the stages differ.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> across(0, 100);
    std::normal_distribution<double> error(0, 0.005);

    MeasuredPoints measured;
    for (const StageIdentifier& stage : stages) {
        Metrology::Points points(20);
        for (Metrology::Vector& point : points)
            point = {across(random), across(random), error(random)};
        measured[stage] = std::make_shared<Metrology::Points>(std::move(points));
    }
    return {{Metrology::Shape::Plane, nullptr, Metrology::Vector::UnitZ()}, measured};
}

/// The whole command: the preparation with a background fit for each stage, and the evaluation.
double secondsForFlatness(int stageCount)
{
    QStringList names;
    for (int stage = 0; stage < stageCount; ++stage)
        names << QString::number(stage);
    Project project(names);
    const StageVector stages = project.getAllStageIdentifiers();
    project.add(makeFittingElement(stages, "Face", measuredFace(stages)));

    const auto start = std::chrono::steady_clock::now();
    // A command that fails early would look fast, so an error ends the benchmark instead of being
    // counted.
    if (!project.execute("gdat.create_flatness", {{"gdat_element", "Face"}}).errors.empty())
        throw std::runtime_error("the check failed");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void flatnessOver10000Against1000Stages(benchmark::State& state)
{
    double few = 0;
    double many = 0;
    while (state.KeepRunning()) {
        few += secondsForFlatness(1000);
        many += secondsForFlatness(10000);
    }
    // The sums are divided by the number of iterations, which gives the mean seconds of one
    // command. The ratio needs no such flag, as the number cancels out.
    state.counters["seconds_1000"] = {few, benchmark::Counter::kAvgIterations};
    state.counters["seconds_10000"] = {many, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = many / few;
}
// The library's own time includes building the projects; the counters hold the commands alone.
BENCHMARK(flatnessOver10000Against1000Stages)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark flags out of the arguments before Qt gets them.
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    App::loadPlugin();
    benchmark::RunSpecifiedBenchmarks();
}
