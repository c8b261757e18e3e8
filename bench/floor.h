// The floor the drawing benchmarks compare with: the squares, labels, grid lines and
// values of recorded XYMap calls, drawn straight with QPainter from a list made
// beforehand, texts either with drawText (laid out at every call) or as static texts
// laid out beforehand, as the painter surface keeps them.
#pragma once

#include "platform/gdi_calls.h"
#include "platform/surfaces.h"

#include <QFont>
#include <QPainter>
#include <QStaticText>

#include <vector>

// One drawing step of the floor, in device pixels.
struct FloorStep {
    enum Kind { Text, Line, Square } kind;
    QRect box;   // text box or square
    QPoint a, b; // baseline point of a text, or the ends of a line
    QString text;
    QStaticText laidOut;
    QPen pen;
    QColor color;
};

// The label font as the surfaces realise it at dpi.
QFont LabelFontAt(int16_t dpi);
// Fixed metrics for a recording surface that match the (monospaced) label font.
platform::RecordingOptions MetricsOf(const QFont& font, int16_t dpi, int32_t widthPx,
                                     int32_t heightPx);
// The recorded calls of one picture in MM_TWIPS with the viewport origin (0, yOrigin) at
// dpi, as device steps in the font; the static texts laid out.
std::vector<FloorStep> FloorSteps(const std::vector<platform::GdiCall>& calls, const QFont& font,
                                  int16_t dpi, int yOrigin);
void DrawFloor(QPainter& painter, const std::vector<FloorStep>& steps, const QFont& font,
               bool staticText);
