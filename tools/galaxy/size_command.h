// zenorama-galaxy size DIR: shows the galaxy range, or changes it as the galaxy size
// dialog does and saves.
#pragma once

#include "command.h"

void DeclareSize(QCommandLineParser& parser);
int RunSize(const QCommandLineParser& parser, const QStringList& arguments);
