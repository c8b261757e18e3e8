// zenorama-galaxy export DIR OUT: the planets as a CSV table, or the galaxy as JSON.
#pragma once

#include "command.h"

void DeclareExport(OptionParser& parser);
int RunExport(const OptionParser& parser, const std::vector<std::string>& arguments);
