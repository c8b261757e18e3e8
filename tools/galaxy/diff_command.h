// zenorama-galaxy diff DIR_A DIR_B: what differs between two galaxies.
#pragma once

#include "command.h"

void DeclareDiff(QCommandLineParser& parser);
int RunDiff(const QCommandLineParser& parser, const QStringList& arguments);
