#include "platform/qt/scroll_bar.h"

#include "platform/core/scroll.h"
#include "platform/qt/control_peers.h"
#include "platform/qt/input_router.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace platform {

ScrollBarLink::ScrollBarLink(QScrollBar* scrollBar, HWND hwnd, int16_t bar)
    : QObject(scrollBar), scrollBar_(scrollBar), hwnd_(hwnd), bar_(bar) {
    scrollBar->setSingleStep(1);
    scrollBar->setPageStep(1);
    scrollBar->installEventFilter(this);
    connect(scrollBar, &QAbstractSlider::actionTriggered, this, &ScrollBarLink::onAction);
    connect(scrollBar, &QAbstractSlider::sliderReleased, this, &ScrollBarLink::onReleased);
}

void ScrollBarLink::Show(QScrollBar* scrollBar, const ScrollState& state) {
    QSignalBlocker block(scrollBar);
    // A thumb being dragged stays under the mouse, whatever position the program sets
    // meanwhile: letting go reports where the user dragged it.
    const bool dragged = scrollBar->isSliderDown();
    const int held = scrollBar->sliderPosition();
    scrollBar->setRange(std::min(state.min, state.max), std::max(state.min, state.max));
    scrollBar->setValue(state.pos);
    scrollBar->setSliderPosition(dragged ? held : state.pos);
}

void ScrollBarLink::onAction(int action) {
    WPARAM code;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINEUP;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGEUP;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = SB_TOP;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = SB_BOTTOM;
        break;
    case QAbstractSlider::SliderMove:
        // The thumb follows the mouse while it is dragged.
        ReportScroll(hwnd_, bar_, SB_THUMBTRACK,
                     static_cast<int16_t>(scrollBar_->sliderPosition()));
        return;
    default:
        return;
    }
    const ScrollState* state = FindScrollState(hwnd_, bar_);
    ReportScroll(hwnd_, bar_, code, state ? state->pos : 0);
    restore();
}

void ScrollBarLink::onReleased() {
    ReportScroll(hwnd_, bar_, SB_THUMBPOSITION, static_cast<int16_t>(scrollBar_->sliderPosition()));
    ReportScroll(hwnd_, bar_, SB_ENDSCROLL, 0);
    restore();
}

void ScrollBarLink::restore() {
    if (const ScrollState* state = FindScrollState(hwnd_, bar_)) {
        Show(scrollBar_, *state);
    }
}

bool ScrollBarLink::eventFilter(QObject*, QEvent* event) {
    if (EndingMousePress()) {
        // The press was cancelled: the repeat stops and the thumb goes back to where the
        // program has it, without a scroll code, once the bar has taken the release.
        QTimer::singleShot(0, this, &ScrollBarLink::restore);
        return false;
    }
    // The end of a line or page action: the button or key is let go. A dragged thumb
    // ends its own way (onReleased).
    bool ended = (event->type() == QEvent::MouseButtonRelease && !scrollBar_->isSliderDown()) ||
                 event->type() == QEvent::KeyRelease;
    if (ended && IsWindow(hwnd_)) {
        ReportScroll(hwnd_, bar_, SB_ENDSCROLL, 0);
    }
    return false;
}

namespace {

class ScrollBarPeer : public QtPeer {
  public:
    ScrollBarPeer(HWND hwnd, QScrollBar* bar, DWORD style) : QtPeer(hwnd, bar), bar_(bar) {
        bar->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        new ScrollBarLink(bar, hwnd, SB_CTL);
        ScrollBarLink::Show(bar, ScrollState{});
    }
    void setText(const std::string&) override {}
    std::string text() const override { return {}; }
    void scrollChanged(int16_t bar, const ScrollState& state, bool) override {
        if (bar == SB_CTL) {
            ScrollBarLink::Show(bar_, state);
        }
    }

  private:
    QScrollBar* bar_;
};

} // namespace

std::unique_ptr<QtPeer> MakeScrollBarPeer(HWND hwnd, QWidget* parent, DWORD style) {
    auto orientation = (style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal;
    return std::make_unique<ScrollBarPeer>(hwnd, new QScrollBar(orientation, parent), style);
}

} // namespace platform
