/*
 * Hands out cursor and icon handles and passes the pointer's shape, its position and beeps to the
 * backend. A null instance with an integer name asks for a stock object, which is made on the
 * first request and kept in Services, so later requests give the same handle. With an instance or
 * a string name the picture is looked up in the resources, and each successful call adds a new
 * object.
 */
#include "platform/core/cursor.h"

#include "platform/core/backend.h"
#include "platform/core/resources.h"
#include "platform/core/services.h"

#include <memory>

namespace platform {
namespace {

// The cast keeps the low 16 bits, where an integer name holds its number; test IS_INTRESOURCE
// first.
WORD Number(LPCSTR name) {
    return static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
}

bool IsStockCursor(WORD number) {
    return number >= 32512 && number <= 32650;
}

} // namespace
} // namespace platform

using namespace platform;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (!name) {
        return 0;
    }
    Services& services = TheServices();
    if (instance == 0 && IS_INTRESOURCE(name)) {
        WORD number = Number(name);
        if (!IsStockCursor(number)) {
            return 0;
        }
        // This refers to the slot itself, so the assignment below fills it. A handle that no
        // longer names a cursor is replaced.
        HCURSOR& stock = services.stockCursors[number];
        if (!Handles().get<Cursor>(stock)) {
            auto cursor = std::make_unique<Cursor>();
            cursor->stock = number;
            stock = Handles().add(std::move(cursor));
        }
        return stock;
    }
    const ImageResource* image = FindCursorImage(instance, name);
    if (!image) {
        return 0;
    }
    auto cursor = std::make_unique<Cursor>();
    cursor->image = image;
    return Handles().add(std::move(cursor));
}

HCURSOR SetCursor(HCURSOR cursor) {
    Services& services = TheServices();
    HCURSOR previous = services.cursor;
    services.cursor = cursor;
    TheBackend().applyCursor(cursor);
    return previous;
}

// Gives FALSE only when the handle names no cursor.
BOOL DestroyCursor(HCURSOR cursor) {
    Cursor* object = Handles().get<Cursor>(cursor);
    // Stock cursors are shared by everyone and stay.
    if (!object || object->stock) {
        return object ? TRUE : FALSE;
    }
    Handles().remove(cursor);
    return TRUE;
}

void SetCursorPos(int16_t x, int16_t y) {
    TheBackend().moveCursor(POINT{x, y});
}

void GetCursorPos(POINT* point) {
    if (point) {
        *point = TheBackend().cursorPos();
    }
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (!name) {
        return 0;
    }
    Services& services = TheServices();
    if (instance == 0 && IS_INTRESOURCE(name)) {
        // Unlike for cursors, no range is checked here.
        HICON& stock = services.stockIcons[Number(name)];
        if (!Handles().get<Icon>(stock)) {
            auto icon = std::make_unique<Icon>();
            icon->stock = Number(name);
            stock = Handles().add(std::move(icon));
        }
        return stock;
    }
    const ImageResource* image = FindIconImage(instance, name);
    if (!image) {
        return 0;
    }
    auto icon = std::make_unique<Icon>();
    icon->image = image;
    return Handles().add(std::move(icon));
}

void MessageBeep(UINT) {
    TheBackend().beep();
}
