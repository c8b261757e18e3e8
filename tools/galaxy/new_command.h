// zenorama-galaxy new DIR: writes the sample galaxy into a directory; with --ships-only
// only an empty SHIP.HST where there is none.
#pragma once

#include "command.h"

void DeclareNew(OptionParser& parser);
int RunNew(const OptionParser& parser, const std::vector<std::string>& arguments);
