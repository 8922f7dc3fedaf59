// Tree views: items in a tree of owned nodes, drawn into the framebuffer in rows, driven by the
// presses that the sheet hands on (see treeview.h).
#include "platform/treeview.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/brovwin.h"
#include "platform/layer.h"

// Keeps trees of items, flattens their open part into a list of rows, and draws, scrolls and
// hit-tests by a row's index times the row height. Pointers from callers are looked up among the
// known trees and elements before use. Activation stores the settings and hangs drawHook on an
// area of the sheet; a press then reaches updateTreeView, which scrolls or passes an event to the
// settings' function or the default one. Adding or removing items and clearing the selection draw
// nothing, so redrawTreeView has to follow for the screen to show them.
struct TREEVIEW_ELEMENT {
    TREEVIEW_ITEM item;
    std::string text;
    // Not owning; null for an element of the top level.
    TREEVIEW_ELEMENT* parent = nullptr;
    // Owned, so erasing an element from its list destroys its whole subtree.
    std::vector<std::unique_ptr<TREEVIEW_ELEMENT>> children;
};

struct TREEVIEW {
    std::vector<std::unique_ptr<TREEVIEW_ELEMENT>> top;
    // The addresses of the tree's elements, hidden ones included, by which valid() tests a pointer
    // without reading through it. addTreeViewItem and forget keep it in step with the nodes.
    std::unordered_set<const TREEVIEW_ELEMENT*> live;
    TREEVIEW_SETTINGS settings;
    // Set once settings have been given; until then there is no frame to draw in and presses are
    // ignored.
    bool configured = false;
    bool active = false;
    TREEVIEW_ELEMENT* selection = nullptr;
    // Pixels by which the rows are shifted up, 0 with the first row at the top of the view.
    int scrollY = 0;
    int escape = 0;  // escape area on the sheet, 0 none
};

namespace {

constexpr int kIndent = 18;
// Odd, so that the box has a middle pixel (offset 4) for its plus or minus sign.
constexpr int kOpener = 9;
constexpr int kImageWidth = 22;
constexpr int kScrollWidth = 14;
constexpr int kFont = 4096;

struct TreeViews {
    // Held by pointer, so the addresses given out by newTreeView stay good when the vector grows.
    std::vector<std::unique_ptr<TREEVIEW>> trees;
    bool coloursSet = false;
    TREEVIEW_COLOURS colours{};
};

TreeViews& T() {
    static TreeViews t;
    return t;
}

// Only compares addresses, so a pointer to a tree already deleted may be passed in without being
// read through.
bool valid(const TREEVIEW* tree) {
    if (!tree) return false;
    for (const auto& t : T().trees)
        if (t.get() == tree) return true;
    return false;
}

// The tree is tested first, because looking into its live set reads through the pointer.
bool valid(const TREEVIEW* tree, const TREEVIEW_ELEMENT* e) { return valid(tree) && e && tree->live.count(e); }

// Fills in the default colours at the first query, unless setTreeViewColours has set others
// before.
const TREEVIEW_COLOURS& colours() {
    TreeViews& t = T();
    if (!t.coloursSet) {
        t.colours = TREEVIEW_COLOURS{WHITE_CI, WHITE_CI, BLACK_CI, BLUE_CI, WHITE_CI, GREY_CI, -3, BUTTON_CI};
        t.coloursSet = true;
    }
    return t.colours;
}

int rowHeight() { return std::max(20, layer::fontHeight(kFont) + 4); }

// One shown row: the element, its depth and, per depth up to its own, whether a later sibling
// follows (the connecting line goes on below the row).
struct Row {
    TREEVIEW_ELEMENT* element;
    int depth;
    // Holds depth + 1 entries: [0] speaks for the ancestor on the top level, [depth] for the
    // element itself.
    std::vector<bool> siblingFollows;
};

// Walks depth first, so a parent comes directly before its shown descendants. The vector follows
// serves as a stack for the current path: each row takes a copy, and the entry is popped before
// the next sibling.
void collect(const std::vector<std::unique_ptr<TREEVIEW_ELEMENT>>& list, int depth, std::vector<bool>& follows,
             std::vector<Row>* rows) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        TREEVIEW_ELEMENT* e = list[i].get();
        follows.push_back(i + 1 < list.size());
        rows->push_back(Row{e, depth, follows});
        if ((e->item.flags & TREEVIEW_FLAG_OPEN) && !e->children.empty())
            collect(e->children, depth + 1, follows, rows);
        follows.pop_back();
    }
}

