// Memory metafiles: a context that keeps every drawing call, and playback of the kept
// calls onto any other context.
#include "platform/core/backend.h"
#include "platform/core/device_context.h"
#include "platform/core/gdi_objects.h"
#include "platform/picture.h"

#include <array>
#include <vector>

namespace platform {
namespace {

class MetaFileSurface : public Surface {
  public:
    // Text is measured as on a surface whose pixel is one logical unit, so that the
    // extents a drawing asks for while it is recorded fit the logical units it draws in.
    MetaFileSurface()
        : measuring_(TheBackend().measuringSurface({1440, 1440, 32767, 32767, 0, 0})) {}
    SurfaceCaps caps() const override { return measuring_->caps(); }
    bool records() const override { return true; }
    void record(const GdiCall& call) override {
        if (call.op != GdiOp::GetTextExtent) {
            calls.push_back(call);
        }
    }
    TextBox measure(const RealFont& font, std::string_view text) override {
        return measuring_->measure(font, text);
    }
    std::vector<GdiCall> calls;

  private:
    std::unique_ptr<Surface> measuring_;
};

struct MetaFileObject : HandleObject {
    static constexpr HandleKind Kind = HandleKind::MetaFile;
    HandleKind kind() const override { return Kind; }
    std::vector<GdiCall> calls;
};

size_t KindIndex(GdiObjectDesc::Kind kind) {
    return size_t(kind);
}

bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

// Sets back what playing changed, the mapping mode first since it resets the extents.
void RestoreState(HDC hdc, const DcState& saved) {
    const DcState& now = FindContext(hdc)->state;
    if (now.mapMode != saved.mapMode || !Same(now.windowExt, saved.windowExt) ||
        !Same(now.viewportExt, saved.viewportExt)) {
        SetMapMode(hdc, saved.mapMode);
        if (saved.mapMode == MM_ISOTROPIC || saved.mapMode == MM_ANISOTROPIC) {
            SetWindowExt(hdc, saved.windowExt.x, saved.windowExt.y);
            SetViewportExt(hdc, saved.viewportExt.x, saved.viewportExt.y);
        }
    }
    auto point = [&](POINT DcState::*field, DWORD (*set)(HDC, int16_t, int16_t)) {
        if (!Same(now.*field, saved.*field)) {
            set(hdc, (saved.*field).x, (saved.*field).y);
        }
    };
    point(&DcState::windowOrg, SetWindowOrg);
    point(&DcState::viewportOrg, SetViewportOrg);
    if (now.position.x != saved.position.x || now.position.y != saved.position.y) {
        MoveTo(hdc, saved.position.x, saved.position.y);
    }
    point(&DcState::brushOrg, SetBrushOrg);
    if (now.textColor != saved.textColor) {
        SetTextColor(hdc, saved.textColor);
    }
    if (now.bkColor != saved.bkColor) {
        SetBkColor(hdc, saved.bkColor);
    }
    if (now.bkMode != saved.bkMode) {
        SetBkMode(hdc, saved.bkMode);
    }
    if (now.textAlign != saved.textAlign) {
        SetTextAlign(hdc, saved.textAlign);
    }
}

} // namespace

const std::vector<GdiCall>* MetaFileCalls(HMETAFILE metafile) {
    auto* object = Handles().get<MetaFileObject>(metafile);
    return object ? &object->calls : nullptr;
}

std::optional<TwipsPicture> TwipsPictureOf(const METAFILEPICT& picture) {
    const std::vector<GdiCall>* calls = MetaFileCalls(picture.hMF);
    if (!calls || picture.mm != MM_TWIPS || picture.xExt <= 0 || picture.yExt <= 0) {
        return std::nullopt;
    }
    return TwipsPicture{*calls, picture.xExt, picture.yExt};
}

} // namespace platform

using namespace platform;

// Only memory metafiles are made; a file name gives no metafile.
HDC CreateMetaFile(LPCSTR fileName) {
    if (fileName != nullptr) {
        return 0;
    }
    return CreateContext(std::make_unique<MetaFileSurface>());
}

