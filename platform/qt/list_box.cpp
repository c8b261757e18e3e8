// List boxes as QListWidget: one selection, notifications for the user's choices only,
// whole rows unless LBS_NOINTEGRALHEIGHT.
#include "platform/qt/control_peers.h"

#include "platform/gdi/text.h"

#include <QListWidget>

namespace platform {

namespace {

// Joins the window's list box calls to a QListWidget. Qt signals a selection change whoever made
// it, so each method here that alters the items or the selection holds a Quiet, and the signal
// handler notifies the parent only while programmatic_ is false.
class ListBoxPeer : public QtPeer, public ListControl {
  public:
    ListBoxPeer(HWND hwnd, QListWidget* list, DWORD style)
        : QtPeer(hwnd, list), list_(list), integralHeight_(!(style & LBS_NOINTEGRALHEIGHT)) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
        list->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::NoFrame);
        list->setFrameShadow(QFrame::Plain);
        // Rows share one height, which lets RowHeight measure row 0 and setGeometry use the result
        // for the whole box.
        list->setUniformItemSizes(true);
        if (style & LBS_NOTIFY) {
            QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, hwnd] {
                // The second test drops the signal sent when the selection becomes empty, as there
                // is then no choice to report.
                if (!programmatic_ && selection() >= 0) {
                    NotifyParent(hwnd, LBN_SELCHANGE);
                }
            });
            QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                             [hwnd] { NotifyParent(hwnd, LBN_DBLCLK); });
        }
    }
    ListControl* list() override { return this; }
    // Without LBS_NOINTEGRALHEIGHT the box shrinks to show whole rows only.
    void setGeometry(int x, int y, int width, int height, bool repaint) override {
        if (integralHeight_) {
            const int frame = 2 * list_->frameWidth();
            const int row = RowHeight();
            // Integer division drops the partial row: with height 100, a frame of 2 in total and
            // rows of 17, 98 / 17 gives 5 rows, and the box becomes 2 + 85 = 87 high. A box too
            // low for one row keeps the height it was given.
            if (row > 0 && height - frame >= row) {
                height = frame + (height - frame) / row * row;
            }
        }
        QtPeer::setGeometry(x, y, width, height, repaint);
    }
    void setText(const std::string&) override {}
    std::string text() const override { return {}; }

    int count() const override { return list_->count(); }
    std::string itemText(int index) const override {
        // The index must be from 0 to count() - 1, because item() returns null outside that range.
        return FromQString(list_->item(index)->text());
    }
    void insertItem(int index, const std::string& text) override {
        Quiet quiet(this);
        list_->insertItem(index, ToQString(text));
    }
    void removeItem(int index) override {
        // Taking out the selected row changes the selection, which Qt signals just as it does a
        // click.
        Quiet quiet(this);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete list_->takeItem(index);
    }
    void clear() override {
        Quiet quiet(this);
        list_->clear();
    }
    int selection() const override {
        // Single selection mode leaves at most one entry in this list, so the front one is the
        // answer.
        QList<QListWidgetItem*> selected = list_->selectedItems();
        return selected.isEmpty() ? -1 : list_->row(selected.front());
    }
    void setSelection(int index) override {
        Quiet quiet(this);
        if (index < 0) {
            list_->clearSelection();
            return;
        }
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(index));
    }

  private:
    // Changes the program makes send no notification.
    struct Quiet {
        // The earlier value is saved and put back instead of plain false, so a Quiet inside
        // another one leaves the outer one in force.
        explicit Quiet(ListBoxPeer* peer) : peer_(peer), was_(peer->programmatic_) {
            peer->programmatic_ = true;
        }
        ~Quiet() { peer_->programmatic_ = was_; }
        ListBoxPeer* peer_;
        bool was_;
    };
    // The height of a row as the box draws its items (measured on a probe item while
    // the box is empty).
    int RowHeight() {
        if (list_->count() > 0) {
            return list_->sizeHintForRow(0);
        }
        // The probe item comes and goes within this call, so the box is empty again on return, and
        // Quiet keeps the parent from hearing of it.
        Quiet quiet(this);
        list_->addItem(QStringLiteral("Xg"));
        const int row = list_->sizeHintForRow(0);
        delete list_->takeItem(0);
        return row;
    }

    QListWidget* list_;
    bool integralHeight_;
    bool programmatic_ = false;
};

} // namespace

std::unique_ptr<QtPeer> MakeListBoxPeer(HWND hwnd, QWidget* parent, DWORD style) {
    return std::make_unique<ListBoxPeer>(hwnd, new QListWidget(parent), style);
}

} // namespace platform