// Built afresh on each call, so it needs no updating when items change. The rows point into the
// tree and must not be used after their elements are removed.
std::vector<Row> rows(const TREEVIEW* tree) {
    std::vector<Row> r;
    std::vector<bool> follows;
    collect(tree->top, 0, follows, &r);
    return r;
}

bool hasOpener(const TREEVIEW_ELEMENT* e) { return !(e->item.flags & TREEVIEW_FLAG_LEAF) && !e->children.empty(); }

// The view inside the frame, without the scroll bar.
struct View {
    int x1, y1, x2, y2;
    bool bar;
};

// The bar appears when the rows are higher than the view: with y1 = 0, y2 = 101 and rows of 20 the
// view has 100 pixels, so five rows fit and a sixth brings the bar. The bar takes only width, so
// the height need not be worked out again.
View view(const TREEVIEW* tree, int x1, int y1, int x2, int y2) {
    const int contentH = static_cast<int>(rows(tree).size()) * rowHeight();
    View v{x1 + 1, y1 + 1, x2 - 1, y2 - 1, false};
    if (contentH > v.y2 - v.y1 + 1) {
        v.bar = true;
        v.x2 -= kScrollWidth;
    }
    return v;
}

View view(const TREEVIEW* tree) {
    const TREEVIEW_SETTINGS& s = tree->settings;
    return view(tree, s.x1, s.y1, s.x2, s.y2);
}

int maxScroll(const TREEVIEW* tree, const View& v) {
    const int contentH = static_cast<int>(rows(tree).size()) * rowHeight();
    return std::max(0, contentH - (v.y2 - v.y1 + 1));
}

void clampScroll(TREEVIEW* tree) { tree->scrollY = std::clamp(tree->scrollY, 0, maxScroll(tree, view(tree))); }

// The view position of the settings stands for the scroll offset (see treeview.h).
void takePosition(TREEVIEW* tree, const TREEVIEW_SETTINGS& s) {
    // A posY at the middle of the frame means offset 0, a smaller one scrolls down: for y1 = 100,
    // y2 = 300 and posY = 150 the offset is 50.
    tree->scrollY = (s.y1 + s.y2) / 2 - s.posY;
    clampScroll(tree);
}

// Each kind has four table entries: closed, open, closed and selected, open and selected. Kind 2,
// open and selected, reads entry 2 * 4 + 3 = 11. The result is -1 when there is no usable image.
int imageIndex(const TREEVIEW* tree, const TREEVIEW_ELEMENT* e) {
    const TREEVIEW_SETTINGS& s = tree->settings;
    const bool open = (e->item.flags & TREEVIEW_FLAG_OPEN) != 0;
    const int kind = open ? e->item.imageOpen : e->item.imageClosed;
    if (!s.stateTable || kind < 0 || kind >= s.kinds) return -1;
    const int state = (open ? 1 : 0) + (tree->selection == e ? 2 : 0);
    const int index = s.stateTable[kind * 4 + state];
    return index >= 0 && index < s.images && s.symbols ? index : -1;
}

