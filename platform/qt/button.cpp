// Push buttons (QPushButton), check boxes, radio buttons and group boxes (a frame only).
#include "platform/qt/control_peers.h"

#include "platform/gdi/text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform {

namespace {

class GroupBoxPeer : public ControlPeer {
  public:
    GroupBoxPeer(HWND hwnd, QGroupBox* box) : ControlPeer(hwnd, box) {
        // A group box is only a frame: clicks go to what lies under it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void showText() override { static_cast<QGroupBox*>(frame())->setTitle(ToQString(text_)); }
};

// Serves push buttons, check boxes and radio buttons alike through QAbstractButton; the style
// matters only to how a click is handled.
class ButtonPeer : public ControlPeer, public ButtonControl {
  public:
    ButtonPeer(HWND hwnd, QAbstractButton* button, DWORD style)
        : ControlPeer(hwnd, button), button_(button) {
        // The low four bits hold the button kind; the rest are flags, so WS_TABSTOP |
        // BS_AUTOCHECKBOX still gives BS_AUTOCHECKBOX.
        DWORD kind = style & 0x0F;
        bool automatic = kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON;
        bool checkable = kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON;
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, hwnd, automatic, checkable] {
                             // Qt has already toggled the button when clicked arrives, so
                             // inverting it again restores the old state: an unchecked box was
                             // checked by Qt and is unchecked here.
                             if (checkable && !automatic) {
                                 // A plain check box or radio button changes only when the
                                 // program checks it.
                                 QSignalBlocker block(button_);
                                 button_->setChecked(!button_->isChecked());
                             }
                             // Sent after the state is settled, so a program that calls check()
                             // while handling it reads the final value.
                             NotifyParent(hwnd, BN_CLICKED);
                         });
    }
    ButtonControl* button() override { return this; }

    void setCheck(int state) override {
        QSignalBlocker block(button_);
        // Two states only: BST_INDETERMINATE shows as unchecked, and check() then reports
        // BST_UNCHECKED.
        button_->setChecked(state == BST_CHECKED);
    }
    int check() const override { return button_->isChecked() ? BST_CHECKED : BST_UNCHECKED; }
    // setDown changes the look alone and emits no clicked, so the parent gets no BN_CLICKED.
    void setHighlight(bool pressed) override { button_->setDown(pressed); }
    bool highlight() const override { return button_->isDown(); }
    // Push buttons keep their own face; only the text colour follows WM_CTLCOLOR.
    void setColors(const ControlColors&) override {}

  protected:
    void showText() override { button_->setText(ToQString(text_)); }

  private:
    // The same widget that ControlPeer holds, kept under its button type.
    QAbstractButton* button_;
};

} // namespace

// A kind with no branch of its own becomes a push button. Group boxes leave early because
// QGroupBox is not a QAbstractButton.
std::unique_ptr<QtPeer> MakeButtonPeer(HWND hwnd, QWidget* parent, DWORD style) {
    DWORD kind = style & 0x0F;
    if (kind == BS_GROUPBOX) {
        return std::make_unique<GroupBoxPeer>(hwnd, new QGroupBox(parent));
    }
    QAbstractButton* button;
    if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
        button = new QCheckBox(parent);
    } else if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
        auto* radio = new QRadioButton(parent);
        // Qt makes radio buttons exclusive by default. For a plain one that would uncheck its
        // siblings on a click, and Qt would refuse to uncheck the chosen one.
        radio->setAutoExclusive(kind == BS_AUTORADIOBUTTON);
        button = radio;
    } else {
        auto* push = new QPushButton(parent);
        // Inside a QDialog Qt turns this on, and the focused button would then become the default
        // whatever its style.
        push->setAutoDefault(false);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        button = push;
    }
    return std::make_unique<ButtonPeer>(hwnd, button, style);
}

} // namespace platform
