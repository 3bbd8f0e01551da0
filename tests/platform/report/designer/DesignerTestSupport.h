#pragma once

#include <QTest>
#include <QWidget>

namespace report::designer {

// A person's double click: a click, then the second press.
inline void DoubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

} // namespace report::designer
