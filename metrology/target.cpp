/*
 * Measures points against a plane by signed height, and against an axis or centre by the offset
 * left once its part along the direction, zero for a centre, is removed.
 */
#include "metrology/target.h"

namespace Metrology {

Flat::Flat(Shape shape, const Vector& point, const Vector& direction)
    : _is_plane(isPlanar(shape)), _point(point), _direction(isCentred(shape) ? Vector::Zero() : direction),
      _across(_is_plane ? along(_direction) : Metrology::across(_direction))
{}

Gap Flat::gapTo(const Vector& point) const
{
    const Vector offset = point - _point;
    const double height = _direction.dot(offset);
    if (_is_plane)
        return {height, _direction};

    const Vector away = offset - height * _direction;
    const double distance = away.norm();
    // A point on the axis or centre gets a zero gradient instead of a division by zero.
    return {distance, distance > 0 ? Vector(away / distance) : away};
}

} // namespace Metrology
