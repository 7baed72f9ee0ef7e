#pragma once

#include "zel/object/object.h"
#include "zel/object/stage.h"
#include "zel/object/value.h"

#include <QMap>

namespace Zel {

/// A named value that a command attaches to an element.
struct Keyword
{
    QString description;
    Value value;
};

/// By stage, then by name.
using Keywords = QMap<StageIdentifier, QMap<QString, Keyword>>;

/// An object with data per stage.
class StageObject : public ZObject
{
public:
    static constexpr const char* _definition_stage_argument = "definition_stage";

    /// Why a stage may have to wait for something else.
    enum class ComputationReason_t : unsigned { Alignment = 0x20 };

    StageObject(ElementCreator::Element_t type, StageVector stages, const QString& name)
        : ZObject(type, name), _stages(std::move(stages))
    {}

    const StageVector& getStageVector() const { return _stages; }

    const Keywords& getKeywords() const { return _keywords; }
    void setKeywords(const Keywords& keywords) { _keywords = keywords; }
    void removeKeyword(const StageIdentifier& stage, const QString& name) { _keywords[stage].remove(name); }

    /// Forgets all that a command has set or computed, so that the next run starts as on a new object.
    virtual void reset() { _keywords.clear(); }

    /// Drops what was computed for a stage in which the run failed.
    virtual void invalidateStage(const StageIdentifier&) {}

    // The stand-in has no alignments and computes at once, so none of its stages ever waits.
    virtual void validateStage(const StageIdentifier&) {}
    virtual bool respectsComputationReason(const StageIdentifier&, ComputationReason_t) const
    {
        return false;
    }
    virtual bool getComputationMessage(const StageIdentifier&, QString* /*message*/) const { return false; }

private:
    friend class ElementKeywordHelper;
    StageVector _stages;
    Keywords _keywords;
};

class KeywordsInterface;

class ElementKeywordHelper
{
public:
    ElementKeywordHelper(StageObject* element, KeywordsInterface*) : _element(element) {}

    /// Replaces a keyword of the same stage and name.
    bool addKeyword(const StageIdentifier& stage, const QString& name, const QString& description,
                    const Value& value)
    {
        _element->_keywords[stage][name] = {description, value};
        return true;
    }

private:
    StageObject* _element;
};

} // namespace Zel
