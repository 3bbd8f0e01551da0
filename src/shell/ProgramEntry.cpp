/*
 * Runs the whole program inside one CallGuarded call, from the font substitutions through the
 * message loop.
 */
#include "shell/ProgramEntry.h"

#include "platform/report/render/ReportFonts.h"
#include "platform/core/Guard.h"
#include "platform/vcl/TApplication.h"
#include "shell/Main_Unit_sp.h"
#include "shell/ShellPictures.h"

int RunPriceChecker()
{
    CallGuarded([] {
        report::render::InstallFontSubstitutions();
        Application->Initialize();
        Application->SetIcon(ShellPictures::ProgramIcon());
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Main_Forms);
        Application->Run();
    });
    // The guarded run's outcome is not passed on; the status is 0 in every case.
    return 0;
}
