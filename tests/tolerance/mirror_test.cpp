/*
 * Checks how the position command adapts its stored true positions when a step is transformed.
 * Each call builds fresh arguments, lets the command change them in place and returns its result
 * with positions 2 and 3, so success and effect are compared together.
 */
#include "support/block.h"

namespace Zel::Test {
namespace {

// Holds the datum system, element and mirror that the calls share.
struct Mirroring : Block
{
    /// The result, and what has become of true positions 2 and 3.
    std::tuple<bool, QVariant, QVariant>
    transform(const TraitMap& changes, const TransformationObject& transformation,
              TransformationPurpose_t purpose = TransformationPurpose_t::Mirror)
    {
        // The changes are laid over the defaults last, so a case can replace the datum system too.
        TraitMap arguments =
            parameters(with(with(borePosition, {{"datum_system", "A|Bore|Pin"}}), changes)).getArguments();
        const bool result =
            command("position").transformParameter(transformation, {}, purpose, checked, &arguments);
        // Position 1 is not given and must not be added by the command.
        EXPECT_EQ(arguments.count("true_position_1"), 0U);
        return {result, arguments["true_position_2"], arguments["true_position_3"]};
    }

    const Step& datums = execute(
        "datum_system", {{"inclusion", false}, {"datum_1", "A"}, {"datum_2", "Bore"}, {"datum_3", "Pin"}});
    Reference checked = reference("Ball").value<Reference>();
    const TransformationObject mirror = {{SECOND, Transformation(Plane3d({0, 1, 0}, {}))}};
};

TEST_F(Mirroring, NegatesOnlyThePositionAlongACrossProduct)
{
    // The third direction is a cross product, which a mirror turns round: -30 becomes 30, while
    // -20 stays.
    EXPECT_EQ(transform({}, mirror), std::tuple(true, -20, 30));
    // A text cannot be negated; it is kept, and the call still succeeds.
    EXPECT_EQ(transform({{"true_position_3", "far"}}, mirror), std::tuple(true, -20, "far"));

    for (const Trait& system : {Trait("A|B|C"), Trait("Collinear"), Trait(5), Trait()})
        EXPECT_EQ(transform({{"datum_system", system}}, mirror), std::tuple(true, -20, -30));
    EXPECT_EQ(transform({}, mirror, TransformationPurpose_t::Move), std::tuple(true, -20, -30));
}

TEST_F(Mirroring, FailsWithNothingChangedIfThereIsNoMirror)
{
    EXPECT_EQ(transform({}, {}), std::tuple(false, -20, -30));
    EXPECT_EQ(transform({}, {{FIRST, Transformation()}}), std::tuple(false, -20, -30));
    // Without an element the mirror cannot be applied either.
    checked = {};
    EXPECT_EQ(transform({}, mirror), std::tuple(false, -20, -30));
}

} // namespace
} // namespace Zel::Test
