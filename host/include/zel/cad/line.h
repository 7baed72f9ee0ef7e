/*
 * Keeps one line per stage and answers an element's line queries from that store: setLine fills or
 * overwrites a stage's entry, and getLine copies it out or fails for a stage that was never set.
 */
#pragma once

#include "zel/cad/element.h"

namespace Zel::CAD {

/// A constructed line, given for each stage.
class LineBase : public Element
{
public:
    using Element::Element;

    void setLine(const StageIdentifier& stage, const Line3d& line) { _lines[stage] = line; }

    void getLineCategorys(std::vector<LineCategory_t>* categories) const override
    {
        categories->push_back(LineCategory_t::Main);
    }

    // The nominal and line categories are ignored, so asking for Axis gives the same line as Main.
    bool getLine(const StageIdentifier& stage, NominalCategoryType_t, LineCategory_t,
                 Line3d* line) const override
    {
        const auto found = _lines.find(stage);
        if (found == _lines.end())
            return false;
        *line = found->second;
        return true;
    }

private:
    std::map<StageIdentifier, Line3d> _lines;
};

class Line : public LineBase
{
public:
    Line(const StageVector& stages, const QString& name) : LineBase(ElementCreator::LINE, stages, name) {}
};

} // namespace Zel::CAD
