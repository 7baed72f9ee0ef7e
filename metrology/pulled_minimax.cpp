#include "metrology/pulled_minimax.h"

#include <Eigen/Cholesky>

#include <algorithm>

namespace Metrology {
namespace {

/// The unknowns, then the level that no function may exceed.
constexpr int LEVEL = UNKNOWNS;
using Variables = Eigen::Matrix<double, LEVEL + 1, 1>;

/// Millimetres by which the level lies above the functions at first, and above its optimum at last.
constexpr double FIRST_GAP = 0.01;
constexpr double LAST_GAP = 1e-14;

/// A step aims at this part of the gap, and goes at most this part of the way to a constraint.
constexpr double NARROWING = 0.2;
constexpr double LONGEST_STEP = 0.95;
constexpr int MOST_STEPS = 100;

} // namespace

// Newton's method along the primal-dual central path. Clp's quadratic solver can cycle on tied functions.
Unknowns pulledMinimax(const std::vector<Linear>& functions, const Unknowns& anchor, double stiffness)
{
    Eigen::MatrixXd rows(functions.size(), LEVEL + 1);
    Eigen::ArrayXd slacks(functions.size());
    for (Eigen::Index row = 0; row < rows.rows(); ++row) {
        rows.row(row) << functions[row].slopes.transpose(), -1;
        slacks[row] = -functions[row].value;
    }
    slacks += FIRST_GAP - slacks.minCoeff();
    Eigen::ArrayXd forces = Eigen::ArrayXd::Constant(rows.rows(), 1.0 / rows.rows());

    Variables springs = Variables::Zero(), stretch = Variables::Zero();
    springs.head<OFFSET>().fill(stiffness);
    stretch.head<UNKNOWNS>() = -anchor;

    for (int count = 0; count < MOST_STEPS && (slacks * forces).mean() > LAST_GAP; ++count) {
        const Eigen::ArrayXd aimed = NARROWING * (slacks * forces).mean() / slacks;
        Eigen::MatrixXd curvature = rows.transpose() * (forces / slacks).matrix().asDiagonal() * rows;
        curvature.diagonal() += springs;
        const Variables step = -curvature.ldlt().solve(
            springs.cwiseProduct(stretch) + Variables::Unit(LEVEL) + rows.transpose() * aimed.matrix());

        const Eigen::ArrayXd slackStep = -rows * step;
        const Eigen::ArrayXd forceStep = aimed - forces - forces / slacks * slackStep;
        const double steepest = -(slackStep / slacks).min(forceStep / forces).minCoeff();
        const double length = LONGEST_STEP / std::max(steepest, LONGEST_STEP);
        stretch += length * step;
        slacks += length * slackStep;
        forces += length * forceStep;
    }
    return anchor + stretch.head<UNKNOWNS>();
}

} // namespace Metrology
