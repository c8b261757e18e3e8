// zenorama-galaxy render [DIR] OUT: the map as the program draws it, to PNG or SVG, or
// the clipboard's picture of it to a placeable metafile (WMF).
#pragma once

#include "command.h"

void DeclareRender(QCommandLineParser& parser);
int RunRender(const QCommandLineParser& parser, const QStringList& arguments);
