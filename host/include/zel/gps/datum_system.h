#pragma once

#include "zel/cad/comparison.h"
#include "zel/gps/fit_interface.h"

#include <memory>

namespace Zel::StandIn {
struct DatumRequest;
struct DatumFrames;
} // namespace Zel::StandIn

namespace Zel::CAD {

enum class DatumSystemError_t {
    None = 0,
    InvalidDatum = 2,
    InvalidSelection = 3,
    InvalidStage = 4,
    UncomputedElements = 5,
    NoNormal = 6,
    WrongOrientation = 7,
    RedundantDatum = 8,
    CombinedInGeometryMode = 9,
};

using DatumSystemErrors = std::vector<std::pair<StageIdentifier, DatumSystemError_t>>;

/// A frame of up to three datums in each stage, and beside it the nominal frame if every datum has one.
class GpsDatumSystem : public Element
{
public:
    enum class FittingElementDataMethod_t { Fitting = 0, PureGeometry = 1 };

    /// The free motions: bits 0 to 2 the turns about the frame's directions, 3 to 5 the shifts along them.
    enum class DegreesOfFreedom_t : unsigned { None = 0, AllRotations = 7 };

    struct GenericDS
    {
        /// What the first direction comes from.
        enum Kind { Plane = 1, Axis = 2, Undefined = 6 };

        Kind kind = Undefined;
        BaVec3d origin;
        std::vector<BaVec3d> directions; ///< unit normals of the datum planes
    };

    ~GpsDatumSystem() override;

    /// \name Setting the datums, in order
    /// The first datum starts anew. A datum that stops no motion in any stage is not taken, and the number of
    /// datums stays. Stages that fail are appended to `errors` and have no frame from then on; the result is
    /// false if none is left. `state` says which side the source is: Actual stands alone, while Nominal
    /// is followed by a second call with Comparison for its actual side. An actual side whose sense (a
    /// plane's normal, an axis's direction; a centre has none) lies more than 75° from that of its nominal
    /// side of the same kind fails as InvalidDatum, since so far across it noise decides which sense is
    /// nearer; an axis that was given no sense takes that of its nominal side first. Within
    /// `limitAngle` (radians) a later datum counts as parallel to an earlier one, else as perpendicular.
    ///@{
    using Method = FittingElementDataMethod_t;

    bool set1stDatum(const StageVector& stages, const GpsFitInterface2* fit, bool invert, Method mode,
                     double limitAngle, NominalState_t state, DatumSystemErrors* errors, int progressBegin,
                     int progressEnd);
    bool set2ndDatum(const StageVector& stages, const GpsFitInterface2* fit, bool inclusion, bool invert,
                     Method mode, NominalState_t state, DatumSystemErrors* errors, int progressBegin,
                     int progressEnd);
    bool set3rdDatum(const StageVector& stages, const GpsFitInterface2* fit, bool invert, Method mode,
                     NominalState_t state, DatumSystemErrors* errors, int progressBegin, int progressEnd);

    bool set1stDatumFromElement(const StageVector& stages, const Element* element, bool invert,
                                double limitAngle, NominalState_t state, DatumSystemErrors* errors);
    bool set2ndDatumFromElement(const StageVector& stages, const Element* element, bool inclusion,
                                bool invert, NominalState_t state, DatumSystemErrors* errors);
    bool set3rdDatumFromElement(const StageVector& stages, const Element* element, bool invert,
                                NominalState_t state, DatumSystemErrors* errors);

    bool set1stDatumFromComparison(const StageVector& stages, const ComparisonIF* comparison, bool invert,
                                   Method mode, double limitAngle, DatumSystemErrors* errors);
    bool set2ndDatumFromComparison(const StageVector& stages, const ComparisonIF* comparison, bool inclusion,
                                   bool invert, Method mode, DatumSystemErrors* errors);
    bool set3rdDatumFromComparison(const StageVector& stages, const ComparisonIF* comparison, bool invert,
                                   Method mode, DatumSystemErrors* errors);