// Left edge of a row's content at its depth.
int rowLeft(const View& v, int depth) { return v.x1 + 4 + depth * kIndent; }
// The opener's width is left free even where there is none, so the texts of siblings line up: the
// text starts 13 pixels from left, or 38 with an image.
int textLeft(const TREEVIEW_ELEMENT* e, int left) {
    return left + kOpener + 4 + ((e->item.flags & TREEVIEW_FLAG_IMAGE) ? kImageWidth + 3 : 0);
}

// Draws vertical or horizontal lines only. The dots sit on even screen coordinates, so pieces
// drawn row by row join without a break in the pattern.
void dotted(int x1, int y1, int x2, int y2, int ci) {
    if (x1 == x2) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            if ((y & 1) == 0) layer::plot(x1, y, ci);
    } else {
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            if ((x & 1) == 0) layer::plot(x, y1, ci);
    }
}

// Draws into the frame handed in, which drawHook gets from its caller. The clipping view is saved
// first, set to the whole screen for frame and bar and to the inner view for the rows, and put
// back at the end.
void drawTree(TREEVIEW* tree, int fx1, int fy1, int fx2, int fy2) {
    if (!tree->configured) return;
    layer::DrawGuard g(layer::drawLock());
    const TREEVIEW_COLOURS& c = colours();
    int vp[4];
    pxQVwp(&vp[0], &vp[1], &vp[2], &vp[3]);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    layer::fillRect(fx1, fy1, fx2, fy2, c.background);
    layer::frameRect(fx1, fy1, fx2, fy2, c.frame);
    const View v = view(tree, fx1, fy1, fx2, fy2);
    const std::vector<Row> all = rows(tree);
    const int rh = rowHeight();
    // Clamped for this frame only; the tree's own offset stays unchanged.
    const int scroll = std::clamp(tree->scrollY, 0, maxScroll(tree, v));
    pxView(v.x1, v.y1, v.x2, v.y2);
    const int ascent = layer::fontAscent(kFont), fh = layer::fontHeight(kFont);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Row& r = all[i];
        const int top = v.y1 + static_cast<int>(i) * rh - scroll;
        // Skips rows wholly outside the view; those partly inside are cut by the clipping view.
        if (top > v.y2 || top + rh <= v.y1) continue;
        const int left = rowLeft(v, r.depth), mid = top + rh / 2;
        // Connecting lines: through the row for every ancestor with a later sibling, into the row
        // for the item itself.
        for (int d = 0; d < r.depth; ++d) {
            // The middle of the opener at depth d, so the line hangs below that ancestor's box.
            const int lx = rowLeft(v, d) + kOpener / 2;
            // The parent's column: the line runs on to the row's bottom if a sibling follows and
            // otherwise ends at the middle, where the branch to the item leaves it.
            if (d == r.depth - 1) {
                dotted(lx, top, lx, r.siblingFollows[r.depth] ? top + rh - 1 : mid, c.lines);
                dotted(lx, mid, left - 1, mid, c.lines);
            } else if (r.siblingFollows[static_cast<std::size_t>(d) + 1]) {
                // Column d joins the children of the ancestor at depth d, so the entry of the next
                // depth decides whether it goes on.
                dotted(lx, top, lx, top + rh - 1, c.lines);
            }
        }
        const TREEVIEW_ELEMENT* e = r.element;
        if (hasOpener(e)) {
            const int ox = left, oy = mid - kOpener / 2;
            layer::fillRect(ox, oy, ox + kOpener - 1, oy + kOpener - 1, c.background);
            layer::frameRect(ox, oy, ox + kOpener - 1, oy + kOpener - 1, c.lines);
            layer::line(ox + 2, mid, ox + kOpener - 3, mid, c.text);
            // The upright stroke turns the minus of an open element into the plus of a closed one.
            if (!(e->item.flags & TREEVIEW_FLAG_OPEN))
                layer::line(ox + kOpener / 2, oy + 2, ox + kOpener / 2, oy + kOpener - 3, c.text);
        }
        if (e->item.flags & TREEVIEW_FLAG_IMAGE) {
            const int index = imageIndex(tree, e);
            // Without a usable image the space stays empty, and the text keeps its place.
            if (index >= 0)
                Draw_TreeViewImage(&tree->settings.symbols[index], left + kOpener + 4 + kImageWidth / 2, mid, -1);
        }
        const int tx = textLeft(e, left);
        const int tw = layer::textWidth(e->text, kFont);
        const bool selected = tree->selection == e;
        layer::fillRect(tx - 2, mid - fh / 2 - 1, tx + tw + 1, mid + fh / 2 + 1,
                        selected ? c.selection : c.textBackground);
        layer::drawText(tx, mid - fh / 2 + ascent, e->text, selected ? c.selectionText : c.text, kFont);
    }
    // The bar lies to the right of the inner view and would be clipped away by it.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (v.bar) {
        const int bx1 = v.x2 + 1, bx2 = fx2 - 1, by1 = v.y1, by2 = v.y2;
        layer::fillRect(bx1, by1, bx2, by2, -2);
        for (int k = 0; k < 2; ++k) {
            const int ay1 = k == 0 ? by1 : by2 - kScrollWidth + 1;
            layer::fillRect(bx1, ay1, bx2, ay1 + kScrollWidth - 1, c.scrollBar);
            layer::frameRect(bx1, ay1, bx2, ay1 + kScrollWidth - 1, -3);
            const int cx = (bx1 + bx2) / 2, cy = ay1 + kScrollWidth / 2;
            for (int w = 0; w < 4; ++w) {
                const int y = k == 0 ? cy - 2 + w : cy + 2 - w;
                layer::line(cx - w, y, cx + w, y, c.text);
            }
        }
        const int track1 = by1 + kScrollWidth, track2 = by2 - kScrollWidth;
        // At least 1, as it is divided by below.
        const int range = std::max(1, maxScroll(tree, v));
        // The thumb's share of the track is that of the view in the content. With by1 = 1, by2 =
        // 100 and 200 pixels of rows, the track is 15..86 and the thumb 72 * 100 / 200 = 36 high;
        // at offset 50 it starts at 15 + 36 * 50 / 100 = 33, at 100 it ends on 86.
        const int thumb = std::max(8, (track2 - track1 + 1) * (v.y2 - v.y1 + 1) / ((v.y2 - v.y1 + 1) + range));
        const int ty = track1 + (track2 - track1 + 1 - thumb) * scroll / range;
        layer::fillRect(bx1, ty, bx2, ty + thumb - 1, c.scrollBar);
        layer::frameRect(bx1, ty, bx2, ty + thumb - 1, -3);
    }
    pxView(vp[0], vp[1], vp[2], vp[3]);
}

