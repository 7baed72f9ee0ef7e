// From the datum arguments to elements.

#include "mcad_datum_system_helper.h"

#include "element_resolution.h"
#include "enumerations.h"
#include "error_codes.h"
#include "object_casts.h"
#include "typed_arguments.h"

#include <boost/math/constants/constants.hpp>

namespace Zel::MCADGps {

// These strings are the names under which the arguments are stored and looked up. An argument
// stored under one spelling is not found under another, so a rename also has to reach stored
// parameters.
const char* const DatumSystemHelper::PARAM_DATUM_1 = "datum_1";
const char* const DatumSystemHelper::PARAM_DATUM_1A = "datum_1a";
const char* const DatumSystemHelper::PARAM_DATUM_2 = "datum_2";
const char* const DatumSystemHelper::PARAM_DATUM_2A = "datum_2a";
const char* const DatumSystemHelper::PARAM_DATUM_3 = "datum_3";
const char* const DatumSystemHelper::PARAM_DATUM_3A = "datum_3a";
const char* const DatumSystemHelper::PARAM_DATUM_1_NOMINAL = "datum_1_nominal";
const char* const DatumSystemHelper::PARAM_DATUM_2_NOMINAL = "datum_2_nominal";
const char* const DatumSystemHelper::PARAM_DATUM_3_NOMINAL = "datum_3_nominal";
const char* const DatumSystemHelper::PARAM_DATUM_1_INVERT_DIRECTION = "datum_1_invert_direction";
const char* const DatumSystemHelper::PARAM_DATUM_2_INVERT_DIRECTION = "datum_2_invert_direction";
const char* const DatumSystemHelper::PARAM_DATUM_3_INVERT_DIRECTION = "datum_3_invert_direction";
const char* const DatumSystemHelper::PARAM_DATUM_INCLUSION = "inclusion";
const char* const DatumSystemHelper::PARAM_COMP_MODE = "computation_mode";

namespace {

using Test_Task_t = DatumSystemHelper::Test_Task_t;

constexpr const char* NOMINAL_REJECTED =
    "nominal elements can not be used to construct datum system. use datum system (fixed) instead. "
    "hint: combination between actual and nominal elements are not longer supported";
constexpr const char* ACTUAL_REJECTED =
    "actual elements can not be used to construct datum system (fixed). use datum system instead. "
    "hint: combination between actual and nominal elements are not longer supported";

/// Null, and recorded, unless the reference names exactly one element.
CAD::Element* datumElement(const Reference& reference, ErrorContext* errors)
{
    CAD::Element* element = nullptr;
    // An invalid reference is not resolved at all. It ends in the same recorded error as a
    // reference to no element or to several.
    if (reference.isReferencedProxyObjectValid())
        element = singleElement(reference, CADElementInterface::Task_t::Construction).value_or(nullptr);
    if (!element)
        errors->setError(NO_STAGE, ERROR_GPS_INVALID_ELEMENT, {});
    return element;
}

/// A comparison without an actual side is as good as nominal.
bool countsAsNominal(CAD::Element* element)
{
    // Outside a comparison the element's own state decides. A comparison counts as nominal only if
    // its actual reference cannot be had, so one with both sides is accepted as actual.
    if (element->getNominalState() != NominalState_t::Comparison)
        return element->getNominalState() == NominalState_t::Nominal;

    const CAD::ComparisonIF* comparison = toComparisonIF(element);
    std::vector<SharedReference> actual;
    return comparison && !comparison->getComparisonReference(Side::Actual, &actual);
}

/// The two lists that a resolution fills.
struct Resolved
{
    /// Appends the element itself, or for a preparation those of `sides` that a comparison has.
    bool append(CAD::Element* element, const Reference& reference, Test_Task_t task,
                std::initializer_list<Side> sides) const
    {
        // Without a split the element and the given reference are passed on as they are, one entry
        // in each list. This holds for a comparison under Unchanged and for any other element
        // under both tasks.
        if (task == Test_Task_t::Unchanged || element->getNominalState() != NominalState_t::Comparison) {
            elements->push_back(element);
            references->push_back(reference);
            return true;
        }
        // The order of `sides` becomes the order of the results. With {Actual, Nominal} a complete
        // comparison gives two entries, the actual one first; one without an actual side gives
        // only the nominal one.
        for (const Side side : sides)
            appendSide(element, side);
        // One side is enough for success. The test covers this call alone only because both
        // callers empty `elements` beforehand.
        return !elements->empty();
    }

    /// A side gives nothing without its element, or without the project that names its references.
    void appendSide(CAD::Element* comparison, Side side) const
    {
        CAD::Element* element = comparedElement(toComparisonIF(comparison), side);
        const ProjectElementInterface* project = comparison->getProjectElementInterface();
        if (!element || !project)
            return;
        // Both lists grow together or not at all, so a side never leaves an element without its
        // reference.
        elements->push_back(element);
        // The argument's reference names the comparison, so the reference to a side has to come
        // from the project.
        references->emplace_back(side == Side::Actual ? project->getActualElementReference(comparison)
                                                      : project->getNominalElementReference(comparison));
    }

