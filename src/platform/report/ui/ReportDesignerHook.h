#pragma once

class TfrxReport;

// How TfrxReport::DesignReport finds the designer without knowing it: a
// designer component installs itself while it exists ("its presence makes
// the designer available"). The latest installed one answers.
class ReportDesignerHook
{
public:
    virtual ~ReportDesignerHook() = default;

    // Designs report in a modal window; returns when the window has closed.
    virtual void DesignModal(TfrxReport &report) = 0;

    static void Install(ReportDesignerHook *hook);
    static void Remove(ReportDesignerHook *hook);
    // The designer to use, or null when none is present.
    static ReportDesignerHook *Current();
};
