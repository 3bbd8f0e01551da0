#pragma once

#include <QObject>

// The component that makes barcode objects (TfrxBarCodeView) available to templates. The engine
// always knows the kind; the component stands where forms place it.
class TfrxBarCodeObject : public QObject
{
    Q_OBJECT

public:
    explicit TfrxBarCodeObject(QObject *parent = nullptr);
};
