#pragma once

#include <QObject>

// The report designer component. Its presence is where the designer will
// hang its settings; until the designer exists, TfrxReport::DesignReport
// returns at once.
class TfrxDesigner : public QObject
{
    Q_OBJECT

public:
    explicit TfrxDesigner(QObject *parent = nullptr);
};
