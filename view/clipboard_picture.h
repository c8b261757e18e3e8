// The clipboard picture: the whole galaxy range drawn by XYMap into a memory metafile,
// from the range's bottom-left corner at a fixed scale whatever the screen shows, with
// the screen's choice of names, numbers, grid and sheet marks; with ships shown, their
// legend in the top-right corner.
#pragma once

#include "platform/win.h"
#include "view/display_options.h"

// Twips per galaxy unit.
inline constexpr int16_t PICTURE_ZOOM = 8;

// The scale for a range wSide galaxy units across at its wider side: PICTURE_ZOOM while
// the picture fits 16-bit coordinates, with the squares of the planets on its top and
// right edges reaching 20 twips beyond; else the largest scale that fits (3 for the
// widest range the galaxy size dialog allows, 9980 units). 0 when not even one twip a
// unit fits: a range over 32747 units, which only a damaged galaxy file can hold.
int16_t PictureZoom(uint16_t wSide);

// What RecordGalaxyPicture gives.
inline constexpr int16_t PICTURE_DONE = 0;
inline constexpr int16_t PICTURE_NOT_CREATED = 1; // "Can't create meta file"
inline constexpr int16_t PICTURE_NOT_CLOSED = 2;  // "Can't close meta file"
// A side of no units or one too wide for any scale, from a damaged galaxy file.
inline constexpr int16_t PICTURE_BAD_RANGE = 3;

// Records the picture with the view options of pDisOp (its zoom and offsets play no
// part) and fills *pMfp: MM_TWIPS, the size in twips and the metafile, which the caller
// then owns. The metafile's window extent is the size and its window origin the top-left
// corner, (0, cy). Nothing is left behind when it fails.
int16_t RecordGalaxyPicture(const DISPLAY_OPTIONS* pDisOp, METAFILEPICT* pMfp);
