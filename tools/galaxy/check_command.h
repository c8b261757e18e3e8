// zenorama-galaxy check DIR: what the program would find wrong with a galaxy.
#pragma once

#include "command.h"

void DeclareCheck(QCommandLineParser& parser);
int RunCheck(const QCommandLineParser& parser, const QStringList& arguments);
