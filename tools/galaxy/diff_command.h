// zenorama-galaxy diff DIR_A DIR_B: what differs between two galaxies.
#pragma once

#include "command.h"

void DeclareDiff(OptionParser& parser);
int RunDiff(const OptionParser& parser, const std::vector<std::string>& arguments);
