// The pictures render writes, each drawn as the program draws it: a PNG on an image, an
// SVG on Qt's generator, and a WMF with the picture that Copy to clipboard makes.
#pragma once

#include "map_picture.h"
#include "view/display_options.h"

#include <string>

// Each draws the map (the galaxy loaded, the options prepared by PrepareMapOptions) and
// writes it to out; returns empty on success, else what went wrong, for the user.
std::string WriteMapPng(const DISPLAY_OPTIONS& options, const MapArea& area, long dpi,
                        const std::string& out);
std::string WriteMapSvg(const DISPLAY_OPTIONS& options, const MapArea& area,
                        const std::string& out);
// The whole range at the clipboard's scale, as a placeable metafile.
std::string WriteClipboardPicture(const DISPLAY_OPTIONS& options, const std::string& out);
