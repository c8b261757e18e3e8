// The SVG surface: writes the drawing as an SVG document of its own. Qt's QSvgGenerator
// would not do: it opens a group with every attribute of the painter's whole state
// (pen, brush, font, transform) whenever any of them changes, which for a map of
// labelled planets is a group of some 400 bytes for each label and mark, and it cannot
// be told to keep one style for items that look alike. Here each kind of item (a pen, a
// brush, a font in a colour) becomes one class of the document's style sheet, and each
// item carries only its class and its coordinates. Text is measured as the painter
// surfaces draw it, so that boxes under labels fit them.
#include "platform/codepage.h"
#include "platform/gdi/painter_surface.h"
#include "platform/gdi/surfaces.h"

#include <QFontInfo>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace platform {
namespace {

void AppendInteger(std::string& out, long long v) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// A coordinate: whole, or a half where a line of odd width runs along pixel centres.
void AppendNumber(std::string& out, double v) {
    const double whole = std::round(v);
    if (std::fabs(v - whole) < 1e-9) {
        AppendInteger(out, static_cast<long long>(whole));
        return;
    }
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2).ptr;
    while (end[-1] == '0') {
        --end;
    }
    out.append(text, end);
}

std::string Number(double v) {
    std::string s;
    AppendNumber(s, v);
    return s;
}

// #rgb where each channel's two digits are alike, else #rrggbb.
std::string Colour(COLORREF c) {
    const unsigned r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    char text[8];
    if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0) {
        std::snprintf(text, sizeof text, "#%x%x%x", r / 17, g / 17, b / 17);
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    }
    return text;
}

