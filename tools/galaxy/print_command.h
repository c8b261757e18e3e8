// zenorama-galaxy print [DIR] OUT.pdf: the printed sheets of the galaxy as a PDF, with the
// print dialog's page numbers, for a host who prints without the window (lp OUT.pdf).
#pragma once

#include "command.h"

void DeclarePrint(OptionParser& parser);
int RunPrint(const OptionParser& parser, const std::vector<std::string>& arguments);