    bool set1stDatumFrom2Elements(const StageVector& stages, const Element* nominal, const Element* element,
                                  bool invert, Method mode, double limitAngle, DatumSystemErrors* errors);
    bool set2ndDatumFrom2Elements(const StageVector& stages, const Element* nominal, const Element* element,
                                  bool inclusion, bool invert, Method mode, DatumSystemErrors* errors);
    bool set3rdDatumFrom2Elements(const StageVector& stages, const Element* nominal, const Element* element,
                                  bool invert, Method mode, DatumSystemErrors* errors);
    ///@}

    /// False if none of `stages` has a frame.
    bool getNumberOfDatums(const StageVector& stages, unsigned* count) const;

    /// False if the stage's nominal and actual frame are of different structure.
    bool equalNominalActualDSCase(const StageIdentifier& stage) const;

    /// False if the stage has no such frame.
    bool getGenericDS(const StageIdentifier& stage, GenericDS* description) const;
    bool getNominalGenericDS(const StageIdentifier& stage, GenericDS* description) const;

    /// \name The structure of the frame
    /// Each is false, or empty, if no stage has a frame.
    ///@{
    /// The directions that the datums fix; a circular zone can run along each.
    virtual bool getNumberOfDirections(unsigned* count) const;
    bool getNumberOfLines(unsigned* count) const { return getNumberOfDirections(count); }

    /// The planes that true positions are measured from.
    virtual bool getNumberOfPlanes(unsigned* count) const;
    virtual bool getDoF(DegreesOfFreedom_t* freedom) const;
    QString getDoFText() const;
    ///@}

    /// Whether, in any stage, only the offset of `second` from `first` would stop a rotation.
    static bool askInclFor2ndDatum(const StageVector& stages, const GpsFitInterface2* first,
                                   const GpsFitInterface2* second);
    static bool askInclFor2ndDatum(const StageVector& stages, const Element* first,
                                   const GpsFitInterface2* second);
    static bool askInclFor2ndDatum(const StageVector& stages, const Element* first, const Element* second);

    /// The drawing's answer to that question: whether the nominal datums have no offset.
    static bool getInclFor2ndDatum(const StageVector& stages, const Element* first,
                                   const ComparisonIF* second);

    void reset() override;
    void invalidateStage(const StageIdentifier& stage) override;

    /// A temporary system is in no project, and belongs to its GpsDatumSystemWatcher.
    bool isTemporary() const { return _temporary; }

    const StandIn::DatumFrames& frames() const { return *_frames; }

protected:
    GpsDatumSystem(ElementCreator::Element_t type, const StageVector& stages, const QString& name,
                   bool temporary);

    /// What all the setters come down to.
    virtual bool setDatum(const StageVector& stages, const StandIn::DatumRequest& request,
                          DatumSystemErrors* errors);

private:
    bool isNominal() const { return getZObjectType() == ElementCreator::GDAT_NOMINAL_DATUM_SYSTEM; }
    bool setBothSides(const StageVector& stages, const Element* nominal, const Element* element,
                      StandIn::DatumRequest request, DatumSystemErrors* errors);

    bool _temporary;
    std::unique_ptr<StandIn::DatumFrames> _frames;
};

class GpsDatumSystemActual : public GpsDatumSystem
{
public:
    GpsDatumSystemActual(const StageVector& stages, const QString& name, bool temporary)
        : GpsDatumSystem(ElementCreator::GDAT_DATUM_SYSTEM, stages, name, temporary)
    {}
};

/// Takes the nominal side of every comparison.
class GpsDatumSystemNominal : public GpsDatumSystem
{
public:
    GpsDatumSystemNominal(const StageVector& stages, const QString& name, bool temporary)
        : GpsDatumSystem(ElementCreator::GDAT_NOMINAL_DATUM_SYSTEM, stages, name, temporary)
    {
        setNominalState(NominalState_t::Nominal);
    }
};

/// Held while a datum system, which may be null, is in use. A temporary one ends with its watcher.
class GpsDatumSystemWatcher
{
public:
    explicit GpsDatumSystemWatcher(const GpsDatumSystem* system)
        : _temporary(system && system->isTemporary() ? system : nullptr)
    {}

private:
    std::unique_ptr<const GpsDatumSystem> _temporary;
};

} // namespace Zel::CAD
