/*
 * Keeps a process-wide list of installed designer hooks; the most recently installed one still
 * present is the one Current returns.
 */
#include "platform/report/ui/ReportDesignerHook.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ReportDesignerHook *> &Installed()
{
    static std::vector<ReportDesignerHook *> hooks;
    return hooks;
}

} // namespace

void ReportDesignerHook::Install(ReportDesignerHook *hook)
{
    // Removing first keeps each hook listed once and moves a reinstalled one to the top.
    Remove(hook);
    Installed().push_back(hook);
}

void ReportDesignerHook::Remove(ReportDesignerHook *hook)
{
    auto &hooks = Installed();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), hook), hooks.end());
}

ReportDesignerHook *ReportDesignerHook::Current()
{
    return Installed().empty() ? nullptr : Installed().back();
}
