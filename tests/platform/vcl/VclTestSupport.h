#pragma once

#include "platform/core/MessageSink.h"

#include <QStringList>

#include <gtest/gtest.h>

// Records the messages that would have gone to a message box.
class MessageRecorder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = platform::SetMessageHandler([this](const QString &text) { Messages << text; });
    }
    void TearDown() override { platform::SetMessageHandler(std::move(FPrevious)); }

    QStringList Messages;

private:
    platform::MessageHandler FPrevious;
};
