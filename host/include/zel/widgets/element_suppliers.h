#pragma once

#include "zel/gps/ability_checker.h"

namespace Zel::MCADWidget {

/// One entry of an element selector.
struct ValueSupplierData
{
    enum Kind { NotDefined, FreeDefined, Element };

    Kind kind = NotDefined;
    QString text = {};
    Reference reference = {}; ///< empty unless it is an element
    int mark = 1;             ///< not 0 for an entry that can be chosen, as all of the stand-in's can
};

/// Lists "not defined", then a free-defined entry if there is one, then the project's suitable elements.
/// Its settings take effect with the next refresh.
class ElementValueSupplier
{
public:
    virtual ~ElementValueSupplier() = default;

    void refresh();
    const std::vector<ValueSupplierData>& getSupplierData() const { return _data; }

    void setForbidden(const std::vector<Reference>& forbidden) { _forbidden = forbidden; }
    void setUseDefaultNotDefinedText(bool useDefault) { _use_default_text = useDefault; }
    void setNotDefinedText(const QString& text) { _not_defined_text = text; }

    bool existsFreeDefined() const;
    unsigned getIndexOfFreeDefined() const { return 1; }

protected:
    virtual bool offers(const CAD::Element& element) const = 0;

    /// Empty for no such entry.
    virtual QString freeDefinedText() const { return {}; }

    /// Whether a comparison is listed under the reference to its actual values, rather than its own.
    virtual bool listsActualValues(const CAD::Element&) const { return false; }

private:
    std::vector<ValueSupplierData> _data;
    std::vector<Reference> _forbidden;
    bool _use_default_text = true;
    QString _not_defined_text;
};

class ElemTypeSupplier : public ElementValueSupplier
{
public:
    explicit ElemTypeSupplier(std::vector<ElementCreator::Element_t> types) : _types(std::move(types)) {}

private:
    bool offers(const CAD::Element& element) const override;

    std::vector<ElementCreator::Element_t> _types;
};

/// What can be a datum of an actual or a nominal system, or with `additional` the second element of one.
class GpsDatumElemSupplier : public ElementValueSupplier
{
public:
    GpsDatumElemSupplier(bool additional, bool actual) : _additional(additional), _actual(actual) {}

private:
    bool offers(const CAD::Element& element) const override;
    bool listsActualValues(const CAD::Element&) const override { return _actual; }

    bool _additional;
    bool _actual;
};

/// What one kind of tolerance can check.
class GpsToleranceElemSupplier : public ElementValueSupplier
{
public:
    GpsToleranceElemSupplier(const CAD::Gps::AbilityChecker* checker, ElementCreator::Element_t)
        : _checker(checker)
    {}

private:
    bool offers(const CAD::Element& element) const override;

    const CAD::Gps::AbilityChecker* _checker;
};

/// The computed datum systems, and the elements that can stand for one. Its free-defined entry is the
/// nominal side of the checked element.
class GpsToleranceDSSupplier : public ElementValueSupplier
{
public:
    GpsToleranceDSSupplier(const CAD::Gps::AbilityChecker* checker, ElementCreator::Element_t)
        : _checker(checker)
    {}

    /// Narrows the list to those against which `checked` can be checked; null for all.
    void setToleranceType(const CAD::Element* checked) { _checked = checked; }
    void setAllowComputationFromNominal(bool allow) { _allow_nominal = allow; }

private:
    bool offers(const CAD::Element& element) const override;
    QString freeDefinedText() const override;

    /// A comparison is listed under its actual values, the datum that it stands for. The checked element
    /// is not listed: a frame that it makes moves with it.
    bool listsActualValues(const CAD::Element&) const override { return true; }

    const CAD::Gps::AbilityChecker* _checker;
    const CAD::Element* _checked = nullptr;
    bool _allow_nominal = false;
};

/// The dimensions that have limits.
class GpsToleranceDimensionSupplier : public ElementValueSupplier
{
public:
    explicit GpsToleranceDimensionSupplier(const CAD::Gps::AbilityChecker* checker) : _checker(checker) {}

    /// Narrows the list to the dimensions of `checked`; null for all that the kind can check.
    void setElement(const CAD::Element* checked) { _checked = checked; }

private:
    bool offers(const CAD::Element& element) const override;

    const CAD::Gps::AbilityChecker* _checker;
    const CAD::Element* _checked = nullptr;
};

} // namespace Zel::MCADWidget
