#pragma once

namespace report {
class Report;
}
class TfrxDesigner;

// Empties model into a new report as the designer's New makes it: a data
// page and one blank page of the designer's default paper, orientation and
// margins, with its default script language. What belongs to the report
// component rather than to the design stays: the dataset list, the preview
// and print options, where preferences are kept, and the version stamp.
// Observers hear of it as a reset.
void MakeBlankReport(report::Report &model, const TfrxDesigner &settings);
