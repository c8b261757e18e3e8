// zenorama-galaxy export DIR OUT: the planets as a CSV table, or the galaxy as JSON.
#pragma once

#include "command.h"

void DeclareExport(QCommandLineParser& parser);
int RunExport(const QCommandLineParser& parser, const QStringList& arguments);
