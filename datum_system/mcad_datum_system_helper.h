#pragma once

#include "export.h"
#include "zel/commands/error_context.h"
#include "zel/gps/datum_system.h"

namespace Zel::MCADGps {

/// Reads, prepares and computes a datum system of actual elements and comparisons. It has no state.
class MCADGPS_EXPORT DatumSystemHelper
{
public:
    /// One element of a datum. The project owns both elements.
    struct DatumElement_t
    {
        CAD::Element* _datum = nullptr;
        CAD::Element* _nominal_datum = nullptr; ///< the explicit nominal counterpart, if there is one
        bool _invert_direction = false;
    };

    /// One element, or two that are combined into one datum.
    using Datum = std::vector<DatumElement_t>;

    enum class Test_Task_t {
        Unchanged = 1,   ///< a comparison stays one element
        Preparation = 2, ///< a comparison is split into its sides
    };

    static const char* const PARAM_DATUM_1;
    static const char* const PARAM_DATUM_1A;
    static const char* const PARAM_DATUM_2;
    static const char* const PARAM_DATUM_2A;
    static const char* const PARAM_DATUM_3;
    static const char* const PARAM_DATUM_3A;
    static const char* const PARAM_DATUM_1_NOMINAL;
    static const char* const PARAM_DATUM_2_NOMINAL;
    static const char* const PARAM_DATUM_3_NOMINAL;
    static const char* const PARAM_DATUM_1_INVERT_DIRECTION;
    static const char* const PARAM_DATUM_2_INVERT_DIRECTION;
    static const char* const PARAM_DATUM_3_INVERT_DIRECTION;
    static const char* const PARAM_DATUM_INCLUSION;
    static const char* const PARAM_COMP_MODE;

    virtual ~DatumSystemHelper() = default;

    /// \name Resolving a datum's reference
    /// Each gives the usable elements, and in `references` a reference to each; false if there is none.
    /// A reference to no element is recorded, and with `reject` so is an element of the other kind.
    ///@{
    /// Empties both lists first. A split comparison gives its actual side, then its nominal side.
    virtual bool testAndResolveReferenceActual(const Reference& reference, Test_Task_t task, bool reject,
                                               std::vector<CAD::Element*>* elements,
                                               std::vector<Reference>* references,
                                               MCADTool::ErrorContext* errors) const;

    /// Empties `elements` first, and appends to `references`. A split comparison gives its nominal side.
    virtual bool testAndResolveReferenceNominal(const Reference& reference, Test_Task_t task, bool reject,
                                                std::vector<CAD::Element*>* elements,
                                                std::vector<Reference>* references,
                                                MCADTool::ErrorContext* errors) const;

    /// The one of the two that holds for this helper's datums.
    virtual bool testAndResolveReferenceDefault(const Reference& reference, Test_Task_t task, bool reject,
                                                std::vector<CAD::Element*>* elements,
                                                std::vector<Reference>* references,
                                                MCADTool::ErrorContext* errors) const;
    ///@}

    /// Reads one element of a datum; `nominalKey` and `invertKey` may be null. An element of the other
    /// kind is accepted only with a nominal counterpart. Argument errors are thrown.
    bool computeDatumFromParams(DatumElement_t* datum, MCADTool::ErrorContext* errors,
                                const GApp::CommandParameters& parameters, const char* elementKey,
                                const char* nominalKey, const char* invertKey) const;

    /// Fitting, unless the arguments hold a valid other mode.
    static CAD::GpsDatumSystem::FittingElementDataMethod_t
    getComputationMode(const GApp::CommandParameters& parameters);

    /// Within this angle, in radians, two datums count as parallel rather than perpendicular.
    static double getLimitAngleParallelToOrthogonal(const GApp::CommandParameters& parameters);

    /// Has every datum element of the run compute the data that it lacks. Failures are recorded in the
    /// run's error context, and the result is always true.
    bool prepareElementsFromPrecalc(const GApp::CommandParameters* parameters) const;

    /// Has one selection element compute its datum data, in the stages in which that is missing.
    /// `onlyPrimary` says that it is the system's only datum. Any other element is left alone.
    static void prepareElementForDatumSystemCalculation(const StageVector& stages, const Reference& reference,
                                                        bool onlyPrimary, MCADTool::ErrorContext* errors);

    /// Computes `system` from the run's arguments and records what fails. False only without a command
    /// interface or when a datum cannot be resolved: failed stages and argument errors give true.
    bool generalCalc(CAD::GpsDatumSystem* system, const GApp::CommandParameters& parameters) const;

    /// Sets up to three datums into `system` and appends the stages that fail to `errors`. False when a
    /// datum cannot be set; one without an element, or with a null one, fails in every stage as
    /// InvalidDatum. A redundant datum also ends the work, but with true.
    static bool computeDSFromElements(const StageVector& stages, CAD::GpsDatumSystem* system,
                                      const std::vector<Datum>& datums, bool inclusion,
                                      CAD::GpsDatumSystem::FittingElementDataMethod_t mode, double limitAngle,
                                      CAD::DatumSystemErrors* errors);
};

/// The same for a datum system of nominal elements.
class MCADGPS_EXPORT NominalDatumSystemHelper : public DatumSystemHelper
{
public:
    bool testAndResolveReferenceDefault(const Reference& reference, Test_Task_t task, bool reject,
                                        std::vector<CAD::Element*>* elements,
                                        std::vector<Reference>* references,
                                        MCADTool::ErrorContext* errors) const override;
};

} // namespace Zel::MCADGps