void drawHook(void* user, int x1, int y1, int x2, int y2) {
    TREEVIEW* tree = static_cast<TREEVIEW*>(user);
    if (valid(tree)) drawTree(tree, x1, y1, x2, y2);
}

void redraw(TREEVIEW* tree) {
    if (!tree->configured) return;
    const TREEVIEW_SETTINGS& s = tree->settings;
    drawTree(tree, s.x1, s.y1, s.x2, s.y2);
}

// Takes the whole subtree out of the live set and drops a selection inside it. Must run while the
// nodes still exist.
void forget(TREEVIEW* tree, TREEVIEW_ELEMENT* e) {
    for (auto& c : e->children) forget(tree, c.get());
    if (tree->selection == e) tree->selection = nullptr;
    tree->live.erase(e);
}

// The index among the shown rows, -1 for an element below a closed one.
int positionOf(const TREEVIEW* tree, const TREEVIEW_ELEMENT* e) {
    const std::vector<Row> all = rows(tree);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].element == e) return static_cast<int>(i);
    return -1;
}

// Moves only as far as needed: in a view of 100 pixels at offset 0 with rows of 20, position 6
// ends at 140, so the offset becomes 40.
void scrollTo(TREEVIEW* tree, int position) {
    const View v = view(tree);
    const int rh = rowHeight(), top = position * rh, h = v.y2 - v.y1 + 1;
    if (top < tree->scrollY) tree->scrollY = top;
    if (top + rh > tree->scrollY + h) tree->scrollY = top + rh - h;
    clampScroll(tree);
}

}  // namespace

