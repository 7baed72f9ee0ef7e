/*
 * Two small building blocks for panels: a horizontal rule with an optional bold title, and a combo
 * box whose width does not depend on its entries.
 */
#include "zel/widgets/basic_widgets.h"

#include <QHBoxLayout>
#include <QLabel>

Zel_Separator::Zel_Separator(QWidget* parent) : QWidget(parent), _title(new QLabel(this))
{
    QFont bold = _title->font();
    bold.setBold(true);
    _title->setFont(bold);
    _title->hide();

    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_title);
    layout->addWidget(line, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Zel_Separator::setTitle(const QString& title)
{
    _title->setText(title);
    // A hidden label takes no room in the layout, so the line then spans the full width.
    _title->setHidden(title.isEmpty());
}

Zel_SelPoint3d::Zel_SelPoint3d(QWidget* parent) : QComboBox(parent)
{
    // Sized for 16 characters rather than the longest entry, so a long element name cannot widen
    // the panel.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}
