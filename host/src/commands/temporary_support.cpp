#include "zel/commands/temporary_support.h"

#include "zel/widgets/element_handlers.h"

namespace Zel::MCADTool {

void TemporarySupport::tempSetValid(int id, bool valid)
{
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second.valid = valid;
}

void TemporarySupport::tempSetVisible(int id, bool visible)
{
    if (const auto entry = _entries.find(id); entry != _entries.end())
        entry->second.visible = visible;
}

void TemporarySupport::tempFlush()
{
    for (auto& [id, entry] : _entries)
        entry.displayed = entry.visible;
}

void TemporarySupport::tempPreviewPoint(int id, const MCADWidget::AbstractWidgetHandler* handler,
                                        const QString& label, QWidget*)
{
    TempEntry& entry = _entries[id];
    entry.element = std::make_unique<ZObject>(ElementCreator::PREVIEW_POINT, label);
    entry.valid = handler->isSelectedEntryValid();
    entry.visible = true;
}

const TempEntry* TemporarySupport::tempEntry(int id) const
{
    const auto entry = _entries.find(id);
    return entry == _entries.end() ? nullptr : &entry->second;
}

} // namespace Zel::MCADTool