namespace layer {
void resetTreeViews() {
    DrawGuard g(drawLock());
    // Destroys all trees and forgets the colours; pointers given out earlier then fail valid().
    T() = TreeViews{};
}
}  // namespace layer

int getTreeViewColours(TREEVIEW_COLOURS* out) {
    if (!out) return 0;
    *out = colours();
    return 1;
}

void setTreeViewColours(const TREEVIEW_COLOURS* in) {
    if (!in) return;
    T().colours = *in;
    T().coloursSet = true;
}

TREEVIEW* newTreeView() {
    T().trees.push_back(std::make_unique<TREEVIEW>());
    return T().trees.back().get();
}

void deleteTreeView(TREEVIEW* tree) {
    if (!valid(tree)) return;
    // The area's draw hook carries this tree's pointer, so it is taken off before the tree goes.
    if (tree->escape) layer::setEscapeAreaDraw(tree->escape, nullptr, nullptr);
    auto& trees = T().trees;
    trees.erase(std::remove_if(trees.begin(), trees.end(), [&](const auto& t) { return t.get() == tree; }),
                trees.end());
}

// Appends the item as the last child of parent, or on the top level if parent is null. A parent
// from another tree is refused with null.
TREEVIEW_ELEMENT* addTreeViewItem(TREEVIEW* tree, TREEVIEW_ELEMENT* parent, const TREEVIEW_ITEM* item) {
    if (!valid(tree) || !item || (parent && !valid(tree, parent))) return nullptr;
    auto e = std::make_unique<TREEVIEW_ELEMENT>();
    e->item = *item;
    e->text = item->text ? item->text : "";
    // Points to the element's own copy, so the caller's text need not outlive the call.
    e->item.text = e->text.c_str();
    e->parent = parent;
    TREEVIEW_ELEMENT* raw = e.get();
    (parent ? parent->children : tree->top).push_back(std::move(e));
    tree->live.insert(raw);
    return raw;
}

int removeTreeViewElement(TREEVIEW* tree, TREEVIEW_ELEMENT* element) {
    if (!valid(tree, element)) return 0;
    // Comes before the erase, which destroys the nodes that forget walks through.
    forget(tree, element);
    auto& list = element->parent ? element->parent->children : tree->top;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == element; }), list.end());
    // Fewer rows may leave the old offset beyond the end.
    clampScroll(tree);
    return 1;
}

const TREEVIEW_ITEM* getTreeViewItem(TREEVIEW* tree, TREEVIEW_ELEMENT* element) {
    return valid(tree, element) ? &element->item : nullptr;
}

TREEVIEW_ELEMENT* getTreeViewParent(TREEVIEW* tree, TREEVIEW_ELEMENT* element) {
    return valid(tree, element) ? element->parent : nullptr;
}

int getTreeViewElementCount(TREEVIEW* tree) { return valid(tree) ? static_cast<int>(tree->live.size()) : 0; }

// Stores the pointers, not copies: table and symbols must live as long as a tree draws with these
// settings.
void setTreeViewImages(TREEVIEW_SETTINGS* settings, int kinds, const int* stateTable, int images,
                       const TREEVIEW_IMAGE* symbols) {
    if (!settings) return;
    settings->kinds = kinds;
    settings->stateTable = stateTable;
    settings->images = images;
    settings->symbols = symbols;
}

