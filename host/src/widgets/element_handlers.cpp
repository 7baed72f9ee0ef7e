/*
 * Keeps a combo box in step with the entries of a supplier and announces which element is
 * selected. Row n of the box is entry n of the supplier's data, so both are refilled together in
 * resetList, and selections are translated through that index. Traits and references are turned
 * into a row by indexOf, which falls back to row 0. A change of row is announced by the combo
 * box's own signal.
 */
#include "zel/widgets/element_handlers.h"

#include "project/project.h"

#include <algorithm>

namespace Zel::MCADWidget {

AbstractWidgetHandler::AbstractWidgetHandler(QWidget* parent, Zel_SelPoint3d* selector,
                                             ElementValueSupplier* supplier, bool)
    : QObject(parent), _selector(selector), _supplier(supplier)
{
    connect(selector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AbstractWidgetHandler::announceSelection);
}

void AbstractWidgetHandler::resetList(ResetPolicy_t)
{
    // Must be read before the refresh, while the rows still match the supplier's data.
    const ValueSupplierData before = selectedEntry();
    _supplier->refresh();
    {
        // Refilling passes through passing selections that listeners must not see.
        const QSignalBlocker quiet(_selector);
        _selector->clear();
        for (const ValueSupplierData& entry : _supplier->getSupplierData())
            _selector->addItem(entry.text);
        _selector->setCurrentIndex(indexOf(before.kind, before.reference));
    }
    // An entry that is found again keeps its kind, and one that is gone falls back to row 0. So a
    // change of kind is the sign that the selection was lost, and only then do listeners hear of
    // it.
    if (selectedEntry().kind != before.kind)
        announceSelection();
}

bool AbstractWidgetHandler::isSelectedEntryValid() const
{
    return selectedEntry().kind != ValueSupplierData::NotDefined;
}

unsigned AbstractWidgetHandler::getSelectedIndex() const
{
    // An empty combo box has the index -1, which becomes 0 here; selectedEntry checks it against
    // the size of the data.
    return unsigned(std::max(_selector->currentIndex(), 0));
}

Reference AbstractWidgetHandler::getSelectedIndexAsReference() const
{
    return selectedEntry().reference;
}

CAD::Element* AbstractWidgetHandler::getSelectedIndexCADElement(CADElementInterface::Task_t task) const
{
    // Null for a task that is not modelled, and for an entry whose reference leads to no element.
    return StandIn::isModelled(task)
               ? dynamic_cast<CAD::Element*>(selectedEntry().reference.getReferencedProxyObject())
               : nullptr;
}

void AbstractWidgetHandler::selectDataIndex(unsigned index)
{
    // An index past the end selects row 0 instead of clearing the box.
    _selector->setCurrentIndex(int(index) < _selector->count() ? int(index) : 0);
}

void AbstractWidgetHandler::selectDataIndexByReference(const Reference& reference)
{
    selectDataIndex(indexOf(ValueSupplierData::Element, reference));
}

ValueSupplierData AbstractWidgetHandler::selectedEntry() const
{
    const auto& entries = _supplier->getSupplierData();
    return getSelectedIndex() < entries.size() ? entries[getSelectedIndex()] : ValueSupplierData();
}

/// That of "not defined" for an entry that is not listed. An object has one shared reference for each
/// category, so this finds the entry of that very object in that very category.
int AbstractWidgetHandler::indexOf(ValueSupplierData::Kind kind, const Reference& reference) const
{
    const auto& entries = _supplier->getSupplierData();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const ValueSupplierData& entry) {
        return entry.kind == kind && entry.reference.getShared() == reference.getShared();
    });
    return found == entries.end() ? 0 : int(found - entries.begin());
}

void AbstractWidgetHandler::announceSelection()
{
    emit elementChangedSignal({}, isSelectedEntryValid(), getSelectedIndexAsReference());
}

Trait ElementWidgetHandler::getTrait() const
{
    return Trait::fromValue(getSelectedIndexAsReference());
}

void ElementWidgetHandler::setFromTrait(const Trait& value)
{
    selectDataIndexByReference(value.value<Reference>());
}

void ToleranceDSWidgetHandler::setFromTrait(const Trait& value)
{
    // A trait that holds true stands for the free entry; if the supplier lists none, row 0 is
    // selected. Anything else is read as a reference.
    if (value.userType() == QMetaType::Bool && value.toBool())
        selectDataIndex(indexOf(ValueSupplierData::FreeDefined, {}));
    else
        ElementWidgetHandler::setFromTrait(value);
}

void SelectHandlerList2::resetWidgetHandlerLists()
{
    for (AbstractWidgetHandler* handler : _handlers) {
        handler->resetList(ResetPolicy_t::KeepSelection);
        // The refill restores the old selection, so it takes this step to go back to row 0. It
        // announces the change itself where the row moves.
        handler->selectDataIndex(0);
    }
}

bool SelectHandlerList2::allSelected() const
{
    // Also true when there are no handlers.
    return std::all_of(_handlers.begin(), _handlers.end(),
                       std::mem_fn(&AbstractWidgetHandler::isSelectedEntryValid));
}

} // namespace Zel::MCADWidget
