// The three views that a command has of its run.

#include "commands/run.h"
#include "zel/base/error_message_container.h"
#include "zel/commands/error_context.h"
#include "zel/commands/internal_result.h"
#include "zel/commands/preview_context.h"

namespace Zel::MCADTool {

using GApp::CommandParameters;
using Purpose = StandIn::Run::Purpose;

void ErrorContext::setError(const StageIdentifier& stage, const QString& code, const QString& text)
{
    _run.errors.push_back({stage, code, text.isEmpty() ? ErrorMessageContainer::getText(code) : text});
}

PreviewContext::PreviewContext(const CommandParameters& parameters)
    : _temporary_support(parameters.run().temporaries), _run(parameters.run())
{}

bool PreviewContext::isCalculateCheck() const
{
    return _run.purpose == Purpose::Check;
}

bool PreviewContext::isPreview() const
{
    return _run.purpose == Purpose::Preview;
}

bool PreviewContext::isRecalcOfElement(const CommandParameters& parameters)
{
    return parameters.run().purpose == Purpose::Recalculate;
}

ZObject* PreviewContext::getRecalcElement(const CommandParameters& parameters)
{
    return isRecalcOfElement(parameters) ? parameters.run().element : nullptr;
}

ZObject* PreviewContext::getEditElement(const CommandParameters& parameters)
{
    return isRecalcOfElement(parameters) ? nullptr : parameters.run().element;
}

bool PreviewContext::needAlwaysValidObject(const CommandParameters& parameters)
{
    return parameters.run().needsAlwaysValidObject;
}

void PreviewContext::addValidElement(ZObject* element, const CommandParameters&)
{
    _run.created.reset(element);
}

void PreviewContext::addValidElement(std::nullptr_t)
{
    ++_run.recalculationReports;
}

boost::weak_ptr<Traits::MCADToolResults::Base> InternalResultContext::get(const CommandParameters& parameters)
{
    return parameters.run().internalResult.value<Traits::MCADToolResults>().get();
}

} // namespace Zel::MCADTool
