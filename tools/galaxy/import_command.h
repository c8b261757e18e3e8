// zenorama-galaxy import DIR IN: planet names, coordinates and placed flags from a table.
#pragma once

#include "command.h"

void DeclareImport(QCommandLineParser& parser);
int RunImport(const QCommandLineParser& parser, const QStringList& arguments);
