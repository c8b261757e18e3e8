/*
 * Draws the galaxy's whole range into a memory metafile and describes it for the clipboard. The
 * wider side decides the scale, the scale gives the size in twips, and that size bounds both the
 * metafile's window and the map drawing. The result is filled in only once the metafile has
 * closed.
 */
#include "view/clipboard_picture.h"

#include "model/galaxy.h"
#include "view/map_renderer.h"

#include <algorithm>

namespace {

// Drawing coordinates are signed 16-bit; a planet's square reaches 20 twips past it.
constexpr int32_t MAX_PICTURE_SIDE = 32767 - 20;

} // namespace

int16_t PictureZoom(uint16_t wSide) {
    // 4093 units still get 8 (32744 twips); 4094 would need 32752, so the division gives 7.
    return wSide == 0
               ? PICTURE_ZOOM
               : static_cast<int16_t>(std::min<int32_t>(PICTURE_ZOOM, MAX_PICTURE_SIDE / wSide));
}

int16_t RecordGalaxyPicture(const DISPLAY_OPTIONS* pDisOp, METAFILEPICT* pMfp) {
    const uint16_t wWidth = static_cast<uint16_t>(wGalaxyXTo - wGalaxyXFrom);
    const uint16_t wHeight = static_cast<uint16_t>(wGalaxyYTo - wGalaxyYFrom);
    const int16_t iZoom = PictureZoom(std::max(wWidth, wHeight));
    if (iZoom == 0 || wWidth == 0 || wHeight == 0) {
        return PICTURE_BAD_RANGE;
    }
    const int32_t cx = int32_t(wWidth) * iZoom;
    const int32_t cy = int32_t(wHeight) * iZoom;

    HDC hdcMeta = CreateMetaFile(nullptr);
    if (hdcMeta == 0) {
        return PICTURE_NOT_CREATED;
    }
    SetWindowExt(hdcMeta, static_cast<int16_t>(cx), static_cast<int16_t>(cy));
    SetWindowOrg(hdcMeta, 0, static_cast<int16_t>(cy));

    // A copy, so the caller's view stays as it is; iZoom is 1 to 8 here, within iGridSize.
    DISPLAY_OPTIONS DisOp = *pDisOp;
    DisOp.xOffset = wGalaxyXFrom;
    DisOp.yOffset = wGalaxyYFrom;
    DisOp.iZoom = iZoom;
    XYMapWithShipLegend(hdcMeta, hPlanets, &DisOp, static_cast<uint32_t>(cx),
                        static_cast<uint32_t>(cy));

    HMETAFILE hMF = CloseMetaFile(hdcMeta);
    if (hMF == 0) {
        DeleteDC(hdcMeta);
        return PICTURE_NOT_CLOSED;
    }
    pMfp->mm = MM_TWIPS;
    pMfp->xExt = static_cast<int16_t>(cx);
    pMfp->yExt = static_cast<int16_t>(cy);
    pMfp->hMF = hMF;
    return PICTURE_DONE;
}
