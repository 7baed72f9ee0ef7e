#pragma once

#include "zel/gps/ability_checker.h"
#include "zel/gps/argument_types.h"

namespace Zel::StandIn {
struct Check;
}

namespace Zel::CAD {
namespace Gps {

/// Why a stage could not be evaluated.
enum class ToleranceError_t {
    None = 0,
    InvalidElement = 1,
    ComputationFailed = 2,
    InvalidCombination = 3,
    NoSizeDefinition = 4,
    SizeOutOfTolerance = 5,
    InvalidDatumSystem = 6,
    UserAbort = 7,
    InvalidStage = 8,
    OutOfMemory = 9,
    InnerElementPosition = 10,
    SelectionNotRestored = 11,
    InsufficientData = 12,
    FittingUndefined = 13,
    NotEnclosing = 14,
    NoNormal = 15,
    DatumsWithoutNominal = 16,
    NominalMissing = 17,
    ActualMissing = 18,
    NominalUncomputed = 19,
    ActualUncomputed = 20,
    NormalsNotOpposite = 21,
    SectionPlanesDiffer = 22,
    InvalidCadTolerances = 23,
    NoMeasuringPrinciple = 24,
    NotOnMesh = 25,
};

using ToleranceErrors = std::vector<std::pair<StageIdentifier, ToleranceError_t>>;

} // namespace Gps

/// One check: its settings, and its value in each stage. Lengths are millimetres, angles radians.
class GpsBaseTolerance : public Element, public ComparisonIF
{
public:
    ~GpsBaseTolerance() override;

    /// The limits of size for a material requirement.
    void setNominalDimension(double lowerLimit, double upperLimit, bool inner);
    void setNominalDimensionInvalid();

    void setToleranceZoneType(Gps::ToleranceZoneType_t zone);
    void setToleranceZoneModifier(Gps::ToleranceZoneModifier_t modifier);

    /// Each returns whether it took the value. Indices count from 0. A true position other than 0 needs a
    /// datum system that has the plane to measure it from; one along the zone does not move it.
    bool setDatumSystem(const Gps::Traits::DatumSystem& system, unsigned directionIndex);
    bool setStandard(Gps::ToleranceStandard_t standard);
    bool setTedAngle(unsigned index, double angle);
    bool setTedDistance(unsigned index, double distance);

    Gps::ToleranceZoneType_t toleranceZoneType() const;
    unsigned dsDirNum() const;
    double tedAngle(unsigned index) const;
    double tedDistance(unsigned index) const;

    /// Both evaluate `stages` with the settings so far, append those that fail to `errors`, and return
    /// whether none did.
    virtual bool setFitElement(const StageVector& stages, const GpsFitInterface2* fit,
                               Gps::ToleranceErrors* errors, int progressBegin, int progressEnd);
    virtual bool setComparisonElement(const StageVector& stages, const ComparisonIF* comparison,
                                      Gps::ToleranceErrors* errors, int progressBegin, int progressEnd);

    /// The check's own deviations: a flatness and a surface profile have one mesh in each evaluated stage,
    /// the other kinds none. False for a stage that was not evaluated, and for any other category or task,
    /// which the stand-in does not model.
    bool getGeoMeshes(const StageIdentifier& stage, NominalCategoryType_t nominal, TaskCategoryType_t task,
                      std::vector<const GeoMesh::Mesh*>* meshes) const override;

    void reset() override;
    void invalidateStage(const StageIdentifier& stage) override;

    const StandIn::Check& check() const { return *_check; }

protected:
    GpsBaseTolerance(ElementCreator::Element_t type, const StageVector& stages, const QString& name);

    /// The host owns it.
    static const Gps::AbilityChecker* abilityCheckerOf(ElementCreator::Element_t type);

private:
    bool evaluateStages(const StageVector& stages, const Element* element, Gps::ToleranceErrors* errors);

    std::unique_ptr<StandIn::Check> _check;
};

} // namespace Zel::CAD
