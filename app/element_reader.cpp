#include "app/element_reader.h"

#include "app/point_file.h"
#include "elements/features.h"
#include "elements/free_forms.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace Zel::App {
namespace {

using namespace StandIn;
using Metrology::Shape;
using Metrology::Vector;
using NewElement = std::unique_ptr<CAD::Element>;

struct FittingType
{
    Shape shape;
    QStringList keys; ///< besides those of every measured element
};

const std::map<QString, FittingType> FITTING_TYPES = {
    {"point", {Shape::Point, {"inner"}}},
    {"line", {Shape::Line, {"inner", "normal", "direction"}}},
    {"plane", {Shape::Plane, {"inner", "normal"}}},
    {"circle", {Shape::Circle, {"inner", "normal"}}},
    {"sphere", {Shape::Sphere, {"inner"}}},
    {"cylinder", {Shape::Cylinder, {"inner", "direction"}}},
    {"parallel_planes", {Shape::ParallelPlanes, {"inner", "normal"}}},
};

const QStringList MEASURED_KEYS = {"name", "type", "points", "state"};

Vector readVector(const JsonNode& node)
{
    const std::vector<JsonNode> xyz = node.items(3);
    return {xyz[0].number(), xyz[1].number(), xyz[2].number()};
}

std::optional<Vector> readDirection(const std::optional<JsonNode>& node)
{
    if (!node)
        return std::nullopt;
    const Vector direction = readVector(*node);
    if (!std::isnormal(direction.norm()))
        node->fail("must have a length");
    return direction;
}

SharedPoints readPoints(const JsonNode& node)
{
    Metrology::Points points;
    if (node.value().isString()) {
        const QString path = QFileInfo(node.file()).dir().filePath(node.text());
        try {
            points = readPointFile(path);
        } catch (const Exception& error) {
            node.fail(error.getText());
        }
    } else {
        for (const JsonNode& item : node.items()) {
            const Vector point = readVector(item);
            if (const QString problem = pointProblem(point); !problem.isEmpty())
                item.fail(problem);
            points.push_back(point);
        }
    }
    return std::make_shared<const Metrology::Points>(std::move(points));
}

MeasuredPoints readMeasuredPoints(const JsonNode& node, const Project& project)
{
    MeasuredPoints measured;
    if (!node.value().isObject()) {
        const SharedPoints points = readPoints(node);
        for (const StageIdentifier& stage : project.getAllStageIdentifiers())
            measured[stage] = points;
        return measured;
    }

    for (const QString& name : node.keys()) {
        const StageIdentifier stage = project.findStage(name);
        if (stage == StageIdentifier::NO_STAGE)
            node.member(name).fail("is no stage of the project");
        measured[stage] = readPoints(node.member(name));
    }
    return measured;
}

bool isNominal(const JsonNode& element)
{
    const auto state = element.optionalMember("state");
    if (state && state->text() != "actual" && state->text() != "nominal")
        state->fail(R"(must be "actual" or "nominal")");
    return state && state->text() == "nominal";
}

NewElement readFittingElement(const JsonNode& node, const FittingType& type, const Project& project)
{
    node.allowOnly(MEASURED_KEYS + type.keys);

    Metrology::Measurement description{type.shape, nullptr};
    description.normal = readDirection(Metrology::isPlanar(type.shape) ? node.member("normal")
                                                                       : node.optionalMember("normal"));
    description.direction = readDirection(node.optionalMember("direction"));
    description.nominal = isNominal(node);
    if (const auto inner = node.optionalMember("inner")) {
        description.inner = inner->flag();
        if (description.inner && !Metrology::hasSize(type.shape))
            inner->fail("only an element with a size can be inner");
    }
    return makeFittingElement(project.getAllStageIdentifiers(), node.member("name").text(),
                              {description, readMeasuredPoints(node.member("points"), project)});
}

std::vector<Metrology::Triangle> readTriangles(const JsonNode& list, const MeasuredPoints& measured)
{
    std::size_t pointCount = std::numeric_limits<int>::max();
    for (const auto& [stage, points] : measured)
        pointCount = std::min(pointCount, points->size());

    const auto readIndex = [pointCount](const JsonNode& node) {
        const double index = node.number();
        if (index < 0 || index >= double(pointCount) || index != std::trunc(index))
            node.fail(QString("must be the index of one of the %1 points").arg(pointCount));
        return std::size_t(index);
    };

    std::vector<Metrology::Triangle> triangles;
    for (const JsonNode& triangle : list.items()) {
        const std::vector<JsonNode> corners = triangle.items(3);
        triangles.push_back({readIndex(corners[0]), readIndex(corners[1]), readIndex(corners[2])});
    }
    return triangles;
}

bool isTriangle(const Metrology::Triangle& triangle)
{
    return triangle[0] != triangle[1] && triangle[1] != triangle[2] && triangle[2] != triangle[0];
}

/// The same corners in the same cyclic order, beginning with the least, so that (b, c, a) is (a, b, c).
Metrology::Triangle fromLeastCorner(const Metrology::Triangle& triangle)
{
    const std::size_t least = std::min_element(triangle.begin(), triangle.end()) - triangle.begin();
    return {triangle[least], triangle[(least + 1) % 3], triangle[(least + 2) % 3]};
}

/// The triangles of `list` by their place in it, without those that repeat an earlier one in the same cyclic
/// order: a repeat adds no place to the surface, and left in, it would weigh its place twice and make an edge
/// of two triangles look like one of three. Fails at the first triangle that has the corners of an earlier
/// one in the other order, where the surface is wound against itself. A triangle that names a point twice
/// is kept as it is, as it has neither an area nor a winding.
std::map<std::size_t, Metrology::Triangle> withoutRepeats(const JsonNode& list,
                                                          const std::vector<Metrology::Triangle>& triangles)
{
    std::map<Metrology::Triangle, std::size_t> firstPlaces;
    std::map<std::size_t, Metrology::Triangle> kept;
    for (std::size_t place = 0; place < triangles.size(); ++place) {
        const Metrology::Triangle& triangle = triangles[place];
        if (!isTriangle(triangle)) {
            kept.emplace(place, triangle);
            continue;
        }
        const auto reversed = firstPlaces.find(fromLeastCorner({triangle[0], triangle[2], triangle[1]}));
        if (reversed != firstPlaces.end())
            list.items()[place].fail(QString("has the corners of triangles[%1] in the other order, which "
                                             "winds the surface against itself there")
                                         .arg(reversed->second));
        if (firstPlaces.emplace(fromLeastCorner(triangle), place).second)
            kept.emplace(place, triangle);
    }
    return kept;
}

/// Whether `triangle` goes from the corner `from` straight to `to`.
bool runs(const Metrology::Triangle& triangle, std::size_t from, std::size_t to)
{
    for (std::size_t corner = 0; corner < 3; ++corner)
        if (triangle[corner] == from && triangle[(corner + 1) % 3] == to)
            return true;
    return false;
}

/// Two triangles that share an edge face the same side where they run it opposite ways; where they run it
/// the same way, one of them turns the sign of the deviations near it. Fails at the first triangle of
/// `triangles`, by their place in `list`, that runs an edge as an earlier one does. Only an edge of two
/// triangles is compared, since sheets that meet at an edge of three or more have no one winding; a
/// triangle that names a point twice is none.
void requireOneWinding(const JsonNode& list, const std::map<std::size_t, Metrology::Triangle>& triangles)
{
    const auto edgeOf = [](const Metrology::Triangle& triangle, std::size_t corner) {
        return std::minmax(triangle[corner], triangle[(corner + 1) % 3]);
    };

    std::map<std::pair<std::size_t, std::size_t>, std::vector<std::size_t>> sharing;
    for (const auto& [place, triangle] : triangles)
        for (std::size_t corner = 0; corner < 3 && isTriangle(triangle); ++corner)
            sharing[edgeOf(triangle, corner)].push_back(place);

    for (const auto& [later, triangle] : triangles)
        for (std::size_t corner = 0; corner < 3 && isTriangle(triangle); ++corner) {
            const std::vector<std::size_t>& both = sharing[edgeOf(triangle, corner)];
            const std::size_t from = triangle[corner], to = triangle[(corner + 1) % 3];
            if (both.size() == 2 && both[1] == later && runs(triangles.at(both[0]), from, to))
                list.items()[later].fail(QString("runs the edge from point %1 to point %2 the same way as "
                                                 "triangles[%3]; the two triangles of an edge must run it "
                                                 "opposite ways")
                                             .arg(from)
                                             .arg(to)
                                             .arg(both[0]));
        }
}

NewElement readSurface(const JsonNode& node, const Project& project)
{
    node.allowOnly(isNominal(node) ? MEASURED_KEYS + QStringList("triangles") : MEASURED_KEYS);

    const MeasuredPoints points = readMeasuredPoints(node.member("points"), project);
    std::vector<Metrology::Triangle> triangles;
    if (isNominal(node)) {
        const JsonNode list = node.member("triangles");
        const std::map<std::size_t, Metrology::Triangle> placed =
            withoutRepeats(list, readTriangles(list, points));
        requireOneWinding(list, placed);
        for (const auto& [place, triangle] : placed)
            triangles.push_back(triangle);
    }
    return std::make_unique<Surface>(project.getAllStageIdentifiers(), node.member("name").text(), points,
                                     std::move(triangles));
}

NewElement readSection(const JsonNode& node, const Project& project)
{
    node.allowOnly(MEASURED_KEYS + QStringList("normal"));
    return std::make_unique<Section>(project.getAllStageIdentifiers(), node.member("name").text(),
                                     readMeasuredPoints(node.member("points"), project),
                                     readDirection(node.optionalMember("normal")));
}

NewElement readMeasuredElement(const JsonNode& node, const Project& project)
{
    const JsonNode type = node.member("type");
    NewElement element;
    if (const auto fitting = FITTING_TYPES.find(type.text()); fitting != FITTING_TYPES.end())
        element = readFittingElement(node, fitting->second, project);
    else if (type.text() == "surface")
        element = readSurface(node, project);
    else if (type.text() == "section")
        element = readSection(node, project);
    else
        type.fail(QString("there is no type '%1'").arg(type.text()));

    element->setNominalState(isNominal(node) ? NominalState_t::Nominal : NominalState_t::Actual);
    return element;
}

/// The keys by which each type of link names another element.
const std::map<QString, QStringList> LINK_KEYS = {
    {"comparison", {"nominal", "actual"}},
    {"dimension", {"element"}},
};

/// The names that each link of the file gives, as far as they are texts, by the name of the link.
class Links
{
public:
    explicit Links(const std::vector<JsonNode>& nodes)
    {
        for (const JsonNode& node : nodes) {
            const QJsonValue element = node.value();
            if (const auto keys = LINK_KEYS.find(element["type"].toString()); keys != LINK_KEYS.end())
                for (const QString& key : keys->second)
                    _named[element["name"].toString()] << element[key].toString();
        }
    }

