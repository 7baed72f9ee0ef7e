#pragma once

#include "zel/commands/project.h"
#include "zel/object/trait.h"
#include "zel/widgets/basic_widgets.h"
#include "zel/widgets/element_suppliers.h"

namespace Zel::MCADWidget {

enum class ResetPolicy_t { KeepSelection = 2 };

/// Details of a change, of which the stand-in has none.
struct ChangedSignalData
{};

/// Shows a supplier's entries in a selector. Both must outlive it.
class AbstractWidgetHandler : public QObject
{
    Q_OBJECT

public:
    /// `pickable` lets the user pick in the 3-D view, which the stand-in does not have.
    AbstractWidgetHandler(QWidget* parent, Zel_SelPoint3d* selector, ElementValueSupplier* supplier,
                          bool pickable);

    /// Lists anew. A selected entry that is no longer listed gives way to "not defined".
    void resetList(ResetPolicy_t);

    /// Whether anything but "not defined" is selected.
    bool isSelectedEntryValid() const;
    unsigned getSelectedIndex() const;

    /// Empty and null unless an element is selected; null also for a task that CADElementInterface::Task_t
    /// does not name.
    Reference getSelectedIndexAsReference() const;
    CAD::Element* getSelectedIndexCADElement(CADElementInterface::Task_t task) const;

    /// Both select "not defined" for what is not listed. An entry is the same reference: the same object
    /// in the same category, so that a comparison listed under its actual values is not found by the
    /// reference to the comparison itself.
    void selectDataIndex(unsigned index);
    void selectDataIndexByReference(const Reference& reference);

    void setFocus() { _selector->setFocus(); }
    void setEnabled(bool enabled) { _selector->setEnabled(enabled); }

signals:
    /// Another entry is selected, by the user or by the program.
    void elementChangedSignal(const Zel::MCADWidget::ChangedSignalData&, bool valid,
                              Zel::Reference reference);

protected:
    ValueSupplierData selectedEntry() const;
    int indexOf(ValueSupplierData::Kind kind, const Reference& reference) const;

private:
    void announceSelection();

    Zel_SelPoint3d* _selector;
    ElementValueSupplier* _supplier;
};

/// Exchanges the selection with an argument.
class ElementWidgetHandler : public AbstractWidgetHandler
{
public:
    using AbstractWidgetHandler::AbstractWidgetHandler;

    Trait getTrait() const;
    virtual void setFromTrait(const Trait& value);
};

/// The same, where the value true selects the free-defined entry.
class ToleranceDSWidgetHandler : public ElementWidgetHandler
{
public:
    using ElementWidgetHandler::ElementWidgetHandler;

    void setFromTrait(const Trait& value) override;
};

/// The handlers of one dialog, which it does not own.
class SelectHandlerList2
{
public:
    void addHandler(AbstractWidgetHandler* handler) { _handlers.push_back(handler); }
    void setEnabled(AbstractWidgetHandler* handler, bool enabled) { handler->setEnabled(enabled); }

    /// Lists anew, with nothing selected.
    void resetWidgetHandlerLists();

    bool allSelected() const;

private:
    std::vector<AbstractWidgetHandler*> _handlers;
};

} // namespace Zel::MCADWidget
