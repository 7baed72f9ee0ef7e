#pragma once

#include "zel/gps/ability_checker.h"

#include <array>
#include <optional>

/// The theoretically exact angle and distances, taken from the geometry where the user gives none.
/// The nominal frame of the datum system is used if it has one.
namespace Zel::MCADGps::Tolerance {

/// The angle in radians between the element's line or plane and a datum system of one direction
/// (0 to pi/2) or of two (-pi/2 to pi/2, from the direction with the index `directionIndex`).
/// Nothing for any other element or system.
std::optional<double> computeTrueAngle(const StageIdentifier& stage, const CAD::Element& element,
                                       const CAD::GpsDatumSystem& system, unsigned directionIndex);

/// Whether a zone has a true position to datum plane `plane`. Planes and directions count from 1.
bool isPlaneApplicable(unsigned plane, unsigned planeCount, unsigned direction,
                       CAD::Gps::DirectionMode_t mode);

/// The signed distances in millimetres of the element's centre from the datum planes that apply, and 0 for
/// the others. All are 0 where the frame fixes no direction, so that the element is meant to lie on its
/// origin: where its planes or its freedom cannot be had, or where it turns every way about its origin.
/// Nothing for one that applies to a frame that fixes directions, but that cannot be had.
std::array<std::optional<double>, 3> computeTruePositions(const StageIdentifier& stage,
                                                          const CAD::Element& element,
                                                          const CAD::GpsDatumSystem& system,
                                                          unsigned direction, CAD::Gps::DirectionMode_t mode);

} // namespace Zel::MCADGps::Tolerance
