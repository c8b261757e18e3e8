// zenorama-galaxy new DIR: writes the sample galaxy into a directory; with --ships-only
// only an empty SHIP.HST where there is none.
#pragma once

#include "command.h"

void DeclareNew(QCommandLineParser& parser);
int RunNew(const QCommandLineParser& parser, const QStringList& arguments);
