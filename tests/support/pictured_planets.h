// The planets a picture of the whole galaxy range shows, as a reader of the metafile
// finds them: what XYMap draws, placed planets inside the range or on its top or right
// edge, in table order.
#pragma once

#include "platform/wintypes.h"
#include "tests/support/wmf2svg.h"

#include <vector>

// Each planet's centre at iZoom twips a unit in the file's units (y downwards from the
// picture's top-left corner) and its label, name/number or the number alone.
std::vector<wmf::Planet> PicturedPlanets(HGLOBAL hPlanetTable, int32_t iZoom, bool bNames = true);
