// zenorama-galaxy info [DIR]: what a galaxy holds, as a summary or as JSON.
#pragma once

#include "command.h"

void DeclareInfo(QCommandLineParser& parser);
int RunInfo(const QCommandLineParser& parser, const QStringList& arguments);
