#pragma once

#include <QComboBox>

class QLabel;

/// A horizontal line, with a heading if it is given one.
class Zel_Separator : public QWidget
{
    Q_OBJECT

public:
    explicit Zel_Separator(QWidget* parent);

    void setTitle(const QString& title);

private:
    QLabel* _title;
};

class Zel_ComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

/// Selects an element. An ElementWidgetHandler fills and reads it.
class Zel_SelPoint3d : public QComboBox
{
    Q_OBJECT

public:
    explicit Zel_SelPoint3d(QWidget* parent);
};
