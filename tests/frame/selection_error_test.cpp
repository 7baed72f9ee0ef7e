#include "mcad_gdat_tolerance_selection_error.h"
#include "support/block.h"
#include "support/catalogue.h"

namespace Zel::Test {
namespace {

Texts recorded(int error, int type)
{
    const CommandParameters parameters;
    MCADTool::ErrorContext errors(parameters);
    MCADGps::setErrorFromErrorCode(SECOND, &errors, CAD::SelElementError_t(error),
                                   ElementCreator::Element_t(type));
    return entries(parameters);
}

TEST(SelectionError, BecomesOneEntryOfItsStage)
{
    const std::tuple<int, int, const char*> cases[] = {
        {1, 220, "2 0013"},
        {5, 221, "2 0005 The stored data does not result in a cylinder."},
        {5, 227, "2 0005 The stored data does not result in a polynom surface."},
        {5, 231, "2 0005 The stored data do not result in two parallel planes."},
        {6, 220, "2 0002 The data is not sufficient to compute the tolerance."},
        {8, 220, "2 GApp-0002"},
        {9, 222, "2 0007 The selection does not enclose the cylinder axis."},
        {9, 226, "2 0007 The selection does not enclose the center of the circle."},
        {10, 220, "2 0009"},
        {12, 220, "2 0016"},
    };
    for (const auto& [error, type, entry] : cases)
        EXPECT_THAT(recorded(error, type), ElementsAre(entry));
    EXPECT_THAT(recorded(13, 220), IsEmpty());
}

TEST(SelectionError, TranslatesEachTextWithItsOwnId)
{
    const IdCatalogue catalogue;
    const std::tuple<int, int, const char*> cases[] = {
        {5, 220, "0005 MCADGps_err id=24365"}, {5, 221, "0005 MCADGps_err id=24362"},
        {5, 222, "0005 MCADGps_err id=24361"}, {5, 223, "0005 MCADGps_err id=24366"},
        {5, 224, "0005 MCADGps_err id=24367"}, {5, 225, "0005 MCADGps_err id=24364"},
        {5, 226, "0005 MCADGps_err id=24360"}, {5, 227, "0005 MCADGps_err id=24363"},
        {5, 231, "0005 MCADGps_err id=33249"}, {6, 225, "0002 MCADGps_err id=24368"},
        {9, 221, "0007 MCADGps_err id=24369"}, {9, 222, "0007 MCADGps_err id=24369"},
        {9, 226, "0007 MCADGps_err id=24370"},
    };
    for (const auto& [error, type, entry] : cases)
        EXPECT_THAT(recorded(error, type), ElementsAre(std::string("2 ") + entry)) << error << ' ' << type;
}

TEST(SelectionError, OneThatCannotOccurIsAProgrammingError)
{
    const std::tuple<int, int, const char*> cases[] = {
        {0, 220, "trying to get error from no error"},
        {2, 220, "unexpected error-code for recomputing data"},
        {11, 220, "unexpected error-code for recomputing data"},
        {3, 220, "selection element doesn't provides the choosen information"},
        {5, 229, "holes provides no gd&t information"},
        {5, 230, "missing error text for selection element"},
        {9, 220, "unexpected error for given element type"},
    };
    for (const auto& row : cases)
        EXPECT_THAT(
            [&] { recorded(std::get<0>(row), std::get<1>(row)); },
            ThrowsMessage<ProgError>(testing::MatchesRegex(
                std::string("frame/mcad_gdat_tolerance.*:[0-9]+: Zel::MCADGps::setErrorFromErrorCode: ") +
                std::get<2>(row))));
}

} // namespace
} // namespace Zel::Test
