// zenorama-galaxy new DIR: writes the sample galaxy into a directory.
#pragma once

#include "command.h"

void DeclareNew(QCommandLineParser& parser);
int RunNew(const QCommandLineParser& parser, const QStringList& arguments);
