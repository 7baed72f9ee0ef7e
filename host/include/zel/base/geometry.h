#pragma once

namespace Zel {

/// A point or a direction. Each module that calculates with it compiles the operations itself.
struct BaVec3d
{
    double x = 0;
    double y = 0;
    double z = 0;

    static double dot(const BaVec3d& a, const BaVec3d& b);
    static BaVec3d cross(const BaVec3d& a, const BaVec3d& b);

    /// In radians, 0 to pi, and accurate near both ends. Not a number if a vector is zero.
    static double angle(const BaVec3d& a, const BaVec3d& b);

    double length() const;
    BaVec3d operator*(const double& factor) const;
    BaVec3d operator-() const;
    BaVec3d operator-(const BaVec3d& other) const;
};

struct Line3d
{
    BaVec3d point;
    BaVec3d direction; ///< of any length
};

/// The points p with normal · p + d = 0.
struct Plane3d
{
    Plane3d() = default;
    Plane3d(const BaVec3d& planeNormal, const BaVec3d& point)
        : normal(planeNormal), d(-(normal.x * point.x + normal.y * point.y + normal.z * point.z))
    {}

    /// normal · point + d: for a unit normal the signed distance, positive on the normal's side.
    /// Compiled by its user, like the operations of BaVec3d.
    double distance(const BaVec3d& point) const;

    BaVec3d normal;
    double d = 0;
};

/// A box along the coordinate axes; not valid until it is given its corners.
struct Box3d
{
    bool isValid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    BaVec3d getCenter() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2}; }

    BaVec3d min{1, 1, 1};
    BaVec3d max;
};

} // namespace Zel