// XML 1.0 allows no control below a space but tab, line feed and carriage return, not
// even as a reference; such a control goes out as the space that the image surface draws
// in its place.
void AppendEscaped(std::string& out, std::string_view utf8) {
    for (char c : utf8) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += ' ';
            continue;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// One pixel for the painters' cosmetic pens of width 0 and 1.
int32_t PenPixels(const RealPen& pen) {
    return pen.width <= 1 ? 1 : pen.width;
}

// The pen as the painter surfaces draw it: flat caps, mitred corners, dashes in pen widths.
std::string PenStyle(const RealPen& pen) {
    const int32_t w = PenPixels(pen);
    std::string css = "stroke:" + Colour(pen.color);
    if (w != 1) {
        css += ";stroke-width:" + std::to_string(w);
    }
    const char* dashes = pen.style == PS_DOT          ? "1 2"
                         : pen.style == PS_DASH       ? "4 2"
                         : pen.style == PS_DASHDOT    ? "4 2 1 2"
                         : pen.style == PS_DASHDOTDOT ? "4 2 1 2 1 2"
                                                      : nullptr;
    if (dashes) {
        std::string scaled;
        for (const char* d = dashes; *d; ++d) {
            scaled += *d == ' ' ? std::string(",") : std::to_string((*d - '0') * w);
        }
        css += ";stroke-dasharray:" + scaled;
    }
    return css;
}

std::string FillStyle(const BrushDesc& brush) {
    return brush.style == kBrushNull ? "fill:none" : "fill:" + Colour(brush.color);
}

class SvgSurface final : public PainterSurface {
  public:
    SvgSurface(const SvgDocument& document, QByteArray* out)
        : caps_{document.dpi, document.dpi, document.widthPx, document.heightPx, 0, 0},
          title_(document.title), out_(out) {}
    ~SvgSurface() override { finish(); }

    SurfaceCaps caps() const override { return caps_; }

    void drawText(const RealFont& font, DevicePoint p, const TextBox& box, std::string_view text,
                  COLORREF color, const COLORREF* background) override {
        if (background) {
            open(classOf({kTextBackground, {}, {}, {}, 0, *background},
                         [&] { return "fill:" + Colour(*background); }),
                 "rect");
            attribute("x", p.x);
            attribute("y", p.y);
            attribute("width", box.width);
            attribute("height", box.height);
            body_ += "/>\n";
        }
        open(classOf({kText, {}, {}, *font.desc, font.pixelHeight, color},
                     [&] { return fontStyle(font) + ";fill:" + Colour(color); }),
             "text");
        attribute("x", p.x);
        attribute("y", p.y + box.ascent);
        body_ += '>';
        AppendEscaped(body_, AnsiToUtf8(text));
        body_ += "</text>\n";
    }

    void drawLine(const RealPen& pen, DevicePoint from, DevicePoint to) override {
        if (pen.style == PS_NULL) {
            return;
        }
        // A line of odd width covers the row or column of pixels it runs along when it
        // lies on their centres; its length ends at the end point, as the flat caps do.
        const double half = PenPixels(pen) % 2 ? 0.5 : 0;
        const double dx = from.y == to.y ? 0 : half;
        const double dy = from.x == to.x ? 0 : half;
        open(classOf({kLine, pen, {}, {}, 0, 0}, [&] { return PenStyle(pen); }), "path");
        body_ += " d=\"M";
        AppendNumber(body_, from.x + dx);
        body_ += ' ';
        AppendNumber(body_, from.y + dy);
        body_ += 'L';
        AppendNumber(body_, to.x + dx);
        body_ += ' ';
        AppendNumber(body_, to.y + dy);
        body_ += "\"/>\n";
    }

    void drawRectangle(const RealPen& pen, const BrushDesc& brush, DeviceRect r) override {
        // As the painter surfaces draw it: the outline's centre one pixel inside the
        // right and bottom coordinates, a fill without outline one pixel short of them.
        const int32_t w = r.right - r.left - 1, h = r.bottom - r.top - 1;
        if (w < 0 || h < 0 || (pen.style == PS_NULL && (w == 0 || h == 0))) {
            return;
        }
        const double half = pen.style != PS_NULL && PenPixels(pen) % 2 ? 0.5 : 0;
        open(classOf({kRectangle, pen, brush, {}, 0, 0}, [&] { return shapeStyle(pen, brush); }),
             "path");
        body_ += " d=\"M";
        AppendNumber(body_, r.left + half);
        body_ += ' ';
        AppendNumber(body_, r.top + half);
        body_ += 'h';
        AppendInteger(body_, w);
        body_ += 'v';
        AppendInteger(body_, h);
        body_ += 'h';
        AppendInteger(body_, -w);
        body_ += "z\"/>\n";
    }

    void drawPolygon(const RealPen& pen, const BrushDesc& brush,
                     const std::vector<DevicePoint>& corners) override {
        if (corners.size() < 2) {
            return;
        }
        const double half = pen.style != PS_NULL && PenPixels(pen) % 2 ? 0.5 : 0;
        open(classOf({kPolygon, pen, brush, {}, 0, 0},
                     [&] { return shapeStyle(pen, brush) + ";fill-rule:evenodd"; }),
             "polygon");
        body_ += " points=\"";
        for (size_t i = 0; i < corners.size(); ++i) {
            if (i > 0) {
                body_ += ' ';
            }
            AppendNumber(body_, corners[i].x + half);
            body_ += ',';
            AppendNumber(body_, corners[i].y + half);
        }
        body_ += "\"/>\n";
    }

  private:
    // What an item looks like, as far as its style goes.
    enum ItemKind { kTextBackground, kText, kLine, kRectangle, kPolygon };
    struct Look {
        ItemKind kind;
        RealPen pen;
        BrushDesc brush;
        FontDesc font;
        int32_t pixelHeight;
        COLORREF color;
    };
    static bool SameLook(const Look& a, const Look& b) {
        return a.kind == b.kind && a.pen.style == b.pen.style && a.pen.width == b.pen.width &&
               a.pen.color == b.pen.color && a.brush == b.brush && a.pixelHeight == b.pixelHeight &&
               a.color == b.color && a.font == b.font;
    }

    // The class of items that look like this one; its style is written out only for the
    // first of them.
    template <typename Css> const std::string& classOf(const Look& look, const Css& css) {
        for (const auto& [seen, name] : looks_) {
            if (SameLook(seen, look)) {
                return name;
            }
        }
        looks_.emplace_back(look, styleClass(css()));
        return looks_.back().second;
    }

    static std::string shapeStyle(const RealPen& pen, const BrushDesc& brush) {
        return FillStyle(brush) + (pen.style == PS_NULL ? "" : ";" + PenStyle(pen));
    }

    // The face the painters would draw with, then the kind of face for readers without it.
    std::string fontStyle(const RealFont& font) {
        for (const auto& [desc, pixelHeight, css] : fonts_) {
            if (pixelHeight == font.pixelHeight && desc == *font.desc) {
                return css;
            }
        }
        auto realised = Realise(*font.desc, font.pixelHeight, caps_.dpiY);
        const QFont& q = realised->font;
        const QFontInfo info(q);
        // The family without the foundry that fontconfig may add in brackets.
        std::string family = info.family().section(QStringLiteral(" ["), 0, 0).toStdString();
        std::string css = "font-family:'" + family + "'," +
                          (info.fixedPitch() ? "monospace" : "sans-serif") +
                          ";font-size:" + std::to_string(q.pixelSize()) + "px";
        if (q.weight() != QFont::Normal) {
            css += ";font-weight:" + std::to_string(q.weight());
        }
        if (q.italic()) {
            css += ";font-style:italic";
        }
        if (q.underline() || q.strikeOut()) {
            css += std::string(";text-decoration:") + (q.underline() ? "underline" : "") +
                   (q.underline() && q.strikeOut() ? " " : "") +
                   (q.strikeOut() ? "line-through" : "");
        }
        fonts_.push_back({*font.desc, font.pixelHeight, css});
        return css;
    }

    // The class of a style: a, b, ... z, ba, bb, ... in the order they are first used.
    const std::string& styleClass(const std::string& css) {
        auto it = classes_.find(css);
        if (it == classes_.end()) {
            std::string name;
            for (size_t n = classes_.size();; n /= 26) {
                name.insert(name.begin(), char('a' + n % 26));
                if (n < 26) {
                    break;
                }
            }
            styles_ += '.' + name + '{' + css + "}\n";
            it = classes_.emplace(css, name).first;
        }
        return it->second;
    }

    void open(const std::string& cls, const char* element) {
        body_ += '<';
        body_ += element;
        body_ += " class=\"";
        body_ += cls;
        body_ += '"';
    }

    void attribute(const char* name, int32_t value) {
        body_ += ' ';
        body_ += name;
        body_ += "=\"";
        AppendInteger(body_, value);
        body_ += '"';
    }

    void finish() {
        const std::string w = std::to_string(caps_.widthPx), h = std::to_string(caps_.heightPx);
        std::string head =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
            "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
            Number(std::round(caps_.widthPx * 2540.0 / caps_.dpiX) / 100) + "mm\" height=\"" +
            Number(std::round(caps_.heightPx * 2540.0 / caps_.dpiY) / 100) + "mm\" viewBox=\"0 0 " +
            w + ' ' + h + "\" shape-rendering=\"crispEdges\" xml:space=\"preserve\">\n";
        if (!title_.empty()) {
            head += "<title>";
            AppendEscaped(head, title_);
            head += "</title>\n";
        }
        head += "<style>\n" + styles_ + "</style>\n";
        out_->append(head.data(), qsizetype(head.size()));
        out_->append(body_.data(), qsizetype(body_.size()));
        out_->append("</svg>\n");
    }

    struct FontStyle {
        FontDesc desc;
        int32_t pixelHeight;
        std::string css;
    };

    SurfaceCaps caps_;
    std::string title_;
    QByteArray* out_;
    std::map<std::string, std::string> classes_;
    std::vector<FontStyle> fonts_;
    std::vector<std::pair<Look, std::string>> looks_;
    std::string styles_;
    std::string body_;
};

} // namespace

HDC CreateSvgDC(const SvgDocument& document, QByteArray* out) {
    if (!out || document.dpi <= 0 || document.widthPx < 0 || document.heightPx < 0) {
        return 0;
    }
    return CreateContext(std::make_unique<SvgSurface>(document, out));
}

} // namespace platform