HMETAFILE CloseMetaFile(HDC hdc) {
    DeviceContext* dc = FindContext(hdc);
    auto* surface = dc ? dynamic_cast<MetaFileSurface*>(dc->surface.get()) : nullptr;
    if (!surface) {
        return 0;
    }
    auto metafile = std::make_unique<MetaFileObject>();
    metafile->calls = std::move(surface->calls);
    HMETAFILE handle = Handles().add(std::move(metafile));
    if (handle != 0) {
        Handles().remove(hdc);
    }
    return handle;
}

BOOL DeleteMetaFile(HMETAFILE metafile) {
    if (!MetaFileCalls(metafile)) {
        return FALSE;
    }
    Handles().remove(metafile);
    return TRUE;
}

// Plays the calls in order onto the context. The pens, brushes and fonts the metafile
// selects are made for the playing and deleted once they are replaced. Playing leaves
// the context as it found it: its own objects selected again, and its mapping, colours,
// background, text alignment, current position and brush origin set back where the
// picture changed them, through the calls themselves so that a recording context lists
// what was set back.
BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile) {
    const std::vector<GdiCall>* calls = MetaFileCalls(metafile);
    return calls ? PlayCalls(hdc, *calls) : FALSE;
}

BOOL platform::PlayCalls(HDC hdc, const std::vector<GdiCall>& calls) {
    DeviceContext* dc = FindContext(hdc);
    if (!dc) {
        return FALSE;
    }
    const DcState saved = dc->state;
    std::array<HGDIOBJ, 4> made{};
    for (const GdiCall& c : calls) {
        const int16_t* a = c.args;
        switch (c.op) {
        case GdiOp::SetMapMode:
            SetMapMode(hdc, a[0]);
            break;
        case GdiOp::SetWindowOrg:
            SetWindowOrg(hdc, a[0], a[1]);
            break;
        case GdiOp::SetWindowExt:
            SetWindowExt(hdc, a[0], a[1]);
            break;
        case GdiOp::SetViewportOrg:
            SetViewportOrg(hdc, a[0], a[1]);
            break;
        case GdiOp::SetViewportExt:
            SetViewportExt(hdc, a[0], a[1]);
            break;
        case GdiOp::SetTextColor:
            SetTextColor(hdc, c.value);
            break;
        case GdiOp::SetBkColor:
            SetBkColor(hdc, c.value);
            break;
        case GdiOp::SetBkMode:
            SetBkMode(hdc, a[0]);
            break;
        case GdiOp::SetTextAlign:
            SetTextAlign(hdc, UINT(c.value));
            break;
        case GdiOp::SetBrushOrg:
            SetBrushOrg(hdc, a[0], a[1]);
            break;
        case GdiOp::TextOut:
            TextOut(hdc, a[0], a[1], c.text.data(), int16_t(c.text.size()));
            break;
        case GdiOp::GetTextExtent:
        case GdiOp::StartDoc: // a metafile is no printer: it never holds a job
        case GdiOp::StartPage:
        case GdiOp::EndPage:
        case GdiOp::EndDoc:
        case GdiOp::AbortDoc:
            break;
        case GdiOp::MoveTo:
            MoveTo(hdc, a[0], a[1]);
            break;
        case GdiOp::LineTo:
            LineTo(hdc, a[0], a[1]);
            break;
        case GdiOp::Rectangle:
            Rectangle(hdc, a[0], a[1], a[2], a[3]);
            break;
        case GdiOp::Polygon: {
            std::vector<POINTL> corners;
            for (POINT p : c.points) {
                corners.push_back({p.x, p.y});
            }
            Polygon(hdc, corners.data(), int16_t(corners.size()));
            break;
        }
        case GdiOp::SelectObject: {
            HGDIOBJ object = CreateObjectFrom(c.object);
            SelectObject(hdc, object);
            HGDIOBJ& slot = made[KindIndex(c.object.kind)];
            if (slot != 0) {
                DeleteObject(slot);
            }
            slot = c.object.stock < 0 ? object : 0;
            break;
        }
        }
    }
    for (HGDIOBJ object : {saved.pen, saved.brush, saved.font}) {
        SelectObject(hdc, object);
    }
    RestoreState(hdc, saved);
    for (HGDIOBJ object : made) {
        if (object != 0) {
            DeleteObject(object);
        }
    }
    return TRUE;
}
