#pragma once

#include "commands/run.h"
#include "zel/commands/project.h"

#include <deque>

namespace Zel::StandIn {

/// Whether the stand-in models the task: whether it is one that CADElementInterface::Task_t names.
bool isModelled(CADElementInterface::Task_t task);

/// One command of the project, and what its latest run gave.
struct Step
{
    struct KeywordPlace
    {
        CAD::Element* element;
        StageIdentifier stage;
        QString name;
    };

    QString command;
    TraitMap arguments;
    StageIdentifier currentStage = {}; ///< when it was first run: what it derives does not follow the view
    CAD::Element* element = nullptr;   ///< its result, if it has made one
    std::vector<KeywordPlace> keywords = {};
    std::vector<ErrorEntry> errors = {};
    std::vector<Cause> causes = {};
    /// Arguments that cannot count where a project file gives them, found when the step was read. While
    /// there are any, the command does not run: they are its first errors, after its unknown arguments.
    std::vector<ErrorEntry> unmetNeeds = {};
    /// The project file's arguments that the same rules govern: none of them is unknown.
    QSet<QString> ruledArguments = {};
};

/// Who wrote a step's arguments. A person may give one that cannot count where it is given, such as
/// "datum_3a" without "datum_3", so a project file's are checked for that (see unmetNeeds); a dialog
/// writes some regardless, such as "use_rpr", and is not checked so.
enum class ArgumentSource { Dialog, ProjectFile };

/// The stages, the elements and the commands that made them. It is the current project while it lives.
class Project : public Prj::ProjectBase, public MCADCmd::CommandInterface
{
public:
    /// Holds the three system planes to begin with. There must be a stage.
    explicit Project(QStringList stageNames);
    ~Project() override;
    Q_DISABLE_COPY(Project)

    /// Null without a project.
    static Project* current();

    const QStringList& stageNames() const { return _stage_names; }

    /// Each gives NO_STAGE and the empty name for the other, and for what the project does not have.
    QString stageName(const StageIdentifier& stage) const { return _stage_names.value(stage.index()); }
    StageIdentifier findStage(const QString& name) const { return _stages_by_name.value(name); }

    void setCurrentStage(const StageIdentifier& stage) { _current_stage = stage; }

    /// The caller sees to it that the name is new.
    CAD::Element& add(std::unique_ptr<CAD::Element> element);
    const std::vector<std::unique_ptr<CAD::Element>>& elements() const { return _elements; }

    /// Null if no element has this name.
    CAD::Element* find(const QString& name) const;

    /// Runs a command as a new step. Elements and stages may be given by name, and options by key.
    /// A run that fails leaves nothing but the step with its errors.
    const Step& execute(const QString& command, const TraitMap& arguments,
                        ArgumentSource source = ArgumentSource::Dialog);

    /// Gives a step other arguments, as a dialog does, and recalculates it and whatever depends on it. A
    /// result that can no longer be computed loses its values.
    void edit(std::size_t step, const TraitMap& arguments);

    /// The same with the arguments that the user sets in the command's dialog. False on Cancel.
    bool editWithDialog(std::size_t step);

    const std::deque<Step>& steps() const { return _steps; }

    /// The parameters of a new run, with arguments of the types that the command declares, and elements
    /// as References. Throws for an argument that cannot be used.
    GApp::CommandParameters parametersFor(const GApp::Command& command, TraitMap arguments) const;

    /// The given arguments that parametersFor would throw for, each on its own: a value of another type
    /// than the declared one, an option, element or stage that there is not, and the like.
    QSet<QString> refusedArguments(const GApp::Command& command, const TraitMap& arguments) const;

    /// runCommand, within this project.
    bool run(const MCADTool::CalculationCommand& command, const GApp::CommandParameters& parameters);

    /// Whether no element but `owner`, which may be null, has this name.
    bool isFreeName(const QString& name, const ZObject* owner) const;

    const Prj::ReferenceManager* getReferenceManager() const override { return &_references; }
    const Prj::TolTableManager* getTolTableManager() const override { return nullptr; }

    bool getCADElementsFromReference(const Reference& reference, CADElementInterface::Task_t task,
                                     std::vector<CAD::Element*>* elements) const override;
    CAD::Element* getCADElementForElement(const Reference& reference,
                                          CADElementInterface::Task_t task) const override;
    bool isSystemElement(const Reference& reference) const override;
    StageVector getAllStageIdentifiers() const override;

    /// During a run, that run's current stage; if its elements lack that, the first one that they have.
    StageIdentifier getActualStageIdentifier() const override;

private:
    void perform(Step& step);
    void compute(Step& step);
    void recalculate(Step& step);

    Trait boundArgument(const GApp::Command& command, const QString& name, const Trait& value) const;
    /// In the order given. Throws for no stage, a stage that the project lacks and one named twice.
    StageVector stagesNamed(const QStringList& names) const;

    QString requestedName(const MCADTool::CalculationCommand& command,
                          const GApp::CommandParameters& parameters, const ZObject* owner) const;
    QString numberedName(const CAD::Element& element) const;

    QStringList _stage_names;
    QHash<QString, StageIdentifier> _stages_by_name;
    StageIdentifier _current_stage{0};
    const GApp::CommandParameters* _running = nullptr;
    Prj::ReferenceManager _references;
    std::vector<std::unique_ptr<CAD::Element>> _elements;
    std::deque<Step> _steps;
};

} // namespace Zel::StandIn
