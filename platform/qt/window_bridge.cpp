/*
 * Answers from the window's Qt peer, looked up on each call; without a peer, nullptr or false.
 */
#include "platform/qt/window_bridge.h"

#include "platform/core/window.h"
#include "platform/qt/peer.h"

namespace platform {

QWidget* WindowClientWidget(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    return peer ? peer->client() : nullptr;
}

bool WindowIsPainting(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    return peer && peer->isPainting();
}

} // namespace platform
