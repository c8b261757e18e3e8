// The font dialog: Qt's font dialog (face, style, size, strike-out and underline), with a
// colour list of the 16 standard colours added under its effects.
#include "platform/gdi/text.h"
#include "platform/qt/printers.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <cmath>

namespace platform::backend {
namespace {

QFont QFontOf(const LOGFONT& log) {
    QFont font(ToQString(log.lfFaceName));
    // The family the face stands for here ("Courier" is an alias of the system's), so
    // that the dialog's list shows it chosen.
    font.setFamily(QFontInfo(font).family());
    // lfHeight is minus the size in points (the dialog's units).
    int points = log.lfHeight < 0 ? -log.lfHeight : log.lfHeight > 0 ? log.lfHeight : 10;
    font.setPointSize(points);
    font.setWeight(QFont::Weight(log.lfWeight > 0 ? log.lfWeight : 400));
    font.setItalic(log.lfItalic != 0);
    font.setUnderline(log.lfUnderline != 0);
    font.setStrikeOut(log.lfStrikeOut != 0);
    // The style that the weight and slant come out as, which the dialog's style list
    // names (a weight of 500 is "Regular" where the face has no medium).
    font.setStyleName(QFontInfo(font).styleName());
    return font;
}

LOGFONT LogFontOf(const QFont& font, const LOGFONT& start) {
    LOGFONT log = start;
    int points = font.pointSize() > 0 ? font.pointSize() : int(std::lround(font.pointSizeF()));
    log.lfHeight = int16_t(-points);
    log.lfWidth = 0;
    log.lfWeight = int16_t(font.weight());
    log.lfItalic = font.italic() ? 1 : 0;
    log.lfUnderline = font.underline() ? 1 : 0;
    log.lfStrikeOut = font.strikeOut() ? 1 : 0;
    std::string face = FromQString(font.family()).substr(0, LF_FACESIZE - 1);
    std::fill(std::begin(log.lfFaceName), std::end(log.lfFaceName), '\0');
    face.copy(log.lfFaceName, face.size());
    return log;
}

// The colour list goes under the effects (strike-out, underline), as the label colour is
// one of them.
QComboBox* AddColorList(QFontDialog& dialog, COLORREF current) {
    QLayout* effects = nullptr;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (box->title().remove('&') == "Effects") {
            effects = box->layout();
        }
    }
    if (!effects) {
        return nullptr;
    }
    auto* list = new QComboBox(&dialog);
    list->setObjectName("colorList");
    for (const NamedColor& c : kStandardColors) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor(GetRValue(c.color), GetGValue(c.color), GetBValue(c.color)));
        list->addItem(QIcon(swatch), c.name, QVariant::fromValue(uint(c.color)));
        if (c.color == current) {
            list->setCurrentIndex(list->count() - 1);
        }
    }
    auto* label = new QLabel("&Color:", &dialog);
    label->setBuddy(list);
    effects->addWidget(label);
    effects->addWidget(list);
    return list;
}

} // namespace

std::optional<FontDialogAnswer> ShowFontDialog(const FontDialogRequest& request) {
    QFontDialog dialog(DialogParent(request.owner));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(QFontOf(request.font));
    QComboBox* colors =
        (request.flags & CF_EFFECTS) ? AddColorList(dialog, request.color) : nullptr;
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    FontDialogAnswer answer;
    answer.font = LogFontOf(dialog.selectedFont(), request.font);
    answer.color = colors ? COLORREF(colors->currentData().toUInt()) : request.color;
    answer.fontType = WORD(SCREEN_FONTTYPE | (request.printerFonts ? PRINTER_FONTTYPE : 0) |
                           (answer.font.lfWeight >= 600 ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                           (answer.font.lfItalic ? ITALIC_FONTTYPE : 0));
    return answer;
}

} // namespace platform::backend