    bool isLink(const QString& name) const { return _named.count(name) > 0; }

    /// The names around the shortest circle of links that leads from `from` to `to`, one that `from`
    /// names, and back to `from`; beginning with `from`, and empty if there is none. `to` differs from
    /// `from`.
    QStringList circle(const QString& from, const QString& to) const
    {
        std::map<QString, QString> reachedFrom{{to, from}};
        for (std::deque<QString> waiting{to}; !waiting.empty(); waiting.pop_front()) {
            const QString name = waiting.front();
            for (const QString& next : namedBy(name)) {
                if (next == from)
                    return wayTo(name, from, reachedFrom);
                if (reachedFrom.emplace(next, name).second)
                    waiting.push_back(next);
            }
        }
        return {};
    }

    /// The names around a circle of links that the links from `from` lead into, beginning with the first
    /// that they reach of it; one name if it links to itself, and empty if there is no circle.
    QStringList circleReachedFrom(const QString& from) const
    {
        // Depth first: a name that the way meets again closes a circle.
        QStringList way{from};
        std::vector<int> nextNamed{0};
        std::set<QString> leadNowhere;
        while (!way.isEmpty()) {
            const QStringList named = namedBy(way.back());
            if (nextNamed.back() == named.size()) {
                leadNowhere.insert(way.takeLast());
                nextNamed.pop_back();
                continue;
            }
            const QString next = named[nextNamed.back()++];
            if (const int met = way.indexOf(next); met >= 0)
                return way.mid(met);
            if (leadNowhere.count(next) == 0) {
                way << next;
                nextNamed.push_back(0);
            }
        }
        return {};
    }

private:
    QStringList namedBy(const QString& name) const
    {
        const auto found = _named.find(name);
        return found == _named.end() ? QStringList() : found->second;
    }

