// zenorama-galaxy races [DIR] [--set RACE,KIND,TEXT]...: lists the race names, or renames
// races and saves the galaxy.
#pragma once

#include "command.h"

void DeclareRaces(QCommandLineParser& parser);
int RunRaces(const QCommandLineParser& parser, const QStringList& arguments);
