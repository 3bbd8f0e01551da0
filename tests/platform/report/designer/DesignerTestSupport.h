#pragma once

#include "FieldList.h"

#include "platform/report/designer/DesignSelection.h"
#include "platform/report/designer/ReportDocument.h"
#include "platform/report/template/ModelEditing.h"
#include "platform/report/template/TemplateWriter.h"
#include "platform/report/ui/TfrxReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A person's double click: a click, then the second press.
inline void DoubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

// Lets the views catch up: they follow the model and the selection once
// control returns to the event loop.
inline void Settle()
{
    QCoreApplication::processEvents();
}

// Types text of any script, one character a key press, as a keyboard with
// that layout would (QTest types only ASCII).
inline void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// A small price page being designed: a page with a data band bound to "K",
// a gradient, two memos of different fonts and a barcode.
class DesignedReportTest : public ::testing::Test
{
protected:
    DesignedReportTest()
    {
        report.AddDataSet(&k);
        report.LoadFromTemplateBytes(QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.4.17">
  <Datasets>
    <item DataSet="frxDBDataset1" DataSetName="K"/>
  </Datasets>
  <TfrxReportPage Name="Page1" Orientation="poLandscape" PaperWidth="210" PaperHeight="138" PaperSize="256">
    <TfrxMasterData Name="MasterData1" Height="317.48052" Left="0" Top="83.14966" Width="718.1107" DataSet="frxDBDataset1" DataSetName="K" RowCount="0">
      <TfrxGradientView Name="Gradient1" Left="0" Top="0" Width="718.1107" Height="317.48052" EndColor="12639424" Style="gsRectangle" Color="14741216"/>
      <TfrxMemoView Name="Memo3" Left="7.55906" Top="64.25201" Width="702.99258" Height="120.94496" DataField="nam_k" DataSet="frxDBDataset1" DataSetName="K" Font.Color="0" Font.Height="-35" Font.Name="Tahoma" Font.Style="0" HAlign="haCenter" ParentFont="False" VAlign="vaCenter" Text="[K.&#34;nam_k&#34;]"/>
      <TfrxMemoView Name="Memo5" Left="18.89765" Top="200.31509" Width="94.48825" Height="83.14966" Font.Color="0" Font.Height="-37" Font.Name="Tahoma" Font.Style="1" HAlign="haCenter" ParentFont="False" VAlign="vaCenter" Text="ریال"/>
      <TfrxBarCodeView Name="BarCode1" Left="297.55535" Top="3.77953" Width="123" Height="56.69295" BarType="bcCode128A" Expression="&#60;K.&#34;Serial_Cod_b&#34;&#62;" Text="12345678" Font.Height="-12" Font.Name="Arial"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)"));
    }

    report::Component &Object(const QString &name)
    {
        report::Component *found = document.Model().FindComponent(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return *found;
    }
    QString Property(const QString &name, const QString &attribute)
    {
        return report::PropertyText(Object(name), attribute);
    }
    QByteArray Written() const { return report::TemplateWriter::Write(report.Template()); }

    FieldList k = PriceFields();
    TfrxReport report;
    ReportDocument document{report};
    DesignSelection selection{report.Template()};
};
