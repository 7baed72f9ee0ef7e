#include "mcad_datum_system_helper.h"
#include "support/block.h"

#include <QThread>

namespace Zel::Test {
namespace {

using MCADGps::DatumSystemHelper;
using Status = CAD::GpsFitInterface2::ProvidesData_t;

struct DatumPreparation : Block
{
    /// What the spy was asked, and what was recorded.
    std::pair<Texts, Texts> prepare(const TraitMap& arguments)
    {
        const CommandParameters given = parameters(arguments);
        EXPECT_TRUE(command("datum_system").preCalc(&given));
        return {std::exchange(spy.log, {}), entries(given)};
    }

    SpyElement& spy = static_cast<SpyElement&>(project.add(std::make_unique<SpyElement>("Spy")));
};

TEST_F(DatumPreparation, RecomputesWhatIsMissingInTheBackground)
{
    spy.status[SECOND] = Status::AfterRecomputing;
    const std::pair<TraitMap, Texts> cases[] = {
        {{{"datum_1", "Spy"}}, {"compute 7 in 2"}},
        {{{"datum_1", "Spy"}, {"datum_1a", "Bore"}}, {"compute 5 in 2"}},
        {{{"datum_1", "Spy"}, {"datum_2", "A"}}, {"compute 5 in 2"}},
        {{{"datum_1", "A"}, {"datum_3a", "Spy"}}, {"compute 5 in 2"}},
        {{{"datum_1", "A"}, {"datum_1_nominal", "Spy"}}, {"compute 7 in 2"}},
        {{{"datum_1", "A"}, {"datum_1_nominal", "Spy"}, {"datum_2", "B"}}, {"compute 5 in 2"}},
        {{{"datum_1", "Spy"}, {"computation_mode", "pure-geometry"}}, {}},
        {{{"datum_1", "Spy"}, {"computation_mode", "no such mode"}}, {"compute 7 in 2"}},
    };
    for (const auto& [arguments, log] : cases)
        EXPECT_EQ(prepare(arguments), std::pair(log, Texts()));
    EXPECT_NE(spy.computingThread, QThread::currentThreadId());
}

TEST_F(DatumPreparation, RestoresTheSelectionInARecordOfItsOwn)
{
    spy.status = {{FIRST, Status::AfterRestoring}, {SECOND, Status::NotNeeded}};
    EXPECT_THAT(prepare({{"datum_1", "Spy"}}).first,
                ElementsAre("begin Point selection", "restore 1", "end", "compute 7 in 1", "compute 7 in 2"));

    spy.canRestore = false;
    spy.failure = CAD::SelElementError_t::NoElement;
    const auto [log, recorded] = prepare({{"datum_1", "Spy"}});
    EXPECT_THAT(log, ElementsAre("begin Point selection", "restore 1", "end", "compute 7 in 2"));
    EXPECT_THAT(recorded, ElementsAre("1 0002 Cannot restore the selection for the fitting element.",
                                      "2 0005 The stored data does not result in a cylinder."));
}

TEST_F(DatumPreparation, RecordsBadReferencesEvenForPureGeometry)
{
    const TraitMap arguments = {
        {"computation_mode", "pure-geometry"}, {"datum_1", Trait::fromValue(Reference())}, {"datum_2", 5}};
    EXPECT_THAT(prepare(arguments).second,
                ElementsAre("- 0002", HasSubstr("- argument command argument 'datum_2' of type")));

    project.everyReferenceGives = {{&element("A"), &element("B")}};
    EXPECT_THAT(prepare({{"datum_1", "A"}}).second, ElementsAre("- 0002"));
}

TEST_F(DatumPreparation, SplitsAComparisonIntoItsSides)
{
    const auto resolved = [&](const DatumSystemHelper& helper, const char* name) {
        std::vector<CAD::Element*> elements;
        std::vector<Reference> references;
        helper.testAndResolveReferenceDefault(reference(name).value<Reference>(),
                                              DatumSystemHelper::Test_Task_t::Preparation, false, &elements,
                                              &references, nullptr);
        Texts names;
        for (const Reference& found : references)
            names.push_back(found.getReferencedProxyObject()->getName().toStdString());
        EXPECT_EQ(elements.size(), names.size());
        return names;
    };
    EXPECT_THAT(resolved(DatumSystemHelper(), "A compared"), ElementsAre("A", "A nominal"));
    EXPECT_THAT(resolved(MCADGps::NominalDatumSystemHelper(), "A compared"), ElementsAre("A nominal"));
    EXPECT_THAT(resolved(DatumSystemHelper(), "Plane X"), IsEmpty());
}

TEST_F(DatumPreparation, AComparisonOutsideTheProjectGivesNoSide)
{
    struct Unlinked : CAD::ComparisonElement
    {
        using ComparisonElement::ComparisonElement;
        const ProjectElementInterface* getProjectElementInterface() const override { return nullptr; }
    };
    project.add(std::make_unique<Unlinked>(stages, "Unlinked", &element("A nominal"), &spy));
    spy.status[SECOND] = Status::AfterRecomputing;

    EXPECT_EQ(prepare({{"datum_1", "Unlinked"}}), std::pair(Texts(), Texts()));
    EXPECT_EQ(prepare({{"datum_1", "Unlinked"}, {"datum_2", "Spy"}}),
              std::pair(Texts{"compute 5 in 2"}, Texts()));
}

TEST_F(DatumPreparation, AFittingElementIsFittedOnceAndOnlyWhenAskedFor)
{
    const auto& top = dynamic_cast<const CAD::SelectionElement&>(element("Top"));
    EXPECT_EQ(top.gpsProvidesDatumPlane(SECOND), Status::AfterRecomputing);

    prepare({{"datum_1", "Top"}});
    EXPECT_EQ(top.gpsProvidesDatumPlane(SECOND), Status::Available);
    EXPECT_EQ(top.gpsProvidesShellData(SECOND), Status::Available);
}

} // namespace
} // namespace Zel::Test
