// zenorama-galaxy generate DIR spiral|ellipse|rect: lays out all 500 planets as the
// generator dialogs do, from options named after the dialogs' fields, and saves.
#pragma once

#include "command.h"

void DeclareGenerate(OptionParser& parser);
int RunGenerate(const OptionParser& parser, const std::vector<std::string>& arguments);
