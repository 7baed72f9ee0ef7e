#pragma once

#include "zel/commands/command_parameters.h"
#include "zel/object/stage_object.h"

class QWidget;

namespace Zel::MCADWidget {
class AbstractWidgetHandler;
}

namespace Zel::MCADTool {

struct TempEntry
{
    bool visible = false;
    bool displayed = false; ///< `visible` as of the last tempFlush
    bool valid = false;
    std::unique_ptr<ZObject> element;
};

/// Owns the objects that a dialog shows before anything is in the project, each under a number.
/// The templates are compiled by their user.
class TemporarySupport
{
public:
    /// The number of the preview's result.
    static constexpr int RESULT_ID = 0;

    /// Null unless the entry holds a T.
    template <class T>
    T* tempGet(int id = RESULT_ID) const;

    /// The preview's result if that is a T with these stages, else a new T in its place, which takes
    /// its properties from `editElement` if there is one.
    template <class T>
    T* getTemporaryElement(const StageVector& stages, const QString& name, const ZObject* editElement);

    /// Takes the preview's result out of the display and gives it to the caller; null if there is none.
    template <class T>
    T* releaseTemporaryElement();

    /// Both do nothing for a number without an entry.
    void tempSetValid(int id, bool valid);
    void tempSetVisible(int id, bool visible);
    void tempFlush();

    /// Keeps a visible point with this label for the element that is selected in `handler`.
    void tempPreviewPoint(int id, const MCADWidget::AbstractWidgetHandler* handler, const QString& label,
                          QWidget* selector);

    /// Null for a number without an entry.
    const TempEntry* tempEntry(int id) const;

    /// Readies `element` for a run: nothing stays from an earlier one.
    static void setProperties(StageObject* element, const GApp::CommandParameters&) { element->reset(); }

    // These concern how an element is drawn, and the stand-in draws nothing.
    static void setDefaultProperties(ZObject*) {}
    static void copyProperties(const ZObject* /*from*/, ZObject* /*to*/) {}

private:
    std::map<int, TempEntry> _entries;
};

} // namespace Zel::MCADTool
