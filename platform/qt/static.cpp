// Statics as QLabel: plain text, aligned and wrapped as the style asks.
#include "platform/qt/control_peers.h"

#include "platform/gdi/text.h"

#include <QLabel>

namespace platform {

namespace {

// Statics show "&x" as x (the mnemonic is not drawn) and "&&" as one ampersand.
QString WithoutMnemonics(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return ToQString(shown);
}

class StaticPeer : public ControlPeer {
  public:
    StaticPeer(HWND hwnd, QLabel* label, DWORD style) : ControlPeer(hwnd, label), style_(style) {
        label->setTextFormat(Qt::PlainText);
        Qt::Alignment horizontal = Qt::AlignLeft;
        switch (style & 0x0F) {
        case SS_CENTER:
            horizontal = Qt::AlignHCenter;
            break;
        case SS_RIGHT:
            horizontal = Qt::AlignRight;
            break;
        default:
            break;
        }
        label->setAlignment(horizontal | Qt::AlignTop);
        DWORD kind = style & 0x0F;
        label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    }

  protected:
    void showText() override {
        auto* label = static_cast<QLabel*>(frame());
        label->setText((style_ & SS_NOPREFIX) ? ToQString(text_) : WithoutMnemonics(text_));
    }

  private:
    DWORD style_;
};

} // namespace

std::unique_ptr<QtPeer> MakeStaticPeer(HWND hwnd, QWidget* parent, DWORD style) {
    return std::make_unique<StaticPeer>(hwnd, new QLabel(parent), style);
}

} // namespace platform
