/*
 * Builds the block that tests work on: helpers shape points with grid() and rings(), make fitting
 * elements of them and add these to the project. Elements are looked up by name, so the
 * constructor adds them before the dimension and the datum systems that refer to them. Commands
 * then run in the project through execute(), or directly on parameters(), whose errors entries()
 * turns into short texts. SpyElement is separate and logs the calls it receives.
 */
#include "support/block.h"

#include "zel/base/error_message_container.h"

#include <QThread>
#include <cmath>

namespace Zel::Test {

Texts entries(const std::vector<ErrorEntry>& errors)
{
    Texts texts;
    for (const auto& [stage, code, text] : errors) {
        // A parameter error in the first stage, whose index is 0, thus reads "1 argument".
        QStringList words = {stage == StageIdentifier::NO_STAGE ? "-" : QString::number(stage.index() + 1),
                             code == GApp::PARAMETER_ERROR ? "argument" : QString(code).remove("MCADGps-")};
        if (text != ErrorMessageContainer::getText(code))
            words << text;
        texts.push_back(words.join(' ').toStdString());
    }
    return texts;
}

Texts entries(const CommandParameters& parameters)
{
    return entries(parameters.run().errors);
}

TraitMap with(TraitMap arguments, const TraitMap& changes)
{
    for (const auto& [name, value] : changes) {
        if (value.isValid())
            arguments[name] = value;
        else
            arguments.erase(name);
    }
    return arguments;
}

Points grid(const Vector& corner, const Vector& u, const Vector& v)
{
    // Gives nine points, with v running fastest. The same vector for u and v puts them on one line
    // at five distinct places, as s + t is 0, 0.5, 1, 1.5 or 2.
    Points points;
    for (const double s : {0.0, 0.5, 1.0})
        for (const double t : {0.0, 0.5, 1.0})
            points.emplace_back(corner + s * u + t * v);
    return points;
}

Points rings(double x, double y, double diameter, std::initializer_list<double> heights)
{
    // Twelve points a ring, 30° apart from the x side on: a diameter of 10 about (30, 20) starts
    // at (35, 20).
    Points points;
    for (const double z : heights)
        for (int step = 0; step < 12; ++step)
            points.emplace_back(x + diameter / 2 * std::cos(step * Metrology::PI / 6),
                                y + diameter / 2 * std::sin(step * Metrology::PI / 6), z);
    return points;
}

bool SteerableProject::getCADElementsFromReference(const Reference& reference,
                                                   CADElementInterface::Task_t task,
                                                   std::vector<CAD::Element*>* elements) const
{
    // Once set, the list is the answer whatever the reference and task, and counts as success even
    // when empty.
    if (!everyReferenceGives)
        return Project::getCADElementsFromReference(reference, task, elements);
    *elements = *everyReferenceGives;
    return true;
}

Block::Block()
{
    addPlanes();
    addRoundElements();
    addWalls();
    addDimension("Bore size", "Bore", 10, 0, 0.1);
    execute("datum_system", {{"inclusion", false}, {"datum_1", "A"}, {"datum_2", "B"}, {"datum_3", "C"}});
    execute("datum_system", {{"inclusion", false}, {"datum_1", "A"}, {"datum_2", "B"}});
}

void Block::addPlanes()
{
    // The sides serve as normals too, so those are not of unit length: -z is 20 long. Negated,
    // they point out of the block.
    const Vector x(100, 0, 0);
    const Vector y(0, 60, 0);
    const Vector z(0, 0, 20);
    const auto addExact = [this](const QString& name, const Points& points, const Vector& normal) {
        addWithNominal(name, Shape::Plane, points, points, normal);
    };
    addExact("A", grid({0, 0, 0}, x, y), -z);
    addExact("B", grid({0, 0, 0}, x, z), -y);
    addExact("C", grid({0, 0, 0}, y, z), -x);
    // The ramp is 10 long and falls from the top: x runs from 80 to about 88.78 while z drops from
    // 20 to about 15.21.
    addExact("Ramp", grid({80, 0, 20}, {10 * std::cos(0.5), 0, -10 * std::sin(0.5)}, y), z);
    add("Top", Shape::Plane, grid(z, {100, 0, 0.1}, y));
    add("Collinear", Shape::Plane, grid(z, x, x));
    // add() would fill both stages, so this element is made directly, with points for FIRST alone.
    project.add(makeFittingElement(
        stages, "Once", {{Shape::Plane, nullptr, z}, {{FIRST, std::make_shared<Points>(grid(z, x, y))}}}));
}

void Block::addRoundElements()
{
    const Vector z(0, 0, 1);
    // The measured axis is off by 0.03 and 0.04, thus 0.05 from the nominal one; twice that is the
    // 0.1 that borePosition gives.
    addWithNominal("Bore", Shape::Cylinder, rings(30.03, 20.04, 10.04, {8, 13, 18}),
                   rings(30, 20, 10, {8, 13, 18}), z, true);
    addWithNominal("Counterbore", Shape::Cylinder, rings(30.03, 20.04, 16, {1, 3, 5}),
                   rings(30, 20, 16, {1, 3, 5}), z, true);
    add("Pin", Shape::Cylinder, rings(70, 20, 8, {22, 26, 30}));
    addWithNominal("Rim", Shape::Circle, rings(30, 20, 12, {20}), rings(30, 20, 12, {20}));
    addWithNominal("Far rim", Shape::Circle, rings(70, 20, 12, {20}), rings(70, 20, 12, {20}));

    add("Ball", Shape::Sphere, ballPoints());
}

Points Block::ballPoints()
{
    // A single ring lies on any number of spheres; the two poles, 5 above and below the centre,
    // settle the radius.
    Points ball = rings(50, 30, 10, {40});
    ball.insert(ball.end(), {{50, 30, 45}, {50, 30, 35}});
    return ball;
}

void Block::addWalls()
{
    const auto walls = [](double x, double middle, double width) {
        // The first wall lies half a width below the middle: a width of 10 about 30.02 gives walls
        // at y = 25.02 and 35.02.
        Points points = grid({x, middle - width / 2, 0}, {20, 0, 0}, {0, 0, 20});
        // Loops over a copy, since adding to the vector can invalidate the iterators of a loop
        // over itself.
        for (const Vector& point : Points(points))
            points.emplace_back(point + Vector(0, width, 0));
        return points;
    };
    addWithNominal("Width", Shape::ParallelPlanes, walls(0, 30, 60), walls(0, 30, 60), {0, 1, 0});
    addWithNominal("Tenon", Shape::ParallelPlanes, walls(100, 30, 20), walls(100, 30, 20), {0, 1, 0});
    add("Slot", Shape::ParallelPlanes, walls(70, 30.02, 10), {0, 1, 0}, true);
}

void Block::addWithNominal(const QString& name, Shape shape, const Points& actual, const Points& nominal,
                           const Vector& direction, bool inner)
{
    // This reference is used again after the second add(), so the project must not move its
    // elements as it grows.
    const CAD::Element& measured = add(name, shape, actual, direction, inner);
    CAD::Element& drawn = add(name + " nominal", shape, nominal, direction, inner);
    drawn.setNominalState(NominalState_t::Nominal);
    compare(name + " compared", &drawn, &measured);
}

CAD::Element& Block::add(const QString& name, Shape shape, const Points& points, const Vector& direction,
                         bool inner)
{
    Metrology::Measurement description{shape, nullptr, std::nullopt, std::nullopt, inner};
    // A sphere has no direction, so the default one is dropped here.
    if (shape != Shape::Sphere)
        (Metrology::isAxial(shape) ? description.direction : description.normal) = direction;
    return project.add(makeFittingElement(
        stages, name,
        {description,
         {{FIRST, std::make_shared<Points>(points)}, {SECOND, std::make_shared<Points>(points)}}}));
}

void Block::compare(const QString& name, const CAD::Element* nominal, const CAD::Element* actual)
{
    project.add(std::make_unique<CAD::ComparisonElement>(stages, name, nominal, actual));
}

void Block::addDimension(const QString& name, const QString& of, double size, double lower, double upper)
{
    auto dimension = std::make_unique<CAD::ComparisonScalarTwoPointCMM>(stages, name, element(of), size);
    // The tolerance takes the upper limit first, unlike the parameters: 0 and 0.1 become {0.1, 0,
    // true}.
    dimension->setComparisonTolerance({CAD::ToleranceObj::Category_t::Size, {upper, lower, true}});
    project.add(std::move(dimension));
}

CAD::Element& Block::element(const QString& name) const
{
    if (!project.find(name))
        throw Exception("the block has no element " + name);
    return *project.find(name);
}

const Step& Block::execute(const QString& name, const TraitMap& arguments)
{
    return project.execute("gdat.create_" + name, arguments);
}

CommandParameters Block::parameters(TraitMap arguments) const
{
    // Text that names no element stays text: "Bore" becomes a reference, while "circular" is left
    // alone.
    for (auto& [name, value] : arguments)
        if (value.userType() == QMetaType::QString && project.find(value.toString()))
            value = reference(value.toString());
    return CommandParameters(arguments, stages);
}

CommandParameters Block::recalculation(StageObject* result, const TraitMap& arguments) const
{
    CommandParameters run = parameters(arguments);
    run.run().purpose = StandIn::Run::Purpose::Recalculate;
    run.run().element = result;
    return run;
}

double Block::valueOf(const Step& step, const StageIdentifier& stage)
{
    // A missing element and a missing reading both end as NaN, which equals no number, so an
    // expected value cannot match by accident.
    const auto reading = step.element ? readingOf(*step.element, stage) : std::nullopt;
    return reading ? reading->value : std::nan("");
}

// Takes the place of the current manager and remembers it. Spies that live at the same time must
// be destroyed in reverse order, or _manager would be left pointing to one that is gone.
SpyElement::SpyElement(const QString& name)
    : Element(ElementCreator::SELECTION_CYLINDER, {FIRST, SECOND}, name),
      _replaced(std::exchange(_manager, static_cast<RecordManager*>(this)))
{}

SpyElement::~SpyElement()
{
    _manager = _replaced;
}

SpyElement::ProvidesData_t SpyElement::provides(const StageIdentifier& stage, CAD::SelectionData_t) const
{
    return status.count(stage) != 0 ? status.at(stage) : ProvidesData_t::Available;
}

bool SpyElement::computeAdditionalData(const StageIdentifier& stage, CAD::SelectionData_t kind,
                                       CAD::SelElementError_t* error)
{
    log.push_back("compute " + std::to_string(int(kind)) + " in " + std::to_string(stage.index() + 1));
    computingThread = QThread::currentThreadId();
    *error = failure.value_or(CAD::SelElementError_t::None);
    // Holding a value at all means failure, so even a failure set to None returns false.
    return !failure;
}

bool SpyElement::restoreSelection(const StageIdentifier& stage)
{
    log.push_back("restore " + std::to_string(stage.index() + 1));
    return canRestore;
}

void SpyElement::beginRecord(const QString& text)
{
    // Logged first and then passed on, so the base class still does its own part.
    log.push_back("begin " + text.toStdString());
    RecordManager::beginRecord(text);
}

void SpyElement::endRecord()
{
    log.emplace_back("end");
    RecordManager::endRecord();
}

} // namespace Zel::Test
