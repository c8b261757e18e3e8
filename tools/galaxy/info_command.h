// zenorama-galaxy info [DIR]: what a galaxy holds, as a summary or as JSON.
#pragma once

#include "command.h"

#include <string>

void DeclareInfo(OptionParser& parser);
int RunInfo(const OptionParser& parser, const std::vector<std::string>& arguments);
