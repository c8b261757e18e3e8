// zenorama-galaxy races [DIR] [--set RACE,KIND,TEXT]...: lists the race names, or renames
// races and saves the galaxy.
#pragma once

#include "command.h"

void DeclareRaces(OptionParser& parser);
int RunRaces(const OptionParser& parser, const std::vector<std::string>& arguments);
