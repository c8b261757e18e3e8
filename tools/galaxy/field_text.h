// Numbers given on the command line for the fields of a dialog, read as the dialog reads
// its edits (GetDlgItemInt: blanks, then decimal digits only, 0 to 65535).
#pragma once

#include "platform/wintypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

UINT ReadFieldText(const QString& text, BOOL* pbTranslated);

// "A,B" as its two texts, each as given; nullopt without exactly one comma.
std::optional<std::pair<QString, QString>> SplitPair(const QString& text);
