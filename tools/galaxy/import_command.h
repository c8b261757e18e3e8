// zenorama-galaxy import DIR IN: planet names, coordinates and placed flags from a table.
#pragma once

#include "command.h"

void DeclareImport(OptionParser& parser);
int RunImport(const OptionParser& parser, const std::vector<std::string>& arguments);
