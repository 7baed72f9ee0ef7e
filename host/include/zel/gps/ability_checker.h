#pragma once

#include "zel/gps/datum_system.h"

#include <QtAlgorithms>

namespace Zel::CAD::Gps {

enum class ToleranceZoneType_t { Planar = 0, Circular = 1, Spherical = 2 };

/// The maximum or the least material requirement, each with or without the reciprocity requirement.
enum class ToleranceZoneModifier_t { None = 0, Mmr = 1, MmrRpr = 2, Lmr = 3, LmrRpr = 4 };

/// `Any` is for questions only.
enum class ToleranceStandard_t { Iso = 0, Asme = 1, Any = 2, Geometry = 3 };

/// What the directions to choose from are: the datum system's planes, its lines, or nothing.
enum class DirectionMode_t { Planes = 0, Lines = 1, None = 2 };

/// Data that a check needs of its fitting element.
enum Task_t : int {
    TASK_POSITION_DATA = 0,
    TASK_SHELL_DATA = 1,
    TASK_SECTION_DATA_TRUE = 2,
    TASK_SECTION_DATA_FALSE = 3,
    TASK_INNER_ELEMENT = 4,
    TASK_INNER_ELEMENT_SILENT = 5,
};

inline constexpr unsigned ABILITY_ZONE_PLANAR = 0x02;
inline constexpr unsigned ABILITY_ZONE_CIRCULAR = 0x04;
inline constexpr unsigned ABILITY_ZONE_SPHERICAL = 0x08;
inline constexpr unsigned ABILITY_MATERIAL_REQUIREMENT = 0x10;
inline constexpr unsigned ABILITY_DATUM_SYSTEM = 0x20;
inline constexpr unsigned ABILITY_DATUM_DIRECTION = 0x40;
inline constexpr unsigned ABILITY_TRUE_POSITIONS = 0x80;

inline constexpr unsigned ANGLE_COUNT_BITS = 0x03;

inline constexpr unsigned STANDARD_ASME = 0x01;
inline constexpr unsigned STANDARD_GEOMETRY = 0x02;

/// The settings that apply to one kind of tolerance.
struct Abilities
{
    bool has(unsigned ability) const { return (features & ability) != 0; }

    unsigned zoneTypeCount() const
    {
        return qPopulationCount(features &
                                (ABILITY_ZONE_PLANAR | ABILITY_ZONE_CIRCULAR | ABILITY_ZONE_SPHERICAL));
    }
    unsigned angleCount() const { return angles & ANGLE_COUNT_BITS; }
    bool offersStandards() const { return (standards & (STANDARD_ASME | STANDARD_GEOMETRY)) != 0; }

    unsigned features = 0;  ///< ABILITY_ flags
    unsigned angles = 0;    ///< the number of true angles
    unsigned standards = 0; ///< STANDARD_ flags of those that are offered besides ISO
};

/// Says what one kind of tolerance can do.
class AbilityChecker
{
public:
    virtual ~AbilityChecker() = default;

    virtual Abilities getAbilities() const = 0;

    /// Whether `element` can be checked in such a zone, with a material requirement for any `modifier`
    /// but None. With no `system` yet, only the element decides. `directions` becomes the number of
    /// directions that the system fixes.
    virtual bool isZoneTypeApplicable(const StageIdentifier& stage, const GpsDatumSystem* system,
                                      ToleranceZoneType_t zone, ToleranceZoneModifier_t modifier,
                                      ToleranceStandard_t standard, const Element* element,
                                      unsigned* directions) const = 0;

    /// Whether the kind can check `element`, which may be a comparison or a dimension of what is checked.
    virtual bool isApplicableElement(const Element* element, const StageIdentifier& stage) const = 0;

    /// Replaces the contents of `tasks`; false if the stage needs nothing.
    virtual bool getTasks(const StageIdentifier& stage, const Element* element, const GpsDatumSystem* system,
                          ToleranceZoneType_t zone, ToleranceZoneModifier_t modifier,
                          ToleranceStandard_t standard, std::vector<Task_t>* tasks) const = 0;

    virtual DirectionMode_t getDirectionMode(ToleranceZoneType_t zone) const = 0;
};

} // namespace Zel::CAD::Gps
