#pragma once

#include "typed_arguments.h"
#include "zel/commands/common_arguments.h"
#include "zel/commands/preview_context.h"
#include "zel/commands/project.h"
#include "zel/gps/datum_system.h"

#include <boost/core/demangle.hpp>

namespace Zel::MCADTool {

/// A result element that is meant for the project.
template <class T>
std::unique_ptr<T> makeResultElement(const StageVector& stages, const QString& name)
{
    if constexpr (std::is_base_of_v<CAD::GpsDatumSystem, T>)
        return std::make_unique<T>(stages, name, /*temporary*/ false);
    else
        return std::make_unique<T>(stages, name);
}

/// One calculation of a result element of class T: getElement, compute on it, then setValid.
///
/// In a new run the context makes the element, and deletes it unless setValid gives it to the host. In a
/// preview the element belongs to the dialog, and in a recalculation to the project.
template <class T>
class CalculationContext : public PreviewContext
{
public:
    explicit CalculationContext(const GApp::CommandParameters& parameters)
        : PreviewContext(parameters), _parameters(parameters)
    {}

    bool isRecalc() const { return isRecalcOfElement(_parameters); }

    void getStagesToCalculate(StageVector* stages) const
    {
        using StageMode = GApp::CommandParameters::StageMode_t;
        if (_parameters.getStageMode() == StageMode::NoStages)
            *stages = StageIdentifier::NO_STAGE_VEC;
        else if (_parameters.getStageMode() == StageMode::AllStages)
            MCADCmd::CurrentProject::getAllStages(stages);
    }

    /// Null only in a recalculation whose element is missing or is no T. Throws CommandError for a name
    /// that is no text.
    T* getElement()
    {
        using MCADGps::optionalArgument;

        // A leading line feed tells the host that a name is an expression.
        if (const auto expression = optionalArgument<QString>(_parameters, Argument::NAME_EXPRESSION))
            return createElement('\n' + *expression);
        return createElement(optionalArgument<QString>(_parameters, Argument::NAME).value_or(QString()));
    }

    T* createElement(const QString& name)
    {
        StageVector stages;
        getStagesToCalculate(&stages);

        T* element = nullptr;
        if (isRecalc()) {
            element = dynamic_cast<T*>(getRecalcElement(_parameters));
        } else if (isPreview()) {
            element = _temporary_support->getTemporaryElement<T>(stages, name, getEditElement(_parameters));
        } else {
            _element = makeResultElement<T>(stages, name);
            element = _element.get();
            TemporarySupport::setDefaultProperties(element);
        }
        if (element)
            TemporarySupport::setProperties(element, _parameters);
        return element;
    }

    /// Gives the element to the caller. Throws ProgError in a recalculation, where the project owns it.
    T* getElementRelease()
    {
        if (isRecalc()) {
            const QString function = "Zel::MCADTool::CalculationContext<class %1>::getElementRelease";
            throw ProgError(function.arg(boost::core::demangle(typeid(T).name()).c_str()), __FILE__, __LINE__,
                            "invalid in recalc");
        }
        return isPreview() ? _temporary_support->releaseTemporaryElement<T>() : _element.release();
    }

    /// Reports the outcome to the host.
    void setValid(bool valid)
    {
        valid = valid || needAlwaysValidObject(_parameters);
        if (isPreview())
            _temporary_support->tempSetValid(TemporarySupport::RESULT_ID, valid);
        else if (isRecalc())
            addValidElement(nullptr);
        else if (valid)
            addValidElement(getElementRelease(), _parameters);
    }

private:
    const GApp::CommandParameters& _parameters;
    std::unique_ptr<T> _element;
};

template <class T>
T* TemporarySupport::tempGet(int id) const
{
    const TempEntry* entry = tempEntry(id);
    return entry ? dynamic_cast<T*>(entry->element.get()) : nullptr;
}

template <class T>
T* TemporarySupport::getTemporaryElement(const StageVector& stages, const QString& name,
                                         const ZObject* editElement)
{
    if (T* reusable = tempGet<T>(); reusable && reusable->getStageVector() == stages)
        return reusable;

    TempEntry& entry = _entries[RESULT_ID];
    entry.element = makeResultElement<T>(stages, name);
    entry.visible = false;
    if (editElement)
        copyProperties(editElement, entry.element.get());
    else
        setDefaultProperties(entry.element.get());
    return tempGet<T>();
}

template <class T>
T* TemporarySupport::releaseTemporaryElement()
{
    if (!tempGet<T>())
        return nullptr;

    TempEntry& entry = _entries[RESULT_ID];
    if (entry.visible || entry.displayed) {
        tempSetVisible(RESULT_ID, false);
        tempFlush();
    }
    return static_cast<T*>(entry.element.release());
}

} // namespace Zel::MCADTool
