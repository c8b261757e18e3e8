// zenorama-galaxy check DIR: what the program would find wrong with a galaxy.
#pragma once

#include "command.h"

void DeclareCheck(OptionParser& parser);
int RunCheck(const OptionParser& parser, const std::vector<std::string>& arguments);
