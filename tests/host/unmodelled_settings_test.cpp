/*
 * Asks for meshes, elements and selections with settings on both sides of what is supported. A
 * supported setting must give the expected object, and the others must give a clear refusal:
 * false, a null pointer or an emptied list. Each test shows the supported case first, so a later
 * refusal can be put down to the setting alone.
 */
#include "support/block.h"
#include "zel/widgets/element_handlers.h"

namespace Zel::Test {
namespace {

using Task = CADElementInterface::Task_t;
using UnmodelledSettings = Block;

const Task MODELLED_TASKS[] = {Task::Inspection, Task::Construction, Task::Recomputation};
// Cast from a number to get a task outside the list above.
const auto UNKNOWN_TASK = Task(2);

TEST_F(UnmodelledSettings, AFlatnessGivesOnlyItsOwnDeviationsAsAMesh)
{
    using Nominal = CAD::NominalCategoryType_t;
    using Purpose = CAD::TaskCategoryType_t;
    const CAD::Element& flatness = *execute("flatness", {{"gdat_element", "Top"}}).element;
    // Gives -1 when the call itself refuses, which keeps a refusal apart from a success that
    // delivers no mesh.
    const auto meshCount = [&](Nominal nominal, Purpose purpose) {
        std::vector<const GeoMesh::Mesh*> meshes;
        return flatness.getGeoMeshes(FIRST, nominal, purpose, &meshes) ? int(meshes.size()) : -1;
    };

    EXPECT_EQ(meshCount(Nominal::Own, Purpose::Deviations), 1);
    EXPECT_EQ(meshCount(Nominal::Nominal, Purpose::Deviations), -1);
    EXPECT_EQ(meshCount(Nominal::Own, Purpose(0)), -1);
}

TEST_F(UnmodelledSettings, AReferenceGivesItsElementOnlyForATaskThatIsModelled)
{
    const Reference bore(element("Bore").getReference());
    std::vector<CAD::Element*> found;
    for (const Task task : MODELLED_TASKS) {
        EXPECT_EQ(project.getCADElementForElement(bore, task), &element("Bore"));
        EXPECT_TRUE(project.getCADElementsFromReference(bore, task, &found));
        // The list is not cleared between rounds, so finding exactly one element each time shows
        // that the call replaces the contents and does not append.
        EXPECT_THAT(found, ElementsAre(&element("Bore")));
    }

    EXPECT_EQ(project.getCADElementForElement(bore, UNKNOWN_TASK), nullptr);
    EXPECT_FALSE(project.getCADElementsFromReference(bore, UNKNOWN_TASK, &found));
    // The list still held Bore from the last round, so a refusal must empty it too.
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(UnmodelledSettings, ASelectionGivesItsElementOnlyForATaskThatIsModelled)
{
    MCADWidget::ElemTypeSupplier cylinders({ElementCreator::SELECTION_CYLINDER});
    Zel_SelPoint3d selector(nullptr);
    // The supplier and the selector are declared first, so they outlive the handler that is given
    // their addresses.
    MCADWidget::AbstractWidgetHandler handler(nullptr, &selector, &cylinders, false);
    // The list is reset before the selection, so that Bore is there to be found by its reference.
    handler.resetList(MCADWidget::ResetPolicy_t::KeepSelection);
    handler.selectDataIndexByReference(Reference(element("Bore").getReference()));

    for (const Task task : MODELLED_TASKS)
        EXPECT_EQ(handler.getSelectedIndexCADElement(task), &element("Bore"));
    // Bore is still selected, as the loop has just shown, so the null comes from the task.
    EXPECT_EQ(handler.getSelectedIndexCADElement(UNKNOWN_TASK), nullptr);
}

} // namespace
} // namespace Zel::Test
