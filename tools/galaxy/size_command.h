// zenorama-galaxy size DIR: shows the galaxy range, or changes it as the galaxy size
// dialog does and saves.
#pragma once

#include "command.h"

void DeclareSize(OptionParser& parser);
int RunSize(const OptionParser& parser, const std::vector<std::string>& arguments);
