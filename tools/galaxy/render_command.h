// zenorama-galaxy render [DIR] OUT: the map as the program draws it, to PNG or SVG, or
// the clipboard's picture of it to a placeable metafile (WMF).
#pragma once

#include "command.h"

void DeclareRender(OptionParser& parser);
int RunRender(const OptionParser& parser, const std::vector<std::string>& arguments);
