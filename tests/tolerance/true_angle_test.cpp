#include "support/block.h"

namespace Zel::Test {
namespace {

using Metrology::PI;

struct TrueAngle : Block
{
    /// The angularity of `element` against A|B in `direction`, with its derived angle.
    const CAD::GpsBaseTolerance& angularity(const QString& element, int direction, const char* zone)
    {
        const Step& step = execute("angularity", {{"gdat_element", element},
                                                  {"datum_system", "A|B"},
                                                  {"datum_direction", direction},
                                                  {"zone_type", zone}});
        if (!step.errors.empty())
            throw Exception(step.errors.front().text);
        return dynamic_cast<const CAD::GpsBaseTolerance&>(*step.element);
    }
};

TEST_F(TrueAngle, AgainstTwoDirectionsItIsSignedFromTheChosenOne)
{
    // A|B: A's normal is -z and B's -y. With a the chosen direction and b the other, angle t stands
    // for a plane of normal cos t·a + sin t·(b × a), or for a line along -sin t·a + cos t·(b × a).
    const Vector towardsA(0, 0, -1), towardsB(0, -1, 0);
    // The sense of the element's line or normal makes no difference.
    struct Case
    {
        int direction;
        bool isLine;
        double sense;
        double angle;
    };
    std::vector<Case> cases;
    for (const int direction : {1, 2})
        for (const bool isLine : {false, true})
            for (const double sense : {1, -1})
                for (const double angle : {0.3, -0.3, 1.2, -1.2})
                    cases.push_back({direction, isLine, sense, angle});

    for (const Case& row : cases) {
        const Vector a = row.direction == 1 ? towardsA : towardsB;
        const Vector b = row.direction == 1 ? towardsB : towardsA;
        const Vector c = b.cross(a);
        const QString name = QString("%1 at %2 from direction %3, sense %4")
                                 .arg(row.isLine ? "line" : "plane")
                                 .arg(row.angle)
                                 .arg(row.direction)
                                 .arg(row.sense);
        SCOPED_TRACE(name.toStdString());

        const Vector corner(50, 30, 10);
        if (row.isLine) {
            const Vector along = row.sense * (-std::sin(row.angle) * a + std::cos(row.angle) * c);
            add(name, Shape::Line, {corner, corner + 10 * along, corner + 20 * along}, along);
        } else {
            const Vector normal = row.sense * (std::cos(row.angle) * a + std::sin(row.angle) * c);
            add(name, Shape::Plane, grid(corner, 20 * b, 20 * normal.cross(b)), normal);
        }

        const auto& check = angularity(name, row.direction, row.isLine ? "circular" : "planar");
        EXPECT_NEAR(check.tedAngle(0), row.angle, 1e-9);
        EXPECT_NEAR(readingOf(check, FIRST)->value, 0, 1e-6);
    }
}

TEST_F(TrueAngle, OnTheBoundaryOfTheSignItIsPositiveForAPlaneAndNegativeForALine)
{
    // A plane across the other direction, and a line along the chosen one, lie on that boundary.
    add("Line along A", Shape::Line, {{10, 10, 0}, {10, 10, -10}, {10, 10, -20}}, {0, 0, -1});
    add("Line along B", Shape::Line, {{10, 0, 10}, {10, -10, 10}, {10, -20, 10}}, {0, -1, 0});
    add("Floor", Shape::Plane, grid({0, 0, 5}, {20, 0, 0}, {0, 20, 0}), {0, 0, -1});

    const std::tuple<const char*, int, double> cases[] = {
        {"B", 1, PI / 2},
        {"Floor", 2, PI / 2},
        {"Line along A", 1, -PI / 2},
        {"Line along B", 2, -PI / 2},
    };
    for (const auto& [name, direction, angle] : cases) {
        SCOPED_TRACE(std::string(name) + " in direction " + std::to_string(direction));
        const char* zone = name[0] == 'L' ? "circular" : "planar";
        EXPECT_NEAR(angularity(name, direction, zone).tedAngle(0), angle, 1e-9);
    }
}

} // namespace
} // namespace Zel::Test
