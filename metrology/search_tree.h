#pragma once

#include "metrology/geometry.h"

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

BOOST_GEOMETRY_REGISTER_POINT_3D(Metrology::Vector, double, boost::geometry::cs::cartesian, x(), y(), z())

namespace Metrology {

using Box = boost::geometry::model::box<Vector>;

/// Finds pairs by their first member, a `Vector` or a `Box`. Slow to compile: for source files only.
template <typename Entry, std::size_t NODE_SIZE>
using SearchTree = boost::geometry::index::rtree<Entry, boost::geometry::index::linear<NODE_SIZE>>;

} // namespace Metrology
