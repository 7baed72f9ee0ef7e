/*
 * Vector arithmetic and the plane distance, with length, angle and distance built on dot.
 */
#include "zel/base/geometry.h"

#include <boost/math/constants/constants.hpp>
#include <cmath>

namespace Zel {

double BaVec3d::dot(const BaVec3d& a, const BaVec3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

BaVec3d BaVec3d::cross(const BaVec3d& a, const BaVec3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double BaVec3d::angle(const BaVec3d& a, const BaVec3d& b)
{
    using namespace boost::math::double_constants;

    // A vector of length zero makes both quotients 0/0, and the result is NaN.
    const double lengths = a.length() * b.length();
    const double cosine = dot(a, b) / lengths;
    if (std::abs(cosine) <= half_root_two)
        return std::acos(cosine);

    // Within 45 degrees of parallel the sine keeps the digits that the cosine loses.
    const double acute = std::asin(cross(a, b).length() / lengths);
    // asin gives the acute angle only. For (1,0,0) and (-2,1,0) the cosine is -0.894 and asin
    // gives 26.6 degrees, so the result is 153.4.
    return cosine > 0 ? acute : pi - acute;
}

double BaVec3d::length() const
{
    return std::sqrt(dot(*this, *this));
}

BaVec3d BaVec3d::operator*(const double& factor) const
{
    return {x * factor, y * factor, z * factor};
}

BaVec3d BaVec3d::operator-() const
{
    return {-x, -y, -z};
}

BaVec3d BaVec3d::operator-(const BaVec3d& other) const
{
    return {x - other.x, y - other.y, z - other.z};
}

double Plane3d::distance(const BaVec3d& point) const
{
    // Signed, and a true length only for a unit normal: normal (0,0,1) with d = -5 gives 2 for
    // (0,0,7) and -2 for (0,0,3).
    return BaVec3d::dot(normal, point) + d;
}

} // namespace Zel
