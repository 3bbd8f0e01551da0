#pragma once

#include <QObject>

// The component that makes gradient objects (TfrxGradientView) available to templates. The engine
// always knows the kind; the component stands where forms place it.
class TfrxGradientObject : public QObject
{
    Q_OBJECT

public:
    explicit TfrxGradientObject(QObject *parent = nullptr);
};
