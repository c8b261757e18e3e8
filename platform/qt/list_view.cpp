/*
 * Shows core's list view state in a QTreeWidget whose top-level items are the rows, so a row
 * number is simply an item's index. Changes come in through the ListViewDisplay overrides, while
 * the user's header clicks, selections and double clicks go out to core by window handle. The two
 * directions share quiet_: it is set while the program changes rows or selection, so that Qt's
 * selection signal is not passed on as a user's choice.
 */
#include "platform/qt/list_view.h"

#include "platform/core/list_view.h"
#include "platform/gdi/text.h"
#include "platform/qt/peer.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace platform {

namespace {

// Only the two low bits of the format count, so other flags in it do not disturb the choice, and a
// value that is neither right nor centre falls back to left.
Qt::Alignment AlignmentOf(int16_t format) {
    switch (format & 0x03) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

class ListViewPeer : public QtPeer, public ListViewDisplay {
  public:
    ListViewPeer(HWND hwnd, QTreeWidget* tree, DWORD style) : QtPeer(hwnd, tree), tree_(tree) {
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->setSortingEnabled(false); // the program orders the rows
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                       : QAbstractItemView::ExtendedSelection);
        tree->setFrameShape((style & WS_BORDER) ? QFrame::Box : QFrame::StyledPanel);
        // A new QTreeWidget starts with one column; with zero, nothing shows until columnInserted
        // sets the real count.
        tree->setColumnCount(0);
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionsMovable(false);
        // An unclickable header emits no sectionClicked, so LVS_NOSORTHEADER also stops the
        // reports to core below.
        tree->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
        QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree,
                         [hwnd](int column) { ListViewHeaderClicked(hwnd, column); });
        // This lambda holds the peer, yet the tree outlives it until the event loop runs; the
        // disconnect in ~QtPeer ends the connection in time.
        QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [this, hwnd] {
            if (!quiet_) {
                QList<QTreeWidgetItem*> selected = tree_->selectedItems();
                // An empty selection is reported as -1; of several selected rows only the first in
                // Qt's list is reported.
                ListViewRowSelected(
                    hwnd, selected.isEmpty() ? -1 : tree_->indexOfTopLevelItem(selected.front()));
            }
        });
        // Told once Qt has finished with the click: the parent may open a dialog or rebuild
        // the rows in its answer.
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [this, hwnd](QTreeWidgetItem* item, int) {
                             // The row is worked out now because the item may be gone when the
                             // queued call runs. With tree_ as context, the call is dropped if the
                             // tree is destroyed first.
                             int row = tree_->indexOfTopLevelItem(item);
                             QMetaObject::invokeMethod(
                                 tree_, [hwnd, row] { ListViewRowDoubleClicked(hwnd, row); },
                                 Qt::QueuedConnection);
                         });
    }
    void setText(const std::string&) override {}
    std::string text() const override { return {}; }

    void columnInserted(int, const ListViewColumn&) override {
        // Every row's texts move over: the widget shows core's state afresh.
        const ListViewState* state = ListViewStateOf(hwnd_);
        Quiet quiet(this);
        tree_->clear();
        const int columns = static_cast<int>(state->columns.size());
        tree_->setColumnCount(columns);
        QTreeWidgetItem* header = tree_->headerItem();
        for (int c = 0; c < columns; ++c) {
            const ListViewColumn& column = state->columns[c];
            header->setText(c, ToQString(column.text));
            header->setTextAlignment(c, AlignmentOf(column.format));
            tree_->header()->resizeSection(c, column.width);
        }
        for (int r = 0; r < static_cast<int>(state->rows.size()); ++r) {
            rowInserted(r, state->rows[r]);
            // An item can be selected only once it is in the tree, and rowInserted does not look
            // at the row's state.
            showSelection(r, (state->rows[r].state & LVIS_SELECTED) != 0);
        }
    }
    // A row may have fewer texts than there are columns: with three columns and one text, columns
    // 1 and 2 stay blank but still get their alignment, ready for textChanged.
    void rowInserted(int index, const ListViewRow& row) override {
        Quiet quiet(this);
        auto* item = new QTreeWidgetItem();
        const ListViewState* state = ListViewStateOf(hwnd_);
        for (int c = 0; c < static_cast<int>(state->columns.size()); ++c) {
            item->setTextAlignment(c, AlignmentOf(state->columns[c].format));
            if (c < static_cast<int>(row.texts.size())) {
                item->setText(c, ToQString(row.texts[c]));
            }
        }
        tree_->insertTopLevelItem(index, item);
    }
    void rowRemoved(int index) override {
        Quiet quiet(this);
        // Taking the item out hands its ownership to the caller, so it is deleted here; an index
        // out of range gives nullptr, which delete accepts.
        delete tree_->takeTopLevelItem(index);
    }
    void rowsCleared() override {
        Quiet quiet(this);
        tree_->clear();
    }
    void textChanged(int row, int column, const std::string& text) override {
        if (QTreeWidgetItem* item = tree_->topLevelItem(row)) {
            item->setText(column, ToQString(text));
        }
    }
    void selectionChanged(int row, bool selected) override {
        Quiet quiet(this);
        showSelection(row, selected);
    }
    void ensureVisible(int row) override {
        if (QTreeWidgetItem* item = tree_->topLevelItem(row)) {
            tree_->scrollToItem(item);
        }
    }

  private:
    // Changes the program makes are not reported back as the user's.
    struct Quiet {
        // The old value is kept because guards nest: rowInserted within columnInserted must leave
        // quiet_ true when it ends, not reset it to false.
        explicit Quiet(ListViewPeer* peer) : peer_(peer), was_(peer->quiet_) {
            peer->quiet_ = true;
        }
        ~Quiet() { peer_->quiet_ = was_; }
        ListViewPeer* peer_;
        bool was_;
    };
    // Callers hold a Quiet, since setSelected raises itemSelectionChanged.
    void showSelection(int row, bool selected) {
        QTreeWidgetItem* item = tree_->topLevelItem(row);
        if (!item) {
            return;
        }
        item->setSelected(selected);
        if (selected) {
            // NoUpdate moves only the focus row; a plain setCurrentItem would also change the
            // selection and could drop other selected rows.
            tree_->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        }
    }

    QTreeWidget* tree_;
    bool quiet_ = false;
};

} // namespace

std::unique_ptr<WindowPeer> CreateListViewPeer(Window& window, const Placement& placement) {
    QtPeer* parentPeer = QtPeerOf(window.parent);
    auto* tree = new QTreeWidget(parentPeer ? parentPeer->client() : nullptr);
    auto peer = std::make_unique<ListViewPeer>(window.hwnd, tree, window.style);
    // An explicit hide keeps the list from appearing along with its parent; it waits for its own
    // show.
    tree->hide();
    peer->setGeometry(placement.x, placement.y, placement.width, placement.height, false);
    if (window.style & WS_DISABLED) {
        tree->setEnabled(false);
    }
    return peer;
}

QTreeWidget* ListViewWidgetOf(HWND hwnd) {
    QtPeer* peer = QtPeerOf(hwnd);
    return peer ? qobject_cast<QTreeWidget*>(peer->frame()) : nullptr;
}

} // namespace platform
