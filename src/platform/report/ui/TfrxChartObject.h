#pragma once

#include <QObject>

// The component that makes chart objects (TfrxChartView) available to
// templates. The engine always knows the kind; the component stands where
// forms place it. Charts are drawn as their frame; their data is kept as
// stored.
class TfrxChartObject : public QObject
{
    Q_OBJECT

public:
    explicit TfrxChartObject(QObject *parent = nullptr);
};
