#pragma once

#include "support/block.h"
#include "zel/base/config.h"
#include "zel/dialogs/preview_dialog.h"

#include <QWidget>

namespace Zel::Test {

/// Works an open dialog with keys and clicks. Widgets go by their object names; one that is hidden or
/// disabled cannot be worked, and the attempt fails the test.
class User
{
public:
    explicit User(QWidget& dialog) : _dialog(dialog) {}

    void choose(const char* name, const QString& entry);
    void type(const char* name, const QString& text);
    void click(const char* name);
    void ok();
    void cancel();

    Texts offered(const char* name) const;

    /// What a list, a field or a label shows.
    QString text(const char* name) const;
    bool isEnabled(const char* name) const;
    bool isShown(const char* name) const;
    bool isChecked(const char* name) const;
    bool canAccept() const;

    /// The label of a visible preview point; empty if there is none.
    QString previewPoint(int id) const;

    QWidget& widget(const char* name) const;

private:
    template <class Editor>
    Editor& editor(const char* name) const;

    QWidget& _dialog;
};

/// Calls `open`, and has `work` done in the dialog that it shows. A dialog that is left open is cancelled.
void inDialog(const std::function<void()>& open, const std::function<void(User&)>& work);

/// The block, with the settings put back after the test.
class BlockWithDialogs : public Block
{
protected:
    BlockWithDialogs() : _settings(CfgNode::root()) {}
    ~BlockWithDialogs() override { CfgNode::root() = _settings; }

    static void create(const QString& name, const std::function<void(User&)>& work)
    {
        inDialog([&] { EXPECT_TRUE(command(name).executeWithDialog()); }, work);
    }

    /// Edits the latest step, and says whether the dialog was accepted.
    bool editLast(const std::function<void(User&)>& work)
    {
        bool accepted = false;
        inDialog([&] { accepted = project.editWithDialog(project.steps().size() - 1); }, work);
        return accepted;
    }

    const Step& last() const { return project.steps().back(); }

private:
    CfgNode _settings;
};

} // namespace Zel::Test