int activateTreeView(TREEVIEW* tree, const TREEVIEW_SETTINGS* settings) {
    if (!valid(tree) || !settings) return 0;
    const int keep = tree->scrollY;
    tree->settings = *settings;
    tree->configured = true;
    // Flag 1 keeps the present scroll offset; otherwise it follows from posY. A kept offset still
    // has to be clamped to the new frame.
    if (settings->flags & 1)
        tree->scrollY = keep;
    else
        takePosition(tree, *settings);
    clampScroll(tree);
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    Inquire_Prop_Sheet_Frame(&sx1, &sy1, &sx2, &sy2);
    // The frame stays all zero if the call finds no sheet to report; the area is given relative to
    // the sheet's corner.
    if (sx2 > sx1) {
        tree->escape = Add_Escape_Area_to_PS(settings->x1 - sx1, settings->y1 - sy1, settings->x2 - sx1,
                                             settings->y2 - sy1, 1, TREEVIEW_SHEET_CODE);
        layer::setEscapeAreaDraw(tree->escape, drawHook, tree);
    }
    redraw(tree);
    return 1;
}

void setTreeViewActivity(TREEVIEW* tree, int active) {
    if (valid(tree)) tree->active = active != 0;
}

// A selection below a closed element is still returned, but with position -1.
TREEVIEW_ELEMENT* getTreeViewSelection(TREEVIEW* tree, int* position) {
    if (position) *position = -1;
    if (!valid(tree) || !tree->selection) return nullptr;
    if (position) *position = positionOf(tree, tree->selection);
    return tree->selection;
}

void setTreeViewSelection(TREEVIEW* tree, TREEVIEW_ELEMENT* element) {
    if (!valid(tree, element)) return;
    tree->selection = element;
    redraw(tree);
}

void clearTreeViewSelection(TREEVIEW* tree) {
    if (valid(tree)) tree->selection = nullptr;
}

TREEVIEW_ELEMENT* getTreeViewElementAtPosition(TREEVIEW* tree, int position) {
    if (!valid(tree) || position < 0) return nullptr;
    const std::vector<Row> all = rows(tree);
    return position < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(position)].element : nullptr;
}

int getTreeViewElementPosition(TREEVIEW* tree, TREEVIEW_ELEMENT* element) {
    return valid(tree, element) ? positionOf(tree, element) : -1;
}

// Does not open closed ancestors: an element hidden by one is selected if asked, but nothing
// scrolls.
void showTreeViewElement(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int select) {
    if (!valid(tree, element)) return;
    if (select) tree->selection = element;
    if (const int p = positionOf(tree, element); p >= 0) scrollTo(tree, p);
    redraw(tree);
}

void redrawTreeView(TREEVIEW* tree) {
    if (!valid(tree)) return;
    clampScroll(tree);
    redraw(tree);
}

// Unlike activateTreeView it takes the offset from posY whatever the flags say, and adds no area
// to the sheet. Null settings just redraw.
void redrawTreeViewEx(TREEVIEW* tree, const TREEVIEW_SETTINGS* settings) {
    if (!valid(tree)) return;
    if (settings) {
        tree->settings = *settings;
        tree->configured = true;
        takePosition(tree, *settings);
    }
    redrawTreeView(tree);
}

