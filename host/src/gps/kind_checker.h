#pragma once

#include "elements/refusal.h"
#include "metrology/callout.h"

#include <optional>

namespace Zel::StandIn {

/// The stand-in's capability object of one kind of tolerance.
class KindChecker : public CAD::Gps::AbilityChecker
{
public:
    using Zone = CAD::Gps::ToleranceZoneType_t;
    using Modifier = CAD::Gps::ToleranceZoneModifier_t;
    using Standard = CAD::Gps::ToleranceStandard_t;

    /// `check` is given where the zone depends on the element and the datums.
    KindChecker(CAD::Gps::Abilities abilities, std::vector<ElementCreator::Element_t> elements,
                std::optional<Metrology::Check> check = std::nullopt)
        : _abilities(abilities), _elements(std::move(elements)), _check(check)
    {}

    static const KindChecker& of(ElementCreator::Element_t kind);

    /// Why the kind cannot check `element`; None if it can.
    StageError objectionTo(const CAD::Element* element) const;

    /// Whether the kind has such a zone for any element.
    bool offers(Zone zone, Modifier modifier) const;

    bool isProfile() const;

    CAD::Gps::Abilities getAbilities() const override { return _abilities; }
    bool isZoneTypeApplicable(const StageIdentifier&, const CAD::GpsDatumSystem* system, Zone zone,
                              Modifier modifier, Standard, const CAD::Element* element,
                              unsigned* directions) const override;
    bool isApplicableElement(const CAD::Element* element, const StageIdentifier&) const override;
    bool getTasks(const StageIdentifier&, const CAD::Element* element, const CAD::GpsDatumSystem*, Zone,
                  Modifier modifier, Standard, std::vector<CAD::Gps::Task_t>* tasks) const override;
    CAD::Gps::DirectionMode_t getDirectionMode(Zone zone) const override;

private:
    CAD::Gps::Abilities _abilities;
    std::vector<ElementCreator::Element_t> _elements;
    std::optional<Metrology::Check> _check;
};

Metrology::Zone toZone(CAD::Gps::ToleranceZoneType_t zone);

} // namespace Zel::StandIn
