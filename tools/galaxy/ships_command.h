// zenorama-galaxy ships [DIR]: the ships in use, one line each, or as CSV or JSON.
#pragma once

#include "command.h"

void DeclareShips(QCommandLineParser& parser);
int RunShips(const QCommandLineParser& parser, const QStringList& arguments);