    std::vector<CAD::Element*>* elements;
    std::vector<Reference>* references;
};

} // namespace

bool DatumSystemHelper::testAndResolveReferenceActual(const Reference& reference, Test_Task_t task,
                                                      bool reject, std::vector<CAD::Element*>* elements,
                                                      std::vector<Reference>* references,
                                                      ErrorContext* errors) const
{
    // Emptied before anything can fail, so that a caller finds no entries of an earlier call after
    // a false result.
    elements->clear();
    references->clear();

    CAD::Element* element = datumElement(reference, errors);
    if (!element)
        return false;
    if (reject && countsAsNominal(element)) {
        errors->setError(NO_STAGE, ERROR_GPS_INVALID_ELEMENT, NOMINAL_REJECTED);
        return false;
    }
    return Resolved{elements, references}.append(element, reference, task, {Side::Actual, Side::Nominal});
}

bool DatumSystemHelper::testAndResolveReferenceNominal(const Reference& reference, Test_Task_t task,
                                                       bool reject, std::vector<CAD::Element*>* elements,
                                                       std::vector<Reference>* references,
                                                       ErrorContext* errors) const
{
    // `references` keeps its earlier entries, so its indexes match those of `elements` only if the
    // caller passes it in empty.
    elements->clear();

    CAD::Element* element = datumElement(reference, errors);
    if (!element)
        return false;
    // Only a purely actual element is refused. A comparison passes whatever sides it has, and
    // under Preparation it fails later if its nominal side gives nothing.
    if (reject && element->getNominalState() == NominalState_t::Actual) {
        errors->setError(NO_STAGE, ERROR_GPS_INVALID_ELEMENT, ACTUAL_REJECTED);
        return false;
    }
    return Resolved{elements, references}.append(element, reference, task, {Side::Nominal});
}

// computeDatumFromParams resolves the main element through this virtual method. Overriding it is
// all that NominalDatumSystemHelper needs to reverse which kind of element is accepted.
bool DatumSystemHelper::testAndResolveReferenceDefault(const Reference& reference, Test_Task_t task,
                                                       bool reject, std::vector<CAD::Element*>* elements,
                                                       std::vector<Reference>* references,
                                                       ErrorContext* errors) const
{
    return testAndResolveReferenceActual(reference, task, reject, elements, references, errors);
}

bool NominalDatumSystemHelper::testAndResolveReferenceDefault(const Reference& reference, Test_Task_t task,
                                                              bool reject,
                                                              std::vector<CAD::Element*>* elements,
                                                              std::vector<Reference>* references,
                                                              ErrorContext* errors) const
{
    return testAndResolveReferenceNominal(reference, task, reject, elements, references, errors);
}

bool DatumSystemHelper::computeDatumFromParams(DatumElement_t* datum, ErrorContext* errors,
                                               const CommandParameters& parameters, const char* elementKey,
                                               const char* nominalKey, const char* invertKey) const
{
    // True only if the caller names a key and the argument is present. It also switches off the
    // rejection below, since an explicit counterpart makes an element of the other kind
    // acceptable.
    const bool hasNominal = nominalKey && parameters.hasArgument(nominalKey);
    std::vector<CAD::Element*> elements;
    std::vector<Reference> references;

    if (!testAndResolveReferenceDefault(parameters.get<Reference>(NO_STAGE, elementKey),
                                        Test_Task_t::Unchanged, !hasNominal, &elements, &references,
                                        errors) ||
        elements.size() != 1)
        return false;
    // Stored now because the next resolution reuses `elements`. If that one fails, `_datum` is
    // already set, so a caller has to go by the return value and not by the content of `datum`.
    datum->_datum = elements.front();

    // The counterpart is resolved as nominal in both helpers, not through the default, and with
    // `reject` off.
    if (hasNominal &&
        (!testAndResolveReferenceNominal(parameters.get<Reference>(NO_STAGE, nominalKey),
                                         Test_Task_t::Unchanged, false, &elements, &references, errors) ||
         elements.size() != 1))
        return false;
    datum->_nominal_datum = hasNominal ? elements.front() : nullptr;

    // A null key and a missing argument both mean that the direction is not inverted.
    datum->_invert_direction = invertKey && optionalArgument<bool>(parameters, invertKey).value_or(false);
    return true;
}

CAD::GpsDatumSystem::Method DatumSystemHelper::getComputationMode(const CommandParameters& parameters)
{
    using Method = CAD::GpsDatumSystem::Method;
    try {
        const auto mode = optionalArgument<DatumSystemComputationType::Trait>(parameters, PARAM_COMP_MODE);
        // The argument's value is cast directly, so DatumSystemComputationType and Method have to
        // number their modes alike.
        return mode ? Method(mode->value()) : Method::Fitting;
    } catch (...) {
        // An argument that cannot be read is treated like a missing one; the exception goes no
        // further and nothing is recorded.
        return Method::Fitting;
    }
}

double DatumSystemHelper::getLimitAngleParallelToOrthogonal(const CommandParameters&)
{
    // A quarter of pi is 45 degrees, halfway between parallel and perpendicular: datums 30 degrees
    // apart count as parallel, those 60 degrees apart as perpendicular. The arguments have no
    // influence.
    return boost::math::double_constants::quarter_pi;
}

} // namespace Zel::MCADGps
