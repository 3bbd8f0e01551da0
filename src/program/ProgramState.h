#pragma once

#include <QString>

#include <cstdint>

// 1 for the settings display, any other value for the customer display; set
// by the main window's display buttons.
extern std::int8_t gn_display_mode;

// The exit password of the customer display: the trimmed password box text,
// taken when the customer display opens.
extern QString gs_exit_pass;
