#pragma once

#include "zel/gps/datum_system.h"

/// The value types of arguments that name an element. Each converts to and from a Reference.
namespace Zel::CAD::Gps::Traits {

// clang-format off
struct Flatness : Reference {};
struct Cylindricity : Reference {};
struct Roundness : Reference {};
struct Straightness : Reference {};
struct Parallel : Reference {};
struct Perpend : Reference {};
struct Angular : Reference {};
struct Position : Reference {};
struct Concent : Reference {};
struct SurfaceProfile : Reference {};
struct LineProfile : Reference {};
struct Symmetry : Reference {};
struct Dimension : Reference {};
// clang-format on

/// Names a datum system, or an element that stands for a system of that one datum.
struct DatumSystem : Reference
{
    DatumSystem() = default;
    DatumSystem(const Reference& reference) : Reference(reference) {}

    bool getReferencedCADElementForUpdate(Element** element) const;

    /// False if there is no system with a frame in any stage. For an element that stands for one, the
    /// result is a temporary system over `stages`: give it to a GpsDatumSystemWatcher at once.
    bool getGpsDatumSystem(const StageVector& stages, const GpsDatumSystem** system) const;

    /// For each direction of the frame, whether a true position along it changes its sign when the part
    /// is mirrored. A datum's own direction is mirrored with the part; a cross product is reversed.
    bool getChangedDirectionAfterMirror(const StageIdentifier& stage, const Plane3d& mirror,
                                        std::vector<bool>* changed) const;
};

} // namespace Zel::CAD::Gps::Traits

Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Flatness)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Cylindricity)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Roundness)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Straightness)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Parallel)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Perpend)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Angular)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Position)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Concent)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::SurfaceProfile)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::LineProfile)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Symmetry)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::Dimension)
Q_DECLARE_METATYPE(Zel::CAD::Gps::Traits::DatumSystem)
