#pragma once

#include "platform/vcl/TForm.h"

#include <QTimer>

#include <functional>
#include <vector>

// Runs a form modally while the given steps run one after another from the
// event loop, as a person's actions would. If the form is still open after
// the last step it is made to close, and Forced tells so.
class ModalRunner
{
public:
    using Step = std::function<void()>;

    TModalResult Run(TForm &form, std::vector<Step> steps)
    {
        FSteps = std::move(steps);
        FForm = &form;
        QTimer::singleShot(0, &FContext, [this] { Next(0); });
        return form.ShowModal();
    }

    bool Forced = false;

private:
    void Next(size_t index)
    {
        if (!FForm->isVisible())
            return;
        if (index == FSteps.size()) {
            Forced = true;
            FForm->OnCloseQuery = nullptr;
            FForm->OnClose = nullptr;
            FForm->SetModalResult(mrAbortRun);
            return;
        }
        FSteps[index]();
        QTimer::singleShot(0, &FContext, [this, index] { Next(index + 1); });
    }

    static constexpr TModalResult mrAbortRun = 99;
    // Steps still queued when the runner goes are dropped with it.
    QObject FContext;
    std::vector<Step> FSteps;
    TForm *FForm = nullptr;
};
