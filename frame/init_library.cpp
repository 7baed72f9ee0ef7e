/*
 * Sets the library up in the host: InitLibrary runs the registrations of the other modules in a
 * fixed order, and createCommands makes one object of each command class. A static flag makes
 * calls after a completed one return at once.
 */
#include "init_library.h"

#include "configuration.h"
#include "element_properties.h"
#include "enumerations.h"
#include "error_codes.h"
#include "mcad_datum_system_create.h"
#include "mcad_gdat_tolerance.h"
#include "mcad_gdat_tolerance_change_rate.h"

namespace Zel::MCADGps {
namespace {

/// Each command hands itself to the host's command container.
void createCommands()
{
    new DatumSystem::CreateDatumSystemActual;
    new DatumSystem::CreateDatumSystemNominal;
    new Tolerance::CreateFlatnessTolerance;
    new Tolerance::CreateRoundnessTolerance;
    new Tolerance::CreateCylindricityTolerance;
    new Tolerance::CreateStraightnessTolerance;
    new Tolerance::CreateParallelismTolerance;
    new Tolerance::CreatePerpendicularityTolerance;
    new Tolerance::CreateAngularityTolerance;
    new Tolerance::CreatePositionTolerance;
    new Tolerance::CreateConcentricityTolerance;
    new Tolerance::CreateSurfaceProfileTolerance;
    new Tolerance::CreateLineProfileTolerance;
    new Tolerance::CreateSymmetryTolerance;
    new Tolerance::CreateChangeRate;
}

} // namespace

void InitLibrary(GApp::AppStatusManager*, CfgNode* config)
{
    static bool completed = false;
    if (completed)
        return;

    // Comes before the other steps because element names and error texts are translated while they
    // are registered; without the catalogue they would stay in English.
    installTranslator("ZelMCADGps");
    initConfig(config);
    createElementProperties();
    registerComputationMode();
    createCommands();
    registerToleranceEnumerations();
    registerErrorCodes();
    // Set last, so that if a step throws, the next call runs all of them again.
    completed = true;
}

} // namespace Zel::MCADGps
