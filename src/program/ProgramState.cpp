/*
 * Defines the display mode and exit password that the windows share.
 */
#include "program/ProgramState.h"

std::int8_t gn_display_mode = 1;
QString gs_exit_pass;
