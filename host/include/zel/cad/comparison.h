#pragma once

#include "zel/cad/element.h"
#include "zel/cad/tolerance.h"

namespace Zel::CAD {

enum class ComparisonReferenceRequest_t { Nominal = 0, Actual = 1 };

/// Brings a comparison's displayed deviations up to date.
class ComparisonUpdateObjectBase
{
public:
    /// For `first` and `last`: no bound.
    static constexpr int ALL_POINTS = -1;

    virtual ~ComparisonUpdateObjectBase() = default;
    virtual void update(const StageIdentifier& stage, int first, int last) = 0;
};

/// The side of an element that links a nominal element, an actual element and a tolerance.
class ComparisonIF
{
public:
    virtual ~ComparisonIF() = default;

    /// Replaces `elements` with those of one side; false unless there are `minCount` to `maxCount`.
    static bool getElementsFromReference(const ComparisonIF* comparison, ComparisonReferenceRequest_t side,
                                         std::size_t minCount, std::size_t maxCount,
                                         std::vector<Element*>* elements);

    /// The first element of one side; null if it has none.
    Element* getSide(ComparisonReferenceRequest_t side) const;

    /// The element that carries this comparison.
    const Element* getComparisonElement() const { return dynamic_cast<const Element*>(this); }

    /// Replaces `references` with those of one side; false if it has none.
    bool getComparisonReference(ComparisonReferenceRequest_t side,
                                std::vector<SharedReference>* references) const;
    void setComparisonReference(ComparisonReferenceRequest_t side, const std::vector<Reference>& references);

    const ToleranceObj& getComparisonTolerance() const { return _tolerance; }
    void setComparisonTolerance(const ToleranceObj& tolerance) { _tolerance = tolerance; }

    virtual ScalarType_t getComparisonScalarValueType() const { return ScalarType_t::None; }

    // The stand-in has no tolerance tables, no alignments and no display of deviations.
    static bool getScalarTypeSupportsToleranceTable(ScalarType_t) { return false; }
    virtual bool checkAlignmentComputationStateandSetMessage(const StageIdentifier&) { return true; }
    virtual ComparisonUpdateObjectBase* getComparisonUpdateObjectForUpdate() { return nullptr; }

private:
    std::map<ComparisonReferenceRequest_t, std::vector<Reference>> _sides;
    ToleranceObj _tolerance;
};

/// Links a nominal and an actual element. Its own geometry is that of its nominal side, so that what is
/// derived from it is the drawing's; without a nominal side, that of its actual side.
class ComparisonElement : public Element, public ComparisonIF
{
public:
    /// One of the two sides may be null. The comparison's type follows from theirs.
    ComparisonElement(const StageVector& stages, const QString& name, const Element* nominal,
                      const Element* actual);

    void getPointCategorys(std::vector<PointCategory_t>* categories) const override;
    void getLineCategorys(std::vector<LineCategory_t>* categories) const override;
    bool getPoint(const StageIdentifier& stage, NominalCategoryType_t nominal, PointCategory_t category,
                  BaVec3d* point) const override;
    bool getLine(const StageIdentifier& stage, NominalCategoryType_t nominal, LineCategory_t category,
                 Line3d* line) const override;
    bool getPlane(const StageIdentifier& stage, NominalCategoryType_t nominal, PlaneCategory_t category,
                  Plane3d* plane) const override;
    bool getBoundingBox(const StageIdentifier& stage, BoundingBoxType_t type, ContextCS_t context,
                        Box3d* box) const override;

protected:
    ComparisonElement(ElementCreator::Element_t type, const StageVector& stages, const QString& name,
                      const Element* nominal, const Element* actual);

private:
    const Element* geometry() const;
};

/// A dimension: the size of the element on its actual side, against a nominal size with a tolerance of
/// the category Size.
class ComparisonScalarTwoPointCMM : public ComparisonElement
{
public:
    ComparisonScalarTwoPointCMM(const StageVector& stages, const QString& name, const Element& element,
                                double nominalSize);

    ScalarType_t getComparisonScalarValueType() const override;

    /// The nominal size, or the stage's least-squares size, in millimetres.
    bool getScalarValue(const StageIdentifier& stage, NominalCategoryType_t category, ScalarType_t,
                        ScalarResult* result) const override;

private:
    double _nominal_size;
};

} // namespace Zel::CAD
