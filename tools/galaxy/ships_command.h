// zenorama-galaxy ships [DIR]: the ships in use, one line each, or as CSV or JSON.
#pragma once

#include "command.h"

#include <string>
#include <vector>

void DeclareShips(OptionParser& parser);
int RunShips(const OptionParser& parser, const std::vector<std::string>& arguments);
