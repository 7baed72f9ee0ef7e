#pragma once

#include "elements/fits.h"
#include "project/project.h"
#include "project/readings.h"
#include "zel/cad/record_manager.h"
#include "zel/commands/command_error.h"
#include "zel/gps/tolerance_elements.h"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace Zel::Test {

using namespace StandIn;
using GApp::CommandParameters;
using Metrology::Points;
using Metrology::Shape;
using Metrology::Vector;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Throws;
using testing::ThrowsMessage;

using Texts = std::vector<std::string>;

inline const StageIdentifier FIRST(0);
inline const StageIdentifier SECOND(1);

/// Each entry as "<stage from 1, or -> <code without MCADGps->", and its text unless that is the code's.
Texts entries(const std::vector<ErrorEntry>& errors);
Texts entries(const CommandParameters& parameters);

/// `changes` over `arguments`; an empty value removes one.
TraitMap with(TraitMap arguments, const TraitMap& changes);

Points grid(const Vector& corner, const Vector& u, const Vector& v);
Points rings(double x, double y, double diameter, std::initializer_list<double> heights);

/// A project whose references can be made to give other elements than they name.
struct SteerableProject : Project
{
    using Project::Project;

    bool getCADElementsFromReference(const Reference& reference, CADElementInterface::Task_t task,
                                     std::vector<CAD::Element*>* elements) const override;

    std::optional<std::vector<CAD::Element*>> everyReferenceGives;
};

/// A block of 100 × 60 × 20 in two equal stages, exact but for what is said here:
///
/// - planes A (z = 0), B (y = 0), C (x = 0); Top, which rises by 0.1 along x; Ramp, turned by 0.5 about y;
///   Once, measured only in the first stage; and Collinear, which gives no plane
/// - Bore, of 10.04 at (30.03, 20.04), with Bore size 10 +0.1/0; Counterbore below it; Pin at (70, 20)
/// - circles Rim and Far rim at (30, 20, 20) and (70, 20, 20); Ball at (50, 30, 40)
/// - parallel planes Width and Tenon about y = 30, and Slot about y = 30.02
/// - "<name> nominal" and "<name> compared" for A, B, C, Ramp, Bore (at 30, 20), Counterbore, Rim, Far rim,
///   Width and Tenon
/// - the datum systems A|B|C and A|B
class Block : public testing::Test
{
protected:
    Block();

    CAD::Element& element(const QString& name) const;
    Trait reference(const QString& name) const
    {
        return Trait::fromValue(Reference(element(name).getReference()));
    }

    CAD::Element& add(const QString& name, Shape shape, const Points& points,
                      const Vector& direction = {0, 0, 1}, bool inner = false);
    void compare(const QString& name, const CAD::Element* nominal, const CAD::Element* actual);

    /// Those of Ball, a sphere of 10 at (50, 30, 40).
    static Points ballPoints();
    void addDimension(const QString& name, const QString& of, double size, double lower, double upper);

    /// `command` is what follows "gdat.create_".
    static MCADTool::CalculationCommand& command(const QString& name)
    {
        return *findCommand("gdat.create_" + name);
    }
    const Step& execute(const QString& name, const TraitMap& arguments);

    /// For calling a command directly: names of elements become references, and nothing is checked.
    CommandParameters parameters(TraitMap arguments) const;

    /// The same, for a run that computes on `result`.
    CommandParameters recalculation(StageObject* result, const TraitMap& arguments) const;

    /// Not a number if the step has no value in that stage.
    static double valueOf(const Step& step, const StageIdentifier& stage = FIRST);

    SteerableProject project{{"1", "2"}};
    const StageVector stages = {FIRST, SECOND};

    /// A check of the bore that gives 0.1.
    const TraitMap borePosition = {{"gdat_element", "Bore"},  {"zone_type", "circular"},
                                   {"datum_system", "A|B|C"}, {"datum_direction", 1},
                                   {"true_position_2", -20},  {"true_position_3", -30}};

private:
    void addPlanes();
    void addRoundElements();
    void addWalls();
    void addWithNominal(const QString& name, Shape shape, const Points& actual, const Points& nominal,
                        const Vector& direction = {0, 0, 1}, bool inner = false);
};

/// Notes what is asked of it, and of the record manager while it lives, and answers as it is told.
class SpyElement : public CAD::Element,
                   public CAD::GpsFitInterface2,
                   public CAD::SelectionElementInterface,
                   private CAD::RecordManager
{
public:
    explicit SpyElement(const QString& name);
    ~SpyElement() override;

    std::map<StageIdentifier, ProvidesData_t> status;
    std::optional<CAD::SelElementError_t> failure;
    bool canRestore = true;

    Texts log;
    Qt::HANDLE computingThread = nullptr;

private:
    ProvidesData_t provides(const StageIdentifier& stage, CAD::SelectionData_t) const override;
    bool computeAdditionalData(const StageIdentifier& stage, CAD::SelectionData_t kind,
                               CAD::SelElementError_t* error) override;
    bool restoreSelection(const StageIdentifier& stage) override;
    void beginRecord(const QString& text) override;
    void add(const CAD::Element*, const StageIdentifier&) override { log.emplace_back("add"); }
    void endRecord() override;

    CAD::RecordManager* _replaced;
};

} // namespace Zel::Test
