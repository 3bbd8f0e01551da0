#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Answers the next modal window of a kind as a person would, once it shows:
// arm it before the step that opens the window.
namespace testsupport {

// Runs answer(window) once a modal window of type W is up; gives up after a
// few seconds so a window that never comes fails the test instead of
// hanging it. The returned flag tells whether it came.
template <typename W>
std::shared_ptr<bool> WhenModal(std::function<void(W &)> answer)
{
    auto came = std::make_shared<bool>(false);
    auto *timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, came, ticks, answer = std::move(answer)] {
        if (auto *window = qobject_cast<W *>(QApplication::activeModalWidget()); window && window->isVisible()) {
            *came = true;
            timer->stop();
            timer->deleteLater();
            answer(*window);
        } else if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return came;
}

// Clicks button in the next message box.
inline std::shared_ptr<bool> AnswerQuestion(QMessageBox::StandardButton button)
{
    return WhenModal<QMessageBox>([button](QMessageBox &box) { QTest::mouseClick(box.button(button), Qt::LeftButton); });
}

// Picks path in the next file dialog and accepts it, as its Open or Save
// button does; an empty path cancels it. A dialog still up on the next tick
// (its file list was still being read) is answered again.
inline std::shared_ptr<bool> AnswerFileDialog(const QString &path)
{
    auto came = std::make_shared<bool>(false);
    auto *timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    auto answered = std::make_shared<QPointer<QFileDialog>>();
    QObject::connect(timer, &QTimer::timeout, [timer, came, ticks, answered, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        const bool same = dialog && (!*came || dialog == *answered);
        if (same && dialog->isVisible()) {
            *came = true;
            *answered = dialog;
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(path);
                static_cast<QDialog *>(dialog)->accept(); // what its Open or Save button does
            }
        } else if (*came || ++*ticks > 500) {
            // Only the one dialog: a later one is another answer's.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return came;
}

} // namespace testsupport
