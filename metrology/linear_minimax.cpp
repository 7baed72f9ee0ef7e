#include "metrology/linear_minimax.h"

#include "metrology/error.h"

#include <ClpFactorization.hpp>
#include <ClpSimplex.hpp>

#include <array>

namespace Metrology {
namespace {

/// Each unknown is a forward less a backward part, so that its length can have a price. The level that
/// no function may exceed comes last.
constexpr int LEVEL = 2 * UNKNOWNS;
constexpr int COLUMNS = LEVEL + 1;

constexpr double PRICE_OF_LENGTH = 1e-8;
constexpr double TOLERANCE = 1e-10;

/// One solver with its work space serves a thread: to make them costs more than a small programme does.
ClpSimplex& solver()
{
    thread_local ClpSimplex simplex;
    simplex.setLogLevel(0);
    simplex.scaling(0);
    simplex.setRandomSeed(1); // No result may depend on the programmes before it.
    simplex.factorization()->setPersistenceFlag(1);
    simplex.setPrimalTolerance(TOLERANCE);
    simplex.setDualTolerance(TOLERANCE);
    return simplex;
}

/// The functions that can be the largest within the bound, in units of the bound and from a level that
/// no step gets below. That keeps every number of the programme near 1.
std::vector<Linear> contenders(const std::vector<Linear>& functions, double bound)
{
    double floor = -COIN_DBL_MAX;
    for (const Linear& function : functions)
        floor = std::max(floor, function.value - bound * function.slopes.lpNorm<1>());

    std::vector<Linear> rows;
    for (const Linear& function : functions)
        if (function.value + bound * function.slopes.lpNorm<1>() >= floor)
            rows.push_back({(function.value - floor) / bound, function.slopes});
    return rows;
}

/// Loads: minimise level + price · length, where slopes · (forward − backward) − level ≤ −value.
void load(ClpSimplex& simplex, const std::vector<Linear>& rows)
{
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> indices;
    std::vector<double> elements;
    for (int column = 0; column < COLUMNS; ++column) {
        const double sign = column < UNKNOWNS ? 1 : -1;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const double element = sign * (column == LEVEL ? 1 : rows[row].slopes[column % UNKNOWNS]);
            if (std::abs(element) > TOLERANCE) {
                indices.push_back(static_cast<int>(row));
                elements.push_back(element);
            }
        }
        starts.push_back(static_cast<CoinBigIndex>(elements.size()));
    }

    std::vector<double> rowUpper;
    rowUpper.reserve(rows.size());
    for (const Linear& row : rows)
        rowUpper.push_back(-row.value);

    std::array<double, COLUMNS> upper, prices;
    upper.fill(1);
    upper[LEVEL] = COIN_DBL_MAX;
    prices.fill(PRICE_OF_LENGTH);
    prices[LEVEL] = 1;
    simplex.loadProblem(COLUMNS, static_cast<int>(rows.size()), starts.data(), indices.data(),
                        elements.data(), nullptr, upper.data(), prices.data(), nullptr, rowUpper.data());
}

} // namespace

Unknowns linearMinimax(const std::vector<Linear>& functions, double bound)
{
    ClpSimplex& simplex = solver();
    load(simplex, contenders(functions, bound));
    simplex.dual();
    require(simplex.isProvenOptimal(), Error::Reason::NoConvergence, "A linear programme found no solution.");

    const double* columns = simplex.primalColumnSolution();
    return bound * (Unknowns::Map(columns) - Unknowns::Map(columns + UNKNOWNS));
}

} // namespace Metrology
