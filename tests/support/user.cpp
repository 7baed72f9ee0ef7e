/*
 * Drives an open dialog with key and mouse events sent to widgets found by object name. Choosing,
 * typing and ticking go through editor(), which throws for a widget that is hidden, disabled or of
 * another kind, while the reading methods accept hidden and disabled ones. inDialog() opens the
 * dialog and runs the test's work from inside its event loop.
 */
#include "support/user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace Zel::Test {
namespace {

QPushButton* button(const QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

template <class Editor>
Editor* within(QWidget& widget)
{
    // The name may belong to the editor itself or to a compound widget around it, such as a spin
    // box with its line edit.
    auto* itself = qobject_cast<Editor*>(&widget);
    return itself ? itself : widget.findChild<Editor*>();
}

} // namespace

QWidget& User::widget(const char* name) const
{
    auto* found = _dialog.findChild<QWidget*>(name);
    if (!found)
        throw Exception(QString("there is no widget ") + name);
    return *found;
}

template <class Editor>
Editor& User::editor(const char* name) const
{
    auto* found = within<Editor>(widget(name));
    if (!found || !isShown(name) || !isEnabled(name))
        throw Exception(QString("the user cannot work ") + name);
    return *found;
}

void User::choose(const char* name, const QString& entry)
{
    auto& list = editor<QComboBox>(name);
    const int index = list.findText(entry);
    if (index < 0)
        throw Exception(QString("%1 does not offer %2").arg(name, entry));

    // Return in the popup commits the entry, so the list emits activated() as for a user, which
    // setting its index in code would not.
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
}

void User::type(const char* name, const QString& text)
{
    auto& field = editor<QLineEdit>(name);
    field.selectAll();
    // In a compound widget the keys go to the line edit's parent, so that its own key handling
    // takes part.
    QTest::keyClicks(&widget(name) == &field ? &field : field.parentWidget(), text);
    QTest::keyClick(&widget(name) == &field ? &field : field.parentWidget(), Qt::Key_Return);
}

void User::click(const char* name)
{
    QTest::keyClick(&editor<QCheckBox>(name), Qt::Key_Space);
}

void User::ok()
{
    EXPECT_TRUE(canAccept()) << text("status").toStdString();
    QTest::mouseClick(button(_dialog, QDialogButtonBox::Ok), Qt::LeftButton);
}

void User::cancel()
{
    QTest::mouseClick(button(_dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
}

Texts User::offered(const char* name) const
{
    const auto* list = within<QComboBox>(widget(name));
    Texts texts;
    for (int index = 0; index < list->count(); ++index)
        texts.push_back(list->itemText(index).toStdString());
    return texts;
}

QString User::text(const char* name) const
{
    if (const auto* list = within<QComboBox>(widget(name)))
        return list->currentText();
    if (const auto* field = within<QLineEdit>(widget(name)))
        return field->text();
    return within<QLabel>(widget(name))->text();
}

bool User::isEnabled(const char* name) const
{
    return widget(name).isEnabled();
}

bool User::isShown(const char* name) const
{
    return widget(name).isVisible();
}

bool User::isChecked(const char* name) const
{
    return within<QCheckBox>(widget(name))->isChecked();
}

bool User::canAccept() const
{
    return button(_dialog, QDialogButtonBox::Ok)->isEnabled();
}

QString User::previewPoint(int id) const
{
    // The cast to a reference throws std::bad_cast if the dialog is no PreviewDialog.
    const MCADTool::TempEntry* entry = dynamic_cast<MCADTool::PreviewDialog&>(_dialog).tempEntry(id);
    return entry && entry->visible ? entry->element->getName() : QString();
}

void inDialog(const std::function<void()>& open, const std::function<void(User&)>& work)
{
    bool shown = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer has no interval and keeps firing, even while the work processes events. shown
        // stays false until a modal dialog is up, then limits the work to one run.
        if (!dialog || std::exchange(shown, true))
            return;
        User user(*dialog);
        // An exception must not pass through Qt's event loop. Caught here, it fails the test, and
        // the dialog still closes so that open() can return.
        EXPECT_NO_THROW(work(user));
        dialog->close();
    });
    timer.start();
    open();
    EXPECT_TRUE(shown);
}

} // namespace Zel::Test