// Uses the mouse position rather than the two unnamed arguments. A press on the bar scrolls and
// returns 0; one on a row returns what the event function returns.
int updateTreeView(TREEVIEW* tree, int, int, int code) {
    if (!valid(tree) || !tree->active || !tree->configured || code < TREEVIEW_SHEET_CODE) return 0;
    const View v = view(tree);
    const int x = M_XPOS, y = M_YPOS;
    if (v.bar && x > v.x2 && x < tree->settings.x2 && y >= v.y1 && y <= v.y2) {
        // A page is the whole rows that fit less one, so one row stays in sight: 105 pixels with
        // rows of 20 give 80. It is never less than one row.
        const int rh = rowHeight(), page = std::max(rh, (v.y2 - v.y1 + 1) / rh * rh - rh);
        // The arrows move by one row; between them the half of the bar decides the direction, not
        // the thumb.
        if (y < v.y1 + kScrollWidth)
            tree->scrollY -= rh;
        else if (y > v.y2 - kScrollWidth)
            tree->scrollY += rh;
        else
            tree->scrollY += y < (v.y1 + v.y2) / 2 ? -page : page;
        clampScroll(tree);
        redraw(tree);
        return 0;
    }
    if (x < v.x1 || x > v.x2 || y < v.y1 || y > v.y2) return 0;
    // Reverses the placing in drawTree: y 45 pixels below the view's top at offset 40 with rows of
    // 20 gives 85 / 20 = row 4.
    const int index = (y - v.y1 + tree->scrollY) / rowHeight();
    const std::vector<Row> all = rows(tree);
    if (index < 0 || index >= static_cast<int>(all.size())) return 0;
    const Row& r = all[static_cast<std::size_t>(index)];
    const int left = rowLeft(v, r.depth);
    int event = 0;
    // The opener reacts two pixels beyond its box on either side. Everything further right
    // selects, even past the end of the text.
    if (hasOpener(r.element) && x >= left - 2 && x <= left + kOpener + 1)
        event = TREEVIEW_EVENT_TOGGLE;
    else if (x >= left + kOpener + 2)
        event = TREEVIEW_EVENT_SELECT;
    if (!event) return 0;
    if (tree->settings.eventFct) return tree->settings.eventFct(tree, r.element, event, 0);
    return Default_TreeView_Check_Event_Fct(tree, r.element, event, 0);
}

int Default_TreeView_Check_Event_Fct(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int) {
    if (!valid(tree, element)) return 0;
    if (event & TREEVIEW_EVENT_TOGGLE) {
        element->item.flags ^= TREEVIEW_FLAG_OPEN;
        // Closing may have hidden the selection, which then moves to the element just toggled.
        if (tree->selection && positionOf(tree, tree->selection) < 0) tree->selection = element;
        clampScroll(tree);
    }
    if (event & TREEVIEW_EVENT_SELECT) tree->selection = element;
    redraw(tree);
    return 0;
}

// Gives the frame in screen coordinates, and only for a row that lies wholly inside the view.
// Output pointers may be null.
bool getTreeViewElementFrame(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int* x1, int* y1, int* x2, int* y2) {
    if (!valid(tree, element) || !tree->configured) return false;
    const int p = positionOf(tree, element);
    if (p < 0) return false;
    const View v = view(tree);
    const int top = v.y1 + p * rowHeight() - tree->scrollY;
    if (top < v.y1 || top + rowHeight() - 1 > v.y2) return false;
    int depth = 0;
    // Counting the ancestors gives the same depth as collect gives the row.
    for (const TREEVIEW_ELEMENT* a = element->parent; a; a = a->parent) ++depth;
    const int left = rowLeft(v, depth);
    if (x1) *x1 = left;
    if (y1) *y1 = top;
    if (x2) *x2 = textLeft(element, left) + layer::textWidth(element->text, kFont);
    if (y2) *y2 = top + rowHeight() - 1;
    return true;
}

bool getTreeViewOpenerFrame(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int* x1, int* y1, int* x2, int* y2) {
    int rx1 = 0, ry1 = 0, ry2 = 0;
    if (!getTreeViewElementFrame(tree, element, &rx1, &ry1, nullptr, &ry2) || !hasOpener(element)) return false;
    // The same sum as in drawTree, so the frame matches the box drawn.
    const int oy = ry1 + rowHeight() / 2 - kOpener / 2;
    if (x1) *x1 = rx1;
    if (y1) *y1 = oy;
    if (x2) *x2 = rx1 + kOpener - 1;
    if (y2) *y2 = oy + kOpener - 1;
    return true;
}

int getTreeViewScroll(TREEVIEW* tree) { return valid(tree) ? tree->scrollY : 0; }