    static QStringList wayTo(QString name, const QString& from, const std::map<QString, QString>& reachedFrom)
    {
        QStringList way;
        for (; name != from; name = reachedFrom.at(name))
            way.prepend(name);
        return QStringList(from) + way;
    }

    std::map<QString, QStringList> _named;
};

/// Such as "'X', 'Y' and 'Z'"; at least two.
QString listed(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << "'" + name + "'";
    const QString last = quoted.takeLast();
    return quoted.join(", ") + " and " + last;
}

QString circleText(const QStringList& circle)
{
    if (circle.size() == 1)
        return QString("'%1' is linked to itself").arg(circle.front());
    return listed(circle) + " are linked to each other in a circle";
}

/// The element that `node`, a link, names by `key`, or null for a link that has not been read. Links are
/// read one type after the other, each after those of the types that it can name, so a link that has not
/// been read is one that this link cannot name, and the caller says so, whatever the order of the file.
/// Fails for a link that names itself or leads into a circle of links, and for a name that no element has.
const CAD::Element* readLink(const JsonNode& node, const char* key, const Project& project,
                             const Links& links)
{
    const JsonNode link = node.member(key);
    if (const CAD::Element* element = project.find(link.text()))
        return element;

    const QString name = node.member("name").text();
    if (link.text() == name)
        link.fail(QString("links '%1' to itself").arg(name));
    if (const QStringList circle = links.circle(name, link.text()); !circle.isEmpty())
        link.fail(circleText(circle));
    if (const QStringList circle = links.circleReachedFrom(link.text()); !circle.isEmpty())
        link.fail(circleText(circle));
    if (!links.isLink(link.text()))
        link.fail(QString("there is no element '%1' that it could be linked to").arg(link.text()));
    return nullptr;
}

/// What a comparison's two sides must agree in: for each key, whether it is given and what it says.
struct Senses
{
    bool inner = false;
    std::optional<Vector> normal;
    std::optional<Vector> direction;
};

Senses sensesOf(const CAD::Element& element)
{
    if (const Fits* fits = fitsOf(&element))
        return {fits->description().inner, fits->description().normal, fits->description().direction};
    if (const auto* section = dynamic_cast<const Section*>(&element))
        return {false, section->normal(), std::nullopt};
    return {};
}

/// A bore compared with a shaft would take the wrong bonus, and sides facing apart the wrong sign.
void requireAgreement(const JsonNode& comparison, const CAD::Element& nominal, const CAD::Element& actual)
{
    const Senses drawn = sensesOf(nominal);
    const Senses measured = sensesOf(actual);
    const QString name = comparison.member("name").text();
    if (drawn.inner != measured.inner)
        comparison.fail(QString(R"('%1': its two sides must agree in "inner")").arg(name));

    const auto requireWithin90Degrees = [&](const std::optional<Vector>& first,
                                            const std::optional<Vector>& second, const char* key) {
        if (first && second && first->dot(*second) < 0)
            comparison.fail(QString(R"('%1': the "%2" of its two sides must lie within 90° of each other)")
                                .arg(name, key));
    };
    requireWithin90Degrees(drawn.normal, measured.normal, "normal");
    requireWithin90Degrees(drawn.direction, measured.direction, "direction");
}

/// A side of a comparison: a measured element in `state`, which no link is.
const CAD::Element& readSide(const JsonNode& comparison, const char* key, NominalState_t state,
                             const Project& project, const Links& links)
{
    const CAD::Element* side = readLink(comparison, key, project, links);
    if (!side || side->getNominalState() != state)
        comparison.member(key).fail(state == NominalState_t::Nominal ? "must name a nominal element"
                                                                     : "must name an actual element");
    return *side;
}

NewElement readComparison(const JsonNode& node, const Project& project, const Links& links)
{
    node.allowOnly({"name", "type", "nominal", "actual"});

    const CAD::Element& nominal = readSide(node, "nominal", NominalState_t::Nominal, project, links);
    const CAD::Element& actual = readSide(node, "actual", NominalState_t::Actual, project, links);
    if (nominal.getZObjectType() != actual.getZObjectType())
        node.fail("its two sides must be of one type");
    requireAgreement(node, nominal, actual);

    return std::make_unique<CAD::ComparisonElement>(project.getAllStageIdentifiers(),
                                                    node.member("name").text(), &nominal, &actual);
}

NewElement readDimension(const JsonNode& node, const Project& project, const Links& links)
{
    node.allowOnly({"name", "type", "element", "size", "lower", "upper"});

    const JsonNode size = node.member("size");
    if (size.number() <= 0)
        size.fail("must be positive");
    const CAD::Element* measured = readLink(node, "element", project, links);
    auto dimension =
        measured ? std::make_unique<CAD::ComparisonScalarTwoPointCMM>(
                       project.getAllStageIdentifiers(), node.member("name").text(), *measured, size.number())
                 : nullptr;
    if (!dimension || dimension->getComparisonScalarValueType() == CAD::ScalarType_t::None)
        node.member("element").fail("must name a circle, sphere, cylinder or pair of parallel planes");

    if (node.optionalMember("lower") || node.optionalMember("upper")) {
        const Legend2::ToleranceData allowance{node.member("upper").number(), node.member("lower").number(),
                                               true};
        if (allowance.lower > allowance.upper)
            node.member("lower").fail(R"(must not be above "upper")");
        dimension->setComparisonTolerance({CAD::ToleranceObj::Category_t::Size, allowance});
    }
    return dimension;
}

} // namespace

void readElements(const JsonNode& list, Project& project)
{
    const std::vector<JsonNode> nodes = list.items();
    const auto typeOf = [](const JsonNode& node) { return node.member("type").text(); };
    const Links links(nodes);

    // Each kind of link comes after all that it can name.
    for (const JsonNode& node : nodes)
        if (typeOf(node) != "comparison" && typeOf(node) != "dimension")
            project.add(readMeasuredElement(node, project));
    for (const JsonNode& node : nodes)
        if (typeOf(node) == "comparison")
            project.add(readComparison(node, project, links));
    for (const JsonNode& node : nodes)
        if (typeOf(node) == "dimension")
            project.add(readDimension(node, project, links));
}

} // namespace Zel::App
