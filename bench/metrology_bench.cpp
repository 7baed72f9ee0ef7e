// Each benchmark times two jobs in turn, and reports the first's time over the second's as `ratio`,
// beside the `limit` that it should stay under.

#include "metrology/fit.h"
#include "metrology/form.h"
#include "metrology/profile.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <random>

namespace {

using namespace Metrology;

constexpr std::size_t MILLION = 1'000'000;
// Limits for the ratio. A form check may take as long as ten fits. Ten times the points may take
// twelve times as long: work linear in the points gives about 10, while quadratic work would give
// about 100.
constexpr double ZONE_OVER_FIT = 10;
constexpr double TENFOLD_POINTS = 12;

/// A surface over the unit square of (u, v), and its points `noise` off it.
using Surface = Vector (*)(double u, double v, double noise);

// Nearly flat, with waves of at most 0.01. Its extent of 200 by 100 is the AREA that
// tenfoldChangeRate reckons with, so the two must change together.
Vector face(double u, double v, double noise)
{
    return {200 * u, 100 * v, 0.01 * std::sin(5 * u) * std::cos(3 * v) + noise};
}

// u runs once around and v along the axis. The radius has three lobes that grow from nothing at v
// = 0 to 0.01 at v = 1.
Vector bore(double u, double v, double noise)
{
    const double angle = 2 * PI * u;
    const double radius = 20 + 0.01 * std::cos(3 * angle) * v + noise;
    return {radius * std::cos(angle), radius * std::sin(angle), 80 * v};
}

Vector hills(double u, double v, double noise)
{
    return {200 * u, 100 * v, 10 * std::sin(7 * u) * std::cos(5 * v) + noise};
}

// The generator starts from its default seed each time, so a scan is the same in every run, and a
// smaller scan of a surface equals the first points of a larger one. The places keep 0.01 away
// from the edges of the unit square.
std::shared_ptr<const Points> scan(Surface surface, std::size_t count)
{
    std::mt19937 random;
    std::uniform_real_distribution<double> place(0.01, 0.99);
    std::normal_distribution<double> noise(0, 0.002);
    Points points(count);
    for (Vector& point : points) {
        // Drawn in separate declarations to fix their order, which is unspecified among the
        // arguments of a call.
        const double u = place(random), v = place(random);
        point = surface(u, v, noise(random));
    }
    return std::make_shared<const Points>(std::move(points));
}

Mesh meshOf(Surface surface, std::size_t columns, std::size_t rows)
{
    Points vertices;
    std::vector<Triangle> triangles;
    for (std::size_t column = 0; column <= columns; ++column) {
        for (std::size_t row = 0; row <= rows; ++row) {
            // Vertices are numbered column by column with rows + 1 in each, so `next` is the same
            // row one column on: with 200 rows, vertex 0 has vertex 201 beside it. It may not
            // exist yet, but will by the end. The last column and row start no cell.
            const std::size_t here = vertices.size(), next = here + rows + 1;
            // The factor 1.0 makes this a floating-point division; between integers it would give
            // 0 for all but the last column and row.
            vertices.push_back(surface(1.0 * column / columns, 1.0 * row / rows, 0));
            if (column < columns && row < rows)
                triangles.insert(triangles.end(), {{here, next, here + 1}, {here + 1, next, next + 1}});
        }
    }
    return {vertices, triangles};
}

/// The heap keeps a small job's memory for its next run, but hands a large one's back to the system. Sizes
/// compare fairly only if both have to fetch fresh pages.
enum class Heap { AsLeft, Fresh };

template <typename Job>
double secondsOf(const Job& job, Heap heap)
{
    // Trimmed before the clock starts, so that the job pays for fetching its pages but not for
    // giving back those of the job before.
    if (heap == Heap::Fresh)
        malloc_trim(0);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(job());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two jobs alternate within each iteration, so that a slow spell of the machine tends to hit
// both. Only the first's time is reported as the iteration's. The ratio is of the summed times,
// which weighs a single odd run less than a mean of ratios would.
template <typename Job, typename Baseline>
void compare(benchmark::State& state, double limit, Heap heap, const Job& job, const Baseline& baseline)
{
    double jobSeconds = 0, baselineSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsOf(job, heap);
        state.SetIterationTime(seconds);
        jobSeconds += seconds;
        baselineSeconds += secondsOf(baseline, heap);
    }
    state.counters["ratio"] = jobSeconds / baselineSeconds;
    state.counters["limit"] = limit;
}

// Any shape but a plane is taken for a cylinder, so callers must pass one of these two.
double formOf(const Feature& feature)
{
    return feature.shape == Shape::Plane ? flatness(feature).value : cylindricity(feature);
}

void zoneOverFit(benchmark::State& state, Shape shape, Surface surface)
{
    const Measurement measurement{shape, scan(surface, MILLION)};
    // Fitted once outside the timing, so the job is the form check alone and the baseline the fit
    // alone.
    const Feature feature = fit(measurement);
    compare(
        state, ZONE_OVER_FIT, Heap::AsLeft, [&] { return formOf(feature); },
        [&] { return fit(measurement).centre.x(); });
}

/// Compares `check` of a million points with that of a tenth of them.
template <typename Check>
void tenfold(benchmark::State& state, Surface surface, const Check& check)
{
    const auto many = scan(surface, MILLION), few = scan(surface, MILLION / 10);
    compare(
        state, TENFOLD_POINTS, Heap::Fresh, [&] { return check(many); }, [&] { return check(few); });
}

void tenfoldForm(benchmark::State& state, Shape shape, Surface surface)
{
    // Here the fit is part of the timed job, at both sizes.
    tenfold(state, surface, [&](const auto& points) { return formOf(fit({shape, points})); });
}

void tenfoldProfile(benchmark::State& state)
{
    // Built once and not timed. It has 250 * 200 * 2 = 100,000 triangles at both sizes, so the
    // points alone grow.
    const Mesh mesh = meshOf(hills, 250, 200);
    tenfold(state, hills, [&](const auto& points) { return surfaceProfile(*points, mesh).value; });
}

void tenfoldChangeRate(benchmark::State& state)
{
    constexpr double AREA = 200 * 100;
    const double neighbours = state.range(0);
    tenfold(state, face, [&](const auto& points) {
        std::vector<double> heights;
        for (const Vector& point : *points)
            heights.push_back(point.z());
        // The radius of a circle that holds `neighbours` points on average, so the work for each
        // point stays alike at both sizes. For 30 neighbours it is about 0.44 with a million
        // points and 1.38 with a tenth of them.
        return changeRate(*points, heights, std::sqrt(neighbours * AREA / (PI * points->size())));
    });
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    // compare needs the manual time: without it, the library would time the whole loop, with the
    // baseline in it.
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(zoneOverFit, flatness, Shape::Plane, face)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(zoneOverFit, cylindricity, Shape::Cylinder, bore)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(tenfoldForm, flatness, Shape::Plane, face)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(tenfoldForm, cylindricity, Shape::Cylinder, bore)->Apply(inMilliseconds);
BENCHMARK(tenfoldProfile)->Apply(inMilliseconds);
BENCHMARK(tenfoldChangeRate)->ArgName("neighbours")->Arg(30)->Arg(300)->Apply(inMilliseconds);

} // namespace
