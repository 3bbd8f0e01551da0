#include "platform/core/Exception.h"
#include "platform/core/Guard.h"
#include "platform/core/MessageSink.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Code without forms (a designer's own slots) runs its actions through the
// guard: what ends in an exception is shown and reported as failed.
TEST(CallGuarded, ShowsWhatEscapesAndSaysWhetherTheActionFinished)
{
    const struct {
        const char *what;
        std::function<void()> action;
        bool finished;
        QStringList shown;
    } cases[] = {
        {"no exception", [] {}, true, {}},
        {"our exception", [] { throw Exception(QStringLiteral("The file is read-only.")); }, false,
         {QStringLiteral("The file is read-only.")}},
        {"a foreign exception", [] { throw std::runtime_error("not ours"); }, false, {QString()}},
        {"a thrown number", [] { throw 42; }, false, {QString()}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        platform::MessageHandler previous =
            platform::SetMessageHandler([&shown](const QString &text) { shown << text; });
        const bool finished = CallGuarded(c.action);
        platform::SetMessageHandler(std::move(previous));
        EXPECT_EQ(finished, c.finished) << c.what;
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

} // namespace
