#include "ZelMCADToolContext.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

using Context = MCADTool::CalculationContext<CAD::GpsFlatness>;
using Purpose = StandIn::Run::Purpose;
using CalculationContext = Block;

/// Gives a reference to the run's element, which says whether that still lives.
Reference calculate(const CommandParameters& parameters, bool valid)
{
    Context context(parameters);
    Reference element(context.getElement()->getReference());
    context.setValid(valid);
    return element;
}

TEST_F(CalculationContext, ANewElementGoesToTheHostOrIsDeleted)
{
    for (const bool valid : {false, true}) {
        for (const bool alwaysValid : {false, true}) {
            const CommandParameters given;
            given.run().needsAlwaysValidObject = alwaysValid;
            const Reference element = calculate(given, valid);

            EXPECT_EQ(element.isReferencedProxyObjectValid(), valid || alwaysValid);
            EXPECT_EQ(given.run().created.get(), element.getReferencedProxyObject());
        }
    }
}

TEST_F(CalculationContext, ANewElementGetsItsNameAndStages)
{
    using Mode = CommandParameters::StageMode_t;
    const std::tuple<TraitMap, Mode, QString, StageVector> cases[] = {
        {{}, Mode::AllStages, "", stages},
        {{{"name", "N"}}, Mode::NoStages, "N", StageIdentifier::NO_STAGE_VEC},
        {{{"name", 5}, {"name_expression", ""}}, Mode(2), "\n", {}},
    };
    for (const auto& [arguments, mode, name, madeFor] : cases) {
        const CommandParameters given(arguments, {}, mode);
        Context context(given);
        const CAD::Element* element = context.getElement();
        EXPECT_EQ(element->getName(), name);
        EXPECT_EQ(element->getStageVector(), madeFor);
    }
}

TEST_F(CalculationContext, APreviewKeepsItsElementWhileTheStagesStay)
{
    MCADTool::TemporarySupport dialog;
    const auto preview = [&](CommandParameters::StageMode_t mode) {
        CommandParameters given({}, {}, mode);
        given.run().purpose = Purpose::Preview;
        given.run().temporaries = &dialog;
        return given;
    };
    const CommandParameters all = preview(CommandParameters::StageMode_t::AllStages);
    const CommandParameters none = preview(CommandParameters::StageMode_t::NoStages);

    const Reference first = calculate(all, true);
    EXPECT_TRUE(dialog.tempEntry(0)->valid);
    EXPECT_EQ(calculate(all, false).getShared(), first.getShared());
    EXPECT_FALSE(dialog.tempEntry(0)->valid || all.run().created);
    EXPECT_FALSE(dialog.tempGet<CAD::GpsDatumSystem>() || dialog.tempGet<CAD::Element>(1));

    const Reference second = calculate(none, true);
    EXPECT_FALSE(first.isReferencedProxyObjectValid());

    dialog.tempSetVisible(0, true);
    dialog.tempFlush();
    const std::unique_ptr<ZObject> released(Context(none).getElementRelease());
    EXPECT_EQ(released.get(), second.getReferencedProxyObject());
    EXPECT_FALSE(dialog.tempEntry(0)->element || dialog.tempEntry(0)->displayed);
}

TEST_F(CalculationContext, ARecalculationReportsOnceAndKeepsItsHandsOff)
{
    CAD::GpsFlatness existing(stages, "existing");
    const CommandParameters given = recalculation(&existing, {});

    EXPECT_EQ(calculate(given, false).getReferencedProxyObject(), &existing);
    EXPECT_EQ(given.run().recalculationReports, 1);
    EXPECT_FALSE(given.run().created);
    EXPECT_THAT(
        [&] { Context(given).getElementRelease(); },
        ThrowsMessage<ProgError>(HasSubstr("Zel::MCADTool::CalculationContext<class Zel::CAD::GpsFlatness>::"
                                           "getElementRelease: invalid in recalc")));
}

TEST_F(CalculationContext, ARecalculationWithoutItsElementFails)
{
    CAD::GpsRoundness otherClass(stages, "other");
    for (const char* name : {"datum_system", "datum_system_nominal", "flatness"}) {
        for (StageObject* result : std::initializer_list<StageObject*>{nullptr, &otherClass}) {
            const CommandParameters given = recalculation(result, {});
            EXPECT_FALSE(command(name).calc(&given, nullptr));
            EXPECT_THAT(entries(given), ElementsAre("- 0002"));
            EXPECT_EQ(given.run().recalculationReports, 1);
        }
    }
}

} // namespace
} // namespace Zel::Test
