/*
 * Checks when a material requirement may be used, at two levels. The kind checkers are asked
 * directly whether a zone type goes with a modifier for a given element, without running a
 * command. A position that has been executed with a requirement is then given sizes by hand, to
 * see which of them its fit element accepts.
 */
#include "gps/kind_checker.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

using namespace ElementCreator;
using Modifier = CAD::Gps::ToleranceZoneModifier_t;
using Zone = CAD::Gps::ToleranceZoneType_t;

// Adds two elements without a size, a line and a point, as counterparts to the bores, pins, slots
// and balls of the block.
struct MaterialRequirement : Block
{
    MaterialRequirement()
    {
        add("Edge", Shape::Line, {{0, 0, 20}, {50, 0, 20}, {100, 0, 20}}, {1, 0, 0});
        add("Mark", Shape::Point, {{50, 30, 20}});
    }
};

TEST_F(MaterialRequirement, IsOfferedOnlyByAKindThatTakesOneForAnElementWithASize)
{
    // Both conditions are needed. Flatness, roundness and cylindricity refuse even where the
    // element has a size, as Bore does, while straightness accepts Bore and refuses Edge, which
    // has none.
    const std::tuple<Element_t, const char*, Zone, bool> cases[] = {
        {GDAT_FLATNESS, "A", Zone::Planar, false},
        {GDAT_ROUNDNESS, "Rim", Zone::Circular, false},
        {GDAT_CYLINDRICITY, "Bore", Zone::Circular, false},
        {GDAT_STRAIGHTNESS, "Bore", Zone::Circular, true},
        {GDAT_STRAIGHTNESS, "Edge", Zone::Circular, false},
        {GDAT_PARALLELISM, "Pin", Zone::Circular, true},
        {GDAT_PERPENDICULARITY, "Slot", Zone::Planar, true},
        {GDAT_PERPENDICULARITY, "Top", Zone::Planar, false},
        {GDAT_ANGULARITY, "Edge", Zone::Circular, false},
        {GDAT_POSITION, "Ball", Zone::Spherical, true},
        {GDAT_POSITION, "Mark", Zone::Spherical, false},
        {GDAT_CONCENTRICITY, "Rim", Zone::Circular, true},
        {GDAT_SYMMETRY, "Slot", Zone::Planar, true},
    };
    for (const auto& [kind, name, zone, offered] : cases) {
        const KindChecker& checker = KindChecker::of(kind);
        // The structured bindings are copied into captures of their own, since C++17 does not let
        // a lambda capture them directly.
        const auto applies = [&, zone = zone, name = name](Modifier modifier) {
            unsigned directions = 0;
            return checker.isZoneTypeApplicable(StageIdentifier::NO_STAGE, nullptr, zone, modifier,
                                                CAD::Gps::ToleranceStandard_t::Any, &element(name),
                                                &directions);
        };
        // Without a modifier each row must apply. A refusal below then comes from the modifier and
        // not from an unsuitable zone type or element.
        EXPECT_TRUE(applies(Modifier::None)) << name;
        for (const Modifier modifier : {Modifier::Mmr, Modifier::MmrRpr, Modifier::Lmr, Modifier::LmrRpr})
            EXPECT_EQ(applies(modifier), offered) << name << ' ' << int(modifier);
    }
}

TEST_F(MaterialRequirement, NeedsASizeOfTheElementsOwnSense)
{
    const Step& step =
        execute("position",
                with(borePosition, {{"material_requirement", "mmr"}, {"dimension_element", "Bore size"}}));
    auto& position = dynamic_cast<CAD::GpsBaseTolerance&>(*step.element);
    const auto* bore = dynamic_cast<const CAD::GpsFitInterface2*>(&element("Bore"));
    // A size of the wrong sense is reported like no size at all, once for each stage.
    const CAD::Gps::ToleranceErrors unsized = {{FIRST, StageError::NoSizeDefinition},
                                               {SECOND, StageError::NoSizeDefinition}};
    // Bore is an inner feature, so the size counts when inner is true. The outer size comes second
    // and must be refused although the same position has just accepted the bore.
    for (const bool inner : {true, false}) {
        position.setNominalDimension(10, 10.1, inner);
        CAD::Gps::ToleranceErrors errors;
        EXPECT_EQ(position.setFitElement(stages, bore, &errors, 0, 0), inner);
        EXPECT_EQ(errors, inner ? CAD::Gps::ToleranceErrors() : unsized);
    }
}

} // namespace
} // namespace Zel::Test
