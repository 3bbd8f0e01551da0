#pragma once

#include "SampleGoods.h"

#include "display/window/display_cuPricU.h"
#include "platform/report/render/PreparedPage.h"

#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A display window over the sample shop, with every message recorded
// instead of shown.
class DisplayWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window in the given mode, shown (not modally) and active.
    std::unique_ptr<Tdisplay_cuPFrm> Open(int mode);

    // Types text into the barcode box as the scanner does (replacing what is
    // selected), presses Enter and waits for the page.
    void Scan(Tdisplay_cuPFrm &window, const QString &text);
    void WaitForPage(Tdisplay_cuPFrm &window);

    static QLineEdit *BarcodeBox(Tdisplay_cuPFrm &window);
    static const report::render::PreparedPage &Page(Tdisplay_cuPFrm &window);
    // The text that a template object printed, or nothing.
    static std::optional<QString> PrintedText(Tdisplay_cuPFrm &window, const char *objectName);
    static QVariant Field(Tdisplay_cuPFrm &window, const char *fieldName);

    SampleGoods shop{SampleGoods::ShopGoods(), SampleGoods::ShopPrices()};
    QStringList messages;
};
