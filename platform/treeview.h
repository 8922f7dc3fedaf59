// Tree views of the list-layout library libbrovgrft: a tree of items with their images (drawn
// with Draw_TreeViewImage), opening and closing of items, a selection, a vertical scroll bar,
// drawn into the framebuffer.
//
// A tree that is activated while a property sheet is current lies on that sheet as an escape
// area: a press in the tree's area ends Edit_Prop_Sheet with the code TREEVIEW_SHEET_CODE, and the
// program hands the code to updateTreeView, which looks at the mouse position of the press, opens,
// closes or selects the item there (or scrolls) and calls the tree's event function.  The sheet
// draws the tree whenever it draws itself.
//
// Handles of trees and elements stay valid until deleteTreeView / removeTreeViewElement (or the
// layer's reset); every call accepts a null or stale handle and then does nothing.
#pragma once

#include "platform/brovgrft.h"

struct TREEVIEW;          // one tree view
struct TREEVIEW_ELEMENT;  // one item of a tree view

// Flag word of an item.
constexpr int TREEVIEW_FLAG_OPEN = 0x0002;   // the item's children are shown
constexpr int TREEVIEW_FLAG_LEAF = 0x0010;   // the item never shows an opener
constexpr int TREEVIEW_FLAG_IMAGE = 0x8000;  // the item shows its image before the text

// Event bits handed to the event function.
constexpr int TREEVIEW_EVENT_SELECT = 1;  // the item was clicked
constexpr int TREEVIEW_EVENT_TOGGLE = 2;  // the item's opener was clicked

// Code with which a press in the tree's area ends Edit_Prop_Sheet.
constexpr int TREEVIEW_SHEET_CODE = 50;

// An item as the program hands it to addTreeViewItem: the text is copied; the image numbers are
// kinds of the state table (closed and open item).
struct TREEVIEW_ITEM {
    const char* text = nullptr;
    int flags = 0;
    void* object = nullptr;
    int imageClosed = 0;
    int imageOpen = 0;
    void* userData = nullptr;
};

// Event function: called with the item and the event bits; result handed back by updateTreeView.
// Events the function does not handle itself go on to Default_TreeView_Check_Event_Fct.
using TREEVIEW_EVENT_FCT = int (*)(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int extra);

// Configuration of a tree: flags (bit 0: activateTreeView keeps the tree's current scroll
// position), the event function, the area (screen pixels), the view position and the images.
// The view position is the point of the screen the area's centre stands for: the centre itself
// shows the top of the tree, a position y pixels above the centre scrolls the tree y pixels down.
struct TREEVIEW_SETTINGS {
    int flags = 0;
    TREEVIEW_EVENT_FCT eventFct = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int posX = 0, posY = 0;
    int kinds = 0;
    const int* stateTable = nullptr;  // kinds × 4 image indices: closed, open, selected closed, selected open
    int images = 0;
    const TREEVIEW_IMAGE* symbols = nullptr;
};

// Colours of all trees (screen colour indices or symbolic colours).
struct TREEVIEW_COLOURS {
    int background;      // behind the items
    int textBackground;  // behind the texts of items that are not selected
    int text;
    int selection;  // behind the text of the selected item
    int selectionText;
    int lines;      // connecting lines and openers
    int frame;      // frame of the area
    int scrollBar;  // face of the scroll bar's buttons
};
// Fills the record with the colours in force; 1 when it filled it.
int getTreeViewColours(TREEVIEW_COLOURS* colours);
void setTreeViewColours(const TREEVIEW_COLOURS* colours);

TREEVIEW* newTreeView();
void deleteTreeView(TREEVIEW* tree);

// Adds an item as the last child of parent (null: at the top level); null when the tree or the
// parent is not valid.
TREEVIEW_ELEMENT* addTreeViewItem(TREEVIEW* tree, TREEVIEW_ELEMENT* parent, const TREEVIEW_ITEM* item);
// Removes the element with everything below it; 1 when it was removed.
int removeTreeViewElement(TREEVIEW* tree, TREEVIEW_ELEMENT* element);
// The stored item of an element (its text is the tree's copy); null for a stale element.
const TREEVIEW_ITEM* getTreeViewItem(TREEVIEW* tree, TREEVIEW_ELEMENT* element);
TREEVIEW_ELEMENT* getTreeViewParent(TREEVIEW* tree, TREEVIEW_ELEMENT* element);
// Number of elements in the tree.
int getTreeViewElementCount(TREEVIEW* tree);

void setTreeViewImages(TREEVIEW_SETTINGS* settings, int kinds, const int* stateTable, int images,
                       const TREEVIEW_IMAGE* symbols);
// Takes the configuration, places the tree on the current sheet (when one is current) and draws
// it.  1 on success, 0 for a stale tree or null settings.
int activateTreeView(TREEVIEW* tree, const TREEVIEW_SETTINGS* settings);
// An inactive tree takes no events (updateTreeView does nothing).
void setTreeViewActivity(TREEVIEW* tree, int active);

// Positions count the shown items from the top (0), in the order drawn; items below a closed item
// have no position.
TREEVIEW_ELEMENT* getTreeViewSelection(TREEVIEW* tree, int* position = nullptr);
void setTreeViewSelection(TREEVIEW* tree, TREEVIEW_ELEMENT* element);
void clearTreeViewSelection(TREEVIEW* tree);
TREEVIEW_ELEMENT* getTreeViewElementAtPosition(TREEVIEW* tree, int position);
int getTreeViewElementPosition(TREEVIEW* tree, TREEVIEW_ELEMENT* element);  // -1: not shown
// Scrolls the element into view; select 1 also makes it the selection.  Redraws.
void showTreeViewElement(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int select);

void redrawTreeView(TREEVIEW* tree);
// Takes area, view position and images of the settings, then redraws.
void redrawTreeViewEx(TREEVIEW* tree, const TREEVIEW_SETTINGS* settings);

// Handles the press at the mouse position (M_XPOS, M_YPOS) that ended the sheet edit with a code
// of the tree: the scroll bar scrolls; an opener calls the event function with the toggle bit, an
// item's image or text with the select bit.  Result: the event function's, 0 otherwise.
int updateTreeView(TREEVIEW* tree, int unused1, int unused2, int code);
// The default handling: the toggle bit opens or closes the item, the select bit selects it; the
// tree is redrawn.  Result 0.
int Default_TreeView_Check_Event_Fct(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int extra);

// Screen rectangles of an element that is shown and lies in the view: its row, and its opener.
// True when the rectangle was given; false for an element not shown in the view (the opener's
// also when the element has none).  For test control.
bool getTreeViewElementFrame(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int* x1, int* y1, int* x2, int* y2);
bool getTreeViewOpenerFrame(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int* x1, int* y1, int* x2, int* y2);
// Current vertical scroll offset in pixels.
int getTreeViewScroll(TREEVIEW* tree);
